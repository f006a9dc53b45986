#pragma once
// A small engine world built in a test: a few sprites, objects with behaviour structs, rooms, and a trace
// of every dispatched event.
#include <string>
#include <vector>

#include "platform/engine/world.hpp"

namespace enginetest {

// Square sprites with a full collision box, numbered by size for readability.
inline void addSquareSprite(eng::Registry& r, int number, int size, int frames = 1) {
    r.addSprite(eng::SpriteInfo{number, "spr" + std::to_string(number), frames, size, size, 0, 0, 0, 0, size - 1,
                                size - 1});
}

struct Fixture {
    eng::Registry reg;
    std::unique_ptr<eng::World> world;
    std::vector<std::string> log; // "frame:object:event"

    template <class T> void object(int number, const std::string& name, int parent = -1, int sprite = -1,
                                   bool solid = false, bool persistent = false) {
        reg.addObject(eng::ObjectType{number, name, parent, sprite, -1, 0, true, solid, persistent, {}, false, {}});
        eng::bindObject<T>(reg, number, name.c_str());
    }
    void plainObject(int number, const std::string& name, int parent = -1, int sprite = -1, bool solid = false) {
        reg.addObject(eng::ObjectType{number, name, parent, sprite, -1, 0, true, solid, false, {}, false, {}});
    }
    struct Place {
        int object;
        double x, y;
    };
    void room(int number, std::vector<Place> places = {}, int w = 1024, int h = 768) {
        std::vector<eng::RoomInstance> instances;
        for (const Place& p : places) {
            eng::RoomInstance ri;
            ri.object = p.object;
            ri.x = p.x;
            ri.y = p.y;
            instances.push_back(ri);
        }
        eng::RoomInfo r;
        r.number = number;
        r.name = "room" + std::to_string(number);
        r.width = w;
        r.height = h;
        r.instances = std::move(instances);
        reg.addRoom(std::move(r));
    }
    // Finalises the tables and starts in `firstRoom` (frame 0).
    void begin(int firstRoom, bool traceEvents = false) {
        auto faults = reg.finalise();
        if (!faults.empty()) throw std::runtime_error(faults.front());
        world = std::make_unique<eng::World>(reg);
        if (traceEvents)
            world->trace = [this](const eng::TraceEntry& e) {
                log.push_back(std::to_string(e.frame) + ":" + reg.object(e.object)->name + ":" + e.event +
                              (e.detail >= 0 ? "/" + std::to_string(e.detail) : ""));
            };
        world->start(firstRoom);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) world->step();
    }
    // Runs until the world's frame counter reaches `frame`.
    void runTo(long frame) {
        while (world->frame() < frame) world->step();
    }
};

} // namespace enginetest
