/*
 * Carries a level between its file and the room. On the way in, read gives level_file::read the
 * defaults and the name filter that fit the reader, and buildPlaced and applyLayers put the result
 * into the world. On the way out, writeRoom clears the room and fromRoom collects settings, layers
 * and instances for the file. Both ways pass through allowedInLevel, so a change there alters what
 * is read and what is written.
 */
#include "editor/level_rooms.hpp"

#include <algorithm>
#include <iterator>

#include "editor/toolbar.hpp"
#include "state/global.hpp"
#include "state/ids.hpp"

namespace level_rooms {

namespace {

// The table is filled by text inclusion, so the .def file has to expand to string literals
// separated by commas.
constexpr const char* kPlayObjects[] = {
#include "editor/tables/play_objects.def"
};

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

bool isKindOf(const eng::ObjectType& t, int object) {
    return std::find(t.ancestors.begin(), t.ancestors.end(), object) != t.ancestors.end();
}

} // namespace

bool allowedInLevel(const eng::Registry& registry, int object, Reader reader) {
    const eng::ObjectType* t = registry.object(object);
    if (!t) return false;
    // The editor's dummies all carry this prefix; the player-start marker is one of them.
    if (startsWith(t->name, "objLE_Dummy")) return true;
    // The prefix alone is not enough: the kind must also have objBlock1 among its ancestors.
    if (startsWith(t->name, "objLEP_") && isKindOf(*t, objBlock1)) return true;
    if (object == objCursor || object == objLE_GridDraw || object == objGamepad1) return true;
    return reader == Reader::Rebuild && (object == objController || object == objBtnLE_Playtest);
}

level_file::Lookup lookupFor(const eng::Registry& registry, Reader reader) {
    // The registry is held by reference, so the returned Lookup must not outlive it. A name
    // without a number and a kind this reader may not bring in both come out as -1.
    return [&registry, reader](const std::string& name) {
        const int object = registry.objectNumber(name);
        return object >= 0 && allowedInLevel(registry, object, reader) ? object : -1;
    };
}

level_file::Defaults defaultsFor(Reader reader, const Global& global) {
    level_file::Defaults d;
    d.winmsg = global.customLevelWinMsgDefault;
    d.winicon = global.customLevelWinIconDefault;
    // There is no default case, so a reader added to the enum keeps the music that Defaults starts
    // with until it gets a case here.
    switch (reader) {
    case Reader::PlayRoom:
    case Reader::Edit:
        d.music = 6;
        break;
    case Reader::Launcher:
    case Reader::EditorLoad:
        d.music = 2;
        break;
    case Reader::Rebuild:
        d.music = 2;
        // A rebuild continues the level being edited, so it takes the message and icon the globals
        // hold now in place of the general ones set above.
        d.winmsg = global.customLevelWinMsg;
        d.winicon = global.customLevelWinIcon;
        break;
    }
    return d;
}

level_file::ReadResult read(const std::filesystem::path& path, const eng::Registry& registry, Reader reader,
                            const Global& global) {
    level_file::ReadResult read =
        level_file::read(path, defaultsFor(reader, global), lookupFor(registry, reader), objLE_DummyPlayer);
    // A level is played only within what the game plays at full speed; the editor opens any.
    if (read.ok && (reader == Reader::PlayRoom || reader == Reader::Launcher)) {
        if (std::string why = level_file::tooMuchToPlay(read.level); !why.empty()) {
            read.ok = false;
            // The text is copied here before the move on the next line takes it away. Clearing the
            // placed things as well means that a refused level leaves nothing for buildPlaced to
            // create.
            read.problems.push_back(why);
            read.tooMuchToPlay = std::move(why);
            read.level.placed.clear();
        }
    }
    return read;
}

bool hasPlayerStart(const level_file::Level& level) {
    return std::any_of(level.placed.begin(), level.placed.end(),
                       [](const level_file::Placed& p) { return p.object == objLE_DummyPlayer; });
}

void buildPlaced(eng::World& w, const level_file::Level& level) {
    for (const level_file::Placed& p : level.placed)
        w.instanceCreate(p.x, p.y, p.object);
}

void applyLayers(eng::World& w, const level_file::Level& level) {
    for (int k = 0; k < 6; ++k) {
        eng::BackgroundLayer& layer = w.backgrounds[k];
        layer.visible = true;
        layer.background = static_cast<int>(level.bgT[k]);
        layer.x = level.bgX[k];
        layer.y = level.bgY[k];
        // The pictures are strips of scenery repeated sideways only; the sky is stretched over the room.
        if (k > 0) layer.htiled = true, layer.vtiled = false;
    }
}

int playObjectCount() {
    return static_cast<int>(std::size(kPlayObjects));
}
// The index goes straight into the table, so it must lie from 0 to playObjectCount() - 1.
const char* playObjectName(int index) {
    return kPlayObjects[index];
}

level_file::Level fromRoom(const eng::World& w, const Global& global, Writer writer) {
    level_file::Level level;
    level.size = global.customRoomSize;
    level.weather = global.customWeather;
    level.music = global.customMusic;
    level.powerup = global.customPlayerPowerup;
    level.winmsg = global.customLevelWinMsg;
    level.winicon = global.customLevelWinIcon;
    for (int k = 0; k < 6; ++k) {
        level.bgT[k] = w.backgrounds[k].background;
        level.bgX[k] = w.backgrounds[k].x;
        level.bgY[k] = w.backgrounds[k].y;
    }
    const bool temp = writer == Writer::TempSave;
    // The temp save comes back through the rebuild, a level file through the play room and the editor's load.
    const Reader reader = temp ? Reader::Rebuild : Reader::EditorLoad;
    for (const eng::Instance* i : w.instancesOf(eng::kAllObjects)) {
        const int object = i->object_index;
        // The marker passes the allow-list by its name prefix, so the temp save has to leave it
        // out here. From a room with a marker, a controller and an allowed block, the temp save
        // keeps the controller and the block, a level file the marker and the block.
        if (temp ? object == objLE_DummyPlayer : object == objController) continue;
        if (!allowedInLevel(w.registry(), object, reader)) continue;
        // The name is stored beside the number because lookupFor finds a kind by its name when the
        // file is read back.
        level.placed.push_back({w.registry().object(object)->name, object, i->x, i->y});
    }
    return level;
}

bool writeRoom(eng::World& w, const Global& global, Writer writer, const std::filesystem::path& path,
               std::string* error) {
    auto destroyNamed = [&w](const char* name) {
        if (const int object = w.registry().objectNumber(name); object >= 0) w.destroyAll(object);
    };
    for (const char* name : kPlayObjects)
        destroyNamed(name);
    // These removals are not undone here, even when the write fails. After a save or a publish the
    // caller has to bring the GUI back in both outcomes.
    if (writer != Writer::TempSave) {
        scrLE_GUI_Destroy(w);
        w.destroyAll(objBtnLE_Playtest);
        for (const char* drop : {"objRainDrop", "objSnowDrop", "objAcidDrop"})
            destroyNamed(drop);
    }
    return level_file::write(path, fromRoom(w, global, writer), error);
}

std::filesystem::path tempSavePath(const eng::World& w) {
    return w.dataFolder / level_file::kTempSaveName;
}

} // namespace level_rooms
