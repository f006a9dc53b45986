/*
 * Draws a level as one picture: a game in a scratch folder is stepped until the room is up, then
 * one more frame is rendered through a view as large as the room. Given a replay, a second,
 * separate game plays it, and the hero positions it recorded are painted on top. They need no
 * conversion, since view and port have the same size and one room unit is one pixel.
 */
#include "tools/room_map.hpp"

#include <fstream>
#include <ostream>

#include "platform/art/canvas_renderer.hpp"
#include "platform/art/png.hpp"
#include "platform/data/files.hpp"
#include "platform/engine/world.hpp"
#include "play/room_kinds.hpp"
#include "state/game.hpp"
#include "tools/room_play.hpp"

namespace tools {

namespace {

constexpr int kLargestSide = 65535; // far beyond any room; a guard against a damaged room file

// With fewer than two recorded points there is no line, and the key and end dots are left out as
// well.
void drawPath(art::Canvas& c, const PlayResult& run, const eng::InputScript& script) {
    if (run.path.size() < 2) return;
    std::vector<art::Point> points;
    for (const HeroPoint& p : run.path) points.push_back({p.x, p.y});
    c.fill(art::Path().polyline(points, 6), art::Color(40, 20, 60, 200));
    c.fill(art::Path().polyline(points, 3), art::Color(255, 240, 80, 255));
    // A dot where each key press came: the hero's place in that frame.
    for (const eng::ScriptEvent& e : script.events) {
        // Any key gets a dot, not just jump; a press in a frame without a recorded hero position
        // gets none.
        if (e.kind != eng::ScriptEvent::Kind::KeyDown) continue;
        for (const HeroPoint& p : run.path)
            if (p.frame == e.frame) {
                c.circle(p.x, p.y, 8, art::Color(40, 20, 60, 230));
                c.circle(p.x, p.y, 5, art::Color(255, 90, 60, 255));
                break;
            }
    }
    // Where the run ended: red for a paradox, green for the exit.
    const HeroPoint& last = run.path.back();
    c.circle(last.x, last.y, 12, run.failureFrame >= 0 ? art::Color(220, 30, 30, 230) : art::Color(40, 200, 60, 230));
}

} // namespace

bool drawRoomMap(const std::string& room, const MapOptions& options, art::Canvas& out, std::ostream& err) {
    ScratchFolder folder;
    eng::ServiceSet serviceSet(folder.path);
    GameSetup setup;
    setup.dataFolder = folder.path;
    setup.services = serviceSet.services();
    Game game(setup);
    eng::World& w = game.world;
    const int number = game.registry.roomNumber(room);
    if (number < 0) {
        err << "unknown room " << room << "\n";
        return false;
    }
    // The start-up room, then the level's room is created in frame 1, entered as the runner enters it.
    game.startInRoom(number, !rooms::isForwardStoryRoom(number));
    while (w.room() != number && w.frame() < 10 && !w.ended()) game.step();
    // The wait above gives up at frame 10 or when the game ends, so a room that is never entered
    // is reported here.
    if (w.room() != number) {
        err << "room " << room << " did not start\n";
        return false;
    }
    const int width = static_cast<int>(w.room_width), height = static_cast<int>(w.room_height);
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        err << "room " << room << " has an unusable size\n";
        return false;
    }
    // One more frame, drawn through a view that holds the whole room.
    out = art::Canvas(width, height);
    art::CanvasRenderer painter(out);
    eng::ViewInfo& v = w.views[0];
    v.visible = true;
    v.xview = 0, v.yview = 0, v.wview = width, v.hview = height;
    v.xport = 0, v.yport = 0, v.wport = width, v.hport = height;
    w.viewsEnabled = true;
    w.setRenderer(&painter);
    game.step();
    // The painter is declared after the game and so is destroyed before it; detaching it keeps the
    // world from holding a dangling pointer.
    w.setRenderer(nullptr);

    if (options.script) {
        PlayOptions play;
        play.frames = options.frames;
        play.tracePath = true;
        // The script plays only in this run, so it cannot change the room drawn above. The path
        // ends at the first exit or paradox, as stopAtEnd keeps its default.
        PlayResult run = playRoom(room, *options.script, play);
        drawPath(out, run, *options.script);
    }
    return true;
}

bool writeRoomMap(const std::string& room, const MapOptions& options, const std::filesystem::path& png,
                  std::ostream& err) {
    art::Canvas picture;
    if (!drawRoomMap(room, options, picture, err)) return false;
    std::ofstream file(png, std::ios::binary);
    const std::string bytes = art::encodePng(picture);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened leaves the stream failed, so this check catches that too.
    if (!file) {
        err << "cannot write " << png.string() << "\n";
        return false;
    }
    return true;
}

} // namespace tools
