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

/// The cross-sections of the slide from `from` to `to`, some `step` apart.
struct Rings {
    std::vector<Spline::Frame> frames;
    int first;  ///< the number of the first along the whole slide
};

Rings rings_of(const Spline& spline, float step, float from, float to) {
    const int count = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
    Rings rings{{}, static_cast<int>(from / step)};
    rings.frames.reserve(count + 1);
    for (int i = 0; i <= count; ++i)
        rings.frames.push_back(spline.at_distance(lerp(from, to, static_cast<float>(i) / count)));
    return rings;
}

/// The slide through `rings`. Coarse, it keeps only those that begin a stripe, so that each cell is one
/// stripe of the fine slide and the stripes fall where they did.
Mesh slide_mesh(const Rings& fine, const TubeDef& def, bool coarse) {
    const int rings = static_cast<int>(fine.frames.size()) - 1;
    const int first_ring = fine.first;
    std::vector<int> kept;  // of the fine cross-sections
    for (int i = 0; i <= rings; ++i) {
        if (!coarse || i == 0 || i == rings || (first_ring + i) % 2 == 0)
            kept.push_back(i);
    }
    const auto roll_at = [&](int across) { return -def.arc / 2 + def.arc * across / def.sides; };
    // The rolls that the cells and lips need, in the cross-section's own plane: the cell edges, then the
    // cell middles, then each rim and the ink line below it.
    std::vector<float> rolls;
    for (int across = 0; across <= def.sides; ++across)
        rolls.push_back(roll_at(across));
    for (int across = 0; across < def.sides; ++across)
        rolls.push_back((roll_at(across) + roll_at(across + 1)) / 2);
    const int rims = static_cast<int>(rolls.size());
    for (const float edge : {-def.arc / 2, def.arc / 2})
        rolls.insert(rolls.end(), {edge, edge - std::copysign(def.rim_line, edge)});
    std::vector<Vec3> flat_out;
    for (const float roll : rolls) {
        const Vec2 round = direction(roll - 90);
        flat_out.emplace_back(round.x, round.y, 0);
    }
    struct Ring {
        Vec3 centre;
        Vec3 side;  ///< the frame's own +x
        Vec3 up;
        std::vector<Vec3> out;  ///< along each of `rolls`
    };
    std::vector<Ring> frames;
    frames.reserve(kept.size());
    for (const int i : kept) {
        const Spline::Frame& frame = fine.frames[i];
        const glm::mat3 turn = glm::mat3_cast(frame.rotation);
        Ring& ring = frames.emplace_back(Ring{frame.position, turn * Vec3{1, 0, 0}, turn * axis::up, {}});
        ring.out.reserve(flat_out.size());
        for (const Vec3& out : flat_out)
            ring.out.push_back(turn * out);
    }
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
        const Ring& near = frames[i];
        const Ring& far = frames[i + 1];
        const auto at = [](const Ring& ring, int roll, float radius) {
            return ring.centre + ring.out[roll] * radius;
        };
        for (int across = 0; across < def.sides; ++across) {
            const int middle = def.sides + 1 + across;
            const Vec3 out = normalized(near.out[middle] + far.out[middle]);
            quad(at(near, across, def.radius), at(far, across, def.radius), at(far, across + 1, def.radius),
                 at(near, across + 1, def.radius), -out, colour_over(i, across, rolls[middle]));
        }
        // The outside is all one colour: far away, a cell of it spans two of the inside's.
        const int outside_step = coarse && def.sides % 2 == 0 ? 2 : 1;
        for (int across = 0; across < def.sides; across += outside_step) {
            const int middle = outside_step == 2 ? across + 1 : def.sides + 1 + across;
            const Vec3 out = normalized(near.out[middle] + far.out[middle]);
            const int next = across + outside_step;
            quad(at(near, across, outer), at(far, across, outer), at(far, next, outer), at(near, next, outer),
                 out, def.outside);
        }
        // The two lips along the top edges, each with an ink line along the inside.
        for (int rim = 0; rim < 2; ++rim) {
            const int edge = rims + 2 * rim, below = edge + 1;
            const Vec3 in = -normalized(near.out[edge] + far.out[edge]);
            quad(at(near, below, def.radius), at(far, below, def.radius), at(far, edge, def.radius - 0.01f),
                 at(near, edge, def.radius - 0.01f), in, ink);
            const Vec3 side = near.side * (rim == 0 ? -1.0f : 1.0f);
            const Vec3 lip = normalized(near.out[edge] + near.up * 0.3f);
            quad(at(near, edge, def.radius), at(far, edge, def.radius), at(far, edge, outer),
                 at(near, edge, outer), normalized(lip + side * 0.01f), white);
        }
    }
    return tube.finish();
}

/// Whether the camera is within a piece's length of where a piece of slide turns fine: it does not cross
/// that in one frame, but for a cut.
bool near_camera(const MeshData& piece, const TubeDef& def) {
    const Camera* camera = Camera::main.get();
    return camera && glm::distance(camera->object().position(), piece.centre) <= def.coarse_from + def.piece;
}

/// Keeps a piece of slide coarse until the camera comes near, and builds its fine mesh then: a scene does
/// not wait on the fine meshes of a whole slide before its first picture.
class FineWhenNear final : public Component {
public:
    FineWhenNear(Rings rings, const TubeDef& def, Model& model)
        : rings_(std::move(rings)), def_(def), model_(&model) {}

    void on_late_frame() override {
        if (!near_camera(*model_->mesh, def_))
            return;
        model_->mesh = slide_mesh(rings_, def_, false);
        remove();
    }

private:
    Rings rings_;
    TubeDef def_;
    Model* model_;
};

}  // namespace

Vec3 tube_wall(const Spline& spline, float distance, float roll, float radius) {
    const Spline::Frame frame = spline.at_distance(distance);
    return frame.position + outwards(frame, roll) * radius;
}

Mesh tube_mesh(const Spline& spline, const TubeDef& def, float from, float to) {
    return slide_mesh(rings_of(spline, def.step, from, to), def, false);
}

Mesh coarse_tube_mesh(const Spline& spline, const TubeDef& def, float from, float to) {
    return slide_mesh(rings_of(spline, def.step, from, to), def, true);
}

Mesh tube_floor_mesh(const Spline& spline, const TubeDef& def, float from, float to) {
    constexpr int coarser = 2;  // than the drawn mesh, both along and across
    const std::vector<Spline::Frame> frames = rings_of(spline, def.step * coarser, from, to).frames;
    const int rings = static_cast<int>(frames.size()) - 1;
    const int sides = std::max(2, def.sides / coarser);
    return MeshBuilder{}
        .grid(sides, rings,
              [&](int across, int ring) {
                  const Spline::Frame& frame = frames[ring];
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
        Rings rings = rings_of(spline, def.step, from, to);
        const bool coarse_far = def.coarse_from > 0;
        // Drawn without an outline, which would double the cost of the biggest thing on the screen: the
        // ink lines along the rims stand in for it.
        Model& model = piece.add<Model>(slide_mesh(rings, def, coarse_far));
        model.draw_distance = def.draw_distance;
        if (coarse_far) {
            model.far_mesh = model.mesh;
            model.far_from = def.coarse_from;
            if (near_camera(*model.mesh, def))
                model.mesh = slide_mesh(rings, def, false);
            else
                piece.add<FineWhenNear>(std::move(rings), def, model);
        }
        if (!road_tag.empty()) {
            piece.tag = road_tag;
            piece.add<Collider3D>(MeshShape{tube_floor_mesh(spline, def, from, to)});
        }
    }
    return holder;
}

}  // namespace kit
