#pragma once
// The engine's renderer on SDL_Renderer. During the world's draw phase it records the frame's calls (see
// draw_list.hpp); present() then draws the newest frame, or a moment between the last two, into the picture
// texture and shows it letterboxed in the window. Sprites and backgrounds come from texture atlases of the
// painted art and are drawn in batches of triangles (SDL_RenderGeometry), one batch per atlas page; plain
// shapes use the page's white square so that they join the same batch. Text uses the font book, or a sprite
// font's frames (proportional, from the painted widths).
#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/art/painter.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/sdl/art_builder.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/packed_art.hpp"
#include "platform/sdl/text.hpp"
#include "platform/sdl/window.hpp"

namespace desktop {

class SdlRenderer : public eng::Renderer {
public:
    explicit SdlRenderer(GameWindow& window);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Uploads packed art (the registry's sprite numbers index its sprites); the painted form packs it first.
    // Takes the packed art: a page stays packed until something on it is first drawn, then it is unpacked onto
    // its texture and its packed form let go, so that the game holds only the pages it shows, and each once.
    void loadArt(PackedArt art);
    void loadArt(const art::PaintedArt& art);
    // Draws the art as the builder paints it: what a frame shows before the atlas is made is painted then (see
    // art_builder.hpp) onto pages of its own; the atlas takes over at the first frame after it is made.
    void loadArt(std::unique_ptr<ArtBuilder> painting);
    int atlasPageSize() const;
    bool artLoaded() const { return !pages_.empty(); }
    // The art is still being painted.
    bool artPending() const { return painting_ != nullptr; }
    // Waits for the atlas and takes it in.
    void finishArt();
    // How long the art took to paint and pack, once the atlas is in (0 before, and for art loaded whole).
    double artPaintedMs() const { return paintedMs_; }

    // ---- eng::Renderer: recording ----
    void beginFrame(int color, bool clear) override;
    void setView(double xview, double yview, double wview, double hview, int xport, int yport, int wport,
                 int hport) override;
    void beginGui(double width, double height) override;
    void endFrame() override;
    void setCurrentInstance(std::int64_t instance) override;
    bool loadPicture(int sprite, const std::filesystem::path& file) override;
    void drawSprite(int sprite, int frame, double x, double y, double xscale, double yscale, double angle, int blend,
                    double alpha) override;
    void drawSpriteStretched(int sprite, int frame, double x, double y, double w, double h, int blend,
                             double alpha) override;
    void drawBackground(const eng::BackgroundLayer& layer, double roomWidth, double roomHeight) override;
    void drawRectangle(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) override;
    void drawLine(double x1, double y1, double x2, double y2, double width, int color, double alpha) override;
    void drawCircle(double x, double y, double r, int color, double alpha, bool outline) override;
    void drawText(double x, double y, const std::vector<std::string>& lines, const eng::TextStyle& style) override;
    double lineWidth(int font, std::string_view line) const override;
    double lineHeight(int font) const override;

    // ---- eng::Renderer: the window ----
    void setWindowCaption(std::string_view caption) override { window_.setCaption(caption); }
    void setFullScreen(bool on) override { window_.setFullScreen(on); }
    bool fullScreen() const override { return window_.fullScreen(); }
    void setPointerVisible(bool visible) override;
    bool pointerVisible() const override { return pointerVisible_; }

    // ---- presentation ----
    // Draws the newest frame `alpha` of the way from the one before (1: as it is) and shows it.
    void present(double alpha);
    // Draws into the picture texture only (benchmarks); returns the number of batches sent to SDL.
    int renderPicture(double alpha);
    // A PNG of the picture shown last; no file is left behind when it fails.
    bool savePicture(const std::filesystem::path& path);
    DrawList& drawList() { return list_; }
    FontBook& fonts() { return *fonts_; }
    GameWindow& window() { return window_; }
    int pictureWidth() const { return pictureW_; }
    int pictureHeight() const { return pictureH_; }

private:
    struct FrameRef : AtlasFrame {
        SDL_FRect uv{}; // in texture coordinates 0..1
    };
    struct Batch;
    void ensurePicture(int w, int h);
    // Before a frame is drawn while the art is painted: everything it shows painted, or the atlas taken in.
    void prepareArt(const RecordedFrame& frame);
    void ensureSprite(int sprite);
    void ensureBackground(int background);
    // Lays the pictures out on new pages of their own and uploads them; their frames, as on those pages.
    std::vector<AtlasFrame> addPages(const std::vector<const PaintedPicture*>& pictures);
    void addPageSize(int w, int h, int whiteX, int whiteY);
    FrameRef refOf(const AtlasFrame& f) const;
    void releasePages();
    void replay(const RecordedFrame& frame);
    const FrameRef* frameOf(int sprite, int frame) const;
    const FrameRef* backgroundOf(int background) const;
    void drawTextCmd(const RecordedFrame& f, const DrawCmd& c, Batch& batch);
    SDL_Texture* pageTexture(int page);
    SDL_Texture* uploadPage(const art::Canvas& pixels);

    GameWindow& window_;
    std::unique_ptr<FontBook> fonts_;
    DrawList list_;
    // Each atlas page once, sampled at the nearest texel (the usual, sharp and cheap case of a sprite on whole
    // pixels) or filtered (sprites turned, scaled or stretched) as each batch asks: pageModes_ is the sampling a
    // page is set to now.
    std::vector<SDL_Texture*> pages_; // null until first drawn
    std::vector<PackedPage> packedPages_;
    std::vector<SDL_ScaleMode> pageModes_;
    std::vector<SDL_FRect> whiteUv_;
    std::vector<std::pair<int, int>> pageSizes_;
    std::unique_ptr<ArtBuilder> painting_;
    double paintedMs_ = 0;
    std::vector<std::vector<FrameRef>> sprites_;
    std::vector<FrameRef> backgrounds_;
    // Pictures read from files, by sprite number; drawn on their own, between the batches.
    struct LoosePicture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    std::map<int, LoosePicture> loose_;
    SDL_Texture* picture_ = nullptr;
    int pictureW_ = 0, pictureH_ = 0;
    bool pointerVisible_ = true;
};

} // namespace desktop
