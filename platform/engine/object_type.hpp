#pragma once
// An object type: its row in the game's table (number, name, parent, sprite, mask, depth, flags) and its
// behaviour, the C++ struct bound to it. Events are methods with fixed names; binding a struct detects
// which it defines (by plain name lookup, so a child's method replaces its parent's, an undefined one is
// the parent's, and calling Parent::step() from a child is the inherited event).
//
// Event methods a struct may define, all `void`:
//   create() destroy() beginStep() step() endStep() draw() drawGui() animationEnd()
//   roomStart() roomEnd() gameStart() gameEnd() outsideRoom() outsideView()   (view 0)
//   alarm0() ... alarm11()
//   keyPressed(int key) keyHeld(int key) keyReleased(int key)   once per key code, ascending
//   anyKeyPressed() anyKeyHeld() anyKeyReleased()                 once per frame when any key qualifies
//   leftPressed() leftHeld() leftReleased() rightPressed() rightHeld() rightReleased() middlePressed()
//   mouseEnter() mouseLeave()                                       the pointer over its collision mask
//   globalLeftPressed() globalLeftHeld() globalLeftReleased() globalRightPressed() globalRightHeld()
//   globalRightReleased() globalMiddlePressed() wheelUp() wheelDown()
//   async(const eng::AsyncEvent& answer)                            a platform service's later answer
// Collisions are declared by a static function:
//   static void collisions(eng::CollisionList& c) { Parent::collisions(c); c.on(objBlock1, &Self::hitBlock); }
// with handlers `void hitBlock(eng::Instance& other)`. A child that declares nothing inherits its parent's
// list; `on` with a target already in the list replaces that entry (a child's event replaces its parent's).
//
// A struct whose draw event only draws (it reads the world but changes nothing that any event reads, its own
// fields included, unless only to cache what it draws) says so with `using DrawOnly = Self;`. A renderer that
// keeps no pictures then skips that draw event. The promise holds for `Self::draw` alone: a child that defines
// its own draw is drawn in full again unless it names itself.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/async_event.hpp"
#include "platform/engine/instance.hpp"

namespace eng {

class World;

using EventFn = void (*)(Instance&);
using KeyEventFn = void (*)(Instance&, int);
using AsyncFn = void (*)(Instance&, const AsyncEvent&);
using CollisionFn = std::function<void(Instance& self, Instance& other)>;

struct CollisionHandler {
    int target = -1; // an object; the event also fires for its descendants
    CollisionFn handler;
};

class CollisionList {
public:
    template <class C> void on(int target, void (C::*method)(Instance&)) {
        CollisionFn fn = [method](Instance& self, Instance& other) { (static_cast<C&>(self).*method)(other); };
        for (auto& h : handlers)
            if (h.target == target) {
                h.handler = std::move(fn);
                return;
            }
        handlers.push_back({target, std::move(fn)});
    }
    std::vector<CollisionHandler> handlers;
};

enum class Event {
    Create, Destroy, BeginStep, Step, EndStep, Draw, DrawGui, AnimationEnd, RoomStart, RoomEnd, GameStart,
    GameEnd, OutsideRoom, OutsideView, LeftPressed, LeftHeld, LeftReleased, RightPressed, RightHeld,
    RightReleased, MiddlePressed, MouseEnter, MouseLeave, GlobalLeftPressed, GlobalLeftHeld, GlobalLeftReleased,
    GlobalRightPressed, GlobalRightHeld, GlobalRightReleased, GlobalMiddlePressed, WheelUp, WheelDown,
    AnyKeyPressed, AnyKeyHeld, AnyKeyReleased, Count
};
inline constexpr int kEventCount = static_cast<int>(Event::Count);
// Names of events for traces ("alarm3", "keyPressed" and "collision" are added by the world).
const char* eventName(Event e);

struct Behaviour {
    std::string className; // for the table check; empty when unbound
    std::function<std::unique_ptr<Instance>(World&)> factory;
    std::array<EventFn, kEventCount> events{};
    std::array<EventFn, 12> alarms{};
    KeyEventFn keyPressed = nullptr, keyHeld = nullptr, keyReleased = nullptr;
    AsyncFn async = nullptr;
    std::vector<CollisionHandler> collisions;
    bool drawOnly = false; // its draw event changes nothing but the picture (see DrawOnly above)
    // Whether an instance made by `factory` is of the C++ type this behaviour was bound from or a
    // descendant of it (the table check compares parents with bases).
    std::function<bool(const Instance&)> isInstanceOf;
};

struct ObjectType {
    int number = -1;
    std::string name;
    int parent = -1;
    int sprite = -1;
    int mask = -1;
    double depth = 0;
    bool visible = true;
    bool solid = false;
    bool persistent = false;
    std::shared_ptr<const Behaviour> behaviour; // set by bind, or inherited from the nearest bound ancestor
    bool boundHere = false;                     // bound by its own row, not inherited
    std::vector<int> ancestors;                 // itself first, then parent, grandparent ...
};

#define ENG_DETECT_EVENT(method, ev)                                                                                   \
    if constexpr (requires(T& t) { t.method(); })                                                                      \
        beh.events[static_cast<int>(Event::ev)] = [](Instance& i) { static_cast<T&>(i).method(); };
#define ENG_DETECT_ALARM(n)                                                                                            \
    if constexpr (requires(T& t) { t.alarm##n(); }) beh.alarms[n] = [](Instance& i) { static_cast<T&>(i).alarm##n(); };

// Builds the behaviour of a struct T derived from Instance.
template <class T> std::shared_ptr<Behaviour> makeBehaviour(std::string className) {
    static_assert(std::is_base_of_v<Instance, T>, "an object's struct derives from eng::Instance");
    auto b = std::make_shared<Behaviour>();
    b->className = std::move(className);
    if constexpr (std::is_constructible_v<T, World&>)
        b->factory = [](World& w) -> std::unique_ptr<Instance> { return std::make_unique<T>(w); };
    else
        b->factory = [](World&) -> std::unique_ptr<Instance> { return std::make_unique<T>(); };
    b->isInstanceOf = [](const Instance& i) { return dynamic_cast<const T*>(&i) != nullptr; };
    {
        Behaviour& beh = *b; // the macros below fill `beh`
        ENG_DETECT_EVENT(create, Create)
        ENG_DETECT_EVENT(destroy, Destroy)
        ENG_DETECT_EVENT(beginStep, BeginStep)
        ENG_DETECT_EVENT(step, Step)
        ENG_DETECT_EVENT(endStep, EndStep)
        ENG_DETECT_EVENT(draw, Draw)
        ENG_DETECT_EVENT(drawGui, DrawGui)
        ENG_DETECT_EVENT(animationEnd, AnimationEnd)
        ENG_DETECT_EVENT(roomStart, RoomStart)
        ENG_DETECT_EVENT(roomEnd, RoomEnd)
        ENG_DETECT_EVENT(gameStart, GameStart)
        ENG_DETECT_EVENT(gameEnd, GameEnd)
        ENG_DETECT_EVENT(outsideRoom, OutsideRoom)
        ENG_DETECT_EVENT(outsideView, OutsideView)
        ENG_DETECT_EVENT(leftPressed, LeftPressed)
        ENG_DETECT_EVENT(leftHeld, LeftHeld)
        ENG_DETECT_EVENT(leftReleased, LeftReleased)
        ENG_DETECT_EVENT(rightPressed, RightPressed)
        ENG_DETECT_EVENT(rightHeld, RightHeld)
        ENG_DETECT_EVENT(rightReleased, RightReleased)
        ENG_DETECT_EVENT(middlePressed, MiddlePressed)
        ENG_DETECT_EVENT(mouseEnter, MouseEnter)
        ENG_DETECT_EVENT(mouseLeave, MouseLeave)
        ENG_DETECT_EVENT(globalLeftPressed, GlobalLeftPressed)
        ENG_DETECT_EVENT(globalLeftHeld, GlobalLeftHeld)
        ENG_DETECT_EVENT(globalLeftReleased, GlobalLeftReleased)
        ENG_DETECT_EVENT(globalRightPressed, GlobalRightPressed)
        ENG_DETECT_EVENT(globalRightHeld, GlobalRightHeld)
        ENG_DETECT_EVENT(globalRightReleased, GlobalRightReleased)
        ENG_DETECT_EVENT(globalMiddlePressed, GlobalMiddlePressed)
        ENG_DETECT_EVENT(wheelUp, WheelUp)
        ENG_DETECT_EVENT(wheelDown, WheelDown)
        ENG_DETECT_EVENT(anyKeyPressed, AnyKeyPressed)
        ENG_DETECT_EVENT(anyKeyHeld, AnyKeyHeld)
        ENG_DETECT_EVENT(anyKeyReleased, AnyKeyReleased)
        ENG_DETECT_ALARM(0)
        ENG_DETECT_ALARM(1)
        ENG_DETECT_ALARM(2)
        ENG_DETECT_ALARM(3)
        ENG_DETECT_ALARM(4)
        ENG_DETECT_ALARM(5)
        ENG_DETECT_ALARM(6)
        ENG_DETECT_ALARM(7)
        ENG_DETECT_ALARM(8)
        ENG_DETECT_ALARM(9)
        ENG_DETECT_ALARM(10)
        ENG_DETECT_ALARM(11)
    }
    if constexpr (requires(T& t, int k) { t.keyPressed(k); })
        b->keyPressed = [](Instance& i, int k) { static_cast<T&>(i).keyPressed(k); };
    if constexpr (requires(T& t, int k) { t.keyHeld(k); })
        b->keyHeld = [](Instance& i, int k) { static_cast<T&>(i).keyHeld(k); };
    if constexpr (requires(T& t, int k) { t.keyReleased(k); })
        b->keyReleased = [](Instance& i, int k) { static_cast<T&>(i).keyReleased(k); };
    if constexpr (requires(T& t, const AsyncEvent& e) { t.async(e); })
        b->async = [](Instance& i, const AsyncEvent& e) { static_cast<T&>(i).async(e); };
    if constexpr (requires {
                      typename T::DrawOnly;
                      &T::draw;
                  })
        b->drawOnly = std::is_same_v<decltype(&T::draw), void (T::DrawOnly::*)()>;
    if constexpr (requires(CollisionList& c) { T::collisions(c); }) {
        CollisionList list;
        T::collisions(list);
        b->collisions = std::move(list.handlers);
    }
    return b;
}

#undef ENG_DETECT_EVENT
#undef ENG_DETECT_ALARM

} // namespace eng
