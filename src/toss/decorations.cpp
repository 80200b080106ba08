#include "toss/decorations.h"

#include "toss/sky_menu.h"

namespace toss {

using namespace host;

Routine RotateBody::rotate() {
    tween::rotate(object(), {0, 0, 10}, 0.4f).real_time();
    co_await real_seconds(0.5f);
    tween::rotate(object(), {0, 0, -10}, 0.4f).real_time();
    co_await real_seconds(0.5f);
    start(rotate());
}

void Fadeout::on_start() {
    sp = object().get<Sprite>();
    tween::stop(*sp);
    tween::fade(*sp, 0, 1);
}

void SettleOnLawn::on_late_frame() {
    // Once it has stopped: the run ends after the frame's speed was set, which carries it one step on.
    if (settled_ || !Global_Sky::GameOver || object().get<Body2D>().speed() > 0)
        return;
    settled_ = true;
    const float past = ground->position().y - object().position().y;
    if (past <= 0)
        return;
    object().move(Vec2{0, past / 2});
    ground->move(Vec2{0, -past / 2});
    for (const Ref<Object>& shooter : find_all_tagged("Shooter"))
        shooter->move(Vec2{0, -past / 2});
}

void ZoomInOutCamera::on_frame() {
    if (target)
        targetSize = std::max(5.0f, target->position().y + 7);
}

}  // namespace toss
