#pragma once
// A built-in field of an instance that the engine must hear about when it changes: a position or scale
// (the collision box moves) or one half of the coupled motion (speed/direction and hspeed/vspeed).
// It reads and writes like the plain number it holds: `x += 7`, `if (sprite_index == sprNothing)`.
#include <utility>

namespace eng {

class Instance;

template <class T, void (Instance::*Changed)()> class Prop {
public:
    explicit Prop(Instance* owner, T value = T{}) : value_(value), owner_(owner) {}
    Prop(const Prop&) = delete;

    operator T() const { return value_; }
    T get() const { return value_; }

    Prop& operator=(T v) {
        value_ = v;
        (owner_->*Changed)();
        return *this;
    }
    Prop& operator=(const Prop& other) { return *this = other.value_; }
    Prop& operator+=(T v) { return *this = value_ + v; }
    Prop& operator-=(T v) { return *this = value_ - v; }
    Prop& operator*=(T v) { return *this = value_ * v; }
    Prop& operator/=(T v) { return *this = value_ / v; }
    Prop& operator++() { return *this = value_ + 1; }
    Prop& operator--() { return *this = value_ - 1; }
    T operator++(int) {
        T old = value_;
        *this = value_ + 1;
        return old;
    }
    T operator--(int) {
        T old = value_;
        *this = value_ - 1;
        return old;
    }

    // Sets the value without telling the owner: only the engine's own coupled updates use it.
    void setQuiet(T v) { value_ = v; }

private:
    T value_;
    Instance* owner_;
};

} // namespace eng
