#pragma once
// How a room draws its ground. The editor's pieces and the earth under them are stretched across rooms (a
// 32-px piece at xscale 43), so each is drawn as 32-px cells that follow the room's grid instead: a long run
// shows its pattern along its length, neighbouring pieces continue one another, and a run closes where it
// meets open space: rounded ends on a top, edges on the sides of the body, and an underside (a drift with
// icicles in the snow, overhanging rock elsewhere) where ground hangs over open space, as ledges and low
// ceilings do. Only the drawing changes: shapes, scales and collisions are the pieces' own.
#include <cstdint>
#include <vector>

#include "content/ground.hpp"
#include "content/ground_art.hpp"

struct ObjGroundPiece : ObjBlock1 {
    using ObjBlock1::ObjBlock1;

    // Drawing the cells changes nothing but the picture (the look it works out is kept for drawing alone).
    using DrawOnly = ObjGroundPiece;
    void draw();

    // What the piece looks like where it stands, worked out at its first drawing from the ground around it.
    // A top with ground on it is Buried: drawn as the body it is inside.
    enum class Shape : std::uint8_t { Top, Slab, Tall, Body, Underside, Buried };
    struct Look {
        bool known = false;
        ground::Look look = ground::Look::Grass;
        Shape shape = Shape::Top;
        bool closedLeft = false, closedRight = false;  // a top's ends
        std::vector<std::uint8_t> openLeft, openRight; // a body's sides, per 32-px row
        std::vector<std::uint8_t> openBelow;           // a body's bottom, per 32-px column
        std::vector<std::uint8_t> openAbove;           // a body's top (a pit's floor under spikes), per column
    };
    const Look& look();

  private:
    Look look_;
    long lookRound_ = 0; // in the editor: the round of frames in which look_ was worked out
};

// The kinds of ground drawn in cells (the editor's pieces, the earth under them and the plain block).
bool drawnInCells(int object);
