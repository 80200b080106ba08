// Box2D knows circles, edges and convex polygons of up to eight corners. This cuts our shapes into those.
#include "host/physics2d/world2d.h"
#include "host/polygon.h"

namespace host {
namespace {

// One overload for each kind of Shape2D. Points are placed first and cut afterwards, so the size
// tests below measure final lengths. Each b2Shape handed to `add` is a local that dies after the
// call, so `add` must copy what it keeps.
struct Cutter {
    const Mat4& placement;
    const std::function<void(const b2Shape&)>& add;

    Vec2 place(Vec2 point) const { return xy(transform_point(placement, xyz(point))); }

    std::vector<Vec2> place_all(std::vector<Vec2> points) const {
        for (Vec2& point : points)
            point = place(point);
        return points;
    }

    void add_convex(const std::vector<Vec2>& corners) const {
        float longest_side = 0;
        std::vector<b2Vec2> points;
        for (size_t i = 0; i < corners.size(); ++i) {
            longest_side =
                std::max(longest_side, glm::distance(corners[i], corners[(i + 1) % corners.size()]));
            points.push_back(to_b2(corners[i]));
        }
        // A rectangle of length L and width w has area L * w, so it is dropped once w <=
        // b2_linearSlop; a triangle goes once its height is at most twice that. An empty list ends
        // here too, before Set, which needs at least three points.
        if (std::abs(signed_area(corners)) <= longest_side * b2_linearSlop)
            return;
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int>(points.size()));
        add(polygon);
    }

    void operator()(const Circle& circle) const {
        b2CircleShape shape;
        shape.m_p = to_b2(place(circle.centre));
        // A Box2D circle cannot become an ellipse, so the longer placed axis decides: radius 0.5
        // under a scale of (2, 1) becomes 1.
        shape.m_radius =
            circle.radius * std::max(glm::length(Vec2{placement[0]}), glm::length(Vec2{placement[1]}));
        if (shape.m_radius > b2_linearSlop)
            add(shape);
    }

    void operator()(const Box& box) const {
        const Vec2 low = box.centre - box.size / 2.0f;
        const Vec2 high = box.centre + box.size / 2.0f;
        add_convex(place_all({low, {high.x, low.y}, high, {low.x, high.y}}));
    }

    void operator()(const Capsule& capsule) const {
        const float width = std::min(capsule.size.x, capsule.size.y);
        // One component of reach is zero. Size (0.5, 1) gives width 0.5 and reach (0, 0.25): two
        // circles of radius 0.25 at y -0.25 and 0.25, and a 0.5 by 0.5 box between them. With
        // equal sides the box has no area and add_convex drops it.
        const Vec2 reach = (capsule.size - width) / 2.0f;
        (*this)(Circle{width / 2, capsule.centre - reach});
        (*this)(Circle{width / 2, capsule.centre + reach});
        (*this)(Box{reach.x > 0 ? Vec2{2 * reach.x, width} : Vec2{width, 2 * reach.y}, capsule.centre});
    }

    void operator()(const Outline& outline) const {
        const std::vector<Vec2> points = place_all(outline.points);
        std::vector<Vec2> piece;
        // Greedy: triangles join the current piece until one does not fit, which closes that piece
        // and starts the next. At the first triangle the piece is still empty, so grow refuses it
        // and add_convex discards the empty list.
        for (const auto& [a, b, c] : triangulate(points)) {
            const std::vector triangle{points[a], points[b], points[c]};
            if (grow(piece, triangle))
                continue;
            add_convex(piece);
            piece = triangle;
        }
        add_convex(piece);
    }

    void operator()(const Fence& fence) const {
        const std::vector<Vec2> points = place_all(fence.points);
        // Three points give two edges when open and three when closed. Adding to i, rather than
        // subtracting from size(), keeps an empty list from wrapping around.
        for (size_t i = 0; i + (fence.closed ? 0 : 1) < points.size(); ++i) {
            const Vec2 next = points[(i + 1) % points.size()];
            b2EdgeShape edge;
            edge.SetTwoSided(to_b2(points[i]), to_b2(next));
            if (glm::distance(points[i], next) > b2_linearSlop)
                add(edge);
        }
    }

    /// Joins a triangle to a piece that shares a side with it, if the piece stays convex and small.
    static bool grow(std::vector<Vec2>& piece, const std::vector<Vec2>& triangle) {
        const size_t count = piece.size();
        for (size_t i = 0; i < count && count < b2_maxPolygonVertices; ++i) {
            for (size_t side = 0; side < 3; ++side) {
                const Vec2 from = piece[i];
                const Vec2 to = piece[(i + 1) % count];
                // Both wind the same way, so a shared side runs in opposite directions in the two.
                // Exact comparison works because the corners are copies of the same placed points.
                if (triangle[side] != to || triangle[(side + 1) % 3] != from)
                    continue;
                const Vec2 tip = triangle[(side + 2) % 3];
                // The new tip changes the angles at `from` and `to`, so just those two are tested.
                // A straight angle passes; a turn inwards refuses the triangle.
                if (cross(from - piece[(i + count - 1) % count], tip - from) < 0 ||
                    cross(to - tip, piece[(i + 2) % count] - to) < 0)
                    return false;
                // Piece A, B, C and triangle A, C, D share the side from C to A, so D goes in
                // after C and gives A, B, C, D.
                piece.insert(piece.begin() + i + 1, tip);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void for_each_piece(const Shape2D& shape, const Mat4& placement,
                    const std::function<void(const b2Shape&)>& add) {
    std::visit(Cutter{placement, add}, shape);
}

}  // namespace host
