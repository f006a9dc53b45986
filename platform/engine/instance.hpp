#pragma once
// An instance of an object in a room: the built-in fields every object has, and the bookkeeping the world
// needs. A game object is a struct derived (through its parent objects) from Instance; its fields are plain
// members and its events are methods with fixed names (create, step, alarm3, draw ...), found by the
// object registry at registration (see object_type.hpp).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/prop.hpp"

namespace eng {

class World;
struct ObjectType;

using InstanceId = std::int64_t;
// Ids never collide with object numbers or with the sentinels the game keeps in the same fields.
inline constexpr InstanceId kFirstInstanceId = 100001;
// An object number that stands for every object in a query.
inline constexpr int kAllObjects = -3;

struct BBox {
    double left = 0, top = 0, right = 0, bottom = 0; // half-open: [left, right) x [top, bottom)
    bool empty = true;
    bool overlaps(const BBox& o) const {
        return !empty && !o.empty && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool contains(double px, double py) const { return !empty && px >= left && px < right && py >= top && py < bottom; }
};

// The 12 alarms of an instance, in frames; -1 is off. `alarm[3] = 30` reads and writes like a plain array of
// numbers. Setting one above 0 tells the world, which counts down only the instances with an alarm running:
// most instances of a room (the ground, the decorations) never set one.
class Alarms {
public:
    Alarms() { values_.fill(-1); }
    Alarms(const Alarms&) = delete;
    Alarms& operator=(const Alarms&) = delete;

    // One alarm as the game reads and writes it.
    class Slot {
    public:
        operator int() const { return alarms_.values_[n_]; }
        Slot& operator=(int v) {
            alarms_.set(n_, v);
            return *this;
        }
        Slot& operator=(const Slot& other) { return *this = static_cast<int>(other); }
        Slot& operator+=(int v) { return *this = *this + v; }
        Slot& operator-=(int v) { return *this = *this - v; }
        Slot& operator++() { return *this = *this + 1; }
        Slot& operator--() { return *this = *this - 1; }

    private:
        friend class Alarms;
        Slot(Alarms& alarms, std::size_t n) : alarms_(alarms), n_(n) {}
        Alarms& alarms_;
        std::size_t n_;
    };
    Slot operator[](std::size_t n) { return Slot(*this, n); }
    int operator[](std::size_t n) const { return values_[n]; }
    static constexpr std::size_t size() { return 12; }
    void fill(int v) {
        for (std::size_t n = 0; n < size(); ++n) set(n, v);
    }
    bool anyRunning() const {
        bool running = false;
        for (int a : values_) running |= a > 0;
        return running;
    }

private:
    friend struct FramePhases; // the alarm phase counts them down
    inline void set(std::size_t n, int v);
    std::array<int, 12> values_;
};

class Instance {
    // Told by the built-in fields when they change (declared first: the fields below name them).
    void shapeChanged() {
        moved();
        if (world_ && !shapeDirty_) fileAgain();
    }
    void fileAgain(); // the collision box is to be worked out and filed again
    void maskChanged(); // the mask itself changed, not only where it stands
    void velocityChanged();
    void polarChanged();
    void depthChanged();
    void solidChanged();
    void motionChanged();    // a field the motion phase reads or writes, other than the above
    void animationChanged(); // the frame shown or the animation speed
    friend class Alarms;
    void alarmSet(); // an alarm was set running
    // Puts the instance back among those the motion or animation phase visits.
    void moved() {
        if (!inMotion_ && world_) listInMotion();
    }
    void listInMotion();
    void animated() {
        animationSettled_ = false;
        if (!inAnimation_ && world_) listInAnimation();
    }
    void listInAnimation();

    // The fields that the frame reads of every instance that moves or collides come first, in its first 128
    // bytes (two lines of the processor's cache), so that a pass over a room's many instances reads as little
    // of each as it can: the motion phase, and the collision phase's own work for a collider, read these and no
    // more of it.
    World* world_ = nullptr;
    const ObjectType* type_ = nullptr;
    bool alive_ = true;
    bool active_ = true;
    bool shapeDirty_ = true;
    bool inMotion_ = false; // listed among the instances the motion phase visits (see phase_list.hpp)
    mutable bool maskKnown_ = false, maskEmpty_ = true; // of the mask's box below
    bool inAlarms_ = false, inAnimation_ = false; // the same for the alarm and animation phases

public:
    // --- position ---
    Prop<double, &Instance::shapeChanged, Field::X> x{};
    Prop<double, &Instance::shapeChanged, Field::Y> y{};
    // the position before this frame's motion
    Prop<double, &Instance::motionChanged, Field::XPrevious> xprevious{};
    Prop<double, &Instance::motionChanged, Field::YPrevious> yprevious{};
    // --- motion (more below): hspeed/vspeed and speed/direction are two views of one motion and stay coupled
    Prop<double, &Instance::velocityChanged, Field::HSpeed> hspeed{};
    Prop<double, &Instance::velocityChanged, Field::VSpeed> vspeed{};
    Prop<double, &Instance::motionChanged, Field::Gravity> gravity{};
    Prop<double, &Instance::motionChanged, Field::Friction> friction{};

private:
    // The mask's box around the origin (scaled and turned), valid while maskKnown_: a move only shifts it.
    mutable double maskLeft_ = 0, maskTop_ = 0, maskRight_ = 0, maskBottom_ = 0;
    // (the end of the first 128 bytes: Instance() checks it)
    BBox box_; // the collision box, valid while shapeDirty_ is false
    int gridRecord_ = -1; // its record in the collision grid; -1 while not filed
    bool animationSettled_ = false; // the last animation phase left it as it found it, and it was not set since
    bool hovered_ = false;          // the pointer was over its mask last frame

public:
    Instance();
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // --- identity ---
    InstanceId id = 0;
    int object_index = -1;

    double xstart = 0, ystart = 0;       // the position it was created at

    // --- motion, the rest ---
    Prop<double, &Instance::polarChanged, Field::Speed> speed{};
    Prop<double, &Instance::polarChanged, Field::Direction> direction{};
    Prop<double, &Instance::motionChanged, Field::GravityDirection> gravity_direction{270.0}; // down
    void motionSet(double dir, double spd); // sets direction and speed at once
    void motionAdd(double dir, double spd); // adds a motion vector to the current one

    // --- picture ---
    Prop<int, &Instance::maskChanged, Field::SpriteIndex> sprite_index{-1};
    Prop<int, &Instance::maskChanged, Field::MaskIndex> mask_index{-1}; // -1: the sprite is the mask
    Prop<double, &Instance::maskChanged, Field::ImageXScale> image_xscale{1.0};
    Prop<double, &Instance::maskChanged, Field::ImageYScale> image_yscale{1.0};
    Prop<double, &Instance::maskChanged, Field::ImageAngle> image_angle{0.0};
    Prop<double, &Instance::animationChanged, Field::ImageIndex> image_index{0.0};
    Prop<double, &Instance::animationChanged, Field::ImageSpeed> image_speed{1.0};
    double image_alpha = 1;
    int image_blend = 0xFFFFFF; // a colour: red in the lowest byte
    int imageNumber() const;    // frames of the current sprite (0 for none)

    // --- flags ---
    bool visible = true;
    Prop<bool, &Instance::solidChanged, Field::Solid> solid{false}; // the collision grid keeps the solid apart
    bool persistent = false;
    // the draw order is sorted again when one changes
    Prop<double, &Instance::depthChanged, Field::Depth> depth{0.0};

    // --- timers: 12 alarms in frames; -1 is off ---
    Alarms alarm;

    // --- queries on itself ---
    BBox bbox() const { return shapeDirty_ ? bboxAt(x, y) : box_; } // the collision box where it stands now
    BBox bboxAt(double px, double py) const; // the collision box if it stood at (px, py)
    double bbox_left() const { return bbox().left; }
    double bbox_top() const { return bbox().top; }
    double bbox_right() const { return bbox().right; }
    double bbox_bottom() const { return bbox().bottom; }

    bool alive() const { return alive_; }     // false from the moment it is destroyed
    bool active() const { return active_; }   // false while deactivated
    bool findable() const { return alive_ && active_; }
    World& world() const { return *world_; }
    const ObjectType& type() const { return *type_; }
    // True when this instance's object is `object` or descends from it.
    bool isA(int object) const;

    // Removes this instance: its destroy event runs at once; it finishes the event it is running.
    void instanceDestroy();

    // A named field that the room file sets on this instance, after its create event (as a room's own setting
    // of one instance outranks the object's defaults). An object that has the field takes the value and says
    // true; false leaves the instance as it is and the room is told of a field its object does not have.
    virtual bool setRoomField(std::string_view name, std::string_view value) {
        (void)name, (void)value;
        return false;
    }

private:
    friend class World;
    friend class SpatialGrid;
    friend struct FramePhases;

    double sortedDepth_ = 0; // its depth when the draw order was last sorted
    void knowMask() const;
};

// An instance is not a class of standard layout (it has virtual functions); the compilers the game is built
// with give a member's plain offset in such a class all the same, which is all a field needs to find its
// instance.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
template <Field F> std::size_t fieldOffset() {
    using enum Field;
    if constexpr (F == X) return offsetof(Instance, x);
    else if constexpr (F == Y) return offsetof(Instance, y);
    else if constexpr (F == XPrevious) return offsetof(Instance, xprevious);
    else if constexpr (F == YPrevious) return offsetof(Instance, yprevious);
    else if constexpr (F == HSpeed) return offsetof(Instance, hspeed);
    else if constexpr (F == VSpeed) return offsetof(Instance, vspeed);
    else if constexpr (F == Speed) return offsetof(Instance, speed);
    else if constexpr (F == Direction) return offsetof(Instance, direction);
    else if constexpr (F == Gravity) return offsetof(Instance, gravity);
    else if constexpr (F == GravityDirection) return offsetof(Instance, gravity_direction);
    else if constexpr (F == Friction) return offsetof(Instance, friction);
    else if constexpr (F == SpriteIndex) return offsetof(Instance, sprite_index);
    else if constexpr (F == MaskIndex) return offsetof(Instance, mask_index);
    else if constexpr (F == ImageXScale) return offsetof(Instance, image_xscale);
    else if constexpr (F == ImageYScale) return offsetof(Instance, image_yscale);
    else if constexpr (F == ImageAngle) return offsetof(Instance, image_angle);
    else if constexpr (F == ImageIndex) return offsetof(Instance, image_index);
    else if constexpr (F == ImageSpeed) return offsetof(Instance, image_speed);
    else if constexpr (F == Solid) return offsetof(Instance, solid);
    else return offsetof(Instance, depth);
}

inline void Alarms::set(std::size_t n, int v) {
    values_[n] = v;
    if (v > 0)
        reinterpret_cast<Instance*>(reinterpret_cast<char*>(this) - offsetof(Instance, alarm))->alarmSet();
}
#pragma GCC diagnostic pop

} // namespace eng
