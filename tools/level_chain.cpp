/*
 * Turns a list of rooms and their replays into one input script by playing the list through a real
 * game. parseChainList reads the list and collects its errors; assembleChain then waits for each
 * room to start, shifts that room's replay to the start frame, plays on until the exit and adds a
 * tap for Next where the entry asks for one. The frames come from the game as it runs, so a room's
 * place in the script depends on the events before it. Events added to the run are also written to
 * the result's text, and the two must stay alike for the script to replay what was played.
 */
#include "tools/level_chain.hpp"

#include <algorithm>
#include <functional>
#include <sstream>

#include "platform/data/files.hpp"
#include "platform/engine/world.hpp"
#include "platform/headless/input_script.hpp"
#include "state/game.hpp"
#include "state/save_file.hpp"
#include "tools/room_play.hpp"

namespace tools {

namespace {

// The largest replay file that assembleChain reads for a room, 1 MiB.
constexpr std::size_t kMostScriptBytes = 1u << 20;

// The carriage return counts as blank, so lists with Windows line ends read the same. A string of
// blanks returns early because there is no first character to cut from.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// One game played from the start-up, fed its script as the chain grows, with what it reports kept.
struct ChainRun {
    // The order of these members matters: the services are built on the folder's path, and the
    // game, declared after both, is destroyed before them.
    ScratchFolder folder;
    eng::ServiceSet services{folder.path};
    std::unique_ptr<Game> game;
    eng::InputScript script;
    struct Start {
        long frame;
        int room;
    };
    std::vector<Start> starts;
    std::vector<std::pair<long, std::string>> reports;
    // Stays true when no save was asked for. A constructor has no result to return, so
    // assembleChain checks this flag before it starts the game.
    bool saveCopied = true;

    explicit ChainRun(const std::filesystem::path& save) {
        if (!save.empty()) {
            std::error_code ec;
            // Copied before the game is created, so that the save is in place when the start-up
            // reads it.
            saveCopied = std::filesystem::copy_file(save, saveFilePath(folder.path), ec) && !ec;
        }
        GameSetup setup;
        setup.dataFolder = folder.path;
        setup.services = services.services();
        game = std::make_unique<Game>(setup);
        // Both callbacks hold this object's address, so a ChainRun must stay where it was built
        // for as long as its game runs.
        world().onRoomStart = [this](long frame, int room) { starts.push_back({frame, room}); };
        game->onReport = [this](const std::string& text) { reports.emplace_back(world().frame(), text); };
    }
    eng::World& world() { return game->world; }

    void start() {
        script.feed(0, world());
        game->start();
    }
    // Plays frames until `done` holds, at most `most` of them; false when it never did.
    bool runUntil(const std::function<bool()>& done, long most) {
        // The condition is tested before each step, so one that already holds plays no frame, and
        // once more after the last step or the world's end. A limit of zero or less plays nothing.
        for (long n = 0; n < most && !world().ended(); ++n) {
            if (done()) return true;
            script.feed(world().frame() + 1, world());
            game->step();
        }
        return done();
    }
    void add(const eng::InputScript& more) {
        script.events.insert(script.events.end(), more.events.begin(), more.events.end());
        // The stable sort keeps events of the same frame in the order they were added, so the
        // list's own events come before those of a replay.
        std::stable_sort(script.events.begin(), script.events.end(),
                         [](const eng::ScriptEvent& a, const eng::ScriptEvent& b) { return a.frame < b.frame; });
    }
    std::string roomName(int number) const {
        const eng::RoomInfo* r = game->registry.room(number);
        return r ? r->name : "?";
    }
};

} // namespace

// Errors are collected with their line numbers and reading goes on; the caller has to look at
// errors before using the rest.
ChainList parseChainList(const std::string& text, const std::filesystem::path& folder) {
    ChainList list;
    std::istringstream lines(text);
    bool opening = true;
    bool nextTapped = true;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::string bare = trimmed(line.substr(0, line.find('#')));
        if (bare.empty()) {
            // Comment lines at the very top are kept for the head of the script. The first blank
            // or other line ends that opening, and later comment lines are dropped.
            if (opening && trimmed(line).rfind('#', 0) == 0)
                list.opening.push_back(trimmed(line));
            else
                opening = false;
            continue;
        }
        opening = false;
        std::istringstream words(bare);
        std::string first, name, option, file, more;
        words >> first >> name >> option >> file;
        // A fifth word is too many in a room line, the longest form being "room NAME replay FILE".
        const bool hasMore = static_cast<bool>(words >> more);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (first == "save") {
            if (name.empty() || !option.empty())
                list.errors.push_back(where + "save takes one name");
            else
                list.save = folder / name;
        } else if (first == "next") {
            // The setting lasts until another next line. After "next none", the rooms that follow
            // lead on by themselves until a "next tap".
            if ((name != "tap" && name != "none") || !option.empty())
                list.errors.push_back(where + "next takes tap or none");
            else
                nextTapped = name == "tap";
        } else if (first == "room") {
            const bool plain = option.empty() && file.empty();
            const bool ownReplay = option == "replay" && !file.empty() && !hasMore;
            if (name.empty() || !(plain || ownReplay)) {
                list.errors.push_back(where + "room takes a name and optionally replay FILE");
            } else {
                // "room A" takes A.input, "room A replay B.input" takes B.input, and "room A
                // replay none" leaves the path empty, which assembleChain reads as no events.
                const std::string replay = plain ? name + ".input" : file;
                list.rooms.push_back({name, replay == "none" ? std::filesystem::path() : folder / replay, nextTapped});
            }
        } else if (!list.rooms.empty() && bare[0] != '+') {
            // Plain events count from the game's start, so they belong before the first room;
            // those with '+' count from an exit, so they need a room to have been read.
            list.errors.push_back("line " + std::to_string(number) + ": events come before the first room");
        } else if (list.rooms.empty() && bare[0] == '+') {
            list.errors.push_back("line " + std::to_string(number) + ": +FRAMES events come after the last room");
        } else {
            // Closing events are checked with their frame read as written after the '+'.
            const bool closing = bare[0] == '+';
            const eng::InputScript check = eng::InputScript::parse(closing ? bare.substr(1) : bare);
            if (!check.errors.empty()) {
                // The check read the event as a script of one line: give the error the list's line instead.
                const std::string& why = check.errors.front();
                const auto colon = why.find(": ");
                list.errors.push_back("line " + std::to_string(number) + ": " +
                                      (colon == std::string::npos ? why : why.substr(colon + 2)));
            } else {
                (closing ? list.closing : list.events) += trimmed(line) + "\n";
            }
        }
    }
    // Added last, so an error in a particular line stays first, and the first one is what
    // assembleChain reports.
    if (list.rooms.empty()) list.errors.push_back("no room");
    return list;
}

std::vector<std::string> ChainList::roomNames() const {
    std::vector<std::string> names;
    for (const Room& r : rooms)
        names.push_back(r.name);
    return names;
}

// Moves each event by the given number of frames and keeps the rest of its line, a trailing
// comment included. Blank lines, comment lines and lines that do not begin with a number are left
// out.
std::string shiftScript(const std::string& script, long by) {
    std::string out;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const std::string bare = trimmed(line.substr(0, line.find('#')));
        if (bare.empty()) continue;
        std::size_t used = 0;
        long frame = 0;
        try {
            frame = std::stol(bare, &used);
        } catch (const std::exception&) {
            continue;
        }
        // stol also accepts a leading '+': "+30 tap z" moved by 900 has used = 3 and becomes "930
        // tap z". The position found in bare fits the trimmed line too, since both begin at the
        // same character.
        const std::string rest = trimmed(line).substr(used);
        out += std::to_string(frame + by) + rest + "\n";
    }
    return out;
}

// Stops at the first failure with the reason in error. The steps and script gathered up to then
// stay in the result, so only ok tells whether the script is complete.
ChainResult assembleChain(const ChainList& list, const ChainOptions& options) {
    ChainResult result;
    auto fail = [&](const std::string& why) {
        result.error = why;
        return result;
    };
    if (!list.errors.empty()) return fail(list.errors.front());
    if (!list.save.empty() && !std::filesystem::is_regular_file(list.save))
        return fail("no save file " + list.save.string());

    ChainRun run(list.save);
    if (!run.saveCopied) return fail("cannot copy the save file " + list.save.string());
    // Set before the start so that events of frame 0 are played. The errors are not looked at here
    // because parseChainList has checked each line.
    run.script = eng::InputScript::parse(list.events);
    for (const std::string& line : list.opening)
        result.script += line + "\n";
    result.script += list.events;
    run.start();

    // Room starts are looked for after the previous room's own start: a room that leads on by itself may have
    // started the next one in the frame of its exit.
    std::size_t seenStarts = run.starts.size();
    for (std::size_t i = 0; i < list.rooms.size(); ++i) {
        const ChainList::Room& entry = list.rooms[i];
        const std::string& room = entry.name;
        const int number = run.game->registry.roomNumber(room);
        if (number < 0) return fail("unknown room " + room);
        long startFrame = -1;
        std::size_t startIndex = 0;
        // Looks for the first new start of this room and passes over other rooms on the way. Once
        // found, the frame and index are kept, and further calls change nothing.
        auto started = [&] {
            for (std::size_t s = seenStarts; s < run.starts.size() && startFrame < 0; ++s)
                if (run.starts[s].room == number) startFrame = run.starts[s].frame, startIndex = s;
            return startFrame >= 0;
        };
        if (!run.runUntil(started, options.roomTimeout))
            return fail(room + " did not start within " + std::to_string(options.roomTimeout) +
                        " frames; the game is in " + run.roomName(run.world().room()) + " at frame " +
                        std::to_string(run.world().frame()));
        ChainStep step;
        step.room = room;
        step.startFrame = startFrame;
        // A room listed twice needs a second start, as this one is now used up. Later starts stay
        // open for the next entry.
        seenStarts = startIndex + 1;

        const auto replay = entry.replay.empty() ? std::optional<std::string>("")
                                                 : eng::files::readText(entry.replay, kMostScriptBytes);
        if (!replay) return fail("no replay " + entry.replay.string() + " for " + room);
        // A replay's frames are the runner's: its room is created in frame 1.
        const std::string shifted = shiftScript(*replay, step.startFrame - 1);
        // With a start at frame 900 the shift is 899, so an event at the replay's frame 57 comes
        // in frame 956.
        const eng::InputScript events = eng::InputScript::parse(shifted);
        if (!events.errors.empty()) return fail(room + ".input: " + events.errors.front());
        // The run has already played the frames up to the current one, so an event placed there
        // could no longer reach the game.
        if (!events.events.empty() && events.events.front().frame <= run.world().frame())
            return fail(entry.replay.filename().string() + " has an event before its room starts");
        run.add(events);
        result.script += "# " + room + ", from frame " + std::to_string(step.startFrame) + ": its replay shifted by " +
                         std::to_string(step.startFrame - 1) + "\n" + shifted;

        // Reports before this index belong to earlier rooms; an old exit or failure must not end
        // this one.
        const std::size_t seenReports = run.reports.size();
        std::string paradox;
        auto ended = [&] {
            for (std::size_t r = seenReports; r < run.reports.size(); ++r) {
                const auto& [frame, text] = run.reports[r];
                if (text.rfind("failure ", 0) == 0) {
                    // A paradox also ends the wait but leaves exitFrame unset. The check after
                    // runUntil relies on an unset exitFrame being negative to tell it from a win.
                    paradox = text.substr(8) + " at frame " + std::to_string(frame);
                    return true;
                }
                if (text == "exit " + room) {
                    step.exitFrame = frame;
                    return true;
                }
            }
            // A scene that leads on by itself reports no exit: it ends when the next room starts.
            for (std::size_t s = startIndex + 1; !entry.next && s < run.starts.size(); ++s)
                if (run.starts[s].room != number) {
                    // A restart of the same room does not count, only the start of a different
                    // one.
                    step.exitFrame = run.starts[s].frame;
                    return true;
                }
            return false;
        };
        if (!run.runUntil(ended, options.levelTimeout) || step.exitFrame < 0)
            return fail(room + (paradox.empty() ? " was not won" : " raised the paradox " + paradox));
        result.steps.push_back(step);
        result.lastFrame = step.exitFrame;
        // No tap is added. The next room's start is already recorded and is found at once, because
        // seenStarts still points before it.
        if (!entry.next) continue; // it leads on by itself
        if (i + 1 == list.rooms.size()) {
            result.script += "# The last level's exit comes in frame " + std::to_string(step.exitFrame) +
                             (list.closing.empty() ? "; its result screen stays up.\n" : ".\n");
            break;
        }

        // Next, once the result screen takes it and after the replay's last event.
        long next = step.exitFrame + options.nextDelay;
        // With an exit at 900 and a nextDelay of 60 the tap would come at 960; if the replay's
        // last event is at 970, it moves to 972.
        if (!events.events.empty()) next = std::max(next, events.lastFrame() + 2);
        run.add(eng::InputScript::parse(std::to_string(next) + " tap z\n"));
        result.script += std::to_string(next) + " tap z     # Next\n";
    }
    // The closing events, counted from the last room's exit: past its result screen, and on.
    const std::string closing = shiftScript(list.closing, result.lastFrame);
    const eng::InputScript closingEvents = eng::InputScript::parse(closing);
    run.add(closingEvents);
    result.script += closing;
    if (!closingEvents.events.empty()) {
        // The condition never holds, so the run plays exactly up to the last closing event, unless
        // the world ends first. Without closing events the run stops at the last exit.
        run.runUntil([] { return false; }, closingEvents.lastFrame() - run.world().frame());
        result.lastFrame = closingEvents.lastFrame();
    }
    result.ok = true;
    return result;
}

} // namespace tools
