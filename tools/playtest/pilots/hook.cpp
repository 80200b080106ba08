#include "hook/level_flow.h"
#include "hook/level_scene.h"
#include "hook/swing.h"
#include "playtest/pilots/pilots.h"

namespace playtest {
namespace {

using namespace host;
using hook::Player;

/// Holds to grab each hook in turn as soon as it flies into its zone, and lets go on the swing once
/// the throw it would make carries it into the next zone, or onto the finish, without touching
/// a wall or a hazard on the way.
class HookPilot : public Pilot {
public:
    explicit HookPilot(Player& player) : player_(player) {}

    void play(Hands& hands) override {
        if (!player_ || player_->gameOver || player_->decided())
            return;
        const Player& player = *player_;
        if (wants_hold(player))
            hands.touch(0, screen::size() * Vec2{0.5f, 0.42f});
    }

    bool game_has_ended() const override {
        return !player_ || (player_->cScript && player_->cScript->levelCompleteGO->active());
    }

private:
    /// Seconds of flight that a throw is followed for.
    static constexpr float foresight = 3;
    /// Of a zone's radius: how deep into it a throw has to reach.
    static constexpr float depth = 0.7f;

    int held_index(const Player& player) const {
        for (int i = 0; i < std::ssize(player.hooks); ++i) {
            if (player.hooks[i] == player.currentHook)
                return i;
        }
        return -1;
    }

    bool wants_hold(const Player& player) {
        const int held = held_index(player);
        if (!player.isMoving) {
            if (held < 0 || std::exchange(regrab_, false))
                return true;  // the first hook, from the ledge, or the same one again
            // Grab the next hook once its zone is entered.
            return player.activeHook && player.activeHook->object().name == target_name(player, held);
        }
        if (swinging(player) && throw_lands(player, held))
            return false;
        // Too slow to throw far: let go for a frame at the bottom, and the new grab swings harder.
        const Vec2 rope = player.currentHook->position2d() - player.object().position2d();
        regrab_ = rope.y > 0.94f * glm::length(rope) && player.rb2d->speed() < 0.9f * Player::grab_push / 60;
        return !regrab_;
    }

    /// A grab sets a speed that the rope only turns along itself in the next step.
    static bool swinging(const Player& player) {
        const Vec2 arm = player.object().position2d() - player.currentHook->position2d();
        const Vec2 velocity = player.rb2d->velocity();
        return std::abs(glm::dot(arm, velocity)) < 0.1f * glm::length(arm) * glm::length(velocity);
    }

    std::string target_name(const Player& player, int held) const {
        return held + 1 < std::ssize(player.hooks) ? player.hooks[held + 1]->name : "Finish";
    }

    /// Where a throw from now would come down, followed step by step as the physics moves it.
    bool throw_lands(const Player& player, int held) const {
        const bool to_finish = held + 1 >= std::ssize(player.hooks);
        Vec2 goal;
        float reach = 0;
        Area finish;
        if (to_finish) {
            const auto [low, high] = Ref<Object> {
                find_object("Finish")
                } -> get<Collider2D>().bounds();
            finish = {low + Vec2{0.8f, 0}, high};
        } else {
            const Object& next = *player.hooks[held + 1];
            goal = next.position2d();
            reach = std::get<Circle>(next.get<Collider2D>().shape()).radius * depth;
        }
        const Vec2 gravity = physics2d::settings().gravity * hook::stickman_gravity;
        const float step = fixed_step();
        // The hand lifts after this frame's step, which the rope still turns.
        const Vec2 hook = player.currentHook->position2d();
        const Vec2 arm = player.object().position2d() - hook;
        const float turn = degrees(cross(arm, player.rb2d->velocity()) / glm::dot(arm, arm) * step);
        Vec2 at = hook + rotated(arm, turn);
        Vec2 velocity = rotated(player.rb2d->velocity(), turn);
        for (float t = 0; t < foresight; t += step) {
            velocity += gravity * step;
            at += velocity * step;
            if (to_finish ? finish.contains(at) : glm::distance(at, goal) < reach)
                return true;
            if (blocked(at, velocity))
                return false;
        }
        return false;
    }

    bool blocked(Vec2 at, Vec2& velocity) const {
        const float margin = hook::stickman_radius + 0.15f;
        for (const Ref<Object>& thing : find_all_tagged("Wall")) {
            if (inflated(*thing, margin).contains(at))
                return true;
        }
        for (const Ref<Object>& thing : find_all_tagged("GameOver")) {
            if (inflated(*thing, margin).contains(at))
                return true;
        }
        for (const Ref<Object>& pad : find_all_tagged("Pad")) {
            const Area top = inflated(*pad, hook::stickman_radius);
            if (!top.contains(at) || velocity.y >= 0)
                continue;
            // A bounce off the flat of the pad comes back as it went in; off its corner, who knows.
            if (at.x < top.low.x + 2 * hook::stickman_radius || at.x > top.high.x - 2 * hook::stickman_radius)
                return true;
            velocity.y = -velocity.y;
        }
        return false;
    }

    /// The box of an upright box collider, grown by `margin`.
    static Area inflated(const Object& thing, float margin) {
        const Box& box = std::get<Box>(thing.get<Collider2D>().shape());
        const Vec2 size = box.size * xy(thing.scale());
        return Area::around(thing.position2d() + box.centre, size + Vec2{2 * margin});
    }

    Ref<Player> player_;
    bool regrab_ = false;
};

}  // namespace

std::unique_ptr<Pilot> hook_pilot() {
    return pilot_if_present<HookPilot, Player>();
}

}  // namespace playtest
