// The ragdoll fighters: one button each, and a bot for fighter two when one player plays.
//
// A fighter's root is named with "One" or "Two". Its child 0 is the body, child 1 the upper leg with a
// hinge to the body, child 2 the lower leg with a hinge to the upper leg, its own body and the foot sensor.
#pragma once

#include "duel/keys.h"
#include "host/host.h"

namespace duel {

/// What tells fighter one's kick from fighter two's: they face each other.
struct KickMirror {
    float upper_leg_lock;  ///< degrees, clockwise, of the upper leg against the body during the kick
    float lower_leg_lock;  ///< degrees of the lower leg against the upper leg
    host::Vec2 push;       ///< added once to the lower leg when the foot is down
};

/// One rule for both fighters; each controller holds its own mirror of it.
class FighterController : public host::Component {
public:
    host::Ref<host::Hinge2D> UpperLegJoint;
    host::Ref<host::Hinge2D> LowerLegJoint;
    bool InContact = false;  ///< the foot is on a surface; the foot sensor or the bot keeps it
    host::Clip KickSound;

    static constexpr float kick_motor_speed = -100;  ///< degrees a second, for both fighters
    static constexpr float rest_motor_speed = -5;
    static constexpr float kick_seconds = 0.3f;  ///< real time

    /// A kick, while a round is live. Earlier kicks run on.
    void Push();

    void on_create() override;
    void on_start() override;

protected:
    explicit FighterController(KickMirror mirror) : mirror_(mirror) {}

    /// The character whose pictures it wears, from 0; none keeps the scene's pictures.
    virtual std::optional<int> skin_index() const = 0;
    /// Whether it wears character `skin` in the other side's colours.
    virtual bool wears_mirror(int /*skin*/) const { return false; }

private:
    host::Routine Jump();
    void wear_skin();

    KickMirror mirror_;
};

/// Fighter one, on the right.
class VoPlayerController final : public FighterController {
public:
    VoPlayerController() : FighterController({-40, 120, {-600, 2000}}) {}

protected:
    std::optional<int> skin_index() const override;
};

/// Fighter two, on the left: a second player, or the bot.
class PlayerTwoController final : public FighterController {
public:
    PlayerTwoController() : FighterController({40, -120, {600, 2000}}) {}

    static constexpr int bot_skins = 9;

    /// Two players who pick one character still tell their fighters apart.
    static bool mirrors_player_one() {
        return keys::mode == keys::two_players && keys::CurrentPlayerTwo == keys::CurrentPlayerOne;
    }

protected:
    std::optional<int> skin_index() const override;
    /// The bot too, when its draw falls on the player's character.
    bool wears_mirror(int skin) const override { return skin == keys::CurrentPlayerOne - 1; }
};

/// The controller of the fighter that `root` is, by its name; null for another object.
FighterController* fighter_of(const host::Object& root);

/// On the lower leg: gives it a collider that follows its picture, and tells the fighter when the foot is
/// down. In one-player mode fighter two's gives way to the bot.
class CreatePollygonCollider : public host::Component {
public:
    void on_start() override;
    void on_contact_stay(const host::Contact2D& contact) override;
    void on_contact_end(const host::Contact2D& contact) override;
};

/// Presses fighter two's button at a random moment after each landing of its foot.
class AiController_Vo : public host::Component {
public:
    static constexpr float longest_wait = 1.2f;  ///< real seconds

    void on_contact_begin(const host::Contact2D& contact) override;
    void on_contact_stay(const host::Contact2D& contact) override;
    void on_contact_end(const host::Contact2D& contact) override;

private:
    host::Routine JumpRandomly();
    PlayerTwoController* fighter() const;
};

/// The pictures of every character, on the main camera of each duel scene. Character n is at n - 1.
class CharacaterSelection : public host::Component {
public:
    std::vector<host::Art> UpBody;
    std::vector<host::Art> UpLeg;
    std::vector<host::Art> DownLeg;
    /// The same characters in the other side's colours, for fighter two when both sides pick one.
    std::vector<host::Art> MirrorUpBody;
    std::vector<host::Art> MirrorUpLeg;
    std::vector<host::Art> MirrorDownLeg;
};

inline constexpr std::string_view ground_tag = "ForeGround";

}  // namespace duel
