#pragma once
// The world: the running game. It holds the instances of the current room, runs the frame (frame.cpp),
// answers the game's queries (existence, counts, first instances, collisions), changes rooms, and owns
// the input snapshot, the sound state, the drawing calls and the random source.
//
// Rules every query follows: an instance that has been destroyed, or is deactivated, is found by nothing
// (no existence test, count, for-each, first-instance read, touch or mouse hit) and gets no events. An
// object named in a query reaches its descendants too. Instances are visited in creation order.
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/draw.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/instance.hpp"
#include "platform/engine/phase_list.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/real.hpp"
#include "platform/engine/registry.hpp"
#include "platform/engine/sound.hpp"
#include "platform/engine/spatial_grid.hpp"
#include "platform/engine/system.hpp"

namespace eng {


// One dispatched event, for the trace hook.
struct TraceEntry {
    long frame;
    InstanceId instance;
    int object;
    const char* event; // "step", "alarm3", "collision", "keyPressed" ...
    int detail;        // the alarm number, key code or the other instance's object; else -1
};

class World {
public:
    explicit World(Registry& registry, Renderer* renderer = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Registry& registry() { return registry_; }
    const Registry& registry() const { return registry_; }

    Input input;
    Sound sound;
    Draw draw;
    Random random;
    SystemInfo system;
    std::filesystem::path dataFolder; // the game's working directory
    void* context = nullptr;          // the game's own state, for game objects to find
    // Where asynchronous answers come from (the platform services); asked once a frame.
    std::function<std::vector<AsyncEvent>(long frame)> asyncSource;
    // Receives every dispatched event when set (engine tests compare whole traces).
    std::function<void(const TraceEntry&)> trace;
    // Told when a room has started (after its creation and room start events): (frame, room number).
    std::function<void(long, int)> onRoomStart;
    // Told when a room change asks for a room that has no data (room number); the change does not happen, and
    // the handler may ask for another room instead.
    std::function<void(int)> onMissingRoom;
    // Told when a room file sets a field that the instance's object does not have: (object number, field name).
    std::function<void(int, const std::string&)> onUnknownRoomField;
    void setRenderer(Renderer* renderer);
    Renderer& renderer() { return *renderer_; }

    // ---- running ----
    // Frame 0: creates the first room's instances, then the game start and room start events.
    void start(int firstRoom);
    // Runs one frame (frame.cpp gives the order of its phases).
    void step();
    long frame() const { return frame_; }          // frames run so far; the one running now
    long roomFrame() const { return frame_ - roomStartFrame_; }
    bool ended() const { return ended_; }
    void gameEnd() { endRequested_ = true; }

    // ---- rooms ----
    int room() const { return room_; }
    const RoomInfo& roomInfo() const { return current_; }
    double room_width = 1024, room_height = 768;
    int room_speed = 45;
    std::array<ViewInfo, 8> views{};
    bool viewsEnabled = false;
    std::array<BackgroundLayer, 8> backgrounds{};
    int backgroundColor = 0;
    bool drawBackgroundColor = true;
    // A room change happens after the frame that asks for it; the last request of a frame wins. A room without
    // data is never entered: the request goes to onMissingRoom instead.
    void roomGoto(int number);
    void roomRestart() { roomGoto(room_); }
    bool roomChangePending() const { return pendingRoom_ >= 0; }
    // The size of the layer drawn over the screen (0 for the size of the port of view 0).
    double guiWidth = 0, guiHeight = 0;

    // ---- instances ----
    Instance* instanceCreate(double x, double y, int object);
    template <class T> T* create(double x, double y, int object) { return static_cast<T*>(instanceCreate(x, y, object)); }
    void destroy(Instance& inst);
    void destroyAll(int object); // on a snapshot: instances created meanwhile survive
    // Leaves the room's instance list at once, without a destroy event (the room's own clean-up).
    void removeQuietly(Instance& inst);

    bool exists(int object) const;
    int count(int object) const;
    Instance* first(int object) const;
    template <class T> T* first(int object) const { return static_cast<T*>(first(object)); }
    // The first instance of the object a struct stands for (T::object), as that struct.
    template <class T> T* first() const { return static_cast<T*>(first(T::object)); }
    template <class T> T* create(double x, double y) { return static_cast<T*>(instanceCreate(x, y, T::object)); }
    template <class T> bool exists() const { return exists(T::object); }
    Instance* findById(InstanceId id) const; // nullptr when gone or deactivated
    std::vector<Instance*> instancesOf(int object) const; // in creation order
    // Runs fn for each instance of the object family, on a snapshot in creation order; skips those that
    // were destroyed or deactivated meanwhile.
    template <class F> void forEach(int object, F&& fn) {
        for (Instance* i : instancesOf(object))
            if (i->findable()) fn(*i);
    }
    int instanceCount() const; // every findable instance

    void deactivate(Instance& inst);
    void activate(Instance& inst);
    void deactivateAll(const Instance* except = nullptr);
    void deactivateObject(int object);
    void activateAll();
    void activateObject(int object);

    // ---- collisions; boxes are half-open, so touching edges do not overlap ----
    bool placeMeeting(const Instance& self, double x, double y, int object) const;
    Instance* instancePlace(const Instance& self, double x, double y, int object) const;
    bool placeFree(const Instance& self, double x, double y) const;  // no solid instance there
    bool placeEmpty(const Instance& self, double x, double y) const; // no instance at all there
    Instance* instancePosition(double px, double py, int object) const;
    Instance* collisionPoint(double px, double py, int object, const Instance* notMe = nullptr) const;
    Instance* collisionRectangle(double x1, double y1, double x2, double y2, int object,
                                 const Instance* notMe = nullptr) const;
    Instance* collisionLine(double x1, double y1, double x2, double y2, int object,
                            const Instance* notMe = nullptr) const;
    Instance* instanceNearest(double x, double y, int object) const;
    Instance* instanceFurthest(double x, double y, int object) const;
    // Moves in 1-pixel steps toward `dir` until the next step would touch a solid (at most maxDist;
    // -1 for 1000). An instance that already touches one does not move.
    void moveContactSolid(Instance& self, double dir, double maxDist);
    // Moves in 1-pixel steps toward `dir` until it touches no solid (at most maxDist; -1 for 1000).
    void moveOutsideSolid(Instance& self, double dir, double maxDist);

    // ---- the pointer, in room coordinates through view 0 ----
    double mouseX() const;
    double mouseY() const;
    void setMousePosition(double roomX, double roomY);
    // The port position of a room position, and back (through view 0).
    double roomToPortX(double x) const;
    double roomToPortY(double y) const;

    // ---- the view ----
    void updateViews(); // view follow; run by the frame before drawing

private:
    friend class Instance;
    friend struct FramePhases;

    void instanceShapeChanged(Instance& inst);
    // Puts an instance whose box is not known yet, or changed, on the list of those the grid files again.
    void markShapeDirty(Instance& inst) {
        dirty_.push_back(&inst);
        dirtyObjects_ |= SpatialGrid::foldOf(inst.type_->number);
    }
    // Files again in the grid the instances whose boxes changed, before a query for the family: only when one
    // of them may be of the family, since the query reads no other object's entries. (Until it is filed again
    // an instance's record is marked as waiting, and its box is its own to read: Instance::bbox.)
    void flushGridFor(const SpatialGrid::Family& family) const {
        if ((dirtyObjects_ & family.folded) != 0) fileDirty();
    }
    void fileDirty() const;
    void dispatch(Instance& inst, Event e);
    void dispatchAlarm(Instance& inst, int n);
    void traceEvent(const Instance& inst, const char* name, int detail);
    void enterRoom(int number, bool firstRoom);
    void leaveRoom();
    void compact();
    bool familyMember(const Instance& inst, int object) const;
    // The objects a query for `object` reaches; each collision event of a frame asks, so it is made once.
    SpatialGrid::Family familyFor(int object) const {
        if (object >= 0 && static_cast<std::size_t>(object) < families_.size() && families_[object].bits)
            return families_[object];
        return makeFamily(object);
    }
    SpatialGrid::Family makeFamily(int object) const;
    template <class Pred> Instance* firstMatching(const BBox& area, int object, const Instance* notMe, Pred pred) const;
    template <class Pred>
    Instance* firstMatching(const BBox& area, const SpatialGrid::Family& family, const Instance* notMe,
                            Pred pred) const;
    void runCollisions();

    Registry& registry_;
    std::unique_ptr<Renderer> ownRenderer_;
    Renderer* renderer_;

    std::vector<std::unique_ptr<Instance>> store_; // creation order; the dead are compacted after each frame
    // The instances whose objects handle a phase's events, in creation order, so that a phase passes over
    // the many instances that have nothing to do in it (the ground, the decorations).
    enum HandlerList { BeginStepList, StepList, EndStepList, InputList, OutsideList, AsyncList, CollideList, kLists };
    std::array<std::vector<Instance*>, kLists> handlers_;
    void listHandlers(Instance& inst);
    // The instances that may have an alarm running, that may move and that may animate: those that set such a
    // field since the phase last found them with nothing to do.
    PhaseList alarmed_, moving_, animating_;
    std::vector<std::vector<Instance*>> byObject_; // per object number, creation order
    std::unordered_map<InstanceId, Instance*> byId_; // looked up only, never iterated
    InstanceId nextId_ = kFirstInstanceId;
    bool anyDead_ = false;
    std::vector<int> deadObjects_; // the objects of the instances that died since the last compaction

    mutable SpatialGrid grid_;
    mutable std::vector<Instance*> dirty_;
    mutable std::uint64_t dirtyObjects_ = 0; // the objects of dirty_, folded as a family's members are
    // Per object: its family as bits and their fold onto 64, made when first asked. A deque, so that growing it
    // for a new object leaves the bits a query in progress points at where they are.
    struct FamilyBits {
        std::vector<std::uint64_t> words;
        std::uint64_t folded = 0;
    };
    mutable std::deque<FamilyBits> familyBits_;
    mutable std::vector<SpatialGrid::Family> families_; // per object, once made: a family that points in there
    // The findable instances by depth as the draw phase last sorted them; sorted again only after an instance
    // was created, destroyed, (de)activated or changed its depth, since the sort would give the same order.
    std::vector<Instance*> drawOrder_;
    std::vector<Instance*> guiOrder_; // those of drawOrder_ whose objects draw over the screen, in its order
    // Those of drawOrder_ whose draw event may change more than the picture: all that a renderer that keeps
    // no pictures needs to run.
    std::vector<Instance*> logicDrawOrder_;
    bool drawOrderStale_ = true;

    RoomInfo current_;
    int room_ = -1;
    int pendingRoom_ = -1;
    long frame_ = 0;
    long roomStartFrame_ = 0;
    bool ended_ = false;
    bool endRequested_ = false;
};

} // namespace eng
