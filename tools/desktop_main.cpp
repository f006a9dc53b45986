// tarnivo: the game on the desktop.
//   tarnivo [--data DIR] [--no-interpolation] [--windowed] [--no-vsync] [--renderer NAME] [--seconds N]
//           [--screenshot FILE] [--report] [--room NAME] [--forward] [--input FILE]
// The data folder is $XDG_DATA_HOME/tarnivo (else ~/.local/share/tarnivo) unless --data names another.
// --seconds and --screenshot are for checks: stop after N seconds and save the last picture as a PNG;
// --report prints how the start-up and the run went (painting and sound times, the first frame, frames, the
// renderer).
// --room starts in a room after the start-up's work, as the headless runner's --room does, so that a room can be
// looked at (with --seconds and --screenshot) without playing up to it. The room is entered as from the level grid,
// in reverse play, except the story rooms that are only played forwards; --forward enters any room in forward
// play (the prologue's level as the story opens). --input plays a script of input events by frame, as the
// headless runner's --input does (frames counted from the start), so that a replay can be watched and a moment of
// it looked at.
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/data/files.hpp"
#include "platform/headless/input_script.hpp"
#include "platform/sdl/desktop_platform.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "play/room_kinds.hpp"
#include "state/game.hpp"
#include "state/views.hpp"

namespace {

int usage(const std::string& why) {
    std::cerr << "tarnivo: " << why << "\n"
              << "usage: tarnivo [--data DIR] [--no-interpolation] [--windowed] [--no-vsync] [--renderer NAME]"
                 " [--seconds N] [--screenshot FILE] [--report] [--room NAME] [--forward] [--input FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    desktop::DesktopOptions options;
    std::filesystem::path data = eng::files::defaultDataFolder();
    std::filesystem::path screenshot;
    bool printReport = false;
    std::string startRoom;
    bool forward = false;
    std::filesystem::path inputFile;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        try {
            if (a == "--data") data = value();
            else if (a == "--no-interpolation") options.interpolation = false;
            else if (a == "--windowed") options.allowFullScreen = false;
            else if (a == "--no-vsync") options.vsync = false;
            else if (a == "--renderer") options.renderDriver = value();
            else if (a == "--seconds") options.runSeconds = std::stod(value());
            else if (a == "--screenshot") screenshot = value();
            else if (a == "--report") printReport = true;
            else if (a == "--room") startRoom = value();
            else if (a == "--forward") forward = true;
            else if (a == "--input") inputFile = value();
            else if (a == "--help" || a == "-h") return usage("the game");
            else return usage("unknown option " + a);
        } catch (const std::exception&) {
            return usage("bad value for " + a);
        }
    }
    if (data.empty() || !eng::files::makeDirectories(data)) {
        std::cerr << "tarnivo: the data folder " << data << " cannot be made.\n";
        return 1;
    }

    eng::InputScript script;
    if (!inputFile.empty()) {
        auto text = eng::files::readText(inputFile, 16u << 20);
        if (!text) return usage("cannot read input file " + inputFile.string());
        script = eng::InputScript::parse(*text);
        for (const std::string& e : script.errors) std::cerr << "tarnivo: " << inputFile.string() << ": " << e << "\n";
        if (!script.errors.empty()) return 2;
    }

    desktop::DesktopPlatform desk(options, std::cerr);
    if (!desk.ok()) {
        std::cerr << "tarnivo: " << desk.error() << "\n";
        return 1;
    }
    eng::ServiceSet services(data);
    desk.installServices(services);
    GameSetup setup;
    setup.dataFolder = data;
    setup.system = desk.systemInfo();
    setup.renderer = desk.renderer();
    setup.services = services.services();
    Game game(setup);
    for (const std::string& p : game.loadProblems) std::cerr << "tarnivo: warning: " << p << "\n";
    game.onLoadProblem = [](const std::string& p) { std::cerr << "tarnivo: warning: " << p << "\n"; };
    desk.attach(game.world);
    if (startRoom.empty()) {
        game.start();
    } else {
        const int room = game.registry.roomNumber(startRoom);
        if (room < 0) return usage("unknown room " + startRoom);
        game.startInRoom(room, !(forward || rooms::isForwardStoryRoom(room)));
    }
    // The start-up has read the save file: the caption and the full-screen setting apply now.
    DisplaySetup display = displaySetupFor(game.world.system, game.global);
    if (display.windowCaption) desk.renderer()->setWindowCaption(*display.windowCaption);
    if (display.fullScreen && *display.fullScreen) desk.renderer()->setFullScreen(true);
    desk.run(game.world, [&] {
        script.feed(game.world.frame() + 1, game.world);
        game.step();
    });
    if (printReport) {
        const desktop::DesktopReport& r = desk.report;
        std::cout << "renderer " << r.rendererName << " audio " << r.audioDriver << " font " << r.fontFile << "\n"
                  << "art painted in " << r.paintMs << " ms (" << r.placeholders << " placeholders"
                  << (r.artFromCache ? ", read back" : "") << "), sounds ready in " << r.soundMs << " ms ("
                  << r.tracksRendered << " tracks rendered), first frame after " << r.firstFrameMs << " ms\n"
                  << "logic frames " << r.logicFrames << " presents " << r.presents << " dropped " << r.droppedFrames
                  << (r.interpolating ? " interpolated" : "") << " room " << game.world.room() << "\n";
    }
    if (!screenshot.empty() && !desk.sdlRenderer().savePicture(screenshot)) {
        std::cerr << "tarnivo: the screenshot " << screenshot << " could not be written.\n";
        return 1;
    }
    return 0;
}
