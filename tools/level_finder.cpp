#include "tools/level_finder.hpp"

#include <algorithm>
#include <ostream>

#include "tools/room_play.hpp"

namespace tools {

namespace {

// A hero who has not moved sideways for this long has walked into a wall, or stands in a tip dialog's pause
// that only a tap of the jump key closes: the run has failed there unless a jump comes while he stands.
constexpr int kStall = 20;

struct Outcome {
    bool won = false;
    long end = 0; // the paradox's frame, or the last frame run
    std::string code;
    bool stuck = false; // the hero stood still from `end` on
};

class Finder {
public:
    Finder(const std::string& room, const FinderOptions& o, std::ostream* log) : room_(room), o_(o), log_(log) {}

    Outcome run(const std::vector<long>& jumps) {
        ++runs;
        PlayOptions play;
        play.frames = o_.frames;
        play.stallFrames = kStall;
        PlayResult r = playRoom(room_, eng::InputScript::parse(jumpScript(jumps) + o_.extra), play);
        Outcome out;
        out.won = r.won();
        out.end = r.failureFrame >= 0 ? r.failureFrame : r.stuckFrame >= 0 ? r.stuckFrame : r.framesRun;
        out.code = r.failureFrame >= 0 ? r.failureCode : r.stuckFrame >= 0 ? "stuck" : "timeout";
        out.stuck = !out.won && r.failureFrame < 0 && r.stuckFrame >= 0;
        if (!out.won && out.end > furthest) furthest = out.end, furthestCode = out.code, furthestJumps = jumps;
        if (out.won) exitFrame = r.exitFrame;
        return out;
    }

    // Depth first: one more jump before the paradox at `end`, or, when the hero stood still from `end` on,
    // also in the frames he stood (a jump closes a tip dialog there).
    bool search(std::vector<long>& jumps, long end, bool stuck) {
        if (static_cast<int>(jumps.size()) >= o_.maxJumps || runs >= o_.maxRuns) return false;
        const long after = jumps.empty() ? 1 : jumps.back() + o_.step;
        const long first = std::max(after, end - o_.window);
        const long last = stuck ? end + kStall : end;
        struct Candidate {
            long frame;
            Outcome outcome;
        };
        std::vector<Candidate> good;
        for (long f = first; f < last && runs < o_.maxRuns; f += o_.step) {
            jumps.push_back(f);
            Outcome r = run(jumps);
            jumps.pop_back();
            if (r.won || r.end > end) good.push_back({f, r});
        }
        if (good.empty()) return false;
        // Stretches of neighbouring candidates that all get further; the widest first, then the later.
        std::vector<std::pair<std::size_t, std::size_t>> stretches; // [from, to)
        for (std::size_t i = 0; i < good.size();) {
            std::size_t j = i + 1;
            while (j < good.size() && good[j].frame - good[j - 1].frame == o_.step) ++j;
            stretches.push_back({i, j});
            i = j;
        }
        std::stable_sort(stretches.begin(), stretches.end(), [](auto a, auto b) {
            return a.second - a.first > b.second - b.first;
        });
        // In each stretch its middle first, then the frames around it, nearest first.
        std::vector<std::size_t> order;
        for (auto [from, to] : stretches) {
            std::vector<std::size_t> wins;
            for (std::size_t k = from; k < to; ++k)
                if (good[k].outcome.won) wins.push_back(k);
            if (!wins.empty()) {
                order.push_back(wins[wins.size() / 2]); // the middle of the stretch's winning candidates
                continue;
            }
            const std::size_t middle = from + (to - from) / 2;
            for (std::size_t d = 0; d < to - from; ++d) {
                if (middle + d < to) order.push_back(middle + d);
                if (d > 0 && middle >= from + d) order.push_back(middle - d);
            }
        }
        for (std::size_t pick : order) {
            if (runs >= o_.maxRuns) break;
            jumps.push_back(good[pick].frame);
            if (log_)
                *log_ << "jumps " << jumps.size() << ": frame " << good[pick].frame << " -> "
                      << (good[pick].outcome.won ? std::string("won") : "paradox at " + std::to_string(good[pick].outcome.end))
                      << " (" << runs << " runs)\n";
            if (good[pick].outcome.won) {
                run(jumps); // sets the exit frame of this list
                return true;
            }
            if (search(jumps, good[pick].outcome.end, good[pick].outcome.stuck)) return true;
            jumps.pop_back();
        }
        return false;
    }

    int runs = 0;
    long furthest = -1;
    std::string furthestCode;
    std::vector<long> furthestJumps;
    long exitFrame = -1;

private:
    std::string room_;
    FinderOptions o_;
    std::ostream* log_;
};

} // namespace

FinderResult findJumps(const std::string& room, const FinderOptions& options, std::ostream* log) {
    Finder finder(room, options, log);
    FinderResult result;
    std::vector<long> jumps = options.guess;
    std::sort(jumps.begin(), jumps.end());
    if (!jumps.empty() && finder.run(jumps).won) {
        result.won = true;
    } else {
        jumps.clear();
        Outcome walk = finder.run(jumps);
        result.won = walk.won || finder.search(jumps, walk.end, walk.stuck);
    }
    result.jumps = jumps;
    result.runs = finder.runs;
    result.exitFrame = finder.exitFrame;
    result.furthestFailure = finder.furthest;
    result.furthestCode = finder.furthestCode;
    result.furthestJumps = finder.furthestJumps;
    return result;
}

void measureSlack(const std::string& room, long frames, FinderResult& result, int most, const std::string& extra) {
    PlayOptions play;
    play.frames = frames;
    auto wins = [&](const std::vector<long>& jumps) {
        return playRoom(room, eng::InputScript::parse(jumpScript(jumps) + extra), play).won();
    };
    result.slackEarly.assign(result.jumps.size(), 0);
    result.slackLate.assign(result.jumps.size(), 0);
    for (std::size_t i = 0; i < result.jumps.size(); ++i) {
        for (int dir : {-1, 1}) {
            int d = 1;
            for (; d <= most; ++d) {
                std::vector<long> shifted = result.jumps;
                shifted[i] += dir * d;
                if (shifted[i] < 1 || !wins(shifted)) break;
            }
            (dir < 0 ? result.slackEarly : result.slackLate)[i] = d - 1;
        }
    }
}

void centreJumps(const std::string& room, long frames, FinderResult& result, int passes, int most,
                 const std::string& extra) {
    for (int pass = 0; pass < passes; ++pass) {
        bool moved = false;
        measureSlack(room, frames, result, most, extra);
        for (std::size_t i = 0; i < result.jumps.size(); ++i) {
            const int shift = (result.slackLate[i] - result.slackEarly[i]) / 2;
            if (shift == 0) continue;
            result.jumps[i] += shift;
            moved = true;
            measureSlack(room, frames, result, most, extra); // the others' windows move with this one
        }
        if (!moved) break;
    }
    measureSlack(room, frames, result, most, extra);
}

} // namespace tools
