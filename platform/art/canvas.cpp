/*
 * Paints anti-aliased vector shapes onto a pixel canvas and offers effects on the finished pixels.
 * Path turns lines, curves and shapes into plain polygons; Canvas::fill() transforms them,
 * measures how much of each pixel they cover and passes that with the Paint's colour to
 * blendPixel(). Curves are cut into pieces in the path's own units, before the transform, so a
 * strong enlargement shows their corners. Colours are stored with straight alpha, which is why
 * blending divides by the resulting alpha. outline() and shadeEdges() read the old pixels and
 * write to a copy, so their own result does not feed back into them.
 */
#include "platform/art/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSubRows = 5; // sub-scanlines per pixel row: vertical anti-aliasing

// Corners for a full circle: radius 50 gives 60 + 12 = 72. Tiny circles keep 12, and from a radius
// of about 124 on the number stays at 160.
int segmentsFor(double radius) { return std::clamp(static_cast<int>(radius * 1.2) + 12, 12, 160); }

// One side of a contour, stored from top to bottom. `dir` keeps the way the contour ran along it:
// 1 for down, -1 for up.
struct Edge {
    double x0, y0, x1, y1; // y0 < y1
    int dir;
};

// Where an edge meets a sub-scanline, with the edge's direction for the winding count.
struct Crossing {
    double x;
    int dir;
};

// Contours are made counter-clockwise on the screen (negative signed area with y down is clockwise), so that
// overlapping pieces of one path add up under the non-zero rule instead of cancelling.
void orient(std::vector<Point>& c) {
    // The sum is twice the signed area: (0,0), (2,0), (2,2), (0,2) gives 8 and keeps its order,
    // the same points listed backwards give -8 and are reversed. As a consequence a contour inside
    // another one is filled along with it and cuts no hole.
    double area = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Point& p = c[i];
        const Point& q = c[(i + 1) % c.size()];
        area += p.x * q.y - q.x * p.y;
    }
    if (area < 0) std::reverse(c.begin(), c.end());
}

} // namespace

// With y pointing down, positive degrees turn clockwise on the screen: 90 sends (1, 0) to (0, 1).
Affine Affine::rotate(double degrees) {
    double r = degrees * kPi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

// This transform is applied first and `n` second, so the order matters: a shift by 10 then a scale
// by 2 shifts by 20, while the scale then the shift shifts by 10.
Affine Affine::then(const Affine& n) const {
    return {n.a * a + n.c * b,  n.b * a + n.d * b,  n.a * c + n.c * d,
            n.b * c + n.d * d,  n.a * tx + n.c * ty + n.tx, n.b * tx + n.d * ty + n.ty};
}

// ---------------------------------------------------------------- paths

Path& Path::moveTo(double x, double y) {
    contours_.push_back({{x, y}});
    open_ = true;
    return *this;
}

Path& Path::lineTo(double x, double y) {
    // After close() or a finished shape there is no point to draw from, so the given point starts
    // a new contour.
    if (!open_) return moveTo(x, y);
    contours_.back().push_back({x, y});
    return *this;
}

Path& Path::quadTo(double cx, double cy, double x, double y) {
    if (!open_) return moveTo(x, y);
    Point s = contours_.back().back();
    // The way through the control point is at least as long as the curve, and is cut into steps of
    // about 3 units: from (0,0) by (30,0) to (30,30) is 60 long and gives 20 pieces.
    double len = std::hypot(cx - s.x, cy - s.y) + std::hypot(x - cx, y - cy);
    int n = std::clamp(static_cast<int>(len / 3), 4, 48);
    for (int i = 1; i <= n; ++i) {
        double t = static_cast<double>(i) / n, u = 1 - t;
        contours_.back().push_back({u * u * s.x + 2 * u * t * cx + t * t * x, u * u * s.y + 2 * u * t * cy + t * t * y});
    }
    return *this;
}

// No closing point is added: fill() joins the last point to the first in any case, so a contour
// left open is filled the same way.
Path& Path::close() {
    open_ = false;
    return *this;
}

Path& Path::polygon(const std::vector<Point>& points) {
    // Fewer than three points enclose no area and are dropped, but the contour being drawn ends
    // all the same.
    if (points.size() >= 3) contours_.push_back(points);
    open_ = false;
    return *this;
}

Path& Path::rect(double x, double y, double w, double h) {
    return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path& Path::roundRect(double x, double y, double w, double h, double r) {
    // The radius is at most half the shorter side, so that corners do not overlap: 20 x 10 with r
    // = 8 uses 5.
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    if (r <= 0.01) return rect(x, y, w, h);
    std::vector<Point> pts;
    int n = std::max(3, segmentsFor(r) / 4);
    // Adds a quarter circle from startDeg on. The four calls go round the rectangle in order, and
    // the straight sides arise between the end of one arc and the start of the next.
    auto corner = [&](double cx, double cy, double startDeg) {
        for (int i = 0; i <= n; ++i) {
            double a = (startDeg + 90.0 * i / n) * kPi / 180.0;
            pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
    };
    corner(x + w - r, y + r, -90);
    corner(x + w - r, y + h - r, 0);
    corner(x + r, y + h - r, 90);
    corner(x + r, y + r, 180);
    return polygon(pts);
}

Path& Path::circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }

Path& Path::ellipse(double cx, double cy, double rx, double ry, double rot) {
    // An empty ellipse adds nothing; taper() relies on this when a line starts with width 0.
    if (rx <= 0 || ry <= 0) return *this;
    int n = segmentsFor(std::max(rx, ry));
    // The polygon's corners sit slightly outside the ellipse, so that its area is the ellipse's own.
    double grow = std::sqrt((2 * kPi / n) / std::sin(2 * kPi / n));
    // Both radii grow by the square root of the area ratio, about 2.3% with 12 corners and less
    // with more.
    rx *= grow, ry *= grow;
    double cr = std::cos(rot * kPi / 180), sr = std::sin(rot * kPi / 180);
    std::vector<Point> pts(n);
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        double ex = rx * std::cos(a), ey = ry * std::sin(a);
        pts[i] = {cx + ex * cr - ey * sr, cy + ex * sr + ey * cr};
    }
    return polygon(pts);
}

Path& Path::pie(double cx, double cy, double rx, double ry, double a0, double a1) {
    // The arc gets its share of a full circle's pieces: radius 50 over 90 degrees gives 72 / 4 =
    // 18. The absolute value lets a1 lie before a0.
    int n = std::max(2, static_cast<int>(segmentsFor(std::max(rx, ry)) * std::fabs(a1 - a0) / 360.0));
    std::vector<Point> pts{{cx, cy}};
    for (int i = 0; i <= n; ++i) {
        double a = (a0 + (a1 - a0) * i / n) * kPi / 180;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return polygon(pts);
}

Path& Path::line(double x1, double y1, double x2, double y2, double width) {
    return taper({{x1, y1}, {x2, y2}}, width, width);
}

Path& Path::polyline(const std::vector<Point>& points, double width) { return taper(points, width, width); }

// Builds a stroke from a quadrilateral per segment and a circle per point, which gives round
// joints and ends. The pieces overlap, and fill() merges them into one shape.
Path& Path::taper(const std::vector<Point>& points, double w1, double w2) {
    if (points.empty()) return *this;
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    double run = 0;
    // The width follows the distance along the whole line, not the point's number: from 8 to 4
    // over a length of 40, it is 7 after 10. If all points coincide, the length is 0 and w1 is
    // used, which leaves a dot.
    auto widthAt = [&](double along) { return total > 0 ? w1 + (w2 - w1) * along / total : w1; };
    circle(points[0].x, points[0].y, w1 / 2);
    for (std::size_t i = 1; i < points.size(); ++i) {
        Point a = points[i - 1], b = points[i];
        double len = std::hypot(b.x - a.x, b.y - a.y);
        double ra = widthAt(run) / 2, rb = widthAt(run + len) / 2;
        run += len;
        // A repeated point has no direction, and its normal would divide by zero.
        if (len > 1e-9) {
            double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
            polygon({{a.x + nx * ra, a.y + ny * ra}, {b.x + nx * rb, b.y + ny * rb},
                     {b.x - nx * rb, b.y - ny * rb}, {a.x - nx * ra, a.y - ny * ra}});
        }
        // A line that tapers to nothing ends in a sharp tip, without a circle.
        if (rb > 0.05) circle(b.x, b.y, rb);
    }
    return *this;
}

Path& Path::star(double cx, double cy, double outer, double inner, int points, double rot) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between outer and inner radius; five points give ten corners 36
        // degrees apart. The -90 puts the first tip at the top when rot is 0.
        double a = (rot - 90 + 180.0 * i / points) * kPi / 180;
        double r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(pts);
}

Path Path::transformed(const Affine& t) const {
    Path out;
    // Contours are copied, but not whether the last one was still open. A mirroring transform may
    // reverse their direction, which fill() evens out.
    out.contours_ = contours_;
    for (auto& c : out.contours_)
        for (Point& p : c) p = t.apply(p);
    return out;
}

// ---------------------------------------------------------------- paints

Color Paint::at(double x, double y) const {
    switch (kind) {
    case Kind::Solid: return c0;
    case Kind::Linear: {
        double dx = p1.x - p0.x, dy = p1.y - p0.y;
        double len2 = dx * dx + dy * dy;
        // Projects the point onto the line from p0 to p1: with (0,0) and (10,0), a point at x = 5
        // gives 0.5 whatever its y. If both ends coincide, c0 is used throughout.
        double t = len2 > 0 ? ((x - p0.x) * dx + (y - p0.y) * dy) / len2 : 0;
        return mix(c0, c1, t);
    }
    case Kind::Radial: return mix(c0, c1, std::hypot(x - p0.x, y - p0.y) / std::max(r, 1e-6));
    }
    return c0;
}

// ---------------------------------------------------------------- canvas

Canvas::Canvas(int width, int height)
    : w_(std::max(0, width)), h_(std::max(0, height)), px_(static_cast<std::size_t>(w_) * h_) {}

Color Canvas::pixel(int x, int y) const {
    // Reading outside the canvas gives transparent, so callers may look past the edge.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return kTransparent;
    return px_[static_cast<std::size_t>(y) * w_ + x];
}

void Canvas::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<std::size_t>(y) * w_ + x] = c;
}

void Canvas::clear(Color c) { std::fill(px_.begin(), px_.end(), c); }

// Does not check x and y: fill() and draw() clip before they call it.
void Canvas::blendPixel(int x, int y, Color c, double coverage, Blend blend) {
    Color& d = px_[static_cast<std::size_t>(y) * w_ + x];
    double sa = c.a / 255.0 * coverage;
    if (sa <= 0) return;
    double da = d.a / 255.0;
    // Adding a half rounds to the nearest value; 255.5 is still cut to 255, so the byte cannot
    // wrap.
    auto byte = [](double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); };
    switch (blend) {
    // Only the alpha shrinks; the colour stays under it.
    case Blend::Erase: d.a = byte(d.a * (1 - sa)); return;
    case Blend::Atop:
        // The colour changes where something is painted; the silhouette stays as it is.
        if (d.a == 0) return;
        d = {byte(d.r + (c.r - d.r) * sa), byte(d.g + (c.g - d.g) * sa), byte(d.b + (c.b - d.b) * sa), d.a};
        return;
    case Blend::Behind: {
        // New paint fills just the share the pixel leaves free: alpha 0.5 with solid paint behind
        // it gains 0.5 and becomes opaque, while an opaque pixel stays as it is.
        double add = sa * (1 - da), oa = da + add;
        if (oa <= 0) return;
        d = {byte((d.r * da + c.r * add) / oa), byte((d.g * da + c.g * add) / oa), byte((d.b * da + c.b * add) / oa),
             byte(oa * 255)};
        return;
    }
    case Blend::Over: break;
    }
    // sa is above 0 here, so oa is too and the division holds. Half-transparent paint over an
    // opaque pixel gives the mean of both colours and full alpha.
    double keep = da * (1 - sa), oa = sa + keep;
    d = {byte((c.r * sa + d.r * keep) / oa), byte((c.g * sa + d.g * keep) / oa), byte((c.b * sa + d.b * keep) / oa),
         byte(oa * 255)};
}

void Canvas::fill(const Path& path, const Paint& given, Blend blend) {
    if (w_ == 0 || h_ == 0 || path.empty()) return;
    // A gradient is placed in the path's own coordinates: it goes through the transform with the shape.
    Paint paint = given;
    if (paint.kind != Paint::Kind::Solid) {
        paint.p0 = transform.apply(paint.p0);
        paint.p1 = transform.apply(paint.p1);
        // The radius grows by the mean scale, the root of the area factor: 2 by 8 gives 4. A
        // radial gradient therefore stays round under an uneven scale.
        paint.r *= std::sqrt(std::fabs(transform.a * transform.d - transform.b * transform.c));
    }
    std::vector<Edge> edges;
    double minY = 1e30, maxY = -1e30, minX = 1e30, maxX = -1e30;
    for (const auto& contour : path.contours()) {
        if (contour.size() < 3) continue;
        std::vector<Point> c = contour;
        for (Point& p : c) p = transform.apply(p);
        // Must follow the transform, because mirroring turns the contour's direction round.
        orient(c);
        for (std::size_t i = 0; i < c.size(); ++i) {
            Point a = c[i], b = c[(i + 1) % c.size()];
            minX = std::min(minX, a.x), maxX = std::max(maxX, a.x);
            minY = std::min(minY, a.y), maxY = std::max(maxY, a.y);
            // A horizontal side has no height to cross and would divide by zero at the crossing;
            // its ends still count for the bounds above.
            if (a.y == b.y) continue;
            if (a.y < b.y) edges.push_back({a.x, a.y, b.x, b.y, 1});
            else edges.push_back({b.x, b.y, a.x, a.y, -1});
        }
    }
    if (edges.empty()) return;
    // The bounds are cut to the canvas; a shape wholly outside leaves an empty range and is not
    // painted.
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(maxY)));
    int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(maxX)));
    if (y0 > y1 || x0 > x1) return;
    // Sorted by their tops, edges can enter the active list in one run through the vector. The
    // list holds pointers into it, so the vector must not change from here on.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

    cover_.assign(static_cast<std::size_t>(w_) + 1, 0.f);
    std::vector<Crossing> xs;
    std::vector<const Edge*> active;
    std::size_t next = 0;
    const float weight = 1.0f / kSubRows;
    for (int py = y0; py <= y1; ++py) {
        // Coverage collects over all sub-rows and contours before the pixel is blended once;
        // overlapping parts of one path thus do not darken where the paint is translucent.
        std::fill(cover_.begin() + x0, cover_.begin() + x1 + 1, 0.f);
        bool any = false;
        for (int s = 0; s < kSubRows; ++s) {
            // Samples the middle of each sub-row: py + 0.1, 0.3, 0.5, 0.7 and 0.9.
            double sy = py + (s + 0.5) / kSubRows;
            while (next < edges.size() && edges[next].y0 <= sy) active.push_back(&edges[next++]);
            // An edge counts from its top up to, but not including, its bottom, so a corner shared
            // by two edges following each other is crossed once.
            std::erase_if(active, [sy](const Edge* e) { return e->y1 <= sy; });
            xs.clear();
            for (const Edge* e : active)
                if (e->y0 <= sy && sy < e->y1)
                    xs.push_back({e->x0 + (sy - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0), e->dir});
            if (xs.size() < 2) continue;
            std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            // A span runs from where the winding leaves 0 to where it returns: directions 1, 1,
            // -1, -1 from two overlapping shapes give one span from the first crossing to the
            // last.
            int winding = 0;
            double spanStart = 0;
            for (const Crossing& c : xs) {
                int before = winding;
                winding += c.dir;
                if (before == 0 && winding != 0) spanStart = c.x;
                if (before != 0 && winding == 0) {
                    double a = std::clamp(spanStart, 0.0, static_cast<double>(w_));
                    double b = std::clamp(c.x, 0.0, static_cast<double>(w_));
                    if (b <= a) continue;
                    any = true;
                    // Horizontal coverage is exact: a span from 2.25 to 5.5 adds 0.75 to pixel 2,
                    // 1 to pixels 3 and 4 and 0.5 to pixel 5, each times the sub-row's weight.
                    int ia = static_cast<int>(a), ib = static_cast<int>(b);
                    if (ia == ib) {
                        cover_[ia] += static_cast<float>((b - a)) * weight;
                    } else {
                        cover_[ia] += static_cast<float>(ia + 1 - a) * weight;
                        for (int i = ia + 1; i < ib; ++i) cover_[i] += weight;
                        // A span that reaches the right border ends at w_, where there is no pixel
                        // to cover.
                        if (ib < w_) cover_[ib] += static_cast<float>(b - ib) * weight;
                    }
                }
            }
        }
        if (!any) continue;
        for (int x = x0; x <= x1; ++x) {
            // Rounding in the summed weights may pass 1 slightly.
            float cov = std::min(cover_[x], 1.0f);
            if (cov <= 0.002f) continue;
            blendPixel(x, py, paint.at(x + 0.5, py + 0.5), cov, blend);
        }
    }
}

// Draws a soft-edged band around the painted pixels. The canvas does not grow, so the band is cut
// off where the picture comes close to its border.
void Canvas::outline(Color color, double width) {
    if (width <= 0 || px_.empty()) return;
    Box box = opaqueBox(0);
    if (box.right < box.left) return;
    int r = static_cast<int>(std::ceil(width));
    // Strength of the outline by distance, row by row: with width 2 it is full up to distance 2,
    // about 0.76 at offset (2, 1) and 0.17 at (2, 2). The search below steps `k` in the same
    // order.
    std::vector<float> ring;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            ring.push_back(static_cast<float>(std::clamp(width + 1 - std::hypot(dx, dy), 0.0, 1.0)));
    // Only pixels near a painted one can get an outline: a count of painted pixels over every rectangle (a
    // summed-area table) passes over the empty space and the solid insides at once.
    int x0 = std::max(0, box.left - r), x1 = std::min(w_ - 1, box.right + r);
    int y0 = std::max(0, box.top - r), y1 = std::min(h_ - 1, box.bottom + r);
    int aw = w_ + 1;
    // The extra row and column of zeros let painted() ask for rectangles at the top and left
    // border without a special case.
    std::vector<int> sat(static_cast<std::size_t>(aw) * (h_ + 1), 0);
    for (int y = 0; y < h_; ++y) {
        int run = 0;
        for (int x = 0; x < w_; ++x) {
            run += px_[static_cast<std::size_t>(y) * w_ + x].a > 0 ? 1 : 0;
            sat[static_cast<std::size_t>(y + 1) * aw + x + 1] = sat[static_cast<std::size_t>(y) * aw + x + 1] + run;
        }
    }
    // Counts painted pixels in a rectangle with both ends included, cut to the canvas: the sum to
    // its lower right corner, less the parts above and left, plus the part taken off twice.
    auto painted = [&](int l, int t, int rr, int b) {
        l = std::max(l, 0), t = std::max(t, 0), rr = std::min(rr, w_ - 1), b = std::min(b, h_ - 1);
        return sat[static_cast<std::size_t>(b + 1) * aw + rr + 1] - sat[static_cast<std::size_t>(t) * aw + rr + 1] -
               sat[static_cast<std::size_t>(b + 1) * aw + l] + sat[static_cast<std::size_t>(t) * aw + l];
    };
    std::vector<Color> out = px_;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Color& d = out[static_cast<std::size_t>(y) * w_ + x];
            if (d.a == 255 || painted(x - r, y - r, x + r, y + r) == 0) continue;
            float best = 0;
            for (int dy = -r, k = 0; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx, ++k) {
                    // The alpha can only lower the ring's strength, so an offset no stronger than
                    // the best so far cannot win.
                    if (ring[k] <= best) continue;
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) continue;
                    float v = px_[static_cast<std::size_t>(sy) * w_ + sx].a / 255.f * ring[k];
                    best = std::max(best, v);
                }
            if (best <= 0) continue;
            // The outline goes behind what is there.
            double oa = best * color.a / 255.0, da = d.a / 255.0;
            // Outline alpha fills what the pixel leaves free, so half-transparent edge pixels
            // blend into the outline instead of leaving a gap.
            double ra = da + oa * (1 - da);
            auto ch = [&](std::uint8_t dc, std::uint8_t oc) {
                return static_cast<std::uint8_t>(std::lround((dc * da + oc * oa * (1 - da)) / std::max(ra, 1e-9)));
            };
            d = {ch(d.r, color.r), ch(d.g, color.g), ch(d.b, color.b), static_cast<std::uint8_t>(std::lround(ra * 255))};
        }
    px_ = std::move(out);
}

// Lightens edges that face the light and darkens those turned away. `light` points towards the
// light, with y down: (0, -1) is light from above.
void Canvas::shadeEdges(Point light, double depth, double highlight, double shadow, bool outsideIsOpaque) {
    double len = std::hypot(light.x, light.y);
    if (len <= 0 || depth <= 0 || px_.empty()) return;
    double lx = light.x / len, ly = light.y / len;
    int steps = std::max(1, static_cast<int>(std::ceil(depth)));
    std::vector<Color> out = px_;
    auto alphaAt = [&](double fx, double fy) -> double {
        int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
        // With outsideIsOpaque, a shape cut off by the canvas border counts as going on there and
        // gets no edge shading from it.
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return outsideIsOpaque ? 1.0 : 0.0;
        return px_[static_cast<std::size_t>(y) * w_ + x].a / 255.0;
    };
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Color c = px_[static_cast<std::size_t>(y) * w_ + x];
            if (c.a == 0) continue;
            double lit = 0, dark = 0;
            for (int s = 1; s <= steps; ++s) {
                // Nearer edges count more: over 4 steps the factors are 1, 0.75, 0.5 and 0.25.
                double falloff = 1.0 - (s - 1.0) / steps;
                lit = std::max(lit, (1 - alphaAt(x + 0.5 + lx * s, y + 0.5 + ly * s)) * falloff);
                dark = std::max(dark, (1 - alphaAt(x + 0.5 - lx * s, y + 0.5 - ly * s)) * falloff);
            }
            Color r = c;
            // On a tie the pixel is darkened, as on a line one pixel wide with nothing on either
            // side.
            if (lit > dark) r = lighten(c, lit * highlight);
            else if (dark > 0) r = darken(c, dark * shadow);
            // Shading must not alter the silhouette, so the old alpha is put back.
            r.a = c.a;
            out[static_cast<std::size_t>(y) * w_ + x] = r;
        }
    px_ = std::move(out);
}

void Canvas::draw(const Canvas& o, int ox, int oy, double alpha) {
    for (int y = 0; y < o.h_; ++y) {
        int ty = oy + y;
        if (ty < 0 || ty >= h_) continue;
        for (int x = 0; x < o.w_; ++x) {
            int tx = ox + x;
            if (tx < 0 || tx >= w_) continue;
            Color c = o.px_[static_cast<std::size_t>(y) * o.w_ + x];
            if (c.a) blendPixel(tx, ty, c, alpha, Blend::Over);
        }
    }
}

void Canvas::tint(Color t, double alpha) {
    for (Color& c : px_) {
        // Multiplies, so white leaves the colour as it is and 200 tinted by 128 becomes 100. The
        // tint's own alpha is not used; `alpha` scales the pixel's instead.
        c.r = static_cast<std::uint8_t>(c.r * t.r / 255);
        c.g = static_cast<std::uint8_t>(c.g * t.g / 255);
        c.b = static_cast<std::uint8_t>(c.b * t.b / 255);
        c.a = static_cast<std::uint8_t>(std::lround(c.a * std::clamp(alpha, 0.0, 1.0)));
    }
}

Canvas::Box Canvas::opaqueBox(std::uint8_t threshold) const {
    // Starts inside out, so that the first matching pixel sets all four sides. Both ends are
    // included; with no match, right is less than left, which outline() tests for.
    Box b{w_, h_, -1, -1};
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (px_[static_cast<std::size_t>(y) * w_ + x].a > threshold) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    if (b.right < 0) b = {0, 0, -1, -1};
    return b;
}

double noise(int x, int y, std::uint32_t seed) {
    // A hash, not a running generator: the same position and seed give the same value in any order
    // of calls. Unsigned arithmetic wraps, so negative coordinates work too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits become a value from 0 to 1, both ends possible.
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double smoothNoise(double x, double y, std::uint32_t seed) {
    // Rounding down keeps the fractions between 0 and 1 for negative positions as well: -0.25
    // gives cell -1 and fraction 0.75.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    double fx = x - ix, fy = y - iy;
    // Flattens the blend at both ends, so no crease shows where cells meet; 0.25 becomes about
    // 0.16. At whole coordinates the result equals noise().
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    double a = noise(ix, iy, seed), b = noise(ix + 1, iy, seed), c = noise(ix, iy + 1, seed),
           d = noise(ix + 1, iy + 1, seed);
    double top = a + (b - a) * s(fx), bottom = c + (d - c) * s(fx);
    return top + (bottom - top) * s(fy);
}

} // namespace art
