/*
 * Records the draw calls of a logic frame and makes from the last two recordings a picture of any
 * moment between them. A recording runs from begin() through the view, instance and add calls to
 * end(), which makes it the newest. at() then copies the newest frame and moves its view, its
 * calls and its background layers back toward where their partners stood. Partners are found by
 * instance, layer and ordinal, so the order in which calls are recorded is part of the data.
 */
#include "platform/sdl/draw_list.hpp"

#include <cmath>
#include <unordered_map>

namespace desktop {

// clear() keeps the vectors' capacity, so later frames can record without allocating anew. The
// view is left alone; begin() sets it.
void RecordedFrame::reset() {
    cmds.clear();
    texts.clear();
    layers.clear();
}

void DrawList::begin(int clearColor, bool clear) {
    building_.reset();
    building_.view = FrameView{};
    building_.view.clearColor = clearColor;
    building_.view.clear = clear;
    gui_ = false;
    instance_ = 0;
    ordinal_ = 0;
    looseOrdinal_[0] = looseOrdinal_[1] = 0;
}

void DrawList::setView(double xview, double yview, double wview, double hview, int xport, int yport, int wport,
                       int hport) {
    FrameView& v = building_.view;
    v.xview = xview, v.yview = yview, v.wview = wview, v.hview = hview;
    v.xport = xport, v.yport = yport, v.wport = wport, v.hport = hport;
    // The screen layer has the port's size until beginGui() gives another, so beginGui() has to
    // come after this.
    v.guiWidth = wport, v.guiHeight = hport;
}

void DrawList::beginGui(double width, double height) {
    building_.view.guiWidth = width;
    building_.view.guiHeight = height;
    gui_ = true;
    instance_ = 0;
    ordinal_ = 0;
}

void DrawList::setInstance(std::int64_t id) {
    instance_ = id;
    ordinal_ = 0;
}

DrawCmd& DrawList::add(CmdKind kind) {
    DrawCmd& c = building_.cmds.emplace_back();
    c.kind = kind;
    c.gui = gui_;
    c.instance = instance_;
    // Calls outside an instance (id 0) count on per layer through the whole frame, whatever
    // instances draw between them. The reference returned is good until the next add(), which may
    // move the vector.
    c.ordinal = instance_ != 0 ? ordinal_++ : looseOrdinal_[gui_ ? 1 : 0]++;
    return c;
}

int DrawList::addText(std::vector<std::string> lines, const eng::TextStyle& style) {
    building_.texts.push_back({std::move(lines), style});
    return static_cast<int>(building_.texts.size()) - 1;
}

int DrawList::addLayer(const eng::BackgroundLayer& layer) {
    building_.layers.push_back(layer);
    return static_cast<int>(building_.layers.size()) - 1;
}

void DrawList::end() {
    // The two swaps pass the buffers round: the newest becomes the previous, the recording becomes
    // the newest, and the oldest is emptied for the next recording.
    std::swap(previous_, current_);
    std::swap(current_, building_);
    building_.reset();
    // False for the first frame and for one recorded after breakContinuity(), whose mark is used
    // up here.
    previousUsable_ = frames_ > 0 && continuity_;
    continuity_ = true;
    ++frames_;
}

const RecordedFrame& DrawList::at(double alpha) {
    shown_.view = current_.view;
    shown_.cmds = current_.cmds;
    shown_.texts = current_.texts;
    shown_.layers = current_.layers;
    matched_ = 0;
    if (!previousUsable_ || alpha >= 1) return shown_;
    alpha = std::max(0.0, alpha);
    auto lerp = [alpha](double from, double to) { return static_cast<float>(from + (to - from) * alpha); };

    const FrameView& pv = previous_.view;
    FrameView& v = shown_.view;
    // When the view's size or port changed, the new view is taken as it is, with no positions
    // between.
    bool sameShape = pv.wview == v.wview && pv.hview == v.hview && pv.wport == v.wport && pv.hport == v.hport;
    if (sameShape && std::fabs(v.xview - pv.xview) <= kViewSnapDistance &&
        std::fabs(v.yview - pv.yview) <= kViewSnapDistance) {
        v.xview = lerp(pv.xview, v.xview);
        v.yview = lerp(pv.yview, v.yview);
    }

    // Where each instance's calls start in the frame before, per layer; the calls made outside any instance
    // (the background layers) are matched by their order.
    std::unordered_map<std::int64_t, std::size_t> firstOf;
    // One map serves both layers by doubling the id: instance 100 has key 200 in the world and 201
    // on the screen.
    firstOf.reserve(previous_.cmds.size() / 2 + 1);
    std::vector<std::size_t> loose[2];
    for (std::size_t i = 0; i < previous_.cmds.size(); ++i) {
        const DrawCmd& c = previous_.cmds[i];
        if (c.instance == 0) loose[c.gui ? 1 : 0].push_back(i);
        else if (c.ordinal == 0) firstOf.try_emplace(c.instance * 2 + (c.gui ? 1 : 0), i);
    }
    auto partnerOf = [&](const DrawCmd& c) -> const DrawCmd* {
        if (c.instance == 0) {
            const auto& order = loose[c.gui ? 1 : 0];
            auto k = static_cast<std::size_t>(c.ordinal);
            return k < order.size() ? &previous_.cmds[order[k]] : nullptr;
        }
        auto it = firstOf.find(c.instance * 2 + (c.gui ? 1 : 0));
        if (it == firstOf.end()) return nullptr;
        // An instance's calls normally lie side by side, so its third call (ordinal 2) is looked
        // for at index 42 if its first was at 40. If it made fewer calls in the frame before,
        // another call lies there, and the comparison below rejects it.
        std::size_t k = it->second + static_cast<std::size_t>(c.ordinal);
        if (k >= previous_.cmds.size()) return nullptr;
        const DrawCmd& p = previous_.cmds[k];
        return p.instance == c.instance && p.ordinal == c.ordinal && p.gui == c.gui ? &p : nullptr;
    };

    for (DrawCmd& c : shown_.cmds) {
        const DrawCmd* p = partnerOf(c);
        if (!p || p->kind != c.kind) continue;
        float fromX = p->x, fromY = p->y, toX = c.x, toY = c.y;
        if (c.kind == CmdKind::Background) {
            // A background's position is kept in its layer rather than in the command, so it is
            // read from and written back to the layers.
            const eng::BackgroundLayer& now = shown_.layers[c.extra];
            const eng::BackgroundLayer& before = previous_.layers[p->extra];
            fromX = static_cast<float>(before.x), fromY = static_cast<float>(before.y);
            toX = static_cast<float>(now.x), toY = static_cast<float>(now.y);
        }
        // With alpha 0.5 a move from 100 to 190 is drawn at 145; one from 100 to 200 exceeds 96
        // and stays at 200.
        if (std::fabs(toX - fromX) > kSnapDistance || std::fabs(toY - fromY) > kSnapDistance) continue;
        ++matched_;
        float nx = lerp(fromX, toX), ny = lerp(fromY, toY);
        if (c.kind == CmdKind::Background) {
            shown_.layers[c.extra].x = nx;
            shown_.layers[c.extra].y = ny;
            continue;
        }
        // For other kinds x2 and y2 hold a size or a radius, which stays that of the newest frame.
        c.x = nx, c.y = ny;
        // The far corner of a rectangle or a line moves with its own partner.
        if (c.kind == CmdKind::Rect || c.kind == CmdKind::Line) c.x2 = lerp(p->x2, c.x2), c.y2 = lerp(p->y2, c.y2);
    }
    return shown_;
}

} // namespace desktop
