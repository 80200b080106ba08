// The walk of the top-down arena games: a human follows its stick, a bot seeks its target.
#pragma once

#include "party/game_controller.h"
#include "party/props/footsteps.h"

namespace party {

/// An avatar that walks over a flat playfield. It moves in physics steps; its facing and footsteps
/// follow frames. A human turns its up axis toward the stick, a bot its right axis toward its target.
class StickWalker : public Piece {
public:
    std::string HorizontalAxys, VertivcalAxys;  ///< the seat's stick
    float MoveSpeed = 3;                        ///< units a second
    host::Quat LastRotation;                    ///< at the end of the last physics step
    Footsteps footsteps;
    host::Ref<host::Animation> Anim;
    host::Ref<host::Body2D> rb;
    host::Ref<host::Object> Puck;  ///< a bot's target
    host::Vec2 targetPosition;

    /// The clip played while walking; every avatar stops with "PlayerStopAnimation".
    std::string walk_clip = "PlayerMoveAnimation";

    /// The range of the factors by which a seeking bot scales `MoveSpeed`, drawn afresh every step.
    struct Pace {
        float lo, hi;
    };

    void on_start() override;
    void on_step() override;
    void on_frame() override;

protected:
    /// Runs in each physics step while the gate is open.
    virtual void BotStep() {}
    /// Whether the rotation is stored at the end of a closed-gate step too.
    virtual bool keeps_rotation_when_frozen() const { return true; }

    host::Vec2 stick() const { return host::input::axes(HorizontalAxys, VertivcalAxys); }
    /// Faces `target` at once and walks toward it, never past it.
    void Seek(host::Vec2 target, Pace pace);
    /// Footsteps and the walk clip, for a step or frame spent walking.
    void Walking();
    /// Back to the last facing, with the stop clip.
    void Stop();
    void play(std::string_view clip) const {
        if (Anim)
            Anim->play(clip);
    }
    /// Turns the right axis toward a point, at once.
    void Face(host::Vec2 point);
};

/// The stop clip of every avatar.
inline constexpr std::string_view stop_clip = "PlayerStopAnimation";

}  // namespace party
