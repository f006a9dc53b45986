#pragma once
// Text on the desktop, in the game's own stroke letters (the same lettering as the painted captions and
// signs), at each size the game asks for. Each line is drawn once, in white, into one shared texture of text
// lines, so a frame's texts are drawn from a single texture in as few batches as the sprites around them allow,
// and their colour and alpha cost nothing. When the texture is full it starts afresh.
#include <SDL2/SDL.h>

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
    FontBook() = default;
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // What the text is drawn with, for the start-up report.
    static constexpr const char* kLettering = "the game's own letters";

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
    bool place(int w, int h, int& x, int& y);
    void startAfresh();

    std::map<std::tuple<int, bool, std::string>, LineTexture> lines_;
    std::map<std::tuple<int, bool, std::string>, double> widths_; // measuring a line costs as much as drawing it
    SDL_Texture* texture_ = nullptr;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    bool refill_ = false;
};

} // namespace desktop
