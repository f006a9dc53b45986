// Drawing a recorded frame with SDL: every sprite, shape and background layer becomes triangles in a batch
// for its atlas page; a batch goes to SDL when the page changes or a line of text (its own texture) comes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/registry.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace desktop {

namespace {

constexpr double kDegrees = std::numbers::pi / 180;

SDL_Color colorOf(int c, double alpha) {
    return {static_cast<Uint8>(c & 0xFF), static_cast<Uint8>((c >> 8) & 0xFF), static_cast<Uint8>((c >> 16) & 0xFF),
            static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5)};
}

// Room (or over-the-screen) coordinates to the picture's pixels.
struct Mapping {
    double ox = 0, oy = 0, vx = 0, vy = 0, kx = 1, ky = 1;
    SDL_FPoint operator()(double x, double y) const {
        return {static_cast<float>(ox + (x - vx) * kx), static_cast<float>(oy + (y - vy) * ky)};
    }
};

Mapping mappingOf(const FrameView& v, bool gui) {
    Mapping m;
    m.ox = v.xport, m.oy = v.yport;
    if (gui) {
        m.kx = v.guiWidth > 0 ? v.wport / v.guiWidth : 1;
        m.ky = v.guiHeight > 0 ? v.hport / v.guiHeight : 1;
    } else {
        m.vx = v.xview, m.vy = v.yview;
        m.kx = v.wview > 0 ? v.wport / v.wview : 1;
        m.ky = v.hview > 0 ? v.hport / v.hview : 1;
    }
    return m;
}

} // namespace

// Triangles waiting for one texture: an atlas page sampled sharp (0 .. n-1) or smooth (n .. 2n-1), or the text
// texture (the last one).
struct SdlRenderer::Batch {
    SDL_Renderer* renderer;
    std::vector<SDL_Texture*> pages;
    std::vector<SDL_FRect> white;
    int page = -1;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int sent = 0;
    std::vector<SDL_ScaleMode>* modes = nullptr; // the sampling each atlas page is set to now
    SdlRenderer* owner = nullptr;

    // An atlas page is unpacked and uploaded when something on it is first drawn.
    SDL_Texture* texture(int p) {
        const int n = modes ? static_cast<int>(modes->size()) : 0;
        if (!pages[p] && p < 2 * n && owner) pages[p % n] = pages[n + p % n] = owner->pageTexture(p % n);
        return pages[p];
    }

    // An atlas page's sampling is set just before it draws. The draws queued so far go to the screen first,
    // since a renderer may read a texture's sampling only when it runs its queue.
    void setSampling(int p) {
        if (!modes || modes->empty()) return;
        const int n = static_cast<int>(modes->size());
        if (p >= 2 * n) return; // the text texture keeps its own
        const SDL_ScaleMode want = p < n ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode& now = (*modes)[p % n];
        if (now == want) return;
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(pages[p], want);
        now = want;
    }
    void flush() {
        if (!vertices.empty() && page >= 0 && texture(page)) {
            setSampling(page);
            SDL_RenderGeometry(renderer, pages[page], vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        }
        if (!vertices.empty()) ++sent;
        vertices.clear();
        indices.clear();
    }
    void use(int p) {
        if (p == page) return;
        flush();
        page = p;
    }
    // Plain shapes draw from the white square of whichever page is in use.
    void useAnyPage() {
        if (page < 0 && !pages.empty() && texture(0)) page = 0;
    }
    void quad(const SDL_FPoint (&p)[4], const SDL_FRect& uv, SDL_Color c) {
        int base = static_cast<int>(vertices.size());
        float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
        vertices.push_back({p[0], c, {u0, v0}});
        vertices.push_back({p[1], c, {u1, v0}});
        vertices.push_back({p[2], c, {u1, v1}});
        vertices.push_back({p[3], c, {u0, v1}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    void solidQuad(const SDL_FPoint (&p)[4], SDL_Color c) {
        useAnyPage();
        if (page < 0) return;
        SDL_FRect w = white[page];
        w.w = w.h = 0;
        quad(p, w, c);
    }
    void solidTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint d, SDL_Color c) {
        useAnyPage();
        if (page < 0) return;
        SDL_FPoint uv{white[page].x, white[page].y};
        int base = static_cast<int>(vertices.size());
        vertices.push_back({a, c, uv});
        vertices.push_back({b, c, uv});
        vertices.push_back({d, c, uv});
        for (int k : {0, 1, 2}) indices.push_back(base + k);
    }
};

void SdlRenderer::replay(const RecordedFrame& f) {
    SDL_Renderer* r = window_.renderer();
    // The textures a batch draws from: the sharp pages, the smooth pages, then the text texture (made by the
    // first line of text).
    Batch batch{r, pages_, whiteUv_, -1, {}, {}, 0, &pageModes_, this};
    const int smooth = static_cast<int>(pages_.size());
    batch.pages.insert(batch.pages.end(), pages_.begin(), pages_.end());
    batch.white.insert(batch.white.end(), whiteUv_.begin(), whiteUv_.end());
    batch.pages.push_back(fonts_->texture());
    batch.white.push_back(fonts_->whiteUv());
    Mapping room = mappingOf(f.view, false), gui = mappingOf(f.view, true);
    for (const DrawCmd& c : f.cmds) {
        const Mapping& m = c.gui ? gui : room;
        switch (c.kind) {
        case CmdKind::Sprite: {
            if (auto loose = loose_.find(c.sprite); loose != loose_.end()) {
                // A picture read from a file has a texture of its own: the batch so far goes first.
                batch.flush();
                const SDL_FPoint a = m(c.x, c.y);
                const SDL_FRect to{a.x, a.y, static_cast<float>(loose->second.w * c.xscale * m.kx),
                                   static_cast<float>(loose->second.h * c.yscale * m.ky)};
                const SDL_Color col = colorOf(c.color, c.alpha);
                SDL_SetTextureColorMod(loose->second.texture, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(loose->second.texture, col.a);
                SDL_RenderCopyF(r, loose->second.texture, nullptr, &to);
                break;
            }
            const FrameRef* fr = frameOf(c.sprite, c.frame);
            const eng::SpriteInfo* info = registry_ ? registry_->sprite(c.sprite) : nullptr;
            if (!fr || !info) break;
            double lx0 = fr->x - info->xorigin, ly0 = fr->y - info->yorigin, lx1 = lx0 + fr->w, ly1 = ly0 + fr->h;
            SDL_FPoint p[4];
            bool sharp = c.angle == 0 && std::fabs(c.xscale) == 1 && std::fabs(c.yscale) == 1 && m.kx == 1 && m.ky == 1;
            if (sharp) {
                // Unturned and unscaled: on whole pixels, so the painted art stays sharp.
                SDL_FPoint o = m(c.x, c.y);
                float ox = std::round(o.x), oy = std::round(o.y);
                float xa = ox + static_cast<float>(lx0 * c.xscale), xb = ox + static_cast<float>(lx1 * c.xscale);
                float ya = oy + static_cast<float>(ly0 * c.yscale), yb = oy + static_cast<float>(ly1 * c.yscale);
                p[0] = {xa, ya}, p[1] = {xb, ya}, p[2] = {xb, yb}, p[3] = {xa, yb};
            } else {
                double cs = std::cos(c.angle * kDegrees), sn = std::sin(c.angle * kDegrees);
                double lx[4] = {lx0, lx1, lx1, lx0}, ly[4] = {ly0, ly0, ly1, ly1};
                for (int k = 0; k < 4; ++k) {
                    double sx = lx[k] * c.xscale, sy = ly[k] * c.yscale;
                    p[k] = m(c.x + sx * cs + sy * sn, c.y - sx * sn + sy * cs);
                }
            }
            batch.use(sharp ? fr->page : smooth + fr->page);
            batch.quad(p, fr->uv, colorOf(c.color, c.alpha));
            break;
        }
        case CmdKind::SpriteStretched: {
            const FrameRef* fr = frameOf(c.sprite, c.frame);
            const eng::SpriteInfo* info = registry_ ? registry_->sprite(c.sprite) : nullptr;
            if (!fr || !info || fr->frameW <= 0 || fr->frameH <= 0) break;
            double sx = c.x2 / fr->frameW, sy = c.y2 / fr->frameH;
            double x0 = c.x + (fr->x - info->xorigin) * sx, y0 = c.y + (fr->y - info->yorigin) * sy;
            SDL_FPoint a = m(x0, y0), b = m(x0 + fr->w * sx, y0 + fr->h * sy);
            SDL_FPoint p[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
            batch.use(smooth + fr->page);
            batch.quad(p, fr->uv, colorOf(c.color, c.alpha));
            break;
        }
        case CmdKind::Rect: {
            SDL_Color col = colorOf(c.color, c.alpha);
            // Corners are inclusive: a rectangle from 0 to 9 covers ten pixels.
            SDL_FPoint a = m(c.x, c.y), b = m(c.x2 + 1, c.y2 + 1);
            if (!c.outline) {
                SDL_FPoint p[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
                batch.solidQuad(p, col);
                break;
            }
            float tx = static_cast<float>(m.kx), ty = static_cast<float>(m.ky);
            SDL_FPoint top[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, a.y + ty}, {a.x, a.y + ty}};
            SDL_FPoint bottom[4] = {{a.x, b.y - ty}, {b.x, b.y - ty}, {b.x, b.y}, {a.x, b.y}};
            SDL_FPoint left[4] = {{a.x, a.y + ty}, {a.x + tx, a.y + ty}, {a.x + tx, b.y - ty}, {a.x, b.y - ty}};
            SDL_FPoint right[4] = {{b.x - tx, a.y + ty}, {b.x, a.y + ty}, {b.x, b.y - ty}, {b.x - tx, b.y - ty}};
            batch.solidQuad(top, col), batch.solidQuad(bottom, col), batch.solidQuad(left, col), batch.solidQuad(right, col);
            break;
        }
        case CmdKind::Line: {
            double dx = c.x2 - c.x, dy = c.y2 - c.y, len = std::hypot(dx, dy);
            double half = std::max(0.5, c.width / 2.0);
            double nx = len > 0 ? -dy / len * half : 0, ny = len > 0 ? dx / len * half : half;
            SDL_FPoint p[4] = {m(c.x + nx, c.y + ny), m(c.x2 + nx, c.y2 + ny), m(c.x2 - nx, c.y2 - ny), m(c.x - nx, c.y - ny)};
            batch.solidQuad(p, colorOf(c.color, c.alpha));
            break;
        }
        case CmdKind::Circle: {
            SDL_Color col = colorOf(c.color, c.alpha);
            int n = std::clamp(static_cast<int>(c.x2 * m.kx / 2), 12, 72);
            SDL_FPoint centre = m(c.x, c.y);
            for (int k = 0; k < n; ++k) {
                double a0 = 2 * std::numbers::pi * k / n, a1 = 2 * std::numbers::pi * (k + 1) / n;
                SDL_FPoint p0 = m(c.x + c.x2 * std::cos(a0), c.y + c.x2 * std::sin(a0));
                SDL_FPoint p1 = m(c.x + c.x2 * std::cos(a1), c.y + c.x2 * std::sin(a1));
                if (!c.outline) {
                    batch.solidTriangle(centre, p0, p1, col);
                } else {
                    double ri = std::max(0.0, c.x2 - 1.0);
                    SDL_FPoint q0 = m(c.x + ri * std::cos(a0), c.y + ri * std::sin(a0));
                    SDL_FPoint q1 = m(c.x + ri * std::cos(a1), c.y + ri * std::sin(a1));
                    SDL_FPoint p[4] = {p0, p1, q1, q0};
                    batch.solidQuad(p, col);
                }
            }
            break;
        }
        case CmdKind::Background: {
            const eng::BackgroundLayer& layer = f.layers[c.extra];
            const FrameRef* bg = backgroundOf(layer.background);
            if (!bg) break;
            SDL_Color col = colorOf(layer.blend, layer.alpha);
            bool sharp = !layer.stretch && layer.xscale == 1 && layer.yscale == 1 && m.kx == 1 && m.ky == 1;
            batch.use(sharp ? bg->page : smooth + bg->page);
            double left = f.view.xview, top = f.view.yview, right = left + f.view.wview, bottom = top + f.view.hview;
            // One picture from (x0, y0) to (x1, y1) in the room, cut to the view: a sky stretched over a large
            // room would otherwise be one quad many times the screen, which the software rasteriser works over
            // whole. The cut keeps the part of the picture that lies in view.
            auto piece = [&](double x0, double y0, double x1, double y1) {
                auto cut = [](double a0, double a1, double lo, double hi, double& c0, double& c1) {
                    c0 = a0 <= a1 ? std::max(a0, lo) : std::min(a0, hi);
                    c1 = a0 <= a1 ? std::min(a1, hi) : std::max(a1, lo);
                    return a0 <= a1 ? c0 < c1 : c1 < c0;
                };
                double cx0, cx1, cy0, cy1;
                if (!cut(x0, x1, left, right, cx0, cx1) || !cut(y0, y1, top, bottom, cy0, cy1)) return;
                const SDL_FRect& uv = bg->uv;
                auto u = [&](double x) { return static_cast<float>(uv.x + uv.w * ((x - x0) / (x1 - x0))); };
                auto v = [&](double y) { return static_cast<float>(uv.y + uv.h * ((y - y0) / (y1 - y0))); };
                SDL_FRect part{u(cx0), v(cy0), u(cx1) - u(cx0), v(cy1) - v(cy0)};
                SDL_FPoint a = m(cx0, cy0), b = m(cx1, cy1);
                SDL_FPoint p[4] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
                batch.quad(p, part, col);
            };
            if (layer.stretch) {
                piece(0, 0, c.x2, c.y2);
                break;
            }
            double tw = bg->w * layer.xscale, th = bg->h * layer.yscale;
            if (std::fabs(tw) < 1 || std::fabs(th) < 1) break;
            long i0 = 0, i1 = 0, j0 = 0, j1 = 0;
            if (layer.htiled) i0 = static_cast<long>(std::floor((left - layer.x) / tw)), i1 = static_cast<long>(std::floor((right - layer.x) / tw));
            if (layer.vtiled) j0 = static_cast<long>(std::floor((top - layer.y) / th)), j1 = static_cast<long>(std::floor((bottom - layer.y) / th));
            if ((i1 - i0 + 1) * (j1 - j0 + 1) > 20000) break; // a tile of a pixel over a huge room: not worth it
            for (long j = j0; j <= j1; ++j)
                for (long i = i0; i <= i1; ++i)
                    piece(layer.x + i * tw, layer.y + j * th, layer.x + (i + 1) * tw, layer.y + (j + 1) * th);
            break;
        }
        case CmdKind::Text: drawTextCmd(f, c, batch); break;
        }
    }
    batch.flush();
}

void SdlRenderer::drawTextCmd(const RecordedFrame& f, const DrawCmd& c, Batch& batch) {
    const TextRecord& t = f.texts[c.extra];
    const eng::TextStyle& st = t.style;
    const Mapping m = mappingOf(f.view, c.gui);
    const eng::FontInfo* font = registry_ ? registry_->font(st.font) : nullptr;
    bool spriteFont = font && font->sprite >= 0;
    const int smooth = static_cast<int>(pages_.size());
    double step = st.separation > 0 ? st.separation : lineHeight(st.font);
    double blockH = step * static_cast<double>(t.lines.size());
    double oy = st.valign == eng::VAlign::Middle ? -blockH / 2 : st.valign == eng::VAlign::Bottom ? -blockH : 0;
    double cs = std::cos(st.angle * kDegrees), sn = std::sin(st.angle * kDegrees);
    // A point of the text's own layout (unscaled, unturned, relative to its anchor) in the picture.
    auto place = [&](double lx, double ly) {
        double sx = lx * st.xscale, sy = ly * st.yscale;
        return m(c.x + sx * cs + sy * sn, c.y - sx * sn + sy * cs);
    };
    SDL_Color col = colorOf(st.color, st.alpha);
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        const std::string& line = t.lines[i];
        double w = lineWidth(st.font, line);
        double ox = st.halign == eng::HAlign::Center ? -w / 2 : st.halign == eng::HAlign::Right ? -w : 0;
        double ly = oy + step * static_cast<double>(i);
        if (spriteFont) {
            const eng::SpriteInfo* info = registry_->sprite(font->sprite);
            if (!info) continue;
            double pen = ox;
            for (unsigned char ch : line) {
                int index = ch - font->firstChar;
                const FrameRef* g = index >= 0 && index < info->frames ? frameOf(font->sprite, index) : nullptr;
                if (!g) {
                    pen += info->width / 4.0 + font->separation;
                    continue;
                }
                double left = (font->proportional ? pen - g->inkLeft : pen) + g->x, top = ly + g->y;
                SDL_FPoint p[4] = {place(left, top), place(left + g->w, top), place(left + g->w, top + g->h),
                                   place(left, top + g->h)};
                bool sharp = st.angle == 0 && st.xscale == 1 && st.yscale == 1 && m.kx == 1 && m.ky == 1;
                batch.use(sharp ? g->page : smooth + g->page);
                batch.quad(p, g->uv, col);
                pen += (font->proportional ? g->inkWidth : info->width) + font->separation;
            }
            continue;
        }
        // A line of the font, from the text texture, drawn at the size it is shown so that it stays crisp.
        int base = static_cast<int>(std::lround(font ? font->size : 16));
        double enlarge = std::clamp(std::max(std::fabs(st.xscale * m.kx), std::fabs(st.yscale * m.ky)), 0.25, 8.0);
        int size = std::clamp(static_cast<int>(std::lround(base * enlarge)), 4, 400);
        const LineTexture* tex = fonts_->line(window_.renderer(), size, font && font->bold, line);
        if (!tex) continue;
        int textPage = static_cast<int>(batch.pages.size()) - 1;
        batch.pages[textPage] = fonts_->texture();
        double k = static_cast<double>(base) / size, lw = tex->w * k, lh = tex->h * k;
        SDL_FPoint p[4] = {place(ox, ly), place(ox + lw, ly), place(ox + lw, ly + lh), place(ox, ly + lh)};
        batch.use(textPage);
        batch.quad(p, tex->uv, col);
    }
}

} // namespace desktop
