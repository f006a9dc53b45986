/*
 * Creates, finds, switches off and destroys game instances, tests them for collisions, maps the
 * pointer between window and room, and scrolls the views. store_ owns the instances; byObject_,
 * byId_, the handler lists and the grid refer to them by plain pointer. Destroying takes an
 * instance out of the id map and the grid at once, but its memory stays until compact runs.
 * Changed boxes wait in dirty_ until fileDirty files them in the grid, and the collision tests
 * then share firstMatching, which picks the oldest match.
 */
#include "platform/engine/world.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/real.hpp"

namespace eng {

World::World(Registry& registry, Renderer* renderer)
    : sound(registry), draw(renderer ? *renderer : *new NullRenderer, registry), registry_(registry) {
    if (renderer) {
        renderer_ = renderer;
    } else {
        // draw needs a renderer before the body runs, so the null one is made in the initialiser
        // list and only here gets its owner.
        ownRenderer_.reset(&draw.renderer()); // the null renderer made just above
        renderer_ = ownRenderer_.get();
    }
    renderer_->setRegistry(&registry_);
}

World::~World() = default;

// A null argument falls back to the null renderer, made on first need and kept for later calls. A
// renderer passed in is not owned. draw holds its own reference, so it must be pointed at the new
// one too.
void World::setRenderer(Renderer* renderer) {
    renderer_ = renderer ? renderer : ownRenderer_.get();
    if (!renderer_) {
        ownRenderer_ = std::make_unique<NullRenderer>();
        renderer_ = ownRenderer_.get();
    }
    renderer_->setRegistry(&registry_);
    draw.setRenderer(*renderer_);
}

// ---------------------------------------------------------------- instances

Instance* World::instanceCreate(double px, double py, int object) {
    const ObjectType* type = registry_.object(object);
    if (!type) return nullptr;
    std::unique_ptr<Instance> inst = type->behaviour && type->behaviour->factory ? type->behaviour->factory(*this)
                                                                                 : std::make_unique<Instance>();
    Instance& i = *inst;
    // The factory gives a bare instance; the fields below are filled from its type before any
    // event can run, so the create event already sees its position, id and sprite.
    i.world_ = this;
    i.type_ = type;
    // Ids only grow and the lists are appended to, so store_ and each list of byObject_ stay in id
    // order; first and instancesOf rely on this.
    i.id = nextId_++;
    i.object_index = object;
    i.x.setQuiet(px);
    i.y.setQuiet(py);
    i.xprevious = i.xstart = px;
    i.yprevious = i.ystart = py;
    i.sprite_index.setQuiet(type->sprite);
    i.mask_index.setQuiet(type->mask);
    i.depth = type->depth;
    i.visible = type->visible;
    i.solid = type->solid;
    i.persistent = type->persistent;
    // The quiet setters leave the shape unannounced, so it is marked once by hand, after position,
    // sprite and mask are all set.
    i.shapeDirty_ = true;
    markShapeDirty(i);

    if (static_cast<int>(byObject_.size()) <= object) byObject_.resize(object + 1);
    byObject_[object].push_back(&i);
    byId_[i.id] = &i;
    listHandlers(i);
    // alarms its constructor set before it knew its world; a new instance moves and animates until the phases
    // find it does not
    if (i.alarm.anyRunning()) i.alarmSet();
    i.moved();
    i.animated();
    store_.push_back(std::move(inst));
    drawOrderStale_ = true;
    // The create event comes last, when the instance is in every list and can be found by code the
    // event runs. The reference i stays good after the move into store_, as only the owning
    // pointer moved.
    dispatch(i, Event::Create);
    return &i;
}

// Puts the instance only in the lists of the phases its behaviour handles, so that a phase need
// not walk every instance. Without a behaviour it enters none.
void World::listHandlers(Instance& inst) {
    const Behaviour* b = inst.type_->behaviour.get();
    if (!b) return;
    auto handles = [&](Event e) { return b->events[static_cast<int>(e)] != nullptr; };
    if (handles(Event::BeginStep)) handlers_[BeginStepList].push_back(&inst);
    if (handles(Event::Step)) handlers_[StepList].push_back(&inst);
    if (handles(Event::EndStep)) handlers_[EndStepList].push_back(&inst);
    bool input = b->keyPressed || b->keyHeld || b->keyReleased;
    // The loop relies on the pointer and key events standing together in the enum, from
    // LeftPressed to AnyKeyReleased. However many of them are handled, the instance is listed
    // once.
    for (int e = static_cast<int>(Event::LeftPressed); e <= static_cast<int>(Event::AnyKeyReleased); ++e)
        input = input || b->events[e] != nullptr;
    if (input) handlers_[InputList].push_back(&inst);
    if (handles(Event::OutsideRoom) || handles(Event::OutsideView)) handlers_[OutsideList].push_back(&inst);
    if (b->async) handlers_[AsyncList].push_back(&inst);
    if (!b->collisions.empty()) handlers_[CollideList].push_back(&inst);
}

// The alive_ flag is cleared before the event runs, so a destroy event that destroys its own
// instance again returns at once instead of recursing. The memory stays valid throughout, since
// only compact frees it.
void World::destroy(Instance& inst) {
    if (!inst.alive_) return;
    inst.alive_ = false;
    anyDead_ = true;
    deadObjects_.push_back(inst.type_->number);
    drawOrderStale_ = true;
    grid_.remove(inst);
    byId_.erase(inst.id);
    // The destroy event runs at once; the instance is already invisible to every query.
    if (inst.type_ && inst.type_->behaviour) {
        if (EventFn fn = inst.type_->behaviour->events[static_cast<int>(Event::Destroy)]) {
            traceEvent(inst, "destroy", -1);
            fn(inst);
        }
    }
}

// The same bookkeeping as destroy, without running the destroy event.
void World::removeQuietly(Instance& inst) {
    if (!inst.alive_) return;
    inst.alive_ = false;
    anyDead_ = true;
    deadObjects_.push_back(inst.type_->number);
    drawOrderStale_ = true;
    grid_.remove(inst);
    byId_.erase(inst.id);
}

void World::destroyAll(int object) {
    // instancesOf returns a copy, so destroy events may create instances without upsetting this
    // loop. One already destroyed by an earlier event is passed over by destroy itself.
    for (Instance* i : instancesOf(object)) destroy(*i);
}

bool World::familyMember(const Instance& inst, int object) const { return inst.isA(object); }

bool World::exists(int object) const {
    if (object == kAllObjects) return instanceCount() > 0;
    for (int member : registry_.familyOf(object)) {
        // byObject_ grows only as far as the highest object number created so far; a member beyond
        // its end has no instances.
        if (member >= static_cast<int>(byObject_.size())) continue;
        for (Instance* i : byObject_[member])
            if (i->findable()) return true;
    }
    return false;
}

int World::count(int object) const {
    if (object == kAllObjects) return instanceCount();
    int n = 0;
    for (int member : registry_.familyOf(object)) {
        if (member >= static_cast<int>(byObject_.size())) continue;
        for (Instance* i : byObject_[member]) n += i->findable() ? 1 : 0;
    }
    return n;
}

int World::instanceCount() const {
    int n = 0;
    for (auto& i : store_) n += i->findable() ? 1 : 0;
    return n;
}

Instance* World::first(int object) const {
    if (object == kAllObjects) {
        for (auto& i : store_)
            if (i->findable()) return i.get();
        return nullptr;
    }
    Instance* best = nullptr;
    for (int member : registry_.familyOf(object)) {
        if (member >= static_cast<int>(byObject_.size())) continue;
        for (Instance* i : byObject_[member])
            if (i->findable()) {
                if (!best || i->id < best->id) best = i;
                // The list is in id order, so its first findable instance is its oldest; only the
                // lists of different members need comparing.
                break;
            }
    }
    return best;
}

Instance* World::findById(InstanceId id) const {
    auto it = byId_.find(id);
    // A destroyed instance has left the map, but a deactivated one is still in it, hence the test.
    return it != byId_.end() && it->second->findable() ? it->second : nullptr;
}

std::vector<Instance*> World::instancesOf(int object) const {
    std::vector<Instance*> out;
    if (object == kAllObjects) {
        for (auto& i : store_)
            if (i->findable()) out.push_back(i.get());
        return out;
    }
    const auto& family = registry_.familyOf(object);
    for (int member : family) {
        if (member >= static_cast<int>(byObject_.size())) continue;
        for (Instance* i : byObject_[member])
            if (i->findable()) out.push_back(i);
    }
    // The lists of several members are joined one after another, so they are sorted back into
    // creation order. A single list is in that order already.
    if (family.size() > 1)
        std::sort(out.begin(), out.end(), [](const Instance* a, const Instance* b) { return a->id < b->id; });
    return out;
}

// Only the grid lets go of the instance; it stays in store_, byObject_ and byId_, where activate
// can reach it again.
void World::deactivate(Instance& inst) {
    if (!inst.active_) return;
    inst.active_ = false;
    drawOrderStale_ = true;
    grid_.remove(inst);
}

void World::activate(Instance& inst) {
    if (inst.active_ || !inst.alive_) return;
    inst.active_ = true;
    drawOrderStale_ = true;
    // Deactivating removed the grid record, so the instance must be filed again even if it never
    // moved. One that is already dirty still waits in the list and needs no second entry.
    if (!inst.shapeDirty_) {
        inst.shapeDirty_ = true;
        markShapeDirty(inst);
    }
}

void World::deactivateAll(const Instance* except) {
    for (auto& i : store_)
        if (i.get() != except && i->alive_) deactivate(*i);
}

void World::deactivateObject(int object) {
    for (Instance* i : instancesOf(object)) deactivate(*i);
}

void World::activateAll() {
    for (auto& i : store_)
        if (i->alive_) activate(*i);
}

void World::activateObject(int object) {
    // Walks the lists directly because instancesOf returns only findable instances.
    for (int member : registry_.familyOf(object)) {
        if (member >= static_cast<int>(byObject_.size())) continue;
        for (Instance* i : byObject_[member])
            if (i->alive_) activate(*i);
    }
}

// Frees the instances destroyed since the last call. Pointers to them die here, so it must not run
// while a loop still holds such pointers.
void World::compact() {
    if (!anyDead_) return;
    anyDead_ = false;
    // Only the lists of the objects that lost an instance change.
    std::sort(deadObjects_.begin(), deadObjects_.end());
    // unique drops only neighbouring duplicates, hence the sort before it: 5, 2, 5 becomes 2, 5,
    // and each list is swept once.
    deadObjects_.erase(std::unique(deadObjects_.begin(), deadObjects_.end()), deadObjects_.end());
    for (int object : deadObjects_) std::erase_if(byObject_[object], [](Instance* i) { return !i->alive_; });
    deadObjects_.clear();
    for (auto& list : handlers_) std::erase_if(list, [](Instance* i) { return !i->alive_; });
    std::erase_if(dirty_, [](Instance* i) { return !i->alive_; });
    for (PhaseList* list : {&alarmed_, &moving_, &animating_}) list->forget([](Instance* i) { return !i->alive_; });
    // store_ goes last: the sweeps above read alive_ through their plain pointers, which would
    // dangle once the owners were gone.
    std::erase_if(store_, [](const std::unique_ptr<Instance>& i) { return !i->alive_; });
}

// ---------------------------------------------------------------- the grid

void World::instanceShapeChanged(Instance& inst) {
    markShapeDirty(inst);
    grid_.shapePending(inst);
}

// Files the waiting boxes together, so an instance that moved several times is filed once, at its
// latest position. An inactive one gets its box refreshed but no place in the grid; otherwise
// queries would report it.
void World::fileDirty() const {
    for (Instance* i : dirty_) {
        i->box_ = i->bboxAt(i->x, i->y);
        i->shapeDirty_ = false;
        if (i->alive_ && i->active_) grid_.place(*i, i->box_);
    }
    dirty_.clear();
    dirtyObjects_ = 0;
}

// Builds the form of an object's family that grid queries read, and keeps it by object number. The
// default Family means every object: no member list, and a fold with all bits set so that no
// object is ruled out.
SpatialGrid::Family World::makeFamily(int object) const {
    static const std::vector<std::uint64_t> none;
    if (object == kAllObjects) return {};
    const std::vector<int>& members = registry_.familyOf(object);
    // An empty set of bits stands in here, as the grid's query calls `has` on its large boxes
    // before it checks for an empty family. Such numbers are not cached, since they cannot index
    // families_.
    if (object < 0 || object >= registry_.objectCapacity()) return {&members, &none};
    if (families_.size() <= static_cast<std::size_t>(object)) families_.resize(object + 1);
    if (members.empty()) return families_[object] = {&members, &none};
    if (static_cast<int>(familyBits_.size()) <= object) familyBits_.resize(object + 1);
    FamilyBits& entry = familyBits_[object];
    // An empty word list means not built yet. Members ascend, so the last one sets the length:
    // members 3 and 70 need 70 / 64 + 1 = 2 words, with bit 3 in the first and bit 6 in the
    // second; the fold then has bits 3 and 6.
    if (entry.words.empty()) {
        entry.words.assign(static_cast<std::size_t>(members.back()) / 64 + 1, 0);
        for (int m : members) entry.words[static_cast<std::size_t>(m) / 64] |= std::uint64_t{1} << (m % 64);
        for (std::uint64_t word : entry.words) entry.folded |= word;
    }
    SpatialGrid::Family family{&members, &entry.words};
    family.folded = entry.folded;
    return families_[object] = family;
}

template <class Pred>
Instance* World::firstMatching(const BBox& area, int object, const Instance* notMe, Pred pred) const {
    return firstMatching(area, familyFor(object), notMe, pred);
}

template <class Pred>
Instance* World::firstMatching(const BBox& area, const SpatialGrid::Family& family, const Instance* notMe,
                               Pred pred) const {
    // Waiting boxes are filed first, or the query would test old positions.
    flushGridFor(family);
    const SpatialGrid::Record* best = nullptr;
    // a filed instance is alive and active (destroying or deactivating one unfiles it at once), so the
    // candidates are told apart by their records alone
    grid_.query(area, family, [&](const SpatialGrid::Record& r) {
        // The grid reports in no creation order, so the lowest id wins: of matches 12, 7 and 9, 12
        // is taken, 7 replaces it, and 9 is dropped before its box is tested.
        if ((best && r.id > best->id) || r.inst == notMe) return;
        if (pred(r)) best = &r;
    });
    return best ? best->inst : nullptr;
}

// ---------------------------------------------------------------- collisions

bool World::placeMeeting(const Instance& self, double px, double py, int object) const {
    return instancePlace(self, px, py, object) != nullptr;
}

Instance* World::instancePlace(const Instance& self, double px, double py, int object) const {
    BBox box = self.bboxAt(px, py);
    if (box.empty) return nullptr;
    return firstMatching(box, object, &self, [&](const SpatialGrid::Record& r) { return r.box().overlaps(box); });
}

// Only solid instances block, whatever their object, and self never blocks itself. An instance
// with an empty box is free everywhere.
bool World::placeFree(const Instance& self, double px, double py) const {
    BBox box = self.bboxAt(px, py);
    if (box.empty) return true;
    SpatialGrid::Family solids;
    solids.solidOnly = true;
    return !firstMatching(box, solids, &self, [&](const SpatialGrid::Record& r) { return r.box().overlaps(box); });
}

bool World::placeEmpty(const Instance& self, double px, double py) const { return !placeMeeting(self, px, py, kAllObjects); }

Instance* World::instancePosition(double px, double py, int object) const { return collisionPoint(px, py, object); }

Instance* World::collisionPoint(double px, double py, int object, const Instance* notMe) const {
    // The tiny probe only chooses which cells are read; whether a box holds the point is decided
    // by `contains`.
    BBox probe{px, py, px + 1e-9, py + 1e-9, false};
    return firstMatching(probe, object, notMe, [&](const SpatialGrid::Record& r) { return r.box().contains(px, py); });
}

Instance* World::collisionRectangle(double x1, double y1, double x2, double y2, int object,
                                    const Instance* notMe) const {
    // The rectangle includes both corners, as the game draws and tests them.
    BBox r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1, false};
    return firstMatching(r, object, notMe, [&](const SpatialGrid::Record& o) { return o.box().overlaps(r); });
}

namespace {
// Whether the segment meets the box (Liang-Barsky clipping).
bool segmentMeetsBox(double x1, double y1, double x2, double y2, const BBox& b) {
    if (b.empty) return false;
    // t0 and t1 bound the part of the segment, as fractions of its length, that is still inside. A
    // negative p means entering across an edge and raises t0; a positive one means leaving and
    // lowers t1. From x 0 to 10 against a box from 4 to 6, t0 becomes 0.4 and t1 0.6, so they
    // meet.
    double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
    auto clip = [&](double p, double q) {
        // The segment runs parallel to this edge: it is wholly inside, touching included, or
        // wholly outside. This also avoids dividing by zero.
        if (p == 0) return q >= 0;
        double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    return clip(-dx, x1 - b.left) && clip(dx, b.right - x1) && clip(-dy, y1 - b.top) && clip(dy, b.bottom - y1) &&
           t0 <= t1;
}
} // namespace

Instance* World::collisionLine(double x1, double y1, double x2, double y2, int object, const Instance* notMe) const {
    // The bounding rectangle only gathers candidates; the extra 1 gives a level or upright line
    // some area.
    BBox r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1, false};
    return firstMatching(r, object, notMe,
                         [&](const SpatialGrid::Record& o) { return segmentMeetsBox(x1, y1, x2, y2, o.box()); });
}

// Measures to each instance's position, not its box. On a tie the older one stays, because the
// list is in creation order and the test is strict.
Instance* World::instanceNearest(double px, double py, int object) const {
    Instance* best = nullptr;
    double bestD = std::numeric_limits<double>::infinity();
    for (Instance* i : instancesOf(object)) {
        double d = pointDistance(px, py, i->x, i->y);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

Instance* World::instanceFurthest(double px, double py, int object) const {
    Instance* best = nullptr;
    // Below any distance, so that an instance exactly at the point still counts.
    double bestD = -1;
    for (Instance* i : instancesOf(object)) {
        double d = pointDistance(px, py, i->x, i->y);
        if (d > bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// Moves in steps of one pixel and stops at the last free position. It does nothing when already
// inside a solid. The distance loses its fraction: 3.7 allows 3 steps.
void World::moveContactSolid(Instance& self, double dir, double maxDist) {
    if (maxDist < 0) maxDist = 1000;
    if (!placeFree(self, self.x, self.y)) return;
    double dx = lengthdirX(1, dir), dy = lengthdirY(1, dir);
    for (int step = 0; step < static_cast<int>(maxDist); ++step) {
        double nx = self.x + dx, ny = self.y + dy;
        if (!placeFree(self, nx, ny)) return;
        self.x = nx;
        self.y = ny;
    }
}

// Steps until free or until the distance runs out, so self may still be inside a solid afterwards.
void World::moveOutsideSolid(Instance& self, double dir, double maxDist) {
    if (maxDist < 0) maxDist = 1000;
    double dx = lengthdirX(1, dir), dy = lengthdirY(1, dir);
    for (int step = 0; step < static_cast<int>(maxDist) && !placeFree(self, self.x, self.y); ++step) {
        self.x = self.x + dx;
        self.y = self.y + dy;
    }
}

// ---------------------------------------------------------------- pointer and views

double World::mouseX() const {
    const ViewInfo& v = views[0];
    if (!viewsEnabled || v.wport == 0) return input.portX();
    // With xview 100, wview 400, xport 0 and wport 800, a pointer at 200 gives 100 + 200 * 400 /
    // 800 = 200. roomToPortX is the inverse.
    return v.xview + (input.portX() - v.xport) * v.wview / v.wport;
}

double World::mouseY() const {
    const ViewInfo& v = views[0];
    if (!viewsEnabled || v.hport == 0) return input.portY();
    return v.yview + (input.portY() - v.yport) * v.hview / v.hport;
}

double World::roomToPortX(double rx) const {
    const ViewInfo& v = views[0];
    if (!viewsEnabled || v.wview == 0) return rx;
    return v.xport + (rx - v.xview) * v.wport / v.wview;
}

double World::roomToPortY(double ry) const {
    const ViewInfo& v = views[0];
    if (!viewsEnabled || v.hview == 0) return ry;
    return v.yport + (ry - v.yview) * v.hport / v.hview;
}

void World::setMousePosition(double rx, double ry) { input.setPointer(roomToPortX(rx), roomToPortY(ry)); }

void World::updateViews() {
    if (!viewsEnabled) return;
    for (ViewInfo& v : views) {
        if (!v.visible || v.follow < 0) continue;
        // A view follows the oldest findable instance of its object, and stays put while there is
        // none.
        Instance* target = first(v.follow);
        if (!target) continue;
        // Keep the followed instance at least the border away from the view's edges.
        double tx = target->x, ty = target->y;
        double nx = v.xview, ny = v.yview;
        // Borders that meet in the middle leave no room to roam, so the view centres on the
        // target. Otherwise it moves just enough: width 640, border 200, xview 100 and target 600
        // give 600 + 200 - 640 = 160.
        if (2 * v.hborder >= v.wview) {
            nx = tx - v.wview / 2;
        } else if (tx - v.hborder < v.xview) {
            nx = tx - v.hborder;
        } else if (tx + v.hborder > v.xview + v.wview) {
            nx = tx + v.hborder - v.wview;
        }
        if (2 * v.vborder >= v.hview) {
            ny = ty - v.hview / 2;
        } else if (ty - v.vborder < v.yview) {
            ny = ty - v.vborder;
        } else if (ty + v.vborder > v.yview + v.hview) {
            ny = ty + v.vborder - v.hview;
        }
        // In a room smaller than the view the upper limit is 0, which pins the view to the room's
        // origin.
        nx = std::clamp(nx, 0.0, std::max(0.0, room_width - v.wview));
        ny = std::clamp(ny, 0.0, std::max(0.0, room_height - v.hview));
        // A speed caps the move for each call: with 10, a view at 100 heading for 160 reaches 110.
        // Zero holds it still, and a negative speed means no cap.
        if (v.hspeed >= 0) nx = v.xview + std::clamp(nx - v.xview, -v.hspeed, v.hspeed);
        if (v.vspeed >= 0) ny = v.yview + std::clamp(ny - v.yview, -v.vspeed, v.vspeed);
        v.xview = nx;
        v.yview = ny;
    }
}

} // namespace eng
