// Helpers for the game-state tests: a fresh data folder per test, raw file access and a system of a given kind.
#pragma once

#include "platform/engine/system.hpp"
#include "tests/support/temp_folder.hpp"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

namespace state_test {

// A fresh data folder per test, with the path of its save file.
class DataFolder : public testsupport::TempFolder {
  public:
    std::filesystem::path saveFile() const { return path() / "TarnivoData.ini"; }
};

using testsupport::readRaw;
using testsupport::writeRaw;

inline eng::SystemInfo systemOf(eng::SystemKind kind, eng::DeviceClass device = eng::DeviceClass::Desktop,
                                int width = 1920, int height = 1080) {
    eng::SystemInfo system;
    system.kind = kind;
    system.device = device;
    system.displayWidth = width;
    system.displayHeight = height;
    return system;
}

} // namespace state_test
