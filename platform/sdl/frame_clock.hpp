#pragma once
// The fixed step of the game's logic, kept by the wall clock: each logic frame takes exactly 1/speed of a
// second on average (45 frames a second in rooms, the logo intro at its own speed), whatever the monitor's
// refresh. Time is counted in nanoseconds times the speed, so a frame costs exactly 10^9 units and no rounding
// drifts over an hour of play. After a stall (a dragged window, a slow disk) at most a few frames are caught
// up; the rest of the backlog is dropped instead of spiralling into ever longer catch-ups.
#include <algorithm>
#include <cstdint>

namespace desktop {

class FrameClock {
public:
    explicit FrameClock(int maxCatchUp = 4) : maxCatchUp_(std::max(1, maxCatchUp)) {}

    // Real time passed since the last call; returns how many logic frames to run now.
    int advance(std::int64_t elapsedNs, int framesPerSecond) {
        framesPerSecond = std::max(1, framesPerSecond);
        if (framesPerSecond != speed_) {
            // A room of another speed: the time owed is kept, and counts toward the new room's frames.
            acc_ = acc_ / speed_ * framesPerSecond;
            speed_ = framesPerSecond;
        }
        acc_ += std::max<std::int64_t>(0, elapsedNs) * speed_;
        std::int64_t due = acc_ / kUnit;
        if (due > maxCatchUp_) {
            dropped_ += due - maxCatchUp_;
            acc_ %= kUnit;
            return maxCatchUp_;
        }
        acc_ -= due * kUnit;
        return static_cast<int>(due);
    }
    // How far into the next logic frame the clock is, 0..1: the moment to draw between the last two.
    double alpha() const { return static_cast<double>(acc_) / kUnit; }
    // Nanoseconds until the next logic frame is due.
    std::int64_t untilNext() const { return (kUnit - acc_ + speed_ - 1) / speed_; }
    std::int64_t droppedFrames() const { return dropped_; }

private:
    static constexpr std::int64_t kUnit = 1'000'000'000;
    int maxCatchUp_;
    int speed_ = 45;
    std::int64_t acc_ = 0;
    std::int64_t dropped_ = 0;
};

} // namespace desktop
