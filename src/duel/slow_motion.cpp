#include "duel/slow_motion.h"

#include "duel/menu.h"
#include "duel/round.h"

namespace duel {

using namespace host;

void SlowTimeHandler::ease_towards(float goal) {
    set_time_scale(lerp(time_scale(), goal, fixed_step() * 5));
    set_fixed_step(time_scale() * step_per_scale);
}

void SlowTimeHandler::on_frame() {
    const float floor = MinTimeScaleToReach + 0.1f;
    if (SlowMotion && time_scale() >= floor) {
        ease_towards(MinTimeScaleToReach);
    } else if (time_scale() < floor && !done) {
        done = true;
        start(BackToNormalTime());
    }
    if (!SlowMotion && time_scale() != NormalTime) {
        ease_towards(NormalTime);
        // The easing only nears its goal: the last stretch is a snap, so that no shortened step lingers.
        constexpr float close_enough = 0.005f;
        if (std::abs(time_scale() - NormalTime) < close_enough) {
            set_time_scale(NormalTime);
            set_fixed_step(NormalTime * step_per_scale);
        }
        return;
    }
    if (time_scale() == NormalTime && done)
        done = false;
}

Routine SlowTimeHandler::BackToNormalTime() {
    co_await real_seconds(SlowmotionTime);
    SlowMotion = false;
}

void CameraFollow::on_start() {
    // Frames already come at a steady 60 a second.
    Xoffset = 0;
    Yoffset = object().position().y - FollowedObject->position().y;
}

void CameraFollow::on_step() {
    const Vec3 followed = FollowedObject->position();
    const Vec3 target{followed.x + Xoffset, followed.y + Yoffset, -10};
    object().set_position(lerp(object().position(), target, FollowSmoothness));
    Camera& camera = object().get<Camera>();
    if (camera.orthographic_size != CameraSize)
        camera.orthographic_size = lerp(camera.orthographic_size, CameraSize, fixed_step() * 10);
}

Vec2 half_view(const Camera& camera, float orthographic_size) {
    const Vec2 design = screen::design_size();
    const float aspect = screen::aspect();
    const float widen = camera.keeps_design_width ? std::max(1.0f, design.x / design.y / aspect) : 1;
    const float half_height = orthographic_size * widen;
    return {half_height * aspect, half_height};
}

void KeepFightersInView::on_step() {
    CameraFollow& follow = object().get<CameraFollow>();
    // Once the match is over the fallen fighters stay in view too, above the banner and below the plates.
    const ScoringSystem* score = object().find<ScoringSystem>();
    const bool match_over = score && score->ContinueButton && score->ContinueButton->active();
    if (!Global::GameStart && !match_over) {
        // The round end sets its own close-up.
        if (written_ && follow.CameraSize == *written_)
            follow.CameraSize = BaseSize;
        written_.reset();
        lean_towards_fall(follow);
        return;
    }
    const Vec3 camera = object().position();
    // What the view shows for each unit of size, across and up.
    const Vec2 per_size = half_view(object().get<Camera>(), 1);
    float size = BaseSize;
    for (const Ref<Object>& body : bodies) {
        // Where it will be a moment from now, so that the easing of the size keeps up with a fast flight;
        // a fall lets the camera close in only once it has happened.
        const Vec2 now = body->position2d();
        const Vec2 ahead = now + body->get<Body2D>().velocity() * Lead;
        const Vec2 at{std::abs(ahead.x - camera.x) > std::abs(now.x - camera.x) ? ahead.x : now.x,
                      std::max(now.y, ahead.y)};
        size = std::max(size, (at.y + Headroom - camera.y) / (per_size.y * (1 - 2 * TopClear)));
        size = std::max(size, (std::abs(at.x - camera.x) + SideRoom) / per_size.x);
    }
    follow.CameraSize = std::min(size, LargestSize);
    written_ = follow.CameraSize;
}

void KeepFightersInView::lean_towards_fall(const CameraFollow& follow) {
    Midpoint* middle = follow.FollowedObject->find<Midpoint>();
    if (!middle)
        return;
    const auto fell = [](const Ref<Object>& body) {
        const auto parts = body->parent()->find_all_in_children<GameOverDetect>();
        return std::ranges::any_of(parts, [](const GameOverDetect* part) { return part->Done; });
    };
    const auto fallen = std::ranges::find_if(bodies, fell);
    if (fallen == bodies.end())
        return;
    middle->lean_to = *fallen;
    middle->reach = std::max(0.0f, half_view(object().get<Camera>(), follow.CameraSize).x - SideRoom);
}

void Midpoint::on_step() {
    Vec3 middle = (a->position() + b->position()) * 0.5f;
    if (lean_to) {
        const float x = lean_to->position().x;
        middle.x = std::clamp(middle.x, x - reach, x + reach);
    }
    object().set_position(middle);
}

void Hover::on_late_frame() {
    if (!over)
        return;
    Vec3 at = over->drawn_position() + Vec3{0, height, 0};
    if (const Camera* camera = Camera::main.get()) {
        const float view_top = camera->object().drawn_position().y +
                               half_view(*camera, camera->orthographic_size).y * (1 - 2 * plates_band);
        // Pushed down over its fighter's head, it slides aside towards the middle of the view, clear of it.
        const float pushed = at.y - (view_top - half_height);
        if (pushed > 0) {
            const float inwards = at.x > camera->object().drawn_position().x ? -1.0f : 1.0f;
            at += Vec3{inwards * std::min(pushed * 1.5f, aside), -pushed, 0};
        }
    }
    object().set_position(at);
}

}  // namespace duel
