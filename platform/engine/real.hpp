#pragma once
// Reals compare with one small tolerance, decided here and used everywhere a "reaches" test is made:
// ten steps of 0.1 reach 1, and forty steps of 0.1 of an animation are at frame 4 after 40 frames.
#include <cmath>

namespace eng {

inline constexpr double kEpsilon = 1e-6;

inline bool realEq(double a, double b) { return std::fabs(a - b) <= kEpsilon; }
inline bool realLt(double a, double b) { return a < b - kEpsilon; }
inline bool realLe(double a, double b) { return a <= b + kEpsilon; }
inline bool realGt(double a, double b) { return a > b + kEpsilon; }
inline bool realGe(double a, double b) { return a >= b - kEpsilon; }

// The whole frame an animation position shows: 3.9999999 counts as 4.
inline int frameOf(double imageIndex) { return static_cast<int>(std::floor(imageIndex + kEpsilon)); }

inline constexpr double kPi = 3.14159265358979323846;

// Components of a motion of `length` toward `degrees` (counter-clockwise, y down on screen).
// Multiples of 90 degrees give exact zeros so that a downward gravity never drifts sideways.
inline double lengthdirX(double length, double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    if (d == 90.0 || d == 270.0) return 0.0;
    if (d == 0.0) return length;
    if (d == 180.0) return -length;
    return length * std::cos(degrees * kPi / 180.0);
}
inline double lengthdirY(double length, double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    if (d == 0.0 || d == 180.0) return 0.0;
    if (d == 90.0) return -length;
    if (d == 270.0) return length;
    return -length * std::sin(degrees * kPi / 180.0);
}
// Direction from (x1, y1) to (x2, y2) in degrees 0..360, counter-clockwise.
inline double pointDirection(double x1, double y1, double x2, double y2) {
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / kPi;
    return d < 0 ? d + 360.0 : d;
}
inline double pointDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

} // namespace eng
