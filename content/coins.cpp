#include "content/coins.hpp"

#include "platform/data/ini_file.hpp"
#include "platform/data/list_text.hpp"
#include "platform/engine/real.hpp"
#include "play/award_context.hpp"
#include "play/failure.hpp"
#include "play/room_kinds.hpp"
#include "state/save_file.hpp"

namespace {
constexpr double kSpin = 0.2;
constexpr double kFaint = 0.35;
constexpr double kHiddenAlpha = 0.05; // a coin this faint is not part of the level
constexpr double kPassDistance = 96;
constexpr int kParadoxDelay = 15;
// In this room the collected coins beyond x 2500 are not part of the level.
constexpr double kLevel9CoinLimit = 2500;
constexpr int kLevel9RemoveDelay = 15;
constexpr double kTossPull = 0.35;
constexpr double kTossFriction = 0.21;
constexpr int kTossStartDelay = 2;

void playSound(GameObject& self, int sound) {
    if (self.global.soundsOn == 1) self.world().sound.play(sound);
}

// In the editor and its play rooms a coin dropped onto ground is a placing mistake: it goes at once.
bool removedFromGround(GameObject& coin) {
    if (!rooms::isEditorOrPlay(coin.world().room())) return false;
    if (!coin.world().collisionPoint(coin.x, coin.y, objBlock1)) return false;
    coin.instanceDestroy();
    return true;
}

// The value of a saved key-value map's key, written as a list of key and value pairs; 0 when missing.
double mapValue(const std::map<std::string, double>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

std::map<std::string, double> readMapText(const std::string& text) {
    std::map<std::string, double> map;
    eng::ListReadResult list = eng::readList(text);
    if (!list.ok) return map; // "default" or a hand edit: no coins
    for (std::size_t i = 0; i + 1 < list.values.size(); i += 2) {
        const auto* key = std::get_if<std::string>(&list.values[i]);
        const auto* value = std::get_if<double>(&list.values[i + 1]);
        if (key && value) map[*key] = *value;
    }
    return map;
}
} // namespace

std::filesystem::path preCoinsFile(const eng::World& world) { return world.dataFolder / kPreCoinsFileName; }

// ---- uncollected coin ----

void ObjCoin::create() {
    image_speed = kSpin;
    removedFromGround(*this);
}

void ObjCoin::take() {
    mask_index = sprNothing;
    image_alpha = kFaint;
    playSound(*this, sndCoinPickup);
}

void ObjCoin::touchPlayer(eng::Instance&) {
    if (taken()) return;
    take();
    alarm[0] = kParadoxDelay;
}

void ObjCoin::alarm0() { raiseTimeParadox(*this, kCoinTakenCode, kCoinTakenReason); }

// ---- collected coin ----

void ObjCoinGhost::create() {
    if (removedFromGround(*this)) return;
    if (world().room() == rooW2_Level9_8_2 && x > kLevel9CoinLimit) {
        image_alpha = 0.01;
        image_speed = 0;
        alarm[1] = kLevel9RemoveDelay;
        return;
    }
    image_alpha = kFaint;
    image_speed = kSpin;
}

void ObjCoinGhost::step() {
    const eng::Instance* hero = world().first(objPlayer);
    if (hero && hero->x < x - kPassDistance && image_alpha != 1)
        raiseTimeParadox(*this, kCoinNotPutBackCode, kCoinNotPutBackReason);
}

void ObjCoinGhost::touchPlayer(eng::Instance&) {
    if (mask_index == sprNothing) return;
    image_alpha = 1;
    mask_index = sprNothing;
    playSound(*this, sndCoinPlace);
}

void ObjCoinGhost::alarm1() {
    instanceDestroy();
}

void ObjCoinGhost::draw() {
    // Its faintness is its alpha; drawn at that alpha a pale coin vanishes on snow, so a faint coin has a
    // picture of its own. Put back (alpha 1), or hidden where the level wants no coin, it is drawn as it stands.
    const bool faint = image_alpha > kHiddenAlpha && image_alpha < 1;
    world().draw.spriteExt(faint ? sprCoinFaint : sprite_index, image_index, x, y, image_xscale, image_yscale,
                           image_angle, image_blend, faint ? 1.0 : image_alpha);
}

// ---- prologue coins ----

void ObjCoinPre::create() {
    image_speed = kSpin;
    if (global.inReverse != 1) return;
    // Reverse play: what the forward run recorded, or (no record) a coin taken at its own place.
    eng::IniFile file = eng::IniFile::open(preCoinsFile(world()));
    myTaken = file.readReal(section(), "taken", 1);
    myX = file.readReal(section(), "x", x);
    myY = file.readReal(section(), "y", y);
    world().instanceCreate(myX, myY, myTaken == 1 ? objCoinGhost : objCoin);
    instanceDestroy();
}

void ObjCoinPre::touchPlayer(eng::Instance&) {
    if (mask_index == sprNothing) return;
    mask_index = sprNothing;
    image_alpha = kFaint;
    playSound(*this, sndCoinPickup);
}

void ObjCoinPre::roomEnd() {
    if (global.inReverse == 1) return;
    eng::IniFile file = eng::IniFile::open(preCoinsFile(world()));
    file.writeReal(section(), "taken", mask_index == sprNothing ? 1 : 0);
    file.writeReal(section(), "x", x);
    file.writeReal(section(), "y", y);
    // A failed write leaves the old record whole (written beside it and renamed); the reverse run then reads
    // the old record or the defaults, which is all that can be done here.
    file.close();
}

// ---- tossed coin ----

void ObjCoinTossed::create() {
    image_speed = kSpin;
    alarm[1] = kTossStartDelay;
}

void ObjCoinTossed::alarm1() {
    gravity = kTossPull;
    friction = kTossFriction;
    if (const eng::Instance* boss = world().first(objectNamed(*this, "objBoss3")))
        gravity_direction = eng::pointDirection(x, y, boss->x, boss->y);
}

void ObjCoinTossed::step() {
    if (const eng::Instance* boss = world().first(objectNamed(*this, "objBoss3")))
        gravity_direction = eng::pointDirection(x, y, boss->x, boss->y);
}

// ---- the prologue's room code ----

void placeMappedPrologueCoins(GameObject& self) {
    Global& global = self.global;
    if (global.inReverse != 1) return;
    eng::IniFile file = eng::IniFile::open(preCoinsFile(self.world()));
    struct Kind {
        const char* key;
        std::string& text;
        double& count;
        std::map<std::string, double>& map;
        int object;
    };
    for (Kind kind : {Kind{"coins", global.myMapCoins, global.myCountCoins, global.preCoinsLoad, objCoin},
                      Kind{"coinsGhost", global.myMapGhostCoins, global.myCountGhostCoins, global.preCoinsGhostLoad,
                           objCoinGhost}}) {
        kind.text = file.readString("info", kind.key, "default");
        kind.count = file.readReal("count", kind.key, 0);
        kind.map = readMapText(kind.text);
        for (int i = 0; i < kind.count && i < 10000; ++i) {
            const std::string n = std::to_string(i);
            self.world().instanceCreate(mapValue(kind.map, n + "_x"), mapValue(kind.map, n + "_y"), kind.object);
        }
    }
}
