#pragma once
// Text on the desktop: a font from Debian's packages found through fontconfig (DejaVu Sans when it is there,
// else whatever sans-serif font the system prefers), opened by SDL_ttf at each size the game asks for. Each
// line is drawn once, in white, into one shared texture of text lines, so a frame's texts are drawn from a
// single texture in as few batches as the sprites around them allow, and their colour and alpha cost nothing.
// When the texture is full it starts afresh. With no usable font at all, the game's own stroke letters stand
// in, and the game says so once.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace desktop {

struct LineTexture {
    SDL_FRect uv{};      // in the text texture, 0..1
    int w = 0, h = 0;    // in pixels
};

class FontBook {
public:
    FontBook();
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The file in use ("" when the built-in letters stand in), and what went wrong when no font was found.
    const std::string& fontFile() const { return regular_; }
    const std::string& problem() const { return problem_; }

    double lineWidth(int size, bool bold, const std::string& line);
    double lineHeight(int size, bool bold);
    // The line in the text texture at `size` pixels; nullptr for an empty line or one that cannot be drawn.
    const LineTexture* line(SDL_Renderer* renderer, int size, bool bold, const std::string& text);
    // The texture the lines are in (made by the first line), and its white square for plain shapes.
    SDL_Texture* texture() const { return texture_; }
    SDL_FRect whiteUv() const;
    // After each presented frame: a full texture starts afresh here, between frames.
    void endFrame() {
        if (refill_) startAfresh();
        refill_ = false;
    }
    void releaseTextures(); // before the renderer goes

    static constexpr int kTextureWidth = 2048, kTextureHeight = 1024;

private:
    TTF_Font* font(int size, bool bold);
    bool place(int w, int h, int& x, int& y);
    void startAfresh();

    std::string regular_, bold_, problem_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<int, bool, std::string>, LineTexture> lines_;
    std::map<std::tuple<int, bool, std::string>, double> widths_; // measuring a line costs as much as drawing it
    SDL_Texture* texture_ = nullptr;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    bool refill_ = false;
};

// The path of a font file for a fontconfig pattern such as "DejaVu Sans:bold"; "" when none matches.
std::string findFontFile(const std::string& pattern);

} // namespace desktop
