#include "platform/sdl/text.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/art/letters.hpp"

namespace desktop {

namespace {

constexpr int kWhiteSide = 4; // a white square at the texture's corner, for plain shapes in the same batch
constexpr int kGap = 1;
constexpr int kRimFromSize = 32;

} // namespace

FontBook::~FontBook() { releaseTextures(); }

void FontBook::releaseTextures() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    lines_.clear();
}

SDL_FRect FontBook::whiteUv() const {
    return {1.5f / kTextureWidth, 1.5f / kTextureHeight, 0, 0};
}

void FontBook::startAfresh() {
    lines_.clear();
    shelfX_ = kWhiteSide + kGap, shelfY_ = 0, shelfH_ = kWhiteSide + kGap;
}

bool FontBook::place(int w, int h, int& x, int& y) {
    if (w + kGap > kTextureWidth || h + kGap > kTextureHeight) return false;
    if (shelfX_ + w + kGap > kTextureWidth) {
        shelfY_ += shelfH_;
        shelfX_ = 0, shelfH_ = 0;
    }
    if (shelfY_ + h + kGap > kTextureHeight) return false;
    x = shelfX_, y = shelfY_;
    shelfX_ += w + kGap;
    shelfH_ = std::max(shelfH_, h + kGap);
    return true;
}

double FontBook::lineWidth(int size, bool bold, const std::string& line) {
    if (line.empty()) return 0;
    auto key = std::make_tuple(size, bold, line);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    double width = art::lettersWidth(line, art::textStyle(size, bold));
    if (widths_.size() > 20000) widths_.clear(); // a text that changes every frame must not grow this forever
    widths_[key] = width;
    return width;
}

double FontBook::lineHeight(int size, bool /*bold*/) { return art::textLineHeight(size); }

const LineTexture* FontBook::line(SDL_Renderer* renderer, int size, bool bold, const std::string& text) {
    if (text.empty() || !renderer) return nullptr;
    auto key = std::make_tuple(size, bold, text);
    if (auto it = lines_.find(key); it != lines_.end()) return it->second.w > 0 ? &it->second : nullptr;
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTextureWidth,
                                     kTextureHeight);
        if (!texture_) return nullptr;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        std::vector<Uint32> white(kWhiteSide * kWhiteSide, 0xFFFFFFFF);
        SDL_Rect corner{0, 0, kWhiteSide, kWhiteSide};
        SDL_UpdateTexture(texture_, &corner, white.data(), kWhiteSide * 4);
        startAfresh();
    }
    // The line in white, as RGBA pixels.
    SDL_Surface* drawn = nullptr;
    {
        art::LetterStyle st = art::textStyle(size, bold);
        // Large lines (a title, the time paradox's call) get a dark rim, so that they read over a light room;
        // the rim is tinted with the line, and a dark rim stays dark.
        if (size >= kRimFromSize) st.outlineWidth = size * 0.05;
        const int rim = static_cast<int>(std::ceil(st.outlineWidth));
        int w = static_cast<int>(std::ceil(art::lettersWidth(text, st))) + 2 + 2 * rim;
        int h = static_cast<int>(std::ceil(lineHeight(size, bold)));
        art::Canvas c(w, h);
        art::paintLetters(c, text, 1 + rim, (h - st.height - st.stroke) / 2, st);
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(c.pixels().data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
            drawn = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
        }
    }
    LineTexture made;
    if (drawn) {
        int x = 0, y = 0;
        bool room = place(drawn->w, drawn->h, x, y);
        // Full: the texture starts afresh after this frame (this frame's lines are still being drawn from it);
        // the line is missing for one frame and not remembered, so it is drawn again in the next.
        if (!room) {
            refill_ = true;
            SDL_FreeSurface(drawn);
            return nullptr;
        }
        {
            SDL_Rect r{x, y, drawn->w, drawn->h};
            SDL_UpdateTexture(texture_, &r, drawn->pixels, drawn->pitch);
            made.w = drawn->w, made.h = drawn->h;
            made.uv = {static_cast<float>(x) / kTextureWidth, static_cast<float>(y) / kTextureHeight,
                       static_cast<float>(drawn->w) / kTextureWidth, static_cast<float>(drawn->h) / kTextureHeight};
        }
        SDL_FreeSurface(drawn);
    }
    auto& stored = lines_[key] = made;
    return stored.w > 0 ? &stored : nullptr;
}

} // namespace desktop
