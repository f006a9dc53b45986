/*
 * Advances one 64-bit state per draw and derives reals and whole numbers from it, so every draw
 * shifts all later results.
 */
#include "platform/engine/random.hpp"

namespace eng {

std::uint64_t Random::next() {
    // splitmix64: fast, well mixed, and the same on every platform.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double Random::random(double n) { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0) * n; }

double Random::randomRange(double a, double b) { return a + random(b - a); }

long Random::irandom(long n) {
    // Zero or less returns without a draw, leaving the sequence where it was.
    if (n <= 0) return 0;
    return static_cast<long>(next() % static_cast<std::uint64_t>(n + 1));
}

long Random::irandomRange(long a, long b) {
    if (b < a) return irandomRange(b, a);
    return a + irandom(b - a);
}

} // namespace eng
