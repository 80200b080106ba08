/*
 * Counts deliveries and steers the loose chickens. A pen's CreateChikken raises both the shared
 * total, which can end the match early, and the count of its own colour. On every step ChickenRoam
 * picks one behaviour, in the order fleeing, catching its breath, walking and resting, and then
 * eases the body's velocity toward it.
 */
#include "party_arena/chicken/controller.h"

namespace party_arena {

using namespace host;

namespace {

constexpr float arrived = 0.15f;  ///< units
constexpr float steer_rate = 6;   ///< parts of the velocity change, a second

}  // namespace

void ChickenGameController::on_frame() {
    TimedGameController::on_frame();
    // Two deliveries in one frame can pass twenty at once: any count from there ends the game.
    if (!IsGameOver && ChickenCount >= chickens_to_end) {
        time = 0;
        GameOver();
    }
}

void ChikkenCreator::on_create() {
    Source = object().find<AudioSource>();
    Controller = main_camera().get<ChickenGameController>();
}

void ChikkenCreator::CreateChikken() {
    if (Source)
        Source->play_once(ChikkenSound);
    spawn_at(ChikkenPrefab, *ChikkenTransform);
    Controller->ChickenCount += 1;
    Controller->ColorCount[Count] += 1;
}

void ChickenRoam::on_start() {
    body_ = object().get<Body2D>();
    goal_ = object().position2d();
    rest_ = dice().range(0, 1.5f);
}

void ChickenRoam::PickGoal() {
    goal_ = {dice().range(yard_low.x, yard_high.x), dice().range(yard_low.y, yard_high.y)};
    rest_ = dice().range(0.4f, 2.2f);
}

std::optional<Vec2> ChickenRoam::Nearest(std::string_view tag) const {
    std::optional<Vec2> nearest;
    const Vec2 here = object().position2d();
    for (const Ref<Object>& other : find_all_tagged(tag)) {
        const Vec2 there = other->position2d();
        // The first object found is taken as it is, and the result stays empty when nothing bears
        // the tag.
        if (!nearest || glm::distance(here, there) < glm::distance(here, *nearest))
            nearest = there;
    }
    return nearest;
}

void ChickenRoam::on_step() {
    const Vec2 here = object().position2d();
    Vec2 wanted{};
    const std::optional<Vec2> chaser = Nearest("Player");
    tired_ -= frame_time();
    if (chaser && glm::distance(here, *chaser) < flee_distance && tired_ <= 0) {
        wanted = normalized(here - *chaser) * flee_speed;
        rest_ = 0.3f;
        if ((fleeing_ += frame_time()) >= puff) {
            fleeing_ = 0;
            tired_ = breath;
        }
    } else if (tired_ > 0) {
        // Aiming for half the present velocity slows a tired chicken gradually, and it ignores
        // chasers meanwhile.
        wanted = body_->velocity() * 0.5f;
    } else if (glm::distance(here, goal_) > arrived) {
        // The rest timer is only counted down in the branch after this one, so a pause begins on
        // arrival and not during the walk.
        wanted = normalized(goal_ - here) * speed;
    } else if ((rest_ -= frame_time()) <= 0) {
        PickGoal();
    }
    // At a step of 0.02 s this closes 6 * 0.02 = 12% of the gap. The clamp stops a long step from
    // overshooting.
    body_->set_velocity(lerp(body_->velocity(), wanted, clamp01(steer_rate * frame_time())));
}

}  // namespace party_arena
