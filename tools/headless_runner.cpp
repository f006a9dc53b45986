/*
 * Runs the game for a command line and prints what happens, or does one of three other jobs in its
 * place: search for a room's winning jumps, assemble a chain of levels, or draw a room's map. The
 * arguments are read into Options first and the input script is parsed next, so an unknown option
 * or a bad event ends with status 2 before a job begins. In the normal run the script is fed the
 * coming frame before each step, and callbacks on the game and its world write to the caller's
 * stream. A search without a win, a broken chain or a failed map gives status 1.
 */
#include "tools/headless_runner.hpp"

#include <chrono>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "platform/data/files.hpp"
#include "platform/engine/world.hpp"
#include "platform/headless/input_script.hpp"
#include "play/room_kinds.hpp"
#include "state/game.hpp"
#include "state/ids.hpp"
#include "tools/level_chain.hpp"
#include "tools/level_finder.hpp"
#include "tools/room_map.hpp"

namespace {

// The parsed command line. An empty path or name means the option was not given, and runHeadless
// picks its job by which of find, chain and map are set.
struct Options {
    long frames = 600;
    std::filesystem::path data;
    std::filesystem::path input;
    std::string room;
    bool forward = false; // --room enters the room as the level grid does, in reverse play, unless --forward
    eng::SystemInfo system;
    std::uint64_t seed = 0x7a12c0ffee;
    std::filesystem::path map;  // --map: draw the room to this PNG instead of running the game
    std::string find;           // --find: search the jumps that win this room
    std::filesystem::path out;  // --out: where --find writes the replay
    std::filesystem::path with; // --with: events every run of --find plays besides its jumps
    // Tells an explicit --frames from the default of 600. Without one, --find keeps the finder's
    // own length and --map plays 1500 frames.
    bool framesGiven = false;
    long trace = 0; // --trace N: print where the hero is every N frames
    std::filesystem::path chain; // --chain: assemble the input script of this chain list (into --out)
};

// Returns 2 so that callers can end with "return usage(...)" and hand back the status of a bad
// command line.
int usage(std::ostream& err, const std::string& why) {
    err << "tarnivo-headless: " << why << "\n"
        << "usage: tarnivo-headless [--frames N] [--data DIR] [--input FILE] [--system KIND] [--room NAME]"
           " [--forward] [--seed N] [--display WxH] [--trace N]\n"
           "       tarnivo-headless --room NAME --map FILE.png [--input FILE] [--frames N]\n"
           "       tarnivo-headless --find ROOM [--out FILE.input] [--frames N] [--input FILE] [--with FILE.input]\n"
           "       tarnivo-headless --chain LIST --out FILE.input\n";
    return 2;
}

// Gives "?" for a number the registry has no room for, so an output line keeps its shape.
std::string roomName(const Game& g, int number) {
    const eng::RoomInfo* r = g.registry.room(number);
    return r ? r->name : "?";
}

// One line of --trace: the hero (any of his forms) where he stands now, or that there is none.
void traceHero(const Game& game, std::ostream& out) {
    const eng::World& w = game.world;
    const eng::Instance* h = w.first(objPlayer);
    out << "frame " << w.frame() << " hero ";
    if (!h) {
        out << "none\n";
        return;
    }
    const eng::ObjectType* type = game.registry.object(h->object_index);
    out << (type ? type->name : "?") << " x " << h->x << " y " << h->y << " vspeed " << h->vspeed << "\n";
}

// The level finder's command: prints its progress and the jumps it found, and writes them as a replay.
int findLevel(const Options& o, std::ostream& out, std::ostream& err) {
    tools::FinderOptions finder;
    if (o.framesGiven) finder.frames = o.frames;
    if (!o.input.empty()) {
        // Its taps of the jump key are a first guess at the jumps (a replay to re-centre); every other event is
        // kept in every run besides the jumps searched for (closing a tip, ...).
        auto text = eng::files::readText(o.input, 1u << 20);
        // runHeadless has already parsed this file as a script, with a limit of 16 MiB. Here it is
        // read again as text, with a limit of 1 MiB, because its lines have to be sorted into
        // guesses and kept events.
        if (!text) return usage(err, "cannot read input file " + o.input.string());
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) {
            const std::string event = line.substr(0, line.find('#'));
            std::istringstream words(event);
            long frame = 0;
            std::string how, key;
            // "57 tap up" adds 57 to the guess, while "40 tap z" goes to the extra events as
            // written. Lines holding nothing but spaces or a comment go to neither.
            if (words >> frame >> how >> key && how == "tap" && key == "up") {
                finder.guess.push_back(frame);
            } else if (event.find_first_not_of(" \t") != std::string::npos) {
                finder.extra += event + "\n";
            }
        }
    }
    if (!o.with.empty()) {
        // Events every run plays besides the jumps (the catches of a returning fireball, a tip's close).
        auto fixed = eng::files::readText(o.with, 1u << 20);
        if (!fixed) return usage(err, "cannot read " + o.with.string());
        // The added newline ends a last line that has none, so that it cannot run into text
        // appended after it.
        finder.extra += *fixed + "\n";
    }
    tools::FinderResult r = tools::findJumps(o.find, finder, &out);
    if (!r.won) {
        err << "no win found for " << o.find << " in " << r.runs << " runs; the furthest run reached frame "
            << r.furthestFailure << " (" << r.furthestCode << ") with jumps at";
        for (long f : r.furthestJumps) err << " " << f;
        err << "\n";
        return 1;
    }
    // Has to come before the replay text is built: the loop below reads slackEarly and slackLate
    // by the jump's index, so both need an entry for each jump.
    tools::centreJumps(o.find, finder.frames, r, 3, 20, finder.extra);
    std::string replay = "# The solution replay of " + o.find + ", found by the level finder: run it with\n#   "
                         "tarnivo-headless --room " + o.find + " --input data/replays/" + o.find + ".input\n";
    // A jump at frame 121 with slack 2 early and 3 late becomes "121 tap up     # slack -2 +3".
    // When the file is given back through --input, the part from '#' is cut and 121 is a guess
    // again.
    for (std::size_t i = 0; i < r.jumps.size(); ++i)
        replay += std::to_string(r.jumps[i]) + " tap up     # slack -" + std::to_string(r.slackEarly[i]) + " +" +
                  std::to_string(r.slackLate[i]) + "\n";
    if (!finder.extra.empty()) replay += "# kept in every run:\n" + finder.extra;
    out << "won in " << r.runs << " runs, exit at frame " << r.exitFrame << "\n" << replay;
    // The replay has been printed by now, so a failed write still leaves it readable in the
    // output; status 1 tells a calling script that the file is missing.
    if (!o.out.empty() && !eng::files::writeTextAtomic(o.out, replay, nullptr)) {
        err << "cannot write " << o.out.string() << "\n";
        return 1;
    }
    return 0;
}

// The level chain's command: plays the chain list's levels one after another and writes the script that plays
// them, each level's replay shifted to the frame its room starts.
int assembleChainScript(const Options& o, std::ostream& out, std::ostream& err) {
    auto text = eng::files::readText(o.chain, 1u << 20);
    if (!text) return usage(err, "cannot read chain list " + o.chain.string());
    // Save and replay names in the list are relative to the list's own folder, whatever folder the
    // program is run from.
    const std::filesystem::path folder = o.chain.parent_path();
    const tools::ChainList list = tools::parseChainList(*text, folder);
    tools::ChainOptions options;
    tools::ChainResult r = tools::assembleChain(list, options);
    if (!r.ok) {
        err << o.chain.string() << ": " << r.error << "\n";
        return 1;
    }
    for (const tools::ChainStep& step : r.steps)
        out << step.room << " from frame " << step.startFrame << ", exit at frame " << step.exitFrame << "\n";
    out << "ends at frame " << r.lastFrame << "\n";
    if (o.out.empty()) {
        out << r.script;
    } else if (!eng::files::writeTextAtomic(o.out, r.script, nullptr)) {
        err << "cannot write " << o.out.string() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

// The overload with streams does the work, so a caller can collect the output instead of having it
// printed.
int runHeadless(int argc, char** argv) { return runHeadless(argc, argv, std::cout, std::cerr); }

int runHeadless(int argc, char** argv, std::ostream& out, std::ostream& err) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next word and moves i past it, so the loop does not read it as an option.
        // After the last word it gives an empty string, on which the number conversions throw, and
        // that ends as a bad value.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        try {
            if (a == "--frames") o.frames = std::stol(value()), o.framesGiven = true;
            else if (a == "--map") o.map = value();
            else if (a == "--find") o.find = value();
            else if (a == "--out") o.out = value();
            else if (a == "--trace") o.trace = std::stol(value());
            else if (a == "--with") o.with = value();
            else if (a == "--chain")
                o.chain = value();
            else if (a == "--data") o.data = value();
            else if (a == "--input") o.input = value();
            else if (a == "--room") o.room = value();
            else if (a == "--forward") o.forward = true;
            else if (a == "--seed") o.seed = std::stoull(value());
            else if (a == "--system") {
                std::string k = value();
                if (!eng::parseSystemKind(k, o.system.kind)) return usage(err, "unknown system " + k);
                if (!o.system.isDesktop()) o.system.device = eng::DeviceClass::Phone;
            } else if (a == "--display") {
                std::string d = value();
                auto xpos = d.find('x');
                if (xpos == std::string::npos) return usage(err, "display must be WIDTHxHEIGHT");
                // For "1280x720" the 'x' is at 4, which gives width 1280 and height 720. A side
                // that is empty or no number throws and is caught below.
                o.system.displayWidth = std::stoi(d.substr(0, xpos));
                o.system.displayHeight = std::stoi(d.substr(xpos + 1));
            } else return usage(err, "unknown option " + a);
        } catch (const std::exception&) {
            return usage(err, "bad value for " + a);
        }
    }
    // Frame 0, the start itself, counts as a frame. With --frames 1 the game starts and takes no
    // step.
    if (o.frames < 1) return usage(err, "--frames must be at least 1");
    if (o.trace < 0) return usage(err, "--trace must not be negative");

    eng::InputScript script;
    if (!o.input.empty()) {
        auto text = eng::files::readText(o.input, 16u << 20);
        if (!text) return usage(err, "cannot read input file " + o.input.string());
        script = eng::InputScript::parse(*text);
        // All the errors are printed before the program stops. This holds for --find, --chain and
        // --map too, since the script is parsed before the job is chosen.
        for (auto& e : script.errors) err << o.input.string() << ": " << e << "\n";
        if (!script.errors.empty()) return 2;
    }

    // The order settles what happens when several are given: --find goes before --chain, and
    // --chain before --map.
    if (!o.find.empty()) return findLevel(o, out, err);
    if (!o.chain.empty()) return assembleChainScript(o, out, err);
    if (!o.map.empty()) {
        if (o.room.empty()) return usage(err, "--map needs --room");
        tools::MapOptions map;
        // The options hold a pointer to the script, which therefore has to outlive the
        // writeRoomMap call.
        if (!o.input.empty()) map.script = &script;
        map.frames = o.framesGiven ? o.frames : 1500;
        if (!tools::writeRoomMap(o.room, map, o.map, err)) return 1;
        out << "map " << o.map.string() << "\n";
        return 0;
    }

    bool temporary = o.data.empty();
    if (temporary) {
        std::random_device rd;
        // The random suffix keeps runs at the same time from sharing a folder.
        o.data = std::filesystem::temp_directory_path() / ("tarnivo-headless-" + std::to_string(rd()));
    }
    eng::files::makeDirectories(o.data);

    // From here on a failure is kept in status instead of returned at once, so that control still
    // reaches the removal of the temporary folder.
    int status = 0;
    {
        eng::ServiceSet serviceSet(o.data);
        GameSetup setup;
        setup.dataFolder = o.data;
        setup.system = o.system;
        setup.services = serviceSet.services();
        setup.seed = o.seed;
        Game game(setup);
        // Problems met while the game was being constructed came before the callback could be set,
        // so they are printed from the list; later ones arrive through onLoadProblem.
        for (auto& p : game.loadProblems) err << "warning: " << p << "\n";
        game.onLoadProblem = [&err](const std::string& p) { err << "warning: " << p << "\n"; };
        eng::World& w = game.world;
        // Set before the game starts, or the rooms entered during the start would not be printed.
        w.onRoomStart = [&](long frame, int room) {
            out << "frame " << frame << " room " << roomName(game, room) << " (" << room << ")\n";
        };
        game.onReport = [&](const std::string& text) { out << "frame " << w.frame() << " " << text << "\n"; };
        std::size_t messagesShown = 0;
        // Prints the messages added since the last call; messagesShown counts those already
        // printed. It is called after the start and after each step, so a message carries the
        // frame that showed it.
        auto printMessages = [&] {
            const auto& texts = serviceSet.headlessMessageTexts();
            for (; messagesShown < texts.size(); ++messagesShown)
                out << "frame " << w.frame() << " message " << texts[messagesShown] << "\n";
        };

        auto t0 = std::chrono::steady_clock::now();
        if (!o.room.empty()) {
            int room = game.registry.roomNumber(o.room);
            if (room < 0) {
                status = usage(err, "unknown room " + o.room);
            } else {
                // The events of frame 0 have to be fed before the start, which is that frame.
                script.feed(0, w);
                game.startInRoom(room, !(o.forward || rooms::isForwardStoryRoom(room)));
            }
        } else {
            script.feed(0, w);
            game.start();
        }
        printMessages();
        // The start was frame 0, so N frames end at frame N - 1: with --frames 600 the last step
        // plays frame 599. A world that ends sooner stops the loop, and the summary then counts
        // the frames that ran.
        while (status == 0 && w.frame() < o.frames - 1 && !w.ended()) {
            script.feed(w.frame() + 1, w);
            game.step();
            printMessages();
            // With --trace 50 the lines come at frames 50, 100 and so on; frame 0 has none. The
            // test for 0 also guards the division.
            if (o.trace > 0 && w.frame() % o.trace == 0) traceHero(game, out);
        }
        // The time includes the game's start, not just the steps, so a short run shows a lower
        // fps.
        double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (status == 0) {
            long ran = w.frame() + 1;
            out << "summary frames " << ran << " room " << roomName(game, w.room()) << " (" << w.room()
                << ") instances " << w.instanceCount() << " fps "
                << static_cast<long>(secs > 0 ? static_cast<double>(ran) / secs : 0) << "\n";
        }
    }
    // The game and its services went out of scope with the block above, so nothing of theirs still
    // uses the folder. The error code keeps a failed removal from throwing or changing the status.
    if (temporary) {
        std::error_code ec;
        std::filesystem::remove_all(o.data, ec);
    }
    return status;
}
