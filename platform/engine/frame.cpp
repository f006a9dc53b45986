// The frame: one literal sequence of phases. Each frame runs, in this order:
//
//   1. begin step         every instance, in creation order
//   2. alarms             per instance, in creation order: every alarm above 0 counts down by 1 (whether or
//                         not the object handles it); those reaching 0 fire, lowest number first, and are
//                         then off (-1) unless the handler set them again. An alarm set to N in frame F
//                         fires in frame F + N.
//   3. keys and mouse     key events (pressed, held, released, per key code ascending, then the any-key
//                         events), then mouse events on the instance (hit-tested against its collision
//                         box) and anywhere; for all instances, before any step
//   4. async answers      each answer of a platform service, to every instance that handles them
//   5. step
//   6. motion             friction, then gravity added to the speed, then x += hspeed, y += vspeed;
//                         xprevious/yprevious keep the position from before the move
//   7. collisions         every frame while two boxes overlap; per instance in creation order, per declared
//                         target in declaration order, the others in creation order. If the other is
//                         solid, the instance is first put back where it was before the motion; after the
//                         event it moves on by its speed again, and is put back if it would overlap again.
//   8. outside            outside-room and outside-view (view 0) events, every frame while the box (or,
//                         without a mask, the position) is wholly outside
//   9. end step
//  10. animation          image_index += image_speed; passing the last frame wraps it and fires the
//                         end-of-animation event. An animation speed of 0.25 set in frame F shows frame 3
//                         from the step of frame F + 12.
//  11. views              views follow their objects
//  12. draw               background colour and layers, instances by depth (higher depth first, equal depth
//                         in creation order), foreground layers, then the layer over the screen
//  13. sound              one frame of every playing sound passes
//  14. room change        a goto or restart asked for during the frame happens now: room end events, the
//                         room's instances are removed without destroy events (persistent ones stay), the
//                         new room's instances are created in their listed order (create events), then room
//                         start events. The new room's frame 0 is this frame.
//
// Instances created during a phase are not visited by that phase in the same frame: each phase walks the
// instances that existed when it began. They join from the next phase on (their create event has run).
// Instances destroyed or deactivated during a phase are skipped from that moment.
//
// The alarm, motion and animation phases visit only the instances that have something to do in them (see
// phase_list.hpp); what they do is what a walk of every instance would do.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/real.hpp"
#include "platform/engine/world.hpp"

namespace eng {

namespace {
// Equal to the bit (0 and -0 differ): a phase that would only turn one into the other still changes something.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

const char* kAlarmNames[12] = {"alarm0", "alarm1", "alarm2", "alarm3", "alarm4", "alarm5",
                               "alarm6", "alarm7", "alarm8", "alarm9", "alarm10", "alarm11"};
}

const char* eventName(Event e) {
    static const char* names[kEventCount] = {
        "create", "destroy", "beginStep", "step", "endStep", "draw", "drawGui", "animationEnd", "roomStart",
        "roomEnd", "gameStart", "gameEnd", "outsideRoom", "outsideView", "leftPressed", "leftHeld",
        "leftReleased", "rightPressed", "rightHeld", "rightReleased", "middlePressed", "mouseEnter", "mouseLeave",
        "globalLeftPressed", "globalLeftHeld", "globalLeftReleased", "globalRightPressed", "globalRightHeld",
        "globalRightReleased", "globalMiddlePressed", "wheelUp", "wheelDown", "anyKeyPressed", "anyKeyHeld",
        "anyKeyReleased"};
    int i = static_cast<int>(e);
    return i >= 0 && i < kEventCount ? names[i] : "?";
}

void World::traceEvent(const Instance& inst, const char* name, int detail) {
    if (trace) trace(TraceEntry{frame_, inst.id, inst.object_index, name, detail});
}

void World::dispatch(Instance& inst, Event e) {
    if (!inst.findable() || !inst.type_->behaviour) return;
    if (EventFn fn = inst.type_->behaviour->events[static_cast<int>(e)]) {
        traceEvent(inst, eventName(e), -1);
        fn(inst);
    }
}

void World::dispatchAlarm(Instance& inst, int n) {
    if (!inst.findable() || !inst.type_->behaviour) return;
    if (EventFn fn = inst.type_->behaviour->alarms[n]) {
        traceEvent(inst, kAlarmNames[n], n);
        fn(inst);
    }
}

// The phases need the instances that existed when each began; store_ only grows during a frame.
struct FramePhases {
    static void each(World& w, Event e) {
        std::size_t n = w.store_.size();
        for (std::size_t k = 0; k < n; ++k) w.dispatch(*w.store_[k], e);
    }
    // The same for a phase with a list of the instances that handle it.
    static void each(World& w, Event e, World::HandlerList list) {
        const std::vector<Instance*>& handlers = w.handlers_[list];
        std::size_t n = handlers.size();
        for (std::size_t k = 0; k < n; ++k) w.dispatch(*handlers[k], e);
    }

    // Only the instances with an alarm running are visited: an instance without one would do nothing here.
    static void alarms(World& w) {
        w.alarmed_.walk(
            w.nextId_,
            [&](Instance& i) {
                if (!i.findable() || !i.alarm.anyRunning()) return;
                std::array<int, 12>& alarm = i.alarm.values_;
                std::array<bool, 12> due{};
                for (int a = 0; a < 12; ++a)
                    if (alarm[a] > 0 && --alarm[a] == 0) due[a] = true;
                for (int a = 0; a < 12; ++a) {
                    if (!due[a] || !i.findable()) continue;
                    // Fired alarms are off unless an earlier handler of this frame set them again.
                    if (alarm[a] == 0) alarm[a] = -1;
                    w.dispatchAlarm(i, a);
                }
            },
            [](Instance& i) {
                // with none left running it leaves the list until one is set again
                if (i.alive_ && i.alarm.anyRunning()) return false;
                i.inAlarms_ = false;
                return true;
            });
    }

    static void keysAndMouse(World& w) {
        const Input& in = w.input;
        bool anyPressed = in.keyPressed(key::AnyKey), anyHeld = in.keyHeld(key::AnyKey),
             anyReleased = in.keyReleased(key::AnyKey);
        bool lp = in.mousePressed(MouseButton::Left), lh = in.mouseHeld(MouseButton::Left),
             lr = in.mouseReleased(MouseButton::Left), rp = in.mousePressed(MouseButton::Right),
             rh = in.mouseHeld(MouseButton::Right), rr = in.mouseReleased(MouseButton::Right),
             mp = in.mousePressed(MouseButton::Middle);
        double mx = w.mouseX(), my = w.mouseY();
        const std::vector<Instance*>& handlers = w.handlers_[World::InputList];
        std::size_t n = handlers.size();
        for (std::size_t k = 0; k < n; ++k) {
            Instance& i = *handlers[k];
            if (!i.findable() || !i.type_->behaviour) continue;
            const Behaviour& b = *i.type_->behaviour;
            if (b.keyPressed || b.keyHeld || b.keyReleased) {
                for (int c = in.nextKeyInUse(2); c < key::kCount && i.findable(); c = in.nextKeyInUse(c + 1)) {
                    if (b.keyPressed && in.keyPressed(c)) {
                        w.traceEvent(i, "keyPressed", c);
                        b.keyPressed(i, c);
                    }
                    if (b.keyHeld && i.findable() && in.keyHeld(c)) {
                        w.traceEvent(i, "keyHeld", c);
                        b.keyHeld(i, c);
                    }
                    if (b.keyReleased && i.findable() && in.keyReleased(c)) {
                        w.traceEvent(i, "keyReleased", c);
                        b.keyReleased(i, c);
                    }
                }
            }
            if (anyPressed) w.dispatch(i, Event::AnyKeyPressed);
            if (anyHeld) w.dispatch(i, Event::AnyKeyHeld);
            if (anyReleased) w.dispatch(i, Event::AnyKeyReleased);

            bool wantsOver = false;
            for (int e = static_cast<int>(Event::LeftPressed); e <= static_cast<int>(Event::MouseLeave); ++e)
                wantsOver = wantsOver || b.events[e] != nullptr;
            bool over = wantsOver && i.findable() && i.bbox().contains(mx, my);
            if (over && !i.hovered_) w.dispatch(i, Event::MouseEnter);
            if (!over && i.hovered_) w.dispatch(i, Event::MouseLeave);
            i.hovered_ = over;
            if (over) {
                if (lp) w.dispatch(i, Event::LeftPressed);
                if (lh) w.dispatch(i, Event::LeftHeld);
                if (lr) w.dispatch(i, Event::LeftReleased);
                if (rp) w.dispatch(i, Event::RightPressed);
                if (rh) w.dispatch(i, Event::RightHeld);
                if (rr) w.dispatch(i, Event::RightReleased);
                if (mp) w.dispatch(i, Event::MiddlePressed);
            }
            if (lp) w.dispatch(i, Event::GlobalLeftPressed);
            if (lh) w.dispatch(i, Event::GlobalLeftHeld);
            if (lr) w.dispatch(i, Event::GlobalLeftReleased);
            if (rp) w.dispatch(i, Event::GlobalRightPressed);
            if (rh) w.dispatch(i, Event::GlobalRightHeld);
            if (rr) w.dispatch(i, Event::GlobalRightReleased);
            if (mp) w.dispatch(i, Event::GlobalMiddlePressed);
            if (in.wheelUp()) w.dispatch(i, Event::WheelUp);
            if (in.wheelDown()) w.dispatch(i, Event::WheelDown);
        }
    }

    static void async(World& w) {
        if (!w.asyncSource) return;
        std::vector<AsyncEvent> answers = w.asyncSource(w.frame_);
        const std::vector<Instance*>& handlers = w.handlers_[World::AsyncList];
        for (const AsyncEvent& e : answers) {
            std::size_t n = handlers.size();
            for (std::size_t k = 0; k < n; ++k) {
                Instance& i = *handlers[k];
                if (!i.findable() || !i.type_->behaviour || !i.type_->behaviour->async) continue;
                w.traceEvent(i, "async", -1);
                i.type_->behaviour->async(i, e);
            }
        }
    }

    // Standing still: the motion phase would leave it exactly as it is (the position before the motion is
    // already the position, to the bit).
    static bool still(const Instance& i) {
        return i.hspeed == 0 && i.vspeed == 0 && i.gravity == 0 && (i.friction == 0 || i.speed == 0) &&
               sameBits(i.xprevious, i.x) && sameBits(i.yprevious, i.y);
    }

    // Only the instances that may move are visited; one standing still leaves the list until a field of its
    // position or motion is set. No game code runs in this phase, so the list does not change during it.
    static void motion(World& w) {
        w.moving_.sweep(
            w.nextId_,
            [](Instance& i) {
                if (!i.findable()) return;
                if (i.friction != 0 && i.speed != 0) {
                    double s = i.speed;
                    double f = std::fabs(i.friction);
                    double ns = s > 0 ? std::max(0.0, s - f) : std::min(0.0, s + f);
                    if (i.friction < 0) ns = s > 0 ? s + f : s - f;
                    i.speed = ns;
                }
                if (i.gravity != 0) i.motionAdd(i.gravity_direction, i.gravity);
                i.xprevious.setQuiet(i.x);
                i.yprevious.setQuiet(i.y);
                if (i.hspeed != 0) i.x += i.hspeed;
                if (i.vspeed != 0) i.y += i.vspeed;
            },
            [](Instance& i) {
                if (i.alive_ && !still(i)) return false;
                i.inMotion_ = false;
                return true;
            });
    }

    static void outside(World& w) {
        const std::vector<Instance*>& handlers = w.handlers_[World::OutsideList];
        std::size_t n = handlers.size();
        const ViewInfo& v = w.views[0];
        for (std::size_t k = 0; k < n; ++k) {
            Instance& i = *handlers[k];
            if (!i.findable() || !i.type_->behaviour) continue;
            const Behaviour& b = *i.type_->behaviour;
            bool wantRoom = b.events[static_cast<int>(Event::OutsideRoom)] != nullptr;
            bool wantView = b.events[static_cast<int>(Event::OutsideView)] != nullptr;
            if (!wantRoom && !wantView) continue;
            BBox box = i.bbox();
            if (box.empty) box = BBox{i.x, i.y, i.x, i.y, false};
            auto outsideOf = [&](double l, double t, double r, double btm) {
                return box.right < l || box.left > r || box.bottom < t || box.top > btm;
            };
            if (wantRoom && outsideOf(0, 0, w.room_width, w.room_height)) w.dispatch(i, Event::OutsideRoom);
            if (wantView && w.viewsEnabled && i.findable() &&
                outsideOf(v.xview, v.yview, v.xview + v.wview, v.yview + v.hview))
                w.dispatch(i, Event::OutsideView);
        }
    }

    // Only the instances that may animate are visited. One that the phase left exactly as it found it, without
    // an end-of-animation event of its own (a sprite of one frame at speed 1 wraps back to frame 0 every frame),
    // would do the same every frame: it leaves the list until its frame, animation speed or sprite is set.
    static void animation(World& w) {
        w.animating_.walk(
            w.nextId_,
            [&](Instance& i) {
                if (!i.findable()) return;
                const double before = i.image_index;
                const int frames = w.registry_.spriteFrames(i.sprite_index);
                double index = before + i.image_speed;
                i.image_index.setQuiet(index);
                bool wrapped = false;
                if (frames > 0 && realGe(index, frames)) {
                    index -= frames;
                    if (realLt(index, 0) || realGe(index, frames)) index = 0;
                    if (std::fabs(index) < kEpsilon) index = 0;
                    wrapped = true;
                } else if (frames > 0 && index < 0) {
                    index += frames;
                    wrapped = true;
                }
                i.image_index.setQuiet(index);
                const Behaviour* b = i.type_->behaviour.get();
                const bool ownEvent = wrapped && b && b->events[static_cast<int>(Event::AnimationEnd)];
                if (wrapped) w.dispatch(i, Event::AnimationEnd);
                i.animationSettled_ = !ownEvent && sameBits(before, i.image_index);
            },
            [](Instance& i) {
                if (i.alive_ && !i.animationSettled_) return false;
                i.inAnimation_ = false;
                return true;
            });
    }

    static void drawAll(World& w) {
        Renderer& r = *w.renderer_;
        r.beginFrame(w.backgroundColor, w.drawBackgroundColor);
        const ViewInfo& v = w.views[0];
        if (w.viewsEnabled)
            r.setView(v.xview, v.yview, v.wview, v.hview, v.xport, v.yport, v.wport, v.hport);
        else
            r.setView(0, 0, w.room_width, w.room_height, 0, 0, static_cast<int>(w.room_width),
                      static_cast<int>(w.room_height));
        for (const BackgroundLayer& b : w.backgrounds)
            if (b.visible && !b.foreground && b.background >= 0) r.drawBackground(b, w.room_width, w.room_height);

        std::vector<Instance*>& order = w.drawOrder_;
        if (w.drawOrderStale_) {
            w.drawOrderStale_ = false;
            // Sorted with each depth beside its instance, so that comparing reads no instance.
            struct ByDepth {
                double depth;
                Instance* instance;
            };
            std::vector<ByDepth> keyed;
            keyed.reserve(w.store_.size());
            for (const auto& i : w.store_)
                if (i->findable()) {
                    i->sortedDepth_ = i->depth;
                    keyed.push_back({i->sortedDepth_, i.get()});
                }
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const ByDepth& a, const ByDepth& b) { return a.depth > b.depth; });
            order.clear();
            for (const ByDepth& k : keyed)
                order.push_back(k.instance);
            w.guiOrder_.clear();
            w.logicDrawOrder_.clear();
            for (Instance* i : order) {
                const Behaviour* b = i->type_->behaviour.get();
                if (!b) continue;
                if (b->events[static_cast<int>(Event::DrawGui)]) w.guiOrder_.push_back(i);
                if (b->events[static_cast<int>(Event::Draw)] && !b->drawOnly) w.logicDrawOrder_.push_back(i);
            }
        }
        // A renderer that keeps no pictures gets only the draw events that may hold logic, in the same order.
        const std::vector<Instance*>& drawn = r.keepsPictures() ? order : w.logicDrawOrder_;
        // The visible area: an instance that draws only its own sprite and lies wholly outside it is not
        // drawn at all (a draw event always runs: some hold logic).
        double vl = 0, vt = 0, vr = w.room_width, vb = w.room_height;
        if (w.viewsEnabled) vl = v.xview, vt = v.yview, vr = v.xview + v.wview, vb = v.yview + v.hview;
        for (Instance* i : drawn) {
            if (!i->findable() || !i->visible) continue;
            const Behaviour* b = i->type_->behaviour.get();
            if (b && b->events[static_cast<int>(Event::Draw)]) {
                r.setCurrentInstance(i->id);
                w.dispatch(*i, Event::Draw);
            } else if (const SpriteInfo* s = w.registry_.sprite(i->sprite_index)) {
                // a circle around the origin that holds the picture at any angle
                double reach = (std::fabs(i->image_xscale) + std::fabs(i->image_yscale)) *
                               std::max(s->width + std::abs(s->xorigin), s->height + std::abs(s->yorigin));
                if (i->x + reach < vl || i->x - reach > vr || i->y + reach < vt || i->y - reach > vb) continue;
                r.setCurrentInstance(i->id);
                w.draw.self(*i);
            }
        }
        r.setCurrentInstance(0);
        for (const BackgroundLayer& b : w.backgrounds)
            if (b.visible && b.foreground && b.background >= 0) r.drawBackground(b, w.room_width, w.room_height);

        double gw = w.guiWidth > 0 ? w.guiWidth : (w.viewsEnabled ? v.wport : w.room_width);
        double gh = w.guiHeight > 0 ? w.guiHeight : (w.viewsEnabled ? v.hport : w.room_height);
        r.beginGui(gw, gh);
        // (The current instance tags the drawing calls, so it is set only for the instances that draw.)
        for (Instance* i : w.guiOrder_)
            if (i->findable() && i->visible) {
                r.setCurrentInstance(i->id);
                w.dispatch(*i, Event::DrawGui);
            }
        r.setCurrentInstance(0);
        r.endFrame();
    }
};

void World::runCollisions() {
    const std::vector<Instance*>& colliders = handlers_[CollideList];
    std::size_t n = colliders.size();
    // An other the query found, with its grid record, so that its events can be decided from the record (a
    // dense table) instead of the instance while the record is current.
    struct Found {
        InstanceId id;
        std::uint32_t slot;
        Instance* inst;
    };
    std::vector<Found> others; // by id: the order of the events
    // The other's box and solidity as they are now; false when it is no longer there to touch.
    auto standing = [this](const Found& f, BBox& box, bool& solid) {
        if (const SpatialGrid::Record* r = grid_.current(f.slot, f.id)) {
            box = r->box();
            solid = r->solid;
            return true;
        }
        if (!f.inst->findable()) return false;
        box = f.inst->bbox();
        solid = f.inst->solid;
        return true;
    };
    for (std::size_t k = 0; k < n; ++k) {
        Instance& self = *colliders[k];
        if (!self.findable() || !self.type_->behaviour || self.type_->behaviour->collisions.empty()) continue;
        const auto& handlers = self.type_->behaviour->collisions;
        for (const CollisionHandler& h : handlers) {
            if (!self.findable()) break;
            BBox box = self.bbox(); // its box as it stands, until an event of this handler moves it
            if (box.empty) continue;
            others.clear();
            const SpatialGrid::Family family = familyFor(h.target);
            flushGridFor(family);
            grid_.query(box, family, [&](const SpatialGrid::Record& r) {
                if (r.inst != &self && r.box().overlaps(box)) others.push_back({r.id, grid_.slotOf(r), r.inst});
            });
            if (others.size() > 1)
                std::sort(others.begin(), others.end(), [](const Found& a, const Found& b) { return a.id < b.id; });
            for (const Found& f : others) {
                if (!self.findable()) break;
                BBox otherBox;
                bool solid;
                if (!standing(f, otherBox, solid) || !box.overlaps(otherBox)) continue;
                if (solid) {
                    self.x = self.xprevious;
                    self.y = self.yprevious;
                }
                if (trace) traceEvent(self, "collision", f.inst->object_index);
                h.handler(self, *f.inst);
                if (solid && self.findable()) {
                    self.x += self.hspeed;
                    self.y += self.vspeed;
                    bool stillSolid;
                    if (standing(f, otherBox, stillSolid) && self.bbox().overlaps(otherBox)) {
                        self.x = self.xprevious;
                        self.y = self.yprevious;
                    }
                }
                box = self.bbox(); // the handler, or a put-back, may have moved it
            }
        }
    }
}

void World::start(int firstRoom) {
    frame_ = 0;
    enterRoom(firstRoom, true);
    compact();
}

void World::step() {
    if (ended_) return;
    ++frame_;
    input.beginFrame();
    FramePhases::each(*this, Event::BeginStep, BeginStepList);
    FramePhases::alarms(*this);
    FramePhases::keysAndMouse(*this);
    FramePhases::async(*this);
    FramePhases::each(*this, Event::Step, StepList);
    FramePhases::motion(*this);
    runCollisions();
    FramePhases::outside(*this);
    FramePhases::each(*this, Event::EndStep, EndStepList);
    FramePhases::animation(*this);
    updateViews();
    FramePhases::drawAll(*this);
    sound.tick();
    if (endRequested_) {
        FramePhases::each(*this, Event::GameEnd);
        ended_ = true;
        compact();
        return;
    }
    if (pendingRoom_ >= 0) {
        int next = pendingRoom_;
        pendingRoom_ = -1;
        leaveRoom();
        enterRoom(next, false);
    }
    compact();
}

void World::roomGoto(int number) {
    const RoomInfo* info = registry_.room(number);
    if (!info) return;
    if (!info->hasData) {
        if (onMissingRoom) onMissingRoom(number);
        return;
    }
    pendingRoom_ = number;
}

void World::leaveRoom() {
    FramePhases::each(*this, Event::RoomEnd);
    for (auto& i : store_)
        if (i->alive_ && !i->persistent) removeQuietly(*i);
    compact();
}

void World::enterRoom(int number, bool firstRoom) {
    const RoomInfo* info = registry_.room(number);
    if (!info) return;
    current_ = *info;
    room_ = number;
    roomStartFrame_ = frame_;
    room_width = info->width;
    room_height = info->height;
    room_speed = info->speed;
    views = info->views;
    viewsEnabled = info->viewsEnabled;
    backgrounds = info->backgrounds;
    backgroundColor = info->backgroundColor;
    drawBackgroundColor = info->drawBackgroundColor;
    // Persistent instances come along into the new room's grid.
    grid_.reset(room_width, room_height);
    for (auto& i : store_)
        if (i->alive_ && !i->shapeDirty_) {
            i->shapeDirty_ = true;
            markShapeDirty(*i);
        }
    for (const RoomInstance& ri : info->instances) {
        Instance* i = instanceCreate(ri.x, ri.y, ri.object);
        if (!i || !i->alive_) continue;
        if (ri.xscale != 1) i->image_xscale = ri.xscale;
        if (ri.yscale != 1) i->image_yscale = ri.yscale;
        if (ri.angle != 0) i->image_angle = ri.angle;
        for (const auto& [name, value] : ri.fields)
            if (!i->setRoomField(name, value) && onUnknownRoomField) onUnknownRoomField(ri.object, name);
    }
    if (firstRoom) FramePhases::each(*this, Event::GameStart);
    FramePhases::each(*this, Event::RoomStart);
    if (onRoomStart) onRoomStart(frame_, room_);
}

} // namespace eng
