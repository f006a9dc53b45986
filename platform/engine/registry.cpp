/*
 * Keeps a game's objects, sprites, sounds, backgrounds, fonts and rooms in tables indexed by
 * number, with maps from name to number beside all but the fonts. Once the objects are added,
 * finalise derives from their parent numbers each one's ancestors, descendants and inherited
 * behaviour, so these go stale if a parent or a binding changes before it runs again. A room can
 * be registered with a loader instead of its contents; the first lookup through room runs it.
 */
#include "platform/engine/registry.hpp"

#include <algorithm>

namespace eng {

namespace {
constexpr int kMaxNumber = 1 << 16; // numbers are small; refuse anything absurd
} // namespace

Registry::Registry() = default;

// The number is the index, so the table grows to fit and skipped numbers stay null. An item
// already at that number is destroyed and replaced, which invalidates pointers to it; a number out
// of range is dropped silently.
template <class T> void Registry::put(std::vector<std::unique_ptr<T>>& v, int number, T item) {
    if (number < 0 || number >= kMaxNumber) return;
    if (static_cast<int>(v.size()) <= number) v.resize(number + 1);
    v[number] = std::make_unique<T>(std::move(item));
}

void Registry::addObject(ObjectType type) {
    objectNames_[type.name] = type.number;
    // Copied out first, because the same call moves the object away.
    int n = type.number;
    put(objects_, n, std::move(type));
}

ObjectType* Registry::objectMutable(int number) { return const_cast<ObjectType*>(get(objects_, number)); }

int Registry::objectNumber(std::string_view name) const {
    auto it = objectNames_.find(name);
    return it == objectNames_.end() ? -1 : it->second;
}

// Rebuilds everything from scratch, so it can be run repeatedly. Faults are collected instead of
// stopping the work: a cycle or a missing parent just ends that object's chain.
std::vector<std::string> Registry::finalise() {
    std::vector<std::string> faults;
    families_.assign(objects_.size(), {});
    for (auto& o : objects_) {
        if (!o) continue;
        o->ancestors.clear();
        for (const ObjectType* a = o.get(); a; a = object(a->parent)) {
            // (a chain of parents is short: looking back along it is quicker than a set)
            if (std::find(o->ancestors.begin(), o->ancestors.end(), a->number) != o->ancestors.end()) {
                faults.push_back("object " + o->name + " has a cycle in its parents");
                break;
            }
            o->ancestors.push_back(a->number);
            if (a->parent >= 0 && !object(a->parent))
                faults.push_back("object " + a->name + " names a parent that does not exist");
        }
        // With 5 a child of 2, object 5 has ancestors 5, 2 and is entered in the families of both;
        // a family thus includes the object itself.
        for (int a : o->ancestors) families_[a].push_back(o->number);
        // Behaviour not bound to the row itself comes from the nearest bound ancestor.
        if (!o->boundHere) {
            // Clears what an earlier run inherited, so that a changed binding or parent takes
            // effect.
            o->behaviour = nullptr;
            for (int a : o->ancestors)
                if (const ObjectType* t = object(a); t && t->boundHere) {
                    o->behaviour = t->behaviour;
                    break;
                }
        }
    }
    for (auto& f : families_) std::sort(f.begin(), f.end());
    return faults;
}

void Registry::addSprite(SpriteInfo s) {
    spriteNames_[s.name] = s.number;
    int n = s.number;
    const int frames = s.frames;
    put(sprites_, n, std::move(s));
    if (n < 0 || n >= kMaxNumber) return;
    if (static_cast<int>(spriteFrames_.size()) <= n) spriteFrames_.resize(n + 1, 0);
    spriteFrames_[n] = frames;
}
int Registry::spriteNumber(const std::string& name) const {
    auto it = spriteNames_.find(name);
    return it == spriteNames_.end() ? -1 : it->second;
}

void Registry::addSound(SoundInfo s) {
    soundNames_[s.name] = s.number;
    int n = s.number;
    put(sounds_, n, std::move(s));
}
const SoundInfo* Registry::sound(int number) const { return get(sounds_, number); }
int Registry::soundNumber(const std::string& name) const {
    auto it = soundNames_.find(name);
    return it == soundNames_.end() ? -1 : it->second;
}

void Registry::addBackground(BackgroundInfo b) {
    backgroundNames_[b.name] = b.number;
    int n = b.number;
    put(backgrounds_, n, std::move(b));
}
const BackgroundInfo* Registry::background(int number) const { return get(backgrounds_, number); }
int Registry::backgroundNumber(std::string_view name) const {
    auto it = backgroundNames_.find(name);
    return it == backgroundNames_.end() ? -1 : it->second;
}

int Registry::addFont(FontInfo f) {
    // A negative number asks for the next free place at the end: with fonts 0 to 2 present it
    // becomes 3.
    if (f.number < 0) f.number = static_cast<int>(fonts_.size());
    int n = f.number;
    put(fonts_, n, std::move(f));
    return n;
}
const FontInfo* Registry::font(int number) const { return get(fonts_, number); }

void Registry::addRoom(RoomInfo r) {
    roomNames_[r.name] = r.number;
    int n = r.number;
    // Full details replace a pending loader, which would otherwise overwrite them at the first
    // lookup.
    if (n >= 0 && static_cast<std::size_t>(n) < roomLoaders_.size()) roomLoaders_[n] = nullptr;
    put(rooms_, n, std::move(r));
}
void Registry::addRoomOnFirstUse(int number, std::string name, RoomLoader load) {
    RoomInfo r;
    r.number = number;
    r.name = std::move(name);
    // Must come before the loader is stored, since addRoom clears any loader under this number.
    addRoom(std::move(r));
    if (number < 0 || !load) return;
    if (roomLoaders_.size() <= static_cast<std::size_t>(number)) roomLoaders_.resize(number + 1);
    roomLoaders_[number] = std::move(load);
}
const RoomInfo* Registry::room(int number) const {
    RoomInfo* r = const_cast<RoomInfo*>(get(rooms_, number));
    if (r && static_cast<std::size_t>(number) < roomLoaders_.size() && roomLoaders_[number]) {
        // Taken out first: a loader that asks for its own room gets the room as it stands.
        RoomLoader load = std::move(roomLoaders_[number]);
        // A moved-from function may still test as set, so it is emptied explicitly.
        roomLoaders_[number] = nullptr;
        load(*this, *r);
    }
    return r;
}
RoomInfo* Registry::roomMutable(int number) {
    return const_cast<RoomInfo*>(room(number));
}
// Changes a room without forcing it to load. While a loader is pending, the edit is wrapped around
// it and runs right after it; further edits wrap again and so apply in the order they were made.
// Returns false when there is no such room.
bool Registry::editRoom(int number, std::function<void(RoomInfo& room)> edit) {
    RoomInfo* r = const_cast<RoomInfo*>(get(rooms_, number));
    if (!r) return false;
    if (static_cast<std::size_t>(number) < roomLoaders_.size() && roomLoaders_[number]) {
        roomLoaders_[number] = [load = std::move(roomLoaders_[number]), edit = std::move(edit)](const Registry& reg,
                                                                                                RoomInfo& room) {
            load(reg, room);
            edit(room);
        };
    } else {
        edit(*r);
    }
    return true;
}
int Registry::roomNumber(const std::string& name) const {
    auto it = roomNames_.find(name);
    return it == roomNames_.end() ? -1 : it->second;
}

} // namespace eng
