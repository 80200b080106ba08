/*
 * Drives a painter and the rockets that stun it. Touching a tile recolours and renames it, and
 * that name alone records whose it is until its owner touches a "Finish" box, which counts the
 * owned tiles and releases them. A bot chases what its sensor holds and otherwise wanders. A
 * rocket that meets a painter calls MoveOff, which schedules MoveOn for when the stun ends.
 */
#include "party_arena/painter/painter.h"

#include "kit/effects.h"
#include "party/options.h"
#include "party_arena/pickups/box_life.h"

namespace party_arena {

using namespace host;

namespace {

constexpr float stun_seconds = 3;
constexpr float too_near = 2;  ///< units: a wandering bot turns away from what is this close ahead
constexpr party::StickWalker::Pace box_pace{0.5f, 1.0f};
// Cashed tiles take this name in place of an owner's, so a later box does not count them again
// until they are repainted.
const std::string cashed_name = "colorBlock";

}  // namespace

void ColorPlayer::on_start() {
    StickWalker::on_start();
    if (!CheckTarget)
        CheckTarget = object().find<party::GameObjectSens>();
}

void ColorPlayer::MoveOff() {
    IsSMove = false;
    after(stun_seconds, &ColorPlayer::MoveOn);
    if (IsAIPlayer)
        Stop();
}

void ColorPlayer::BotStep() {
    Puck = CheckTarget ? CheckTarget->Puck : Ref<Object>{};
    if (Puck) {
        Seek(Puck->position2d(), box_pace);
        // Makes Wander draw a new heading once the target is gone, since the chase has led away
        // from the old one.
        IsRotation = false;
    } else {
        Wander();
    }
}

void ColorPlayer::Wander() {
    // IsRotation means that a heading is chosen and being kept; a new one is drawn only while it
    // is false.
    if (!IsRotation) {
        footsteps.rest();
        play(party::stop_clip);
        euler.z = dice().range(0, 360);
        IsRotation = true;
    }
    object().set_angle(euler.z);
    const Vec2 right = xy(object().right());
    const Vec2 origin = object().position2d() + xy(object().up()) * frontSensorPos.y;
    const std::optional<RayHit2D> hit = physics2d::raycast(origin, right);
    if (!hit)
        return;
    // With a hit 1.5 units ahead the heading is dropped and no force is added, so the next call
    // turns; with one at 5 units the bot walks on.
    if (glm::distance(hit->point, origin) <= too_near) {
        IsRotation = false;
        return;
    }
    rb->add_force(right * AiSpeed);
    Walking();
}

void ColorPlayer::on_trigger_enter(Collider2D& other) {
    if (!other.has_tag("ColorBlock"))
        return;
    if (Sprite* tile = other.object().find<Sprite>())
        tile->colour = MyColor;
    other.object().name = BlockName;
}

void ColorPlayer::on_contact_begin(const Contact2D& contact) {
    Object& other = contact.object();
    if (other.tag == "Player") {
        // Pushes this painter straight away from the touch: a contact to its right, direction (1,
        // 0), gives the force (-force, 0).
        rb->add_force(-normalized(contact.point - object().position2d()) * force);
        return;
    }
    // Two painters on one box in the same step: the first takes it.
    if (other.doomed())
        return;
    if (contact.has_tag("Finish"))
        CashIn(other);
    else if (contact.has_tag("Rocket"))
        FireRockets(other);
}

void ColorPlayer::CashIn(Object& box) {
    party::haptic_vibrate();
    box_host().BoxGone(box.name, false);
    play_sound(GetColor);
    int count = 0;
    for (const Ref<Object>& tile : find_all_tagged("ColorBlock")) {
        if (tile->name != BlockName)
            continue;
        if (Sprite* sprite = tile->find<Sprite>())
            sprite->colour = BlockColor;
        tile->name = cashed_name;
        ++count;
    }
    // A host that keeps no paint count fails the cast, and the number is then just shown.
    if (auto* counter = dynamic_cast<PaintCounter*>(&box_host()))
        counter->AddPaint(i, count);
    kit::effects::show_text(CountTextPrefab, fmt::format("+{}", count), object().position());
    spawn_at(SparkPrefab, box);
    box.destroy();
}

void ColorPlayer::FireRockets(Object& box) {
    party::haptic_vibrate();
    box_host().BoxGone(box.name, true);
    spawn(RocketPrefabPrefab, object().position());
    spawn_at(SparkPrefab, box);
    box.destroy();
}

void RocketScript::on_create() {
    object().set_parent(nullptr);
}

void RocketScript::on_start() {
    object().get<Body2D>().set_velocity(xy(object().right()) * Speed);
    object().destroy_after(LifeTime);
}

void RocketScript::on_trigger_enter(Collider2D& other) {
    // A rocket may touch several colliders before it is removed; those after the first Burst are
    // ignored, so it stuns one painter at most.
    if (object().doomed())
        return;
    if (other.has_tag("Wall")) {
        Burst();
        return;
    }
    if (!other.has_tag("Player"))
        return;
    if (auto* painter = other.object().find_in_parents<ColorPlayer>()) {
        painter->MoveOff();
        spawn(DizzyStars, painter->object().position(), painter->object().rotation(), &painter->object());
    }
    Burst();
}

void RocketScript::Burst() {
    spawn_at(SmallExplosion, object());
    object().destroy();
}

}  // namespace party_arena
