#pragma once
// The level file in the rooms: which names a level may bring in, the defaults each reader takes, building what a
// file holds into the room, and taking a room's level down into a file.
#include <filesystem>
#include <string>

#include "editor/level_file.hpp"
#include "platform/engine/world.hpp"

struct Global;

namespace level_rooms {

// What a level is read for; each reader takes its own defaults and brings in its own set of objects.
enum class Reader {
    PlayRoom,  // the custom play room's controller
    Launcher,  // the browser's Play and the custom result screen's Next: size, music and power-up only
    Edit,      // the browser's Edit: settings and layers into the globals
    EditorLoad, // loading into the editor room: music and the placed things
    Rebuild,   // the rebuild from the temp save after a failed playtest
};

// The dummies and the player-start marker, the platform pieces, and the editor's companions (pointer, grid
// overlay, gamepad poller) that come back with a level and remove their own duplicates. The temp save's room
// controller and play button come back only in the rebuild, which has emptied the room first.
bool allowedInLevel(const eng::Registry& registry, int object, Reader reader);
level_file::Lookup lookupFor(const eng::Registry& registry, Reader reader);

level_file::Defaults defaultsFor(Reader reader, const Global& global);
// Reads a level for the reader; the play room and the launchers refuse a level that holds more than the game
// plays (ok false, and tooMuchToPlay says why, for the player).
level_file::ReadResult read(const std::filesystem::path& path, const eng::Registry& registry, Reader reader,
                            const Global& global);

// Whether a level holds its player-start marker; a level without one has no hero and is not played.
bool hasPlayerStart(const level_file::Level& level);
// What the player is told where such a level would be played, playtested or saved.
inline constexpr const char* kNoPlayerStartMessage =
    "this level has no player start, so it cannot be played, playtested or saved.";

// Creates the placed things in list order; each create event runs at once and sees those made before it.
void buildPlaced(eng::World& w, const level_file::Level& level);
// Puts the six layers' pictures and offsets on room layers 0 to 5.
void applyLayers(eng::World& w, const level_file::Level& level);

// Who writes a level: the save and the publish write a level file, each playtest start the temp save.
enum class Writer { Save, Publish, TempSave };

// The object kinds that exist only while a level is played, destroyed before every write.
int playObjectCount();
const char* playObjectName(int index);

// A level as the room holds it now: the settings from the globals, the layers from room layers 0 to 5 and, in
// creation order, every instance that a level may hold (the reader's allow-list): never a dialog, popup or
// panel. A level file leaves out the room controller (every room has its own), the temp save the marker.
level_file::Level fromRoom(const eng::World& w, const Global& global, Writer writer);
// Takes the room down for a write and writes it: the play objects go; for the save and the publish the GUI and
// the play button go too, and the weather drops once more; then the room's level goes to `path` atomically.
// False (and *error says why) when the file could not be written; the old file stays whole.
bool writeRoom(eng::World& w, const Global& global, Writer writer, const std::filesystem::path& path,
               std::string* error = nullptr);

// The temp save's place: the working folder.
std::filesystem::path tempSavePath(const eng::World& w);

} // namespace level_rooms
