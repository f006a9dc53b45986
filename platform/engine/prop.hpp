#pragma once
// A built-in field of an instance that the engine must hear about when it changes: a position or scale
// (the collision box moves), one half of the coupled motion (speed/direction and hspeed/vspeed), or a field
// that puts the instance back among those a phase of the frame visits. It reads and writes like the plain
// number it holds: `x += 7`, `if (sprite_index == sprNothing)`.
//
// It keeps only its value: it finds its instance from its own place in it, which instance.hpp gives for each
// field, so that an instance stays small and a phase of the frame reads fewer of its cache lines.
#include <cstddef>
#include <utility>

namespace eng {

class Instance;

// The built-in fields that tell their instance of a change.
enum class Field {
    X, Y, XPrevious, YPrevious, HSpeed, VSpeed, Speed, Direction, Gravity, GravityDirection, Friction,
    SpriteIndex, MaskIndex, ImageXScale, ImageYScale, ImageAngle, ImageIndex, ImageSpeed, Solid, Depth
};
// Where a field lies in an instance (instance.hpp, once the instance is complete).
template <Field F> std::size_t fieldOffset();

template <class T, void (Instance::*Changed)(), Field F> class Prop {
public:
    explicit Prop(T value = T{}) : value_(value) {}
    Prop(const Prop&) = delete;

    operator T() const { return value_; }
    T get() const { return value_; }

    Prop& operator=(T v) {
        value_ = v;
        (owner()->*Changed)();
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
    Instance* owner() { return reinterpret_cast<Instance*>(reinterpret_cast<char*>(this) - fieldOffset<F>()); }
    T value_;
};

} // namespace eng
