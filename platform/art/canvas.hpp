#pragma once
// A picture being painted: RGBA pixels (straight alpha) with anti-aliased vector primitives. Painters build
// shapes as paths (polygons, circles, ellipses, rounded rectangles, thick lines), fill them with a colour or a
// gradient, and finish a silhouette with an outline pass and edge shading. Everything is plain C++: the
// headless build can paint too (tests look at the pixels).
//
// Coordinates are pixels with (0, 0) at the top left corner of the picture; a pixel's centre is at +0.5. The
// canvas's `transform` is applied to every path it fills, so a painter can draw around the sprite's origin,
// mirror a part or rotate a limb without computing the corners itself.
#include <cstdint>
#include <vector>

#include "platform/art/color.hpp"

namespace art {

struct Point {
    double x = 0, y = 0;
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Turns by `degrees` clockwise on the screen (y points down).
    static Affine rotate(double degrees);
    // This transform followed by `next`.
    Affine then(const Affine& next) const;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

// A set of closed contours, filled with the non-zero rule: overlapping pieces of one path (the capsules of a
// thick polyline, a head and its ears) merge into one shape with no seams.
class Path {
public:
    Path& moveTo(double x, double y);
    Path& lineTo(double x, double y);
    // A quadratic curve from the current point through the control point to (x, y).
    Path& quadTo(double cx, double cy, double x, double y);
    Path& close();

    Path& polygon(const std::vector<Point>& points);
    Path& rect(double x, double y, double w, double h);
    Path& roundRect(double x, double y, double w, double h, double radius);
    Path& circle(double cx, double cy, double r);
    Path& ellipse(double cx, double cy, double rx, double ry, double rotationDegrees = 0);
    // A pie slice of an ellipse from angle a0 to a1 (degrees, clockwise from the right).
    Path& pie(double cx, double cy, double rx, double ry, double a0, double a1);
    // A line `width` thick with round ends.
    Path& line(double x1, double y1, double x2, double y2, double width);
    // Connected thick lines with round joints and ends.
    Path& polyline(const std::vector<Point>& points, double width);
    // A thick line that tapers from w1 at the start to w2 at the end (tails, tentacles, horns).
    Path& taper(const std::vector<Point>& points, double w1, double w2);
    // A star or burst with `points` tips.
    Path& star(double cx, double cy, double outer, double inner, int points, double rotationDegrees = 0);

    Path transformed(const Affine& t) const;
    const std::vector<std::vector<Point>>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }

private:
    std::vector<std::vector<Point>> contours_;
    bool open_ = false;
};

// A solid colour or a gradient, whose points are in the same coordinates as the shapes it fills (they go
// through the canvas's transform with them).
struct Paint {
    enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
    Color c0, c1;
    Point p0, p1;  // linear: from p0 (c0) to p1 (c1)
    double r = 1;  // radial: c0 at p0, c1 at distance r
    static Paint solid(Color c) { return {Kind::Solid, c, c, {}, {}, 1}; }
    static Paint linear(Point from, Color c0, Point to, Color c1) { return {Kind::Linear, c0, c1, from, to, 1}; }
    static Paint radial(Point centre, double radius, Color inner, Color outer) {
        return {Kind::Radial, inner, outer, centre, {}, radius};
    }
    Paint(Color c) : Paint(solid(c)) {} // NOLINT: a colour is a paint
    Paint() = default;
    Paint(Kind k, Color a, Color b, Point q0, Point q1, double radius) : kind(k), c0(a), c1(b), p0(q0), p1(q1), r(radius) {}
    Color at(double x, double y) const;
};

enum class Blend {
    Over,  // the usual: the new paint over what is there
    Atop,  // only where something is painted already (a belly patch on a body, a stripe on a block)
    Behind,// only shows where the picture is not opaque yet
    Erase, // cuts the shape out of what is there
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    const std::vector<Color>& pixels() const { return px_; }
    std::vector<Color>& pixels() { return px_; }
    void clear(Color c = kTransparent);

    // Applied to every path filled after it is set (reset it to {} when done).
    Affine transform;

    void fill(const Path& path, const Paint& paint, Blend blend = Blend::Over);
    // Shortcuts for one shape.
    void rect(double x, double y, double w, double h, const Paint& p) { fill(Path().rect(x, y, w, h), p); }
    void roundRect(double x, double y, double w, double h, double r, const Paint& p) {
        fill(Path().roundRect(x, y, w, h, r), p);
    }
    void circle(double cx, double cy, double r, const Paint& p) { fill(Path().circle(cx, cy, r), p); }
    void ellipse(double cx, double cy, double rx, double ry, const Paint& p) { fill(Path().ellipse(cx, cy, rx, ry), p); }
    void line(double x1, double y1, double x2, double y2, double width, const Paint& p) {
        fill(Path().line(x1, y1, x2, y2, width), p);
    }

    // Puts an outline of `width` pixels around everything painted so far, behind it.
    void outline(Color color, double width);
    // Shades the silhouette as if lit from `light` (a direction, e.g. {-1, -1} for the top left): edges that
    // face the light are lightened, those facing away darkened, over `depth` pixels. Tiles that must join
    // their neighbours without a seam count the space outside the canvas as painted.
    void shadeEdges(Point light, double depth, double highlight, double shadow, bool outsideIsOpaque = false);
    // Draws another canvas onto this one with its top left corner at (x, y).
    void draw(const Canvas& other, int x, int y, double alpha = 1);
    // Multiplies every pixel's colour by a tint (white leaves it) and its alpha by `alpha`.
    void tint(Color c, double alpha = 1);
    // The smallest box holding every pixel with alpha above `threshold`: {left, top, right, bottom}, inclusive;
    // right < left when the canvas is empty.
    struct Box {
        int left, top, right, bottom;
    };
    Box opaqueBox(std::uint8_t threshold = 8) const;

private:
    void blendPixel(int x, int y, Color c, double coverage, Blend blend);

    int w_ = 0, h_ = 0;
    std::vector<Color> px_;
    std::vector<float> cover_; // one row of coverage, reused
};

// A deterministic value in 0..1 for a pixel and a seed: speckles, grain and scattered details that look the
// same on every run.
double noise(int x, int y, std::uint32_t seed);
// Smooth value noise in 0..1 at a real position (a scale of ~8 pixels per cell gives soft patches).
double smoothNoise(double x, double y, std::uint32_t seed);

} // namespace art
