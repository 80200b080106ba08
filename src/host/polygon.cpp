/*
 * Measures a polygon by a fan of triangles from its first point, and cuts it up by clipping one
 * ear after another. The sign of the area decides whether the indexes are reversed first, since
 * the ear test holds only for counter-clockwise corners.
 */
#include "host/polygon.h"

#include <numeric>

namespace host {

float signed_area(std::span<const Vec2> polygon) {
    float twice = 0;
    for (size_t i = 1; i + 1 < polygon.size(); ++i)
        twice += cross(polygon[i] - polygon[0], polygon[i + 1] - polygon[0]);
    return twice / 2;
}

std::vector<std::array<int, 3>> triangulate(std::span<const Vec2> polygon) {
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    if (signed_area(polygon) < 0)
        std::ranges::reverse(left);

    // A straight corner, with a cross product of 0, passes too and gives a flat triangle. Points
    // that coincide with a corner do not block it.
    const auto is_ear = [&](Vec2 a, Vec2 b, Vec2 c) {
        return cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](int index) {
                   const Vec2 p = polygon[index];
                   return p != a && p != b && p != c && cross(b - a, p - a) >= 0 &&
                          cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    // `refused` counts refusals in a row: a full round without an ear ends the loop, and the
    // triangles found so far are returned.
    for (size_t at = 0, refused = 0; left.size() >= 3 && refused < left.size(); at %= left.size()) {
        const std::array corner{left[(at + left.size() - 1) % left.size()], left[at],
                                left[(at + 1) % left.size()]};
        if (is_ear(polygon[corner[0]], polygon[corner[1]], polygon[corner[2]])) {
            triangles.push_back(corner);
            left.erase(left.begin() + at);
            refused = 0;
        } else {
            ++at;
            ++refused;
        }
    }
    return triangles;
}

}  // namespace host
