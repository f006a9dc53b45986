#include "content/ground_look.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "play/room_kinds.hpp"

namespace {

constexpr double kCell = ground::kCell;
constexpr double kViewMargin = 64;   // cells this near the view are drawn too: the window draws between frames
constexpr long kEditorLookRound = 8; // frames between two looks of an editor's piece at its neighbours
// Earth that ends this near the room's bottom is drawn down to it: below it lies only the fall out of the room.
constexpr double kNearRoomBottom = 48;

using ground::wrap;
int gridCell(double x) {
    return static_cast<int>(std::floor((x + 0.5) / kCell));
}

const std::string& nameOf(const GameObject& self, int object) {
    static const std::string none;
    const eng::ObjectType* t = self.game().registry.object(object);
    return t ? t->name : none;
}

// Ground that is drawn in cells at a point (ice, hidden and leap-of-faith blocks are blocks of their own, and
// a run of ground closes where it meets them).
const eng::Instance* groundAt(const eng::Instance& self, double px, double py) {
    const eng::World& w = self.world();
    const eng::Instance* hit = w.collisionPoint(px, py, objBlock1, &self);
    if (!hit) return nullptr;
    if (drawnInCells(hit->object_index)) return hit;
    for (const eng::Instance* i : w.instancesOf(objBlock1))
        if (i != &self && drawnInCells(i->object_index) && i->bbox().contains(px, py)) return i;
    return nullptr;
}

// The world a level room belongs to, by its name ("rooW2_..."); else the world being played.
int worldOfRoom(const GameObject& self) {
    const eng::RoomInfo* room = self.game().registry.room(self.world().room());
    if (room && room->name.rfind("rooW", 0) == 0 && room->name.size() > 4 &&
        std::isdigit(static_cast<unsigned char>(room->name[4])))
        return room->name[4] - '0';
    return static_cast<int>(self.global.currentWorld);
}

ObjGroundPiece::Shape shapeOfName(const std::string& name) {
    if (name == "objEarthFill") return ObjGroundPiece::Shape::Body;
    if (name.find("Tall") != std::string::npos) return ObjGroundPiece::Shape::Tall;
    if (name.find("Platform") != std::string::npos) return ObjGroundPiece::Shape::Slab;
    return ObjGroundPiece::Shape::Top;
}

} // namespace

bool drawnInCells(int object) {
    return object == objBlock1 || object == objEarthFill ||
           (object >= objLEP_GrassMidX8 && object <= objLEP_PlatformSandRight);
}

const ObjGroundPiece::Look& ObjGroundPiece::look() {
    // In the editor pieces come and go under the pointer: each piece looks at its neighbours again in every
    // round of a few frames (a piece apiece per frame of the round), so that a run closes and opens as it is
    // built. A round is counted from the piece's own frame of it, however seldom the look is asked for.
    const bool editing = rooms::isEditorRoom(world().room());
    const long round = (world().frame() + id) / kEditorLookRound;
    if (look_.known && !(editing && round != lookRound_)) return look_;
    look_ = Look{};
    look_.known = true;
    lookRound_ = round;
    const eng::BBox b = bbox();
    const eng::World& w = world();
    const std::string& name = nameOf(*this, object_index);
    const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    look_.shape = shapeOfName(name);
    look_.look = ground::lookOfName(name);
    const bool roomBottom = b.bottom >= w.room_height - kNearRoomBottom;
    if (look_.shape == Shape::Body) {
        // The earth takes the look of the ground it lies under (or over, or beside), else its world's.
        look_.look = ground::lookOfWorld(worldOfRoom(*this));
        for (auto [px, py] :
             {std::pair{cx, b.top - 0.5}, {cx, b.bottom + 0.5}, {b.left - 0.5, cy}, {b.right + 0.5, cy}})
            if (const eng::Instance* g = groundAt(*this, px, py); g && g->object_index != objEarthFill) {
                look_.look = ground::lookOfName(nameOf(*this, g->object_index));
                break;
            }
        const int rows = std::max(1, static_cast<int>(std::ceil((b.bottom - b.top) / kCell - 1e-6)));
        const int cols = std::max(1, static_cast<int>(std::ceil((b.right - b.left) / kCell - 1e-6)));
        for (int r = 0; r < rows; ++r) {
            const double y = std::min(b.top + r * kCell + kCell / 2, b.bottom - 0.5);
            look_.openLeft.push_back(b.left > 0 && !groundAt(*this, b.left - 0.5, y));
            look_.openRight.push_back(b.right < w.room_width && !groundAt(*this, b.right + 0.5, y));
        }
        for (int c = 0; c < cols; ++c) {
            const double x = std::min(b.left + c * kCell + kCell / 2, b.right - 0.5);
            look_.openBelow.push_back(!roomBottom && !groundAt(*this, x, b.bottom + 0.5));
            look_.openAbove.push_back(b.top > 0 && !groundAt(*this, x, b.top - 0.5));
        }
        return look_;
    }
    const double probeY = b.top + std::min(kCell, b.bottom - b.top) / 2;
    look_.closedLeft = name.find("Left") != std::string::npos || (b.left > 0 && !groundAt(*this, b.left - 0.5, probeY));
    look_.closedRight =
        name.find("Right") != std::string::npos || (b.right < w.room_width && !groundAt(*this, b.right + 0.5, probeY));
    if (look_.shape == Shape::Top) {
        const bool above = groundAt(*this, cx, b.top - 0.5);
        const bool below = roomBottom || groundAt(*this, cx, b.bottom + 0.5);
        look_.shape = below ? (above ? Shape::Buried : Shape::Top) : above ? Shape::Underside : Shape::Slab;
    }
    return look_;
}

void ObjGroundPiece::draw() {
    const Look& l = look();
    eng::World& w = world();
    const eng::BBox b = bbox();
    double vl = 0, vt = 0, vr = w.room_width, vb = w.room_height;
    if (w.viewsEnabled) {
        const eng::ViewInfo& v = w.views[0];
        vl = v.xview, vt = v.yview, vr = v.xview + v.wview, vb = v.yview + v.hview;
    }
    vl -= kViewMargin, vt -= kViewMargin, vr += kViewMargin, vb += kViewMargin;
    if (b.empty || b.right < vl || b.left > vr || b.bottom < vt || b.top > vb) return;
    const int look = static_cast<int>(l.look);
    // Every cell of a piece in view is drawn, none left out: the window matches an instance's drawing calls
    // across two frames by their order, to draw the moments between them, so the calls must not shift as the
    // view scrolls.
    auto cell = [&](int sprite, int frame, double x, double y, double xs, double ys) {
        w.draw.spriteExt(sprite, frame, x, y, xs, ys, 0, image_blend, image_alpha);
    };
    auto endFrame = [](bool first, bool last, bool closeLeft, bool closeRight, int cell) {
        const bool left = first && closeLeft, right = last && closeRight;
        return cell + (left && right ? ground::kBothEnds : left ? ground::kLeftEnd : right ? ground::kRightEnd : 0);
    };
    const double width = b.right - b.left, height = b.bottom - b.top;

    // Texture cells: a column of the grid and a row of the texture.
    auto fillFrame = [&](double x, int row) {
        return wrap(gridCell(x), ground::kTextureColumns) + ground::kTextureColumns * wrap(row, ground::kTextureRows);
    };
    if (l.shape == Shape::Buried) {
        const int n = std::max(1, static_cast<int>(std::lround(width / kCell)));
        const double cw = width / n, ys = height / kCell;
        for (int c = 0; c < n; ++c)
            cell(sprGroundFillGrass + look, fillFrame(b.left + c * cw, gridCell(b.top)), b.left + c * cw, b.top,
                 cw / kCell, ys);
        if (l.closedLeft) cell(sprGroundSideGrass + look, 0, b.left, b.top, 1, ys);
        if (l.closedRight) cell(sprGroundSideGrass + look, 1, b.right - kCell / 2, b.top, 1, ys);
        return;
    }
    if (l.shape != Shape::Body) {
        // A row of cells, as many as the piece is cells wide, each its share of the width.
        const int n = std::max(1, static_cast<int>(std::lround(width / kCell)));
        const double cw = width / n;
        int sprite = sprGroundTopGrass, spriteHeight = 32;
        switch (l.shape) {
        case Shape::Slab:
            sprite = sprGroundSlabGrass;
            break;
        case Shape::Tall:
            sprite = sprGroundTallGrass, spriteHeight = 64;
            break;
        case Shape::Underside:
            sprite = sprGroundUnderGrass;
            break;
        default:
            break;
        }
        for (int c = 0; c < n; ++c) {
            const double x = b.left + c * cw;
            const int frame =
                endFrame(c == 0, c == n - 1, l.closedLeft, l.closedRight, wrap(gridCell(x), ground::kStripCells));
            cell(sprite + look, frame, x, b.top, cw / kCell, height / spriteHeight);
        }
        return;
    }

    // The body: texture cells row by row (the rows continue the texture of the top above), its open sides
    // edged, and over open space its last 32 px an underside.
    const bool overOpen = std::find(l.openBelow.begin(), l.openBelow.end(), 1) != l.openBelow.end();
    const double bandTop = overOpen ? std::max(b.top, b.bottom - kCell) : b.bottom;
    const int cols = static_cast<int>(l.openBelow.size()), rows = static_cast<int>(l.openLeft.size());
    const bool offRight = b.right >= w.room_width, offBottom = b.bottom >= w.room_height - kNearRoomBottom;
    const double bodyBottom = offBottom && !overOpen ? std::max(b.bottom, double(w.room_height)) : bandTop;
    auto columnScale = [&](int c) {
        const double cw = std::min(kCell, b.right - (b.left + c * kCell));
        return offRight ? 1.0 : cw / kCell;
    };
    int row = 0;
    for (double y = b.top; y < bodyBottom - 0.01; y += kCell, ++row) {
        const double rh = std::min(kCell, bandTop - y);
        const double ys = offBottom && !overOpen ? 1.0 : rh / kCell;
        for (int c = 0; c < cols; ++c) {
            const double x = b.left + c * kCell;
            cell(sprGroundFillGrass + look, fillFrame(x, row + 1), x, y, columnScale(c), ys);
        }
    }
    const double bandScale = (b.bottom - bandTop) / kCell;
    if (overOpen)
        for (int c = 0; c < cols; ++c)
            if (!l.openBelow[c]) {
                const double x = b.left + c * kCell;
                cell(sprGroundFillGrass + look, fillFrame(x, row + 1), x, bandTop, columnScale(c), bandScale);
            }
    for (int r = 0; r * kCell < bodyBottom - b.top - 0.01 || r < rows; ++r) {
        const double y = b.top + r * kCell,
                     ys = std::max(0.0, std::min(kCell, std::max(bodyBottom, b.bottom) - y)) / kCell;
        const int edge = std::min(r, rows - 1);
        if (l.openLeft[edge]) cell(sprGroundSideGrass + look, 0, b.left, y, 1, ys);
        if (l.openRight[edge]) cell(sprGroundSideGrass + look, 1, b.right - kCell / 2, y, 1, ys);
    }
    // An open top is edged with the side's picture turned to lie along it.
    for (int c = 0; c < cols; ++c)
        if (l.openAbove[c]) {
            const double x = b.left + c * kCell, cw = columnScale(c) * kCell;
            w.draw.spriteExt(sprGroundSideGrass + look, 0, x + cw, b.top, 1, cw / kCell, -90, image_blend, image_alpha);
        }
    if (overOpen) {
        const bool openLeft = l.openLeft.back(), openRight = l.openRight.back();
        for (int c = 0; c < cols; ++c) {
            if (!l.openBelow[c]) continue;
            const double x = b.left + c * kCell;
            const bool first = c == 0 || !l.openBelow[c - 1], last = c == cols - 1 || !l.openBelow[c + 1];
            const int frame = endFrame(first, last, openLeft && c == 0, openRight && c == cols - 1,
                                       wrap(gridCell(x), ground::kStripCells));
            cell(sprGroundUnderGrass + look, frame, x, bandTop, columnScale(c), bandScale);
        }
    }
}
