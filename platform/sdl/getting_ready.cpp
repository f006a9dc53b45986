/*
 * Paints the start-up card in memory, copies it to a texture and presents it once, needing nothing
 * but the window and its SDL renderer.
 */
#include "platform/sdl/getting_ready.hpp"

#include <SDL2/SDL.h>

#include "platform/art/canvas.hpp"
#include "platform/art/letters.hpp"
#include "platform/sdl/window.hpp"

namespace desktop {

void presentGettingReady(GameWindow& window) {
    constexpr int kW = 1024, kH = 768;
    art::Canvas card(kW, kH);
    card.rect(0, 0, kW, kH, art::Color::hex(0x2a2248));
    art::LetterStyle title;
    title.height = 72;
    title.stroke = 11;
    title.spacing = 10;
    title.fill = art::Color::hex(0xffe63c);
    title.outlineWidth = 4;
    art::paintLettersCentred(card, "TARNIVO", kW / 2.0, kH / 2.0 - 50, title);
    art::LetterStyle line = art::textStyle(26, true);
    line.fill = art::Color::hex(0xf2c75a);
    art::paintLettersCentred(card, "GETTING READY...", kW / 2.0, kH / 2.0 + 60, line);
    SDL_Texture* picture = SDL_CreateTexture(window.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kW, kH);
    // A row is 4096 bytes: 1024 pixels of four bytes, as the RGBA32 format has them. Without a
    // texture the upload is left out, but the window still presents.
    if (picture) SDL_UpdateTexture(picture, nullptr, card.pixels().data(), kW * 4);
    window.present(picture, kW, kH);
    if (picture) SDL_DestroyTexture(picture);
}

} // namespace desktop
