// Feeds arbitrary bytes to the level-file reader as the text of a level file. Whatever it reads must be in range,
// and a level it reads must write and read back to the same level.
#include "editor/level_file.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

// A stand-in allow-list: two names are objects, one of them the player-start marker.
int lookup(const std::string& name) {
    if (name == "objLE_DummyPlayer") return 1;
    if (name == "objLEP_GrassMidX8") return 2;
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    level_file::Defaults defaults;
    defaults.music = 6;
    defaults.winmsg = "default";
    const level_file::ReadResult read = level_file::readText(text, defaults, lookup, 1);
    if (!read.ok) return 0;
    const level_file::Level& l = read.level;
    if (level_file::checkedSize(l.size, -1) != l.size || level_file::checkedWeather(l.weather, -1) != l.weather ||
        level_file::checkedMusic(l.music, -1) != l.music || level_file::checkedPowerup(l.powerup, -1) != l.powerup ||
        level_file::checkedWinIcon(l.winicon, -1) != l.winicon)
        fail("a setting out of its range was taken");
    int markers = 0;
    for (const level_file::Placed& p : l.placed) {
        if (p.object < 0) fail("a refused name was placed");
        markers += p.object == 1 ? 1 : 0;
    }
    if (markers > 1) fail("two player starts were taken");
    const level_file::ReadResult again = level_file::readText(level_file::toText(l), defaults, lookup, 1);
    if (!again.ok || !(again.level == l)) fail("a level did not read back as it was written");
    return 0;
}
