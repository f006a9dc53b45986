#pragma once
// An answer from a platform service (a leaderboard download, a store login, a finished upload) that arrives
// later than the call that asked for it. Services queue these; the world hands each one, in the order they
// were queued, to every instance that handles asynchronous answers, once per frame before the step.
#include <map>
#include <string>

namespace eng {

struct AsyncEvent {
    std::string type;                           // e.g. "leaderboard_download", "store_login"
    std::map<std::string, std::string> strings; // named text values of the answer
    std::map<std::string, double> reals;        // named numbers of the answer

    std::string str(const std::string& key, const std::string& fallback = "") const {
        auto it = strings.find(key);
        return it == strings.end() ? fallback : it->second;
    }
    double real(const std::string& key, double fallback = 0) const {
        auto it = reals.find(key);
        return it == reals.end() ? fallback : it->second;
    }
};

} // namespace eng
