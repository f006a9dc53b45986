// Helpers for the game-state tests: a fresh data folder per test, raw file access and a system of a given kind.
#pragma once

#include "platform/engine/system.hpp"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

namespace state_test {

class DataFolder {
  public:
    DataFolder() {
        static std::atomic<unsigned> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("tarnivo-state-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path saveFile() const { return path_ / "TarnivoData.ini"; }

  private:
    std::filesystem::path path_;
};

inline void writeRaw(const std::filesystem::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

inline std::string readRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
