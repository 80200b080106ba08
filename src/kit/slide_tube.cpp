#include "kit/slide_tube.h"

namespace kit {

using namespace host;

namespace {

/// Out of the tube's axis towards its wall, `roll` degrees from straight down.
Vec3 outwards(const Spline::Frame& frame, float roll) {
    const Vec2 round = direction(roll - 90);
    return frame.rotation * Vec3{round.x, round.y, 0};
}

Rgba cell_colour(const TubeDef& def, int along, int across, float roll) {
    if (std::abs(roll) < def.water_band)
        return (along + (across > def.sides / 2 ? 1 : 0)) % 4 == 0 ? def.foam : def.water;
    const int stripe = (along / 2 + across) % static_cast<int>(def.stripes.size());
    return def.stripes[stripe];
}

/// The slide from `from` to `to`, cross-sections `step` apart. Coarse, it keeps only those that begin a
/// stripe, so that each cell is one stripe of the fine slide and the stripes fall where they did.
Mesh slide_mesh(const Spline& spline, const TubeDef& def, float from, float to, bool coarse) {
    const int rings = std::max(1, static_cast<int>(std::ceil((to - from) / def.step)));
    const int first_ring = static_cast<int>(from / def.step);
    std::vector<int> kept;  // of the fine cross-sections
    for (int i = 0; i <= rings; ++i) {
        if (!coarse || i == 0 || i == rings || (first_ring + i) % 2 == 0)
            kept.push_back(i);
    }
    std::vector<Spline::Frame> frames;
    frames.reserve(kept.size());
    for (const int i : kept)
        frames.push_back(spline.at_distance(lerp(from, to, static_cast<float>(i) / rings)));
    const auto roll_at = [&](int across) { return -def.arc / 2 + def.arc * across / def.sides; };
    // A coarse cell over a stretch of foam and water takes their mean.
    const auto colour_over = [&](size_t cell, int across, float roll) {
        Rgba colour = cell_colour(def, first_ring + kept[cell], across, roll);
        for (int ring = kept[cell] + 1; ring < kept[cell + 1]; ++ring)
            colour = lerp(colour, cell_colour(def, first_ring + ring, across, roll),
                          1.0f / static_cast<float>(ring - kept[cell] + 1));
        return colour;
    };

    MeshBuilder tube;
    const auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Rgba colour) {
        tube.quad({a, normal, colour}, {b, normal, colour}, {c, normal, colour}, {d, normal, colour});
    };
    const float outer = def.radius + def.wall;
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        for (int across = 0; across < def.sides; ++across) {
            const float roll0 = roll_at(across), roll1 = roll_at(across + 1);
            const float middle = (roll0 + roll1) / 2;
            const Vec3 out = normalized(outwards(frames[i], middle) + outwards(frames[i + 1], middle));
            const auto at = [&](size_t ring, float roll, float radius) {
                return frames[ring].position + outwards(frames[ring], roll) * radius;
            };
            quad(at(i, roll0, def.radius), at(i + 1, roll0, def.radius), at(i + 1, roll1, def.radius),
                 at(i, roll1, def.radius), -out, colour_over(i, across, middle));
            quad(at(i, roll0, outer), at(i + 1, roll0, outer), at(i + 1, roll1, outer), at(i, roll1, outer),
                 out, def.outside);
        }
        // The two lips along the top edges, each with an ink line along the inside.
        for (const float edge : {-def.arc / 2, def.arc / 2}) {
            const float below = edge - std::copysign(def.rim_line, edge);
            const Vec3 in = -normalized(outwards(frames[i], edge) + outwards(frames[i + 1], edge));
            quad(frames[i].position + outwards(frames[i], below) * def.radius,
                 frames[i + 1].position + outwards(frames[i + 1], below) * def.radius,
                 frames[i + 1].position + outwards(frames[i + 1], edge) * (def.radius - 0.01f),
                 frames[i].position + outwards(frames[i], edge) * (def.radius - 0.01f), in, ink);
            const Vec3 side = frames[i].rotation * Vec3{edge < 0 ? -1.0f : 1.0f, 0, 0};
            const Vec3 lip = normalized(outwards(frames[i], edge) + frames[i].rotation * axis::up * 0.3f);
            quad(frames[i].position + outwards(frames[i], edge) * def.radius,
                 frames[i + 1].position + outwards(frames[i + 1], edge) * def.radius,
                 frames[i + 1].position + outwards(frames[i + 1], edge) * outer,
                 frames[i].position + outwards(frames[i], edge) * outer, normalized(lip + side * 0.01f),
                 white);
        }
    }
    return tube.finish();
}

}  // namespace

Vec3 tube_wall(const Spline& spline, float distance, float roll, float radius) {
    const Spline::Frame frame = spline.at_distance(distance);
    return frame.position + outwards(frame, roll) * radius;
}

Mesh tube_mesh(const Spline& spline, const TubeDef& def, float from, float to) {
    return slide_mesh(spline, def, from, to, false);
}

Mesh coarse_tube_mesh(const Spline& spline, const TubeDef& def, float from, float to) {
    return slide_mesh(spline, def, from, to, true);
}

Mesh tube_floor_mesh(const Spline& spline, const TubeDef& def, float from, float to) {
    constexpr int coarser = 2;  // than the drawn mesh, both along and across
    const int rings = std::max(1, static_cast<int>(std::ceil((to - from) / (def.step * coarser))));
    const int sides = std::max(2, def.sides / coarser);
    return MeshBuilder{}
        .grid(sides, rings,
              [&](int across, int ring) {
                  const Spline::Frame frame =
                      spline.at_distance(lerp(from, to, static_cast<float>(ring) / rings));
                  const Vec3 out = outwards(frame, -def.arc / 2 + def.arc * across / sides);
                  return MeshVertex{.position = frame.position + out * def.radius, .normal = -out};
              })
        .finish();
}

Object& add_tube(Object& parent, const Spline& spline, const TubeDef& def, std::string_view road_tag,
                 float until) {
    Object& holder = parent.add_child("Slide");
    const float length = until > 0 ? std::min(until, spline.length()) : spline.length();
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / def.piece)));
    for (int i = 0; i < pieces; ++i) {
        const float from = length * i / pieces;
        const float to = length * (i + 1) / pieces;
        Object& piece = holder.add_child(fmt::format("Piece{}", i));
        const Mesh mesh = tube_mesh(spline, def, from, to);
        // Drawn without an outline, which would double the cost of the biggest thing on the screen: the
        // ink lines along the rims stand in for it.
        Model& model = piece.add<Model>(mesh);
        model.draw_distance = def.draw_distance;
        if (def.coarse_from > 0) {
            model.far_mesh = coarse_tube_mesh(spline, def, from, to);
            model.far_from = def.coarse_from;
        }
        if (!road_tag.empty()) {
            piece.tag = road_tag;
            piece.add<Collider3D>(MeshShape{tube_floor_mesh(spline, def, from, to)});
        }
    }
    return holder;
}

}  // namespace kit
