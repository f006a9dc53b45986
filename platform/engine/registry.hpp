#pragma once
// The tables of a game: objects, sprites, sounds, backgrounds, fonts and rooms, each under its fixed number,
// with a name-to-number map. The game fills a Registry once at start; a World runs on it.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/object_type.hpp"

namespace eng {

struct SpriteInfo {
    int number = -1;
    std::string name;
    int frames = 1;
    int width = 1, height = 1;
    int xorigin = 0, yorigin = 0;
    int bboxLeft = 0, bboxTop = 0, bboxRight = 0, bboxBottom = 0; // inclusive, in the sprite's pixels
    bool emptyMask() const { return bboxRight < bboxLeft || bboxBottom < bboxTop; }
};

struct SoundInfo {
    int number = -1;
    std::string name;
    int lengthFrames = 1; // how long one pass plays, in frames: "is playing" is game logic
};

struct BackgroundInfo {
    int number = -1;
    std::string name;
    int width = 1, height = 1;
};

// A font: a system font at a size, or a sprite font whose frames are characters from `firstChar` upward.
struct FontInfo {
    int number = -1;
    std::string name;
    double size = 16;
    bool bold = false;
    int sprite = -1;         // for a sprite font
    int firstChar = 32;      // the character of the sprite's frame 0
    bool proportional = true;
    int separation = 0;      // pixels between characters of a sprite font
};

struct ViewInfo {
    bool visible = false;
    double xview = 0, yview = 0, wview = 1024, hview = 768;
    int xport = 0, yport = 0, wport = 1024, hport = 768;
    int follow = -1; // object to follow, -1 for none
    double hborder = 32, vborder = 32;
    double hspeed = -1, vspeed = -1; // -1: the view jumps at once
};

struct BackgroundLayer {
    bool visible = false;
    bool foreground = false;
    int background = -1;
    double x = 0, y = 0;
    bool htiled = true, vtiled = true;
    bool stretch = false;
    double xscale = 1, yscale = 1;
    double hspeed = 0, vspeed = 0;
    double alpha = 1;
    int blend = 0xFFFFFF;
};

// One instance a room creates when it starts, in its listed order.
struct RoomInstance {
    int object = -1;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1, angle = 0;
    std::map<std::string, std::string> fields; // named fields the instance takes after its create event (setRoomField)
};

struct RoomInfo {
    int number = -1;
    std::string name;
    int width = 1024, height = 768;
    int speed = 45;
    int backgroundColor = 0; // a colour, red in the lowest byte
    bool drawBackgroundColor = true;
    bool viewsEnabled = false;
    std::array<ViewInfo, 8> views{};
    std::array<BackgroundLayer, 8> backgrounds{};
    std::vector<RoomInstance> instances;
    bool hasData = true; // false for a listed room whose data file was not found: it is never entered
};

class Registry {
public:
    Registry();

    // Objects. Rows may be added in any order; finalise() links parents and checks the table.
    void addObject(ObjectType type);
    const ObjectType* object(int number) const { return get(objects_, number); }
    ObjectType* objectMutable(int number);
    int objectNumber(std::string_view name) const; // -1 if unknown
    // the object and all its descendants, ascending
    const std::vector<int>& familyOf(int number) const {
        return number < 0 || number >= static_cast<int>(families_.size()) ? kNoFamily : families_[number];
    }
    int objectCapacity() const { return static_cast<int>(objects_.size()); }
    // Links parents, inherits unbound behaviour from the nearest bound ancestor, fills the family lists.
    // Returns a description of every fault of the table (unknown parent, a cycle), empty when sound.
    std::vector<std::string> finalise();

    void addSprite(SpriteInfo s);
    const SpriteInfo* sprite(int number) const { return get(sprites_, number); }
    // A sprite's frame count (0 for none), from a table of their own: every instance asks each frame.
    int spriteFrames(int number) const {
        return number < 0 || number >= static_cast<int>(spriteFrames_.size()) ? 0 : spriteFrames_[number];
    }
    int spriteNumber(const std::string& name) const;
    int spriteCapacity() const { return static_cast<int>(sprites_.size()); } // one past the highest number

    void addSound(SoundInfo s);
    const SoundInfo* sound(int number) const;
    int soundNumber(const std::string& name) const;
    int soundCapacity() const { return static_cast<int>(sounds_.size()); }

    void addBackground(BackgroundInfo b);
    const BackgroundInfo* background(int number) const;
    int backgroundNumber(std::string_view name) const;
    int backgroundCapacity() const { return static_cast<int>(backgrounds_.size()); }

    int addFont(FontInfo f); // a negative number asks for the next free one; returns the number
    const FontInfo* font(int number) const;

    void addRoom(RoomInfo r);
    // A room known by number and name whose contents are read on first use, by the loader (most of a game's
    // rooms are never entered in one run, and reading them all would slow every start).
    using RoomLoader = std::function<void(const Registry& registry, RoomInfo& room)>;
    void addRoomOnFirstUse(int number, std::string name, RoomLoader load);
    // These give the room's contents, read first if they have not been.
    const RoomInfo* room(int number) const;
    RoomInfo* roomMutable(int number);
    // Changes a room's contents: now if they have been read, else just after they are (so that a change to
    // every room reads none of them). False for an unknown room.
    bool editRoom(int number, std::function<void(RoomInfo& room)> edit);
    int roomNumber(const std::string& name) const;
    int roomCount() const { return static_cast<int>(rooms_.size()); }

private:
    template <class T> static void put(std::vector<std::unique_ptr<T>>& v, int number, T item);
    // (The lookups that run many times a frame are here, to be inlined.)
    template <class T> static const T* get(const std::vector<std::unique_ptr<T>>& v, int number) {
        return number < 0 || number >= static_cast<int>(v.size()) ? nullptr : v[number].get();
    }
    static inline const std::vector<int> kNoFamily;

    std::vector<std::unique_ptr<ObjectType>> objects_;
    std::vector<std::vector<int>> families_;
    std::vector<std::unique_ptr<SpriteInfo>> sprites_;
    std::vector<int> spriteFrames_;
    std::vector<std::unique_ptr<SoundInfo>> sounds_;
    std::vector<std::unique_ptr<BackgroundInfo>> backgrounds_;
    std::vector<std::unique_ptr<FontInfo>> fonts_;
    std::vector<std::unique_ptr<RoomInfo>> rooms_;
    mutable std::vector<RoomLoader> roomLoaders_; // per room number: set until the room is read
    // Names to numbers, only ever looked up (never walked); by string_view too, so that a room file's words and
    // the game's own name literals are found without a copy.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using NameTable = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;
    NameTable objectNames_, spriteNames_, soundNames_, backgroundNames_, roomNames_;
};

} // namespace eng

namespace eng {
// Binds the behaviour of struct T to an object's row (which must already be in the registry).
template <class T> bool bindObject(Registry& registry, int number, const char* className) {
    ObjectType* t = registry.objectMutable(number);
    if (!t) return false;
    t->behaviour = makeBehaviour<T>(className);
    t->boundHere = true;
    return true;
}
} // namespace eng
