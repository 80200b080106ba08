// How the app's one figure can stand, and the moves it knows. The flat and the solid figure share both.
#pragma once

#include <array>

#include "host/host.h"

namespace kit {

enum class Face { smile, happy, sad, fierce, dizzy, scared };

/// Degrees, from hanging straight down.
struct Limb {
    float out = 0;    ///< to its own side
    float bend = 0;   ///< further to that side at the elbow or knee
    float swing = 0;  ///< forward
    float fold = 0;   ///< further forward at the elbow or knee
};

struct Pose {
    std::array<Limb, 2> arms{{{38, -18}, {38, -18}}};  ///< the figure's left, then its right
    std::array<Limb, 2> legs{{{24, -12}, {24, -12}}};
    float lean = 0;    ///< of the upper body, degrees to the figure's left
    float bow = 0;     ///< of the upper body, degrees forward
    float spin = 0;    ///< of the whole figure, degrees to its right
    float tilt = 0;    ///< of the head, degrees to the figure's left
    host::Vec2 shift;  ///< of the whole figure, to its right and up
    Face face = Face::smile;
};

Pose blend(const Pose& from, const Pose& to, float t);

/// The figure's measures at scale 1. It stands on its origin and faces +z.
namespace body {
inline constexpr float height = 1.11f;
inline constexpr float head_radius = 0.205f;
inline constexpr float torso_length = 0.27f;
inline constexpr float torso_width = 0.25f;
inline constexpr float bone_length = 0.17f;  ///< of each half of an arm or a leg
inline constexpr float limb_width = 0.125f;
inline constexpr float hip_height = 0.39f;
inline constexpr float outline = 0.028f;
}  // namespace body

/// The joints of a pose.
struct Skeleton {
    using Chain = std::array<host::Vec3, 3>;  ///< root, middle joint, end

    explicit Skeleton(const Pose& pose);

    host::Vec3 hip;
    host::Vec3 neck;
    host::Vec3 head;
    host::Quat head_rotation;
    std::array<Chain, 2> arms;
    std::array<Chain, 2> legs;
};

/// A pose for each moment, 0..1, of a motion.
struct Move {
    float seconds;
    Pose (*pose)(float phase);
    bool loop = true;
};

namespace moves {
extern const Move stand, walk, run, carry, wave, cheer, sit, glide, tumble, hang, dizzy;
extern const std::array<Move, 5> dances;
extern const std::array<Move, 3> sulks;
}  // namespace moves

/// Holds a pose, and eases into each new one.
class Puppet {
public:
    virtual ~Puppet() = default;

    Pose pose;  ///< the one wanted

protected:
    /// Once a frame.
    void ease();
    const Pose& shown() const { return shown_ ? *shown_ : pose; }

private:
    std::optional<Pose> shown_;
};

/// An animation clip in which a figure makes a move:
///
///     animation.add("PlayerMoveAnimation", kit::clip(figure, kit::moves::walk));
template <class Figure>
host::Motion clip(Figure& figure, Move move) {
    return {move.seconds, move.loop,
            [ref = host::Ref<Figure>{figure}, move](float phase) { ref->pose = move.pose(phase); }};
}

/// For a figure that only decorates: it makes this move for ever.
template <class Figure>
void perform(Figure& figure, Move move) {
    auto& animation = figure.object().template add<host::Animation>();
    animation.real_time = true;
    animation.add("Perform", clip(figure, move)).play("Perform");
}

}  // namespace kit
