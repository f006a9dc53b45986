#include "state/game.hpp"
#include "state/ids.hpp"

Game::Game(const GameSetup& setup) : world(registry, setup.renderer), services(setup.services) {
    world.context = this;
    world.dataFolder = setup.dataFolder;
    world.system = setup.system;
    world.random.setSeed(setup.seed);
    world.asyncSource = [this](long frame) { return eng::takeAllAnswers(services, frame); };
    loadProblems = buildGameRegistry(registry, gameDataFolder() / "rooms", [this](const std::string& problem) {
        loadProblems.push_back(problem);
        if (onLoadProblem) onLoadProblem(problem);
    });
    // A room whose data file is missing would be an empty room with no way out: the player is told and taken to
    // the main menu instead.
    world.onMissingRoom = [this](int room) {
        const eng::RoomInfo* info = registry.room(room);
        const std::string name = info ? info->name : std::to_string(room);
        report("missing-room " + name);
        if (services.messages) services.messages->show("the room " + name + " could not be found");
        if (room != rooMenuMain) world.roomGoto(rooMenuMain);
    };
    // A room file that sets a field its object does not have is a fault of the room, shown where the room
    // runs rather than dropped without a word.
    world.onUnknownRoomField = [this](int object, const std::string& field) {
        const eng::ObjectType* type = registry.object(object);
        report("unknown-field " + (type ? type->name : std::to_string(object)) + " " + field);
    };
}

void Game::start() { world.start(rooInit); }

const std::vector<std::string>& Game::loadAllRooms() {
    for (int n = 0; n < registry.roomCount(); ++n)
        registry.room(n);
    return loadProblems;
}

void Game::startInRoom(int room, std::optional<bool> reverse) {
    world.start(rooInit);
    if (reverse) global.inReverse = *reverse ? 1 : 0;
    world.roomGoto(room);
    world.step();
}
