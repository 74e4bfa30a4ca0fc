/*
 * Builds plain shapes from untextured triangles, which share batches through a null texture.
 * Ellipses and lines become corner lists for polygon, which fills a fan and then edges it with
 * bands that fade to nothing; ellipse_outline lays such bands between rings itself. Rectangles
 * skip this and keep hard edges.
 */
#include "runtime/canvas.h"

#include <array>

namespace trail {
namespace {

/// Shapes fade out over this distance, in place of anti-aliasing.
constexpr double feather = 0.6;
constexpr std::size_t circle_segments = 24;

std::array<Vec2, circle_segments> ellipse_corners(Vec2 centre, Vec2 radii) {
    std::array<Vec2, circle_segments> corners;
    for (std::size_t i = 0; i < circle_segments; ++i)
        corners[i] = centre + Scale(radii.x, radii.y)(polar(1, 360.0 * static_cast<double>(i) / circle_segments));
    return corners;
}

} // namespace

void Canvas::rectangle(Rect rectangle, Colour fill, double alpha) {
    if (!drawing_ || alpha <= 0)
        return;
    begin_batch(nullptr);
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
        batch_.push_back(vertex(rectangle.at(corner.x, corner.y), fill, alpha));
}

void Canvas::rectangle_outline(Rect inner, double width, Colour pen, double alpha) {
    const Rect outer = inner.widened(width / 2);
    rectangle({outer.x, outer.y, outer.width, width}, pen, alpha);
    rectangle({outer.x, outer.bottom() - width, outer.width, width}, pen, alpha);
    // The side bars stop short of the top and bottom ones, so a translucent corner is not painted
    // twice: an inner height of 50 at width 4 gives 54 outside and bars of 46.
    rectangle({outer.x, outer.y + width, width, outer.height - 2 * width}, pen, alpha);
    rectangle({outer.right() - width, outer.y + width, width, outer.height - 2 * width}, pen, alpha);
}

void Canvas::polygon(std::span<const Vec2> corners, Colour fill, double alpha) {
    if (!drawing_ || alpha <= 0 || corners.size() < 3)
        return;
    begin_batch(nullptr);
    double winding = 0;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Sums twice the signed area; its sign tells which way round the corners run, so outward
        // points away from the shape for either order.
        winding += cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
        for (const Vec2 corner : {corners[0], corners[i], corners[i + 1]})
            batch_.push_back(vertex(corner, fill, alpha));
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        const Vec2 outward = polar(feather * sign(winding), direction_to(from, to) + 90);
        band(from, to, from + outward, to + outward, fill, alpha, 0);
    }
}

void Canvas::band(Vec2 from, Vec2 to, Vec2 far_from, Vec2 far_to, Colour fill, double alpha, double far_alpha) {
    // Near and far ends differ in alpha, and the fade comes from interpolation between the
    // vertices. The caller has begun the untextured batch.
    const Vertex a = vertex(from, fill, alpha), b = vertex(to, fill, alpha);
    const Vertex c = vertex(far_to, fill, far_alpha), d = vertex(far_from, fill, far_alpha);
    batch_.insert(batch_.end(), {a, b, c, a, c, d});
}

void Canvas::ellipse(Vec2 centre, Vec2 radii, Colour fill, double alpha) {
    if (drawing_)
        polygon(ellipse_corners(centre, radii), fill, alpha);
}

void Canvas::ellipse_outline(Vec2 centre, Vec2 radii, double width, Colour pen, double alpha) {
    if (!drawing_ || alpha <= 0)
        return;
    const auto ring = [&](double offset) { return ellipse_corners(centre, radii + Vec2{offset, offset}); };
    // Width 3 gives half = 1.2: full strength between offsets -1.2 and 1.2, fading out at -1.8 and
    // 1.8.
    const double half = std::max(width - feather, 0.0) / 2;
    const std::array rings{ring(-half - feather), ring(-half), ring(half), ring(half + feather)};
    const std::array alphas{0.0, alpha, alpha, 0.0};
    begin_batch(nullptr);
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::size_t i = 0; i < circle_segments; ++i) {
            const std::size_t next = (i + 1) % circle_segments;
            band(rings[r][i], rings[r][next], rings[r + 1][i], rings[r + 1][next], pen, alphas[r], alphas[r + 1]);
        }
    }
}

void Canvas::line(Vec2 from, Vec2 to, double width, Colour pen, double alpha) {
    if (!drawing_ || from == to)
        return;
    // The polygon adds the feather, so the core is narrower: width 4 has sides at 1.7 and fades
    // out at 2.3. The 0.1 keeps a thin line's area, and so its winding, from vanishing.
    const Vec2 side = polar(std::max(width - feather, 0.1) / 2, direction_to(from, to) + 90);
    polygon(std::array{from + side, to + side, to - side, from - side}, pen, alpha);
}

} // namespace trail
