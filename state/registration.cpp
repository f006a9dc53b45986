// Builds the game's tables from the rows of every folder's tables/*.def and binds each folder's objects.
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/data/files.hpp"
#include "platform/engine/room_file.hpp"
#include "state/game.hpp"
#include "state/ids.hpp"
#include "state/registration.hpp"

using namespace tables;

namespace {

// Turns the rows of the .def files into add calls on the registry. Each macro is defined just
// before its includes and undefined after them, so the same file can be expanded differently
// elsewhere, as objects.def is for the object-name map. A row's name is written as a bare word,
// and # makes it a string.
void addTables(eng::Registry& r) {
#define OBJECT(number, name, parent, sprite, mask, depth, visible, solid, persistent)                                  \
    r.addObject(eng::ObjectType{number, #name, parent, sprite, mask, depth, visible, solid, persistent, {}, false, {}});
#include "state/tables/objects.def"
#include "play/tables/objects.def"
#include "content/tables/objects.def"
#include "menus/tables/objects.def"
#include "results/tables/objects.def"
#include "editor/tables/objects.def"
#undef OBJECT

#define SPRITE(number, name, frames, w, h, xo, yo, bl, bt, br, bb)                                                     \
    r.addSprite(eng::SpriteInfo{number, #name, frames, w, h, xo, yo, bl, bt, br, bb});
#include "state/tables/sprites.def"
#include "play/tables/sprites.def"
#include "content/tables/sprites.def"
#include "menus/tables/sprites.def"
#include "results/tables/sprites.def"
#include "editor/tables/sprites.def"
#undef SPRITE

#define SOUND(number, name, frames) r.addSound(eng::SoundInfo{number, #name, frames});
#include "state/tables/sounds.def"
#include "play/tables/sounds.def"
#include "content/tables/sounds.def"
#include "menus/tables/sounds.def"
#include "results/tables/sounds.def"
#include "editor/tables/sounds.def"
#undef SOUND

#define BACKGROUND(number, name, w, h) r.addBackground(eng::BackgroundInfo{number, #name, w, h});
#include "state/tables/backgrounds.def"
#undef BACKGROUND

// The parameters avoid the plain words number, name, size and bold, because the preprocessor would
// also replace those in f.number and the other members. The braces give each row an f of its own.
#define FONT(fontNumber, fontName, fontSize, fontBold)                                                                 \
    {                                                                                                                  \
        eng::FontInfo f;                                                                                               \
        f.number = fontNumber;                                                                                         \
        f.name = #fontName;                                                                                            \
        f.size = fontSize;                                                                                             \
        f.bold = fontBold;                                                                                             \
        r.addFont(f);                                                                                                  \
    }
#include "state/tables/fonts.def"
#undef FONT
}

// Registers a number, a name and a reader for each room instead of reading the room files here.
// Problems in a file therefore come up when its reader runs, and go to the sink.
void addRooms(eng::Registry& r, const std::filesystem::path& folder, const RoomProblemSink& problem) {
    struct Source {
        std::filesystem::path folder;
        RoomProblemSink problem;
    };
    // The readers are kept by the registry after this call returns, so they must not refer to its
    // parameters. Each holds a share of this copy of the folder and sink, which lives as long as
    // the last reader.
    auto source = std::make_shared<const Source>(Source{folder, problem}); // one for all the rooms' readers
    auto add = [&](int number, const char* name) {
        r.addRoomOnFirstUse(number, name, [source](const eng::Registry& registry, eng::RoomInfo& room) {
            // The limit is 8 times 1,048,576, or 8,388,608 bytes.
            auto text = eng::files::readText(source->folder / (room.name + ".room"), 8u << 20);
            // Set before the early return, so that a room without readable text is marked as
            // having no data. The sink hears nothing of that case, only of errors found while
            // parsing.
            room.hasData = text.has_value();
            if (!text) return;
            auto res = eng::parseRoomText(*text, registry, room);
            if (source->problem)
                for (auto& e : res.errors)
                    source->problem(room.name + ".room " + e);
        });
    };
#define ROOM(number, name) add(number, #name);
#include "state/tables/rooms.def"
#undef ROOM
}

} // namespace

// Fills the registry in a fixed order: table rows, then the behaviour bound to them, then
// finalise, then the rooms. The returned list holds what finalise found; room problems are not in
// it, as they reach roomProblem later.
std::vector<std::string> buildGameRegistry(eng::Registry& registry, const std::filesystem::path& roomsFolder,
                                           const RoomProblemSink& roomProblem) {
    std::vector<std::string> problems;
    // The rows go in first because the register functions bind behaviour to them by object number.
    addTables(registry);
    registerStateObjects(registry);
    registerPlayObjects(registry);
    registerContentObjects(registry);
    registerMenuObjects(registry);
    registerResultObjects(registry);
    registerEditorObjects(registry);
    for (auto& p : registry.finalise()) problems.push_back(p);
    // Rooms last: their files name objects, which must all be known by the time one is read.
    addRooms(registry, roomsFolder, roomProblem);
    return problems;
}

std::filesystem::path gameDataFolder() { return TARNIVO_DATA_DIR; }
