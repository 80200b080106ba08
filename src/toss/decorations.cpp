#include "toss/decorations.h"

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

void ZoomInOutCamera::on_frame() {
    if (target)
        targetSize = std::max(5.0f, target->position().y + 7);
}

}  // namespace toss
