#pragma once
// The whole-room map of a level: the room at its first frame, drawn with the game's own art into one
// picture as wide and high as the room, and, given a replay, the hero's path over the run as a line (with a
// dot where each jump key press came), so that a level can be looked at whole and reviewed beside others.
#include <filesystem>
#include <iosfwd>
#include <string>

#include "platform/art/canvas.hpp"
#include "platform/headless/input_script.hpp"

namespace tools {

struct MapOptions {
    const eng::InputScript* script = nullptr; // the path of this run is drawn when set
    long frames = 1200;                       // frames of the run at most
};

// The picture; false (and a message) when the room is unknown or is not a level one can look at.
bool drawRoomMap(const std::string& room, const MapOptions& options, art::Canvas& out, std::ostream& err);
// Draws it and writes it as a PNG file.
bool writeRoomMap(const std::string& room, const MapOptions& options, const std::filesystem::path& png,
                  std::ostream& err);

} // namespace tools
