/*
 * Records a frame's draw calls in a list, then replays them into an off-screen picture that the
 * window shows. A frame runs from beginFrame through the view and draw calls to endFrame, and
 * present may then render it at a given alpha. Sprites and backgrounds lie on atlas pages, which
 * come ready packed or, while an ArtBuilder is still at work, are added for whatever a frame needs
 * and later replaced by the finished atlas. The vectors for page textures, packed pages, sampling
 * modes, sizes and white squares share one index and have to grow and empty together.
 */
#include "platform/sdl/sdl_renderer.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/art/atlas.hpp"
#include "platform/engine/registry.hpp"

namespace desktop {

SdlRenderer::SdlRenderer(GameWindow& window) : window_(window), fonts_(std::make_unique<FontBook>()) {}

// The textures belong to the window's SDL renderer and window_ is a reference, so the window has
// to outlive this object.
SdlRenderer::~SdlRenderer() {
    fonts_->releaseTextures();
    for (SDL_Texture* t : pages_) SDL_DestroyTexture(t);
    if (picture_) SDL_DestroyTexture(picture_);
    for (auto& [sprite, picture] : loose_) SDL_DestroyTexture(picture.texture);
}

// Gives a sprite number a picture of its own, outside the atlas. The old texture is destroyed once
// the new one exists, so a failed load leaves the earlier picture in place.
bool SdlRenderer::loadPicture(int sprite, const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) return false;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(window_.renderer(), surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return false;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (auto old = loose_.find(sprite); old != loose_.end()) SDL_DestroyTexture(old->second.texture);
    loose_[sprite] = {texture, w, h};
    return true;
}

int SdlRenderer::atlasPageSize() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window_.renderer(), &info);
    // A reported width of 0 means no known limit. A limit of 1024 by 4096 gives pages of 1024; a
    // limit of 16384 still gives 2048.
    int maxSide = info.max_texture_width > 0 ? std::min(info.max_texture_width, info.max_texture_height) : 8192;
    return std::min(2048, maxSide);
}

void SdlRenderer::loadArt(const art::PaintedArt& painted) { loadArt(packArt(painted, atlasPageSize())); }

// Frames in sprites_ and backgrounds_ refer to pages by index, so whoever calls this has to refill
// both afterwards.
void SdlRenderer::releasePages() {
    for (SDL_Texture* t : pages_)
        SDL_DestroyTexture(t);
    pages_.clear();
    packedPages_.clear();
    pageModes_.clear();
    whiteUv_.clear();
    pageSizes_.clear();
}

// Adds the entries that do not depend on a texture. The caller adds the matching ones to pages_
// and packedPages_.
void SdlRenderer::addPageSize(int w, int h, int whiteX, int whiteY) {
    pageSizes_.push_back({w, h});
    pageModes_.push_back(SDL_ScaleModeNearest);
    // The white square's middle, so that filtering never reaches past it.
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The area starts one and a half texels into the square and is one texel wide: with whiteX 0
    // on a page 2048 wide, it runs from 1.5/2048 to 2.5/2048.
    whiteUv_.push_back({(whiteX + 1.5f) / fw, (whiteY + 1.5f) / fh, 1.0f / fw, 1.0f / fh});
}

// Turns texels into fractions of the page: ax 512 and w 64 on a page 2048 wide give 0.25 and
// 0.03125. The page's size must already be in pageSizes_. A frame on no known page gets page -1,
// which frameOf and backgroundOf report as null.
SdlRenderer::FrameRef SdlRenderer::refOf(const AtlasFrame& f) const {
    FrameRef r;
    static_cast<AtlasFrame&>(r) = f;
    if (f.page >= 0 && f.page < static_cast<int>(pageSizes_.size())) {
        float pw = static_cast<float>(pageSizes_[f.page].first), ph = static_cast<float>(pageSizes_[f.page].second);
        r.uv = {f.ax / pw, f.ay / ph, f.w / pw, f.h / ph};
    } else {
        r.page = -1;
    }
    return r;
}

// Takes a complete atlas and ends any painting in progress. The textures start out null;
// pageTexture unpacks and uploads each page when it is first asked for. The argument is held by
// value, so finishArt can hand over the builder's result before the builder is destroyed here.
void SdlRenderer::loadArt(PackedArt packed) {
    painting_.reset();
    releasePages();
    pages_.assign(packed.pages.size(), nullptr);
    // The sizes are read before the pages are moved away, and refOf needs them for the frames
    // below.
    for (const PackedPage& page : packed.pages)
        addPageSize(page.width, page.height, packed.whiteX, packed.whiteY);
    packedPages_ = std::move(packed.pages);
    sprites_.assign(packed.sprites.size(), {});
    for (std::size_t n = 0; n < packed.sprites.size(); ++n)
        for (const AtlasFrame& f : packed.sprites[n]) sprites_[n].push_back(refOf(f));
    backgrounds_.clear();
    for (const AtlasFrame& f : packed.backgrounds) backgrounds_.push_back(refOf(f));
}

void SdlRenderer::loadArt(std::unique_ptr<ArtBuilder> painting) {
    releasePages();
    // An empty frame list marks a sprite as not painted yet, and a frameW of 0 does the same for a
    // background; ensureSprite and ensureBackground go by these.
    sprites_.assign(painting->spriteCount(), {});
    backgrounds_.assign(painting->backgroundCount(), {});
    painting_ = std::move(painting);
    paintedMs_ = 0;
    // Plain shapes need a page with the white square from the first frame on.
    addPages({});
}

// Lays the pictures out on new pages behind the existing ones and uploads them at once. Returns
// one frame for each picture, in the same order, so callers can match them by position.
std::vector<AtlasFrame> SdlRenderer::addPages(const std::vector<const PaintedPicture*>& pictures) {
    std::vector<art::PictureSize> sizes;
    for (const PaintedPicture* p : pictures)
        sizes.push_back({p->pixels.width, p->pixels.height});
    if (sizes.empty()) sizes.push_back({1, 1}); // no picture: a page for the white square alone
    art::AtlasLayout layout = art::layoutAtlas(sizes, atlasPageSize());
    // Layout pages count from 0, so they are shifted: with three pages present, page 1 of the
    // layout becomes page 4.
    const int first = static_cast<int>(pages_.size());
    for (int p = 0; p < static_cast<int>(layout.pages.size()); ++p) {
        art::Canvas page = art::blankPage(layout, p);
        art::Canvas picture;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (layout.rects[i].page == p && unpackPage(pictures[i]->pixels, picture))
                art::placePicture(page, picture, layout.rects[i]);
        pages_.push_back(uploadPage(page));
        // An empty entry keeps the indexes in step. If the upload failed, pageTexture finds no
        // runs in it and the page stays blank.
        packedPages_.emplace_back();
        addPageSize(page.width(), page.height(), layout.white.x, layout.white.y);
    }
    std::vector<AtlasFrame> frames;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const art::AtlasRect& r = layout.rects[i];
        const PaintedPicture& pic = *pictures[i];
        AtlasFrame f;
        f.page = r.page < 0 ? -1 : first + r.page, f.ax = r.x, f.ay = r.y, f.w = r.w, f.h = r.h;
        f.x = pic.x, f.y = pic.y, f.frameW = pic.frameW, f.frameH = pic.frameH;
        f.inkLeft = pic.ink.left, f.inkWidth = pic.ink.width;
        frames.push_back(f);
    }
    return frames;
}

// Paints a sprite the first time it is needed while the builder is at work. Later calls return at
// once because its frame list is filled; a sprite that came back without frames is asked for
// again.
void SdlRenderer::ensureSprite(int sprite) {
    if (!painting_ || sprite < 0 || sprite >= static_cast<int>(sprites_.size()) || !sprites_[sprite].empty()) return;
    const std::vector<PaintedPicture>& frames = painting_->sprite(sprite);
    if (frames.empty()) return;
    std::vector<const PaintedPicture*> pictures;
    for (const PaintedPicture& f : frames)
        pictures.push_back(&f);
    for (const AtlasFrame& f : addPages(pictures))
        sprites_[sprite].push_back(refOf(f));
}

void SdlRenderer::ensureBackground(int background) {
    if (!painting_ || background < 0 || background >= static_cast<int>(backgrounds_.size()) ||
        backgrounds_[background].frameW > 0)
        return;
    const PaintedPicture& picture = painting_->background(background);
    if (picture.pixels.width <= 0) return;
    // One picture in gives exactly one frame out, so the first element exists.
    AtlasFrame f = addPages({&picture})[0];
    f.inkLeft = 0, f.inkWidth = 1; // as in the atlas: a background is no character of a font
    backgrounds_[background] = refOf(f);
}

void SdlRenderer::finishArt() {
    if (!painting_ || !painting_->waitUntilFinished()) return;
    // Read before loadArt, which destroys the builder.
    const double ms = painting_->millisecondsTaken();
    loadArt(painting_->take());
    paintedMs_ = ms;
}

// Makes sure the art for a recorded frame is on pages before replay draws it. Once a full atlas is
// loaded there is no builder and this returns at once.
void SdlRenderer::prepareArt(const RecordedFrame& frame) {
    if (!painting_) return;
    // The change to the finished atlas happens before the frame's first command is drawn, so no
    // page is released halfway through a picture.
    if (painting_->finished()) {
        finishArt();
        return;
    }
    for (const DrawCmd& c : frame.cmds) {
        switch (c.kind) {
        case CmdKind::Sprite:
        case CmdKind::SpriteStretched:
            // A sprite with a loose picture is not painted for the atlas here.
            if (!loose_.contains(c.sprite)) ensureSprite(c.sprite);
            break;
        case CmdKind::Background:
            ensureBackground(frame.layers[c.extra].background);
            break;
        case CmdKind::Text:
            // Text in a sprite font needs that sprite's characters. A font without one has a
            // negative sprite number, which ensureSprite turns away.
            if (const eng::FontInfo* f = registry_ ? registry_->font(frame.texts[c.extra].style.font) : nullptr)
                ensureSprite(f->sprite);
            break;
        default:
            break;
        }
    }
}

SDL_Texture* SdlRenderer::uploadPage(const art::Canvas& pixels) {
    SDL_Texture* t = SDL_CreateTexture(window_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width(), pixels.height());
    if (!t) return nullptr;
    // The pitch is in bytes, four for each pixel: a page 2048 wide has rows of 8192.
    SDL_UpdateTexture(t, nullptr, pixels.pixels().data(), pixels.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Unturned, unscaled sprites are drawn on whole pixels, where the nearest texel is exact (and far cheaper on a
    // renderer without a graphics card); the others are filtered. One texture serves both: the batch sets its
    // sampling before it draws.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

SDL_Texture* SdlRenderer::pageTexture(int page) {
    if (pages_[page]) return pages_[page];
    PackedPage& packed = packedPages_[page];
    art::Canvas pixels;
    if (!packed.runs.empty() && unpackPage(packed, pixels)) {
        pages_[page] = uploadPage(pixels);
        // Keeps the noted mode equal to the one uploadPage has just set on the texture.
        pageModes_[page] = SDL_ScaleModeNearest;
    }
    // Tried once: a page that cannot be made stays blank rather than being unpacked again every frame.
    packed = PackedPage();
    return pages_[page];
}

// The pointer leads into sprites_ and holds until that sprite's frames are filled or the art is
// loaded anew.
const SdlRenderer::FrameRef* SdlRenderer::frameOf(int sprite, int frame) const {
    if (sprite < 0 || sprite >= static_cast<int>(sprites_.size()) || sprites_[sprite].empty()) return nullptr;
    const auto& frames = sprites_[sprite];
    int n = static_cast<int>(frames.size());
    // Frame numbers wrap in both directions. With 4 frames, 9 gives 1 and -1 gives 3; the added n
    // is needed because % keeps the sign of a negative number.
    const FrameRef& f = frames[((frame % n) + n) % n];
    return f.page >= 0 ? &f : nullptr;
}

const SdlRenderer::FrameRef* SdlRenderer::backgroundOf(int background) const {
    if (background < 0 || background >= static_cast<int>(backgrounds_.size())) return nullptr;
    return backgrounds_[background].page >= 0 ? &backgrounds_[background] : nullptr;
}

// ---------------------------------------------------------------- recording

void SdlRenderer::beginFrame(int color, bool clear) { list_.begin(color, clear); }

void SdlRenderer::setView(double xview, double yview, double wview, double hview, int xport, int yport, int wport,
                          int hport) {
    list_.setView(xview, yview, wview, hview, xport, yport, wport, hport);
}

void SdlRenderer::beginGui(double width, double height) { list_.beginGui(width, height); }
void SdlRenderer::endFrame() { list_.end(); }
void SdlRenderer::setCurrentInstance(std::int64_t instance) { list_.setInstance(instance); }

void SdlRenderer::drawSprite(int sprite, int frame, double x, double y, double xscale, double yscale, double angle,
                             int blend, double alpha) {
    ++calls;
    DrawCmd& c = list_.add(CmdKind::Sprite);
    c.sprite = sprite, c.frame = frame;
    c.x = static_cast<float>(x), c.y = static_cast<float>(y);
    c.xscale = static_cast<float>(xscale), c.yscale = static_cast<float>(yscale), c.angle = static_cast<float>(angle);
    c.color = blend, c.alpha = static_cast<float>(alpha);
}

void SdlRenderer::drawSpriteStretched(int sprite, int frame, double x, double y, double w, double h, int blend,
                                      double alpha) {
    ++calls;
    DrawCmd& c = list_.add(CmdKind::SpriteStretched);
    c.sprite = sprite, c.frame = frame;
    // x2 and y2 carry the width and height here, not a second corner.
    c.x = static_cast<float>(x), c.y = static_cast<float>(y), c.x2 = static_cast<float>(w), c.y2 = static_cast<float>(h);
    c.color = blend, c.alpha = static_cast<float>(alpha);
}

void SdlRenderer::drawBackground(const eng::BackgroundLayer& layer, double roomWidth, double roomHeight) {
    ++calls;
    DrawCmd& c = list_.add(CmdKind::Background);
    // The layer goes into a list beside the commands, and extra is its index there; prepareArt
    // finds the background through it.
    c.extra = list_.addLayer(layer);
    c.x = static_cast<float>(layer.x), c.y = static_cast<float>(layer.y);
    c.x2 = static_cast<float>(roomWidth), c.y2 = static_cast<float>(roomHeight);
}

void SdlRenderer::drawRectangle(double x1, double y1, double x2, double y2, int color, double alpha, bool outline) {
    ++calls;
    DrawCmd& c = list_.add(CmdKind::Rect);
    // The corners are sorted, so x and y are the smaller ones whichever way round they were given:
    // x1 10 and x2 4 are stored as 4 and 10.
    c.x = static_cast<float>(std::min(x1, x2)), c.y = static_cast<float>(std::min(y1, y2));
    c.x2 = static_cast<float>(std::max(x1, x2)), c.y2 = static_cast<float>(std::max(y1, y2));
    c.color = color, c.alpha = static_cast<float>(alpha), c.outline = outline;
}

void SdlRenderer::drawLine(double x1, double y1, double x2, double y2, double width, int color, double alpha) {
    ++calls;
    DrawCmd& c = list_.add(CmdKind::Line);
    c.x = static_cast<float>(x1), c.y = static_cast<float>(y1), c.x2 = static_cast<float>(x2), c.y2 = static_cast<float>(y2);
    c.width = static_cast<float>(width), c.color = color, c.alpha = static_cast<float>(alpha);
}

void SdlRenderer::drawCircle(double x, double y, double r, int color, double alpha, bool outline) {
    ++calls;
    DrawCmd& c = list_.add(CmdKind::Circle);
    // x2 holds the radius.
    c.x = static_cast<float>(x), c.y = static_cast<float>(y), c.x2 = static_cast<float>(r);
    c.color = color, c.alpha = static_cast<float>(alpha), c.outline = outline;
}

void SdlRenderer::drawText(double x, double y, const std::vector<std::string>& lines, const eng::TextStyle& style) {
    ++calls;
    ++textCalls;
    DrawCmd& c = list_.add(CmdKind::Text);
    c.x = static_cast<float>(x), c.y = static_cast<float>(y);
    c.extra = list_.addText(lines, style);
}

// Measures with the sprite font's painted characters, with the base class for a sprite font of
// fixed width, or with the FontBook for the rest. Although const, it can paint a sprite and add
// pages through ensureSprite.
double SdlRenderer::lineWidth(int font, std::string_view line) const {
    const eng::FontInfo* f = registry_ ? registry_->font(font) : nullptr;
    if (f && f->sprite >= 0) {
        if (!f->proportional || sprites_.empty()) return Renderer::lineWidth(font, line);
        // A proportional font is measured by its painted characters: painted now if the art is still being made.
        const_cast<SdlRenderer*>(this)->ensureSprite(f->sprite);
        const eng::SpriteInfo* info = registry_->sprite(f->sprite);
        if (!info) return 0;
        double w = 0;
        int n = 0;
        for (unsigned char ch : line) {
            // Reading the line as unsigned keeps bytes above 127 positive. With firstChar 32, the
            // letter A (65) has index 33.
            int index = ch - f->firstChar;
            // The range is checked here because frameOf would wrap an index outside it and return
            // some other character.
            const FrameRef* g = index >= 0 && index < info->frames ? frameOf(f->sprite, index) : nullptr;
            // A character the font has no frame for advances like a space, as the drawing does.
            w += (g ? g->inkWidth : info->width / 4.0) + f->separation;
            ++n;
        }
        // Separation stands between characters, so the last one is taken off: ink widths 6 and 5
        // with separation 1 add up to 13 and give 12. An empty line is 0 wide.
        return n ? w - f->separation : 0;
    }
    // A font the registry does not know is measured at size 16, not bold.
    return fonts_->lineWidth(static_cast<int>(std::lround(f ? f->size : 16)), f && f->bold, std::string(line));
}

double SdlRenderer::lineHeight(int font) const {
    const eng::FontInfo* f = registry_ ? registry_->font(font) : nullptr;
    if (f && f->sprite >= 0) return Renderer::lineHeight(font);
    return fonts_->lineHeight(static_cast<int>(std::lround(f ? f->size : 16)), f && f->bold);
}

void SdlRenderer::setPointerVisible(bool visible) {
    pointerVisible_ = visible;
    window_.setPointerVisible(visible);
}

// ---------------------------------------------------------------- presentation

void SdlRenderer::ensurePicture(int w, int h) {
    // Clamped before the comparison and stored clamped, so a view wider than 8192 does not make a
    // new texture every frame.
    w = std::clamp(w, 1, 8192), h = std::clamp(h, 1, 8192);
    if (picture_ && w == pictureW_ && h == pictureH_) return;
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(window_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    pictureW_ = w, pictureH_ = h;
    if (picture_) {
        // Copying the picture replaces what lies under it instead of blending.
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(window_.renderer(), picture_);
        // A new target's contents are undefined, and a frame recorded without clearing would show
        // them, so it starts out black.
        SDL_SetRenderDrawColor(window_.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window_.renderer());
        SDL_SetRenderTarget(window_.renderer(), nullptr);
    }
}

// Renders the recorded frame into picture_ and returns 1, or 0 if there is no texture to draw
// into. The art is prepared before the render target is switched.
int SdlRenderer::renderPicture(double alpha) {
    const RecordedFrame& frame = list_.at(alpha);
    prepareArt(frame);
    const FrameView& v = frame.view;
    // The picture reaches to the far edges of the port: xport 20 and wport 640 make it 660 wide.
    ensurePicture(v.xport + v.wport, v.yport + v.hport);
    if (!picture_) return 0;
    SDL_SetRenderTarget(window_.renderer(), picture_);
    // Without clear, the new frame is drawn over the previous picture.
    if (v.clear) {
        // Red is in the lowest byte: 0x4080FF gives red 255, green 128 and blue 64.
        SDL_SetRenderDrawColor(window_.renderer(), v.clearColor & 0xFF, (v.clearColor >> 8) & 0xFF,
                               (v.clearColor >> 16) & 0xFF, 255);
        SDL_RenderClear(window_.renderer());
    }
    replay(frame);
    SDL_SetRenderTarget(window_.renderer(), nullptr);
    return 1;
}

void SdlRenderer::present(double alpha) {
    // With no recorded frame, the picture from before is shown again.
    if (list_.hasFrame()) renderPicture(alpha);
    window_.present(picture_, pictureW_, pictureH_);
    fonts_->endFrame();
}

bool SdlRenderer::savePicture(const std::filesystem::path& path) {
    if (!picture_ || path.empty()) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pictureW_, pictureH_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // SDL reads from the current render target, so picture_ is set for the read and the window's
    // target restored afterwards.
    SDL_SetRenderTarget(window_.renderer(), picture_);
    int read = SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
    SDL_SetRenderTarget(window_.renderer(), nullptr);
    // The picture is opaque; what SDL reads back from a target may carry no alpha.
    auto* px = static_cast<Uint8*>(s->pixels);
    // Rows are stepped by pitch, which may be larger than four times the width; the fourth byte of
    // each RGBA32 pixel is alpha.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) px[y * s->pitch + x * 4 + 3] = 255;
    // Written under a neighbouring name and renamed when complete, so a failed write leaves an
    // earlier file at path as it was.
    std::filesystem::path partial = path;
    partial += ".part";
    bool ok = read == 0 && IMG_SavePNG(s, partial.c_str()) == 0;
    SDL_FreeSurface(s);
    std::error_code ec;
    if (ok) std::filesystem::rename(partial, path, ec);
    // Covers both a failed write and a failed rename; either way the partial file is removed.
    if (!ok || ec) {
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

} // namespace desktop
