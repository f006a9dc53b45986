/*
 * Keeps a table from names to painting functions and uses it to turn the rows of a registry into
 * canvases. Painters are added by name; paintFrame and paintBackground look one up and fall back
 * to the placeholder checker when there is none. paintAll lists a job for each frame and
 * background and shares the jobs among threads, so painters must be registered before it runs. The
 * table is one shared object whose lock is held for a lookup or an insertion but not while a
 * picture is painted.
 */
#include "platform/art/painter.hpp"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "platform/art/letters.hpp"

namespace art {

namespace {

// One lock guards both maps. std::less<> lets find take a string_view without building a
// std::string first.
struct PainterTable {
    std::mutex lock;
    std::map<std::string, PaintFn, std::less<>> sprites;
    std::map<std::string, BackgroundPaintFn, std::less<>> backgrounds;
};

// Being in the table makes an intentionally empty sprite count as painted; without this entry it
// would get the checker.
void paintNothing(Canvas&, int, const eng::SpriteInfo&) {}

// The digit font: characters from "0" upward (the digits, then the colon), white with the house outline, each
// drawn from the frame's left edge so that its painted width is its proportional advance.
void paintDigitFont(Canvas& c, int frame, const eng::SpriteInfo& s) {
    static constexpr char kChars[] = "0123456789:;<=>?";
    char ch = kChars[std::clamp(frame, 0, 15)];
    // Condensed, so that a digit is about half as wide as the sprite is high: two digits of a level number
    // take the 32 pixels its button leaves them.
    LetterStyle st;
    st.height = s.height * 0.62;
    st.stroke = std::max(2.0, s.height * 0.115);
    st.outlineWidth = std::max(1.0, s.height * 0.045);
    st.aspect = 0.7;
    // Centres the letter together with its stroke: in a sprite 32 high the letter is 19.84 high
    // and the stroke 3.68 wide, which leaves 4.24 above.
    double top = (s.height - st.height - st.stroke) / 2;
    st.fill = Paint::linear({0, top}, kWhite, {0, top + st.height}, Color::hex(0xd6e2ff));
    st.outline = Color::hex(0x1a1028);
    paintLetters(c, std::string(1, ch), st.outlineWidth, top, st);
}

// The table is created on first use, so painters can be registered in any order at start-up.
// call_once adds the shared entries before any caller gets the reference, which is why they need
// no lock; a later registration can still replace them.
PainterTable& table() {
    static PainterTable t;
    static std::once_flag shared;
    std::call_once(shared, [] {
        t.sprites["sprNothing"] = paintNothing;
        t.sprites["sprFontNumbers1"] = paintDigitFont;
    });
    return t;
}

// "sprPlayerWalk" -> "PW": the capitals after the prefix, else the first letters.
std::string initialsOf(const std::string& name) {
    std::string body = name.rfind("spr", 0) == 0 ? name.substr(3) : name;
    std::string caps;
    for (char ch : body)
        if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) caps += ch;
    // A name with no capital or digit, such as "sprdoor", gives "do". The next line cuts longer
    // results, so four capitals PWLU become PWL.
    if (caps.empty()) caps = body.substr(0, 2);
    if (caps.size() > 3) caps = caps.substr(0, 3);
    return caps;
}

} // namespace

void registerPainter(std::string spriteName, PaintFn fn) {
    PainterTable& t = table();
    std::lock_guard g(t.lock);
    t.sprites[std::move(spriteName)] = fn;
}

void registerBackgroundPainter(std::string backgroundName, BackgroundPaintFn fn) {
    PainterTable& t = table();
    std::lock_guard g(t.lock);
    t.backgrounds[std::move(backgroundName)] = fn;
}

PaintFn painterFor(std::string_view spriteName) {
    PainterTable& t = table();
    std::lock_guard g(t.lock);
    auto it = t.sprites.find(spriteName);
    return it == t.sprites.end() ? nullptr : it->second;
}

BackgroundPaintFn backgroundPainterFor(std::string_view backgroundName) {
    PainterTable& t = table();
    std::lock_guard g(t.lock);
    auto it = t.backgrounds.find(backgroundName);
    return it == t.backgrounds.end() ? nullptr : it->second;
}

void paintPlaceholder(Canvas& c, int frame, const eng::SpriteInfo& s) {
    const Color magenta = Color::hex(0xff00d0), black = Color::hex(0x140010);
    int cell = std::clamp(std::min(c.width(), c.height()) / 4, 2, 8);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.setPixel(x, y, ((x / cell + y / cell) % 2) ? black : magenta);
    int frames = std::max(1, s.frames);
    // The frame number plus one makes the last frame's bar full: 64 pixels and 4 frames give 16,
    // 32, 48 and 64.
    if (frames > 1 && c.height() >= 8) {
        // A bar along the bottom that fills as the frames go by, so the animation is seen to run.
        double w = static_cast<double>(c.width()) * (frame % frames + 1) / frames;
        c.rect(0, c.height() - 3, w, 3, kWhite);
    }
    if (c.width() >= 12 && c.height() >= 12) {
        LetterStyle st;
        std::string text = initialsOf(s.name);
        // The smaller of a height limit and a width limit wins. For two initials on 48 by 48 these
        // are 21.6 and about 20.6, so the width decides. The 0.2 also keeps the divisor above zero
        // when the name leaves no initials.
        st.height = std::min(c.height() * 0.45, c.width() * 0.9 / (text.size() * 0.95 + 0.2));
        st.stroke = std::max(1.5, st.height * 0.18);
        st.spacing = st.stroke * 0.4;
        st.outlineWidth = std::max(1.0, st.height * 0.08);
        paintLettersCentred(c, text, c.width() / 2.0, c.height() / 2.0, st);
    }
}

Canvas paintFrame(const eng::SpriteInfo& s, int frame) {
    Canvas c(s.width, s.height);
    int frames = std::max(1, s.frames);
    // The second modulo brings negative frames into range: of 4 frames, -1 becomes 3.
    frame = ((frame % frames) + frames) % frames;
    if (PaintFn fn = painterFor(s.name)) fn(c, frame, s);
    else paintPlaceholder(c, frame, s);
    c.transform = {};
    return c;
}

Canvas paintBackground(const eng::BackgroundInfo& b) {
    Canvas c(b.width, b.height);
    if (BackgroundPaintFn fn = backgroundPainterFor(b.name)) {
        fn(c, b);
    } else {
        // Dressed as a sprite of one frame, so that the placeholder draws no frame bar.
        eng::SpriteInfo as{b.number, b.name, 1, b.width, b.height, 0, 0, 0, 0, b.width - 1, b.height - 1};
        paintPlaceholder(c, 0, as);
    }
    c.transform = {};
    return c;
}

PaintedArt paintAll(const eng::Registry& registry, unsigned threads) {
    PaintedArt art;
    struct Job {
        int sprite;    // -1 for a background
        int index;     // frame, or the background's number
    };
    std::vector<Job> jobs;
    art.sprites.resize(registry.spriteCapacity());
    for (int n = 0; n < registry.spriteCapacity(); ++n) {
        const eng::SpriteInfo* s = registry.sprite(n);
        if (!s) continue;
        // All slots are sized before a thread starts. Each job then assigns to its own element and
        // no vector grows meanwhile, so the results need no lock.
        art.sprites[n].resize(std::max(1, s->frames));
        for (int f = 0; f < std::max(1, s->frames); ++f) jobs.push_back({n, f});
        if (!painterFor(s->name)) art.placeholders.push_back(n);
    }
    art.backgrounds.resize(registry.backgroundCapacity());
    for (int n = 0; n < registry.backgroundCapacity(); ++n)
        if (registry.background(n)) jobs.push_back({-1, n});
    // The big pictures first, so that no thread is left with one at the end.
    auto area = [&](const Job& j) {
        if (j.sprite < 0) {
            const eng::BackgroundInfo* b = registry.background(j.index);
            return static_cast<long>(b->width) * b->height;
        }
        const eng::SpriteInfo* s = registry.sprite(j.sprite);
        return static_cast<long>(s->width) * s->height;
    };
    std::stable_sort(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) { return area(a) > area(b); });

    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread; a thread stops when its
        // index passes the end.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const Job& j = jobs[i];
            if (j.sprite < 0) art.backgrounds[j.index] = paintBackground(*registry.background(j.index));
            else art.sprites[j.sprite][j.index] = paintFrame(*registry.sprite(j.sprite), j.index);
        }
    };
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // No more threads than jobs, but at least one, even for an empty registry. The calling thread
    // is one of them, so the pool below starts counting at 1.
    threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<std::size_t>(1, jobs.size())));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // The workers use the local jobs, counter and result by reference, so they must all have ended
    // before the return.
    for (auto& t : pool) t.join();
    return art;
}

std::vector<std::string> spritesWithoutPainter(const eng::Registry& registry) {
    std::vector<std::string> names;
    for (int n = 0; n < registry.spriteCapacity(); ++n)
        if (const eng::SpriteInfo* s = registry.sprite(n); s && !painterFor(s->name)) names.push_back(s->name);
    return names;
}

std::vector<std::string> backgroundsWithoutPainter(const eng::Registry& registry) {
    std::vector<std::string> names;
    for (int n = 0; n < registry.backgroundCapacity(); ++n)
        if (const eng::BackgroundInfo* b = registry.background(n); b && !backgroundPainterFor(b->name))
            names.push_back(b->name);
    return names;
}

void finish(Canvas& canvas, const Palette& palette, double outlineWidth) {
    canvas.transform = {};
    // Shading comes before the outline, so the outline keeps the palette's flat colour.
    canvas.shadeEdges({-1, -1.3}, 3, 0.22, 0.3);
    if (outlineWidth > 0) canvas.outline(palette.outline, outlineWidth);
}

GlyphMetrics glyphMetrics(const Canvas& frame) {
    Canvas::Box b = frame.opaqueBox(16);
    // An empty box has its right edge before its left. Otherwise both edges are inclusive, hence
    // the 1 added below: 3 to 12 is 10 wide.
    if (b.right < b.left) return {0, std::max(1, frame.width() / 4)};
    return {b.left, b.right - b.left + 1};
}

std::vector<GlyphMetrics> glyphMetrics(const eng::SpriteInfo& sprite) {
    std::vector<GlyphMetrics> out;
    for (int f = 0; f < std::max(1, sprite.frames); ++f) out.push_back(glyphMetrics(paintFrame(sprite, f)));
    return out;
}

} // namespace art
