/*
 * Hands web pages and message boxes to SDL and screenshots to the renderer, turning each SDL
 * failure into false or, for a plain message, a log line.
 */
#include "platform/sdl/sdl_services.hpp"

#include <algorithm>
#include <cctype>

#include "platform/sdl/sdl_renderer.hpp"

namespace desktop {

namespace {

bool isWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool scheme = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
    // Without the cast, UTF-8 bytes above 127 would be negative where char is signed, and count as
    // control characters.
    bool clean = std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    return scheme && clean && url.size() < 2048;
}

} // namespace

bool SdlBrowser::openUrl(const std::string& url) {
    if (!isWebAddress(url)) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlMessageBox::show(const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tarnivo", text.c_str(), parent_) != 0)
        SDL_Log("%s", text.c_str());
}

bool SdlMessageBox::question(const std::string& text) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, parent_, "Tarnivo", text.c_str(), 2, buttons, nullptr};
    int answer = 0;
    // A question that could not be shown counts as No.
    if (SDL_ShowMessageBox(&data, &answer) != 0) return false;
    return answer == 1;
}

bool SdlScreenshots::save(const std::filesystem::path& path) { return renderer_.savePicture(path); }

} // namespace desktop
