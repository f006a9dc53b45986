#pragma once
// The desktop's own platform services: the web browser through SDL_OpenURL, message boxes through SDL's
// message box, and screenshots of the picture shown last as PNG files.
#include <SDL2/SDL.h>

#include "platform/services/browser_service.hpp"
#include "platform/services/message_box_service.hpp"
#include "platform/services/screenshot_service.hpp"

namespace desktop {

class SdlRenderer;

class SdlBrowser : public eng::BrowserService {
public:
    // Only web addresses are handed to the system: never a local file or a program.
    bool openUrl(const std::string& url) override;
};

class SdlMessageBox : public eng::MessageBoxService {
public:
    explicit SdlMessageBox(SDL_Window* parent) : parent_(parent) {}
    void show(const std::string& text) override;
    bool question(const std::string& text) override;

private:
    SDL_Window* parent_;
};

class SdlScreenshots : public eng::ScreenshotService {
public:
    explicit SdlScreenshots(SdlRenderer& renderer) : renderer_(renderer) {}
    bool save(const std::filesystem::path& path) override;

private:
    SdlRenderer& renderer_;
};

} // namespace desktop
