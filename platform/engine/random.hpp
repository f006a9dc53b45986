#pragma once
// The one random source of a game, seeded, so that a replay with the same seed is the same game.
// Deterministic across compilers: it uses no standard distribution.
#include <cstdint>
#include <initializer_list>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x7a12c0ffee) { setSeed(seed); }
    void setSeed(std::uint64_t seed) { state_ = seed ? seed : 0x9e3779b97f4a7c15ull; }

    std::uint64_t next(); // 64 random bits
    double random(double n);                 // a real in [0, n)
    double randomRange(double a, double b);  // a real in [a, b)
    long irandom(long n);                    // a whole number in [0, n]
    long irandomRange(long a, long b);       // a whole number in [a, b]
    template <class T> T choose(std::initializer_list<T> options) {
        return *(options.begin() + irandom(static_cast<long>(options.size()) - 1));
    }

private:
    std::uint64_t state_;
};

} // namespace eng
