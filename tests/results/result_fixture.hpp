#pragma once
// A game for the result screens' tests: a level room, a way to open the result screen there as the level exit
// does, and the save file read back.
#include <string>

#include "platform/data/files.hpp"
#include "platform/data/ini_file.hpp"
#include "play/level_exits.hpp"
#include "results/win_screen_scripts.hpp"
#include "state/save_file.hpp"
#include "tests/support/game_fixture.hpp"
#include "tools/headless_runner.hpp"

namespace resulttest {

struct ResultGame : gametest::GameFixture {
    using gametest::GameFixture::GameFixture;

    eng::InputScript script;

    // Starts the room with its solution replay as the input, frames counted as the headless runner counts them.
    void playReplay(const std::string& room) {
        auto text = eng::files::readText(gameDataFolder() / "replays" / (room + ".input"), 1u << 20);
        script = eng::InputScript::parse(text ? *text : std::string());
        script.feed(0, world());
        startIn(game->registry.roomNumber(room));
    }
    void runTo(long frame) { GameFixture::runTo(frame, script); }
    // Runs until the level result screen is up (at most `limit` frames); the frame it opened in, or -1.
    long runUntilScreen(long limit = 3000) {
        while (!world().exists(objScreenWin) && world().frame() < limit) runTo(world().frame() + 1);
        return world().exists(objScreenWin) ? world().frame() : -1;
    }

    // Starts a room without its player's exit and opens the result screen as its level exit does.
    void startRoom(int room) {
        standIn(room);
        startIn(room);
    }
    // The room controller, the caller of the level exits; made here in a room whose file has none.
    GameObject& controller() {
        eng::Instance* c = world().first(objController);
        if (!c) c = world().instanceCreate(0, 0, objController);
        return *static_cast<GameObject*>(c);
    }
    void levelExit() { scrNewRoom(controller()); }

    // Input for the frames to come: `text` in the script format, its frame numbers counted from now.
    void input(const std::string& text) {
        std::string out;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            if (!line.empty()) {
                const std::size_t space = line.find(' ');
                out += std::to_string(std::stol(line.substr(0, space)) + world().frame()) + line.substr(space) + "\n";
            }
            start = end + 1;
        }
        script = eng::InputScript::parse(out);
    }

    eng::IniFile saveFile() const { return eng::IniFile::open(saveFilePath(data.path)); }
    bool saveFileExists() const { return eng::files::exists(saveFilePath(data.path)); }
    void writeSave(std::string_view section, std::string_view key, double value) {
        saveWriteReal(data.path, section, key, value);
    }
};

} // namespace resulttest
