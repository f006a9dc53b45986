#pragma once
// Screenshots: a PNG of the current frame (the Steam screenshot on request, the preview of a published level),
// and file names that never overwrite an earlier picture.
#include <filesystem>
#include <string_view>

namespace eng {

class ScreenshotService {
  public:
    virtual ~ScreenshotService() = default;
    // Writes a PNG of the frame drawn last to `path`. Returns whether the file was written; a failure leaves no
    // partial file behind.
    virtual bool save(const std::filesystem::path& path) = 0;
};

// A PNG path in `folder` that does not exist yet: folder/stem.png, else stem_2.png, stem_3.png, ... so that a
// screenshot never overwrites an existing file. Characters that would leave the folder (slashes, colons,
// control characters) are dropped from the stem; an empty stem becomes "screenshot". Returns an empty path when
// the folder cannot be looked into (no access), or when every candidate is taken (a folder with a million of them).
std::filesystem::path freeScreenshotPath(const std::filesystem::path& folder, std::string_view stem);

} // namespace eng
