/*
 * Turns trigger hits into laps and reports them to the race controller, and models the engine
 * sound from the car's speed. The subclasses drive: they refresh MoveSpeed in on_step, and call
 * RunEngine and RunBonus from on_frame. Checkpoint flags build up in on_trigger_enter until
 * FinishLine reads and clears them. A subclass that overrides on_create or on_start has to call
 * the base version, which finds the body and the sound source and starts the engine clip.
 */
#include "party_vehicles/race/car.h"

#include "party/options.h"
#include "party_vehicles/race/controller.h"

namespace party_vehicles {

using namespace host;

namespace {

constexpr float flash_step = 0.15f;  // seconds
constexpr float bonus_seconds = 0.2f;
constexpr float human_pad_push = 0.5f;  // impulse a frame

// The engine.
constexpr float first_gear_time = 3.5f;  // seconds
constexpr float gear_change_at = 1.7f;
constexpr int top_gear = 3;
constexpr float low_gear_speed = 2;
constexpr float pitch_fall = 2.5f;  // a second, once stopped

constexpr float lap_volume = 0.7f;
constexpr float bump_volume = 0.23f;
constexpr float parked_alpha = 0.45f;
}  // namespace

void CarRules::on_create() {
    Anim = object().find<Animation>();
    rb = object().get<Body2D>();
    Source = object().get<AudioSource>();
}

void CarRules::on_start() {
    RGC = party::controller<RaceGameController>();
    Source->clip = EngineSound;
    Source->pitch = 1;
    Source->volume = idle_volume;
    Source->loop = true;
    Source->play();
    SpeedTimer = first_gear_time;
    pitchModifier = maxPitch - minPitch;
}

// The pitch is minPitch plus speed over SpeedTimer, so it climbs as the timer runs down. At speed
// 3 it goes from 0.7 + 3 / 3.5 = 1.56 to 0.7 + 3 / 1.7 = 2.46, then a gear change resets the timer
// and the pitch drops. In top gear the timer stays run down, which holds the pitch up.
void CarRules::RunEngine() {
    if (MoveSpeed > 0) {
        // Slowing down in top gear gives one gear back, so a timer that has run out changes up
        // again at once and the pitch drops.
        if (MoveSpeed < low_gear_speed && SpeedCount >= top_gear)
            SpeedCount = top_gear - 1;
        if (SpeedTimer > gear_change_at)
            SpeedTimer -= frame_time();
        if (SpeedTimer <= gear_change_at && SpeedCount < top_gear) {
            ++SpeedCount;
            SpeedTimer = first_gear_time;
        }
        if (Source->pitch > maxPitch) {
            Source->pitch = maxPitch;
        } else {
            CurPitch = minPitch + MoveSpeed / SpeedTimer;
            Source->pitch = CurPitch;
        }
        time = 0;
    } else {
        SpeedCount = 0;
        time += frame_time();
        // CurPitch keeps the last pitch from when the car moved: from 1.95 it takes 0.5 seconds to
        // fall to 0.7.
        Source->pitch = Source->pitch > minPitch ? CurPitch - pitch_fall * time : minPitch;
    }
}

// A second pad hit during a push does not lengthen it, because only the end of a push clears
// BonusTimer.
void CarRules::RunBonus(Vec2 impulse) {
    if (!IsBonus)
        return;
    if (BonusTimer <= bonus_seconds) {
        BonusTimer += frame_time();
        rb->add_impulse(impulse);
    } else {
        BonusTimer = 0;
        IsBonus = false;
    }
}

void CarRules::on_trigger_enter(Collider2D& other) {
    if (!IsSMove)
        return;
    // The first checkpoint restarts the count, so a lap driven backwards fails: Track3 makes it 1,
    // Track2 makes it 2, Track1 sets it back to 1, and the finish line wants 3.
    if (other.has_tag("Track1") && !IsTrack1) {
        IsTrack1 = true;
        IsTrack2 = IsTrack3 = false;
        TrackCont = 1;
    } else if (other.has_tag("Track2") && !IsTrack2) {
        IsTrack2 = true;
        ++TrackCont;
    } else if (other.has_tag("Track3") && !IsTrack3) {
        IsTrack3 = true;
        ++TrackCont;
    } else if (other.has_tag("Finish")) {
        FinishLine();
    } else if (other.has_tag("SpeedUp")) {
        Source->play_once(PowerUpSound);
        PlayWhiteAnim();
        IsBonus = true;
    }
}

void CarRules::FinishLine() {
    // Worked out before the flags are cleared, since every crossing of the line starts the count
    // afresh.
    const bool lap_done = TrackCont == 3 && IsTrack3;
    TrackCont = 0;
    IsTrack1 = IsTrack2 = IsTrack3 = false;
    // Only a whole lap reports: driving to and fro over the line neither wins nor eliminates.
    if (!lap_done)
        return;
    party::haptic_selection();
    ++Laps;
    ShowLaps();
    SkidSource->volume = lap_volume;
    SkidSource->play_once(LapsPlus);
    PlayWhiteAnim();

    // The controller tells the reporting car by this name, so it is set before either call below.
    // The name also has to be in the finishing list before IGameOver compares that list with the
    // cars left.
    RGC->PlayerName = object().name;
    if (Laps >= race_laps) {
        if (party::in_tournament()) {
            RGC->AddName(object().name);
            IsSMove = false;
            Park();
        }
        RGC->IGameOver();
    } else if (RGC->is_elimination()) {
        RGC->CheckPlayer();
    }
}

void CarRules::Park() {
    // A car that is home fades and lets the others through, so that it blocks nobody's line.
    for (Collider2D* collider : object().find_all_in_children<Collider2D>())
        collider->set_trigger(true);
    for (Sprite* sprite : object().find_all_in_children<Sprite>())
        sprite->colour = sprite->colour.with_alpha(sprite->colour.a * parked_alpha);
}

void CarRules::on_contact_begin(const Contact2D& contact) {
    if (!contact.has_tag("Wheels"))
        return;
    SkidSource->volume = bump_volume;
    SkidSource->play_once(dice().between(1, 2) == 1 ? WheelColSound : WheelColSound2);
}

void CarRules::PlayWhiteAnim() {
    WhiteBody->show();
    after(flash_step, &CarRules::PlayWhiteAnim2);
}

void CarRules::PlayWhiteAnim2() {
    WhiteBody->hide();
    after(flash_step, &CarRules::PlayWhiteAnim3);
}

void CarRules::PlayWhiteAnim3() {
    WhiteBody->show();
    after(flash_step, &CarRules::PlayWhiteAnim4);
}

void CarRules::PlayWhiteAnim4() {
    WhiteBody->hide();
}

// The human's car.

void RaceCar::on_start() {
    CarRules::on_start();
    LapsText->set_text(fmt::format("0/{}", race_laps));
    LastRotation = object().rotation();
}

Vec2 RaceCar::stick() const {
    return input::axes(HorizontalAxys, VertivcalAxys);
}

void RaceCar::on_step() {
    if (IsSMove && MoveSpeed <= soft_top_speed)
        rb->add_force(stick() * speed);
    MoveSpeed = rb->speed();
    LastRotation = object().rotation();
}

void RaceCar::on_frame() {
    RunEngine();
    const Vec2 push = stick();
    if (push == Vec2{} || !IsSMove) {
        object().set_rotation(LastRotation);
        Source->volume = idle_volume;
        if (std::exchange(IsGo, false))
            Anim->stop();
    } else {
        if (!std::exchange(IsGo, true))
            Anim->play("RaceCarAnimation");
        Source->volume = driving_volume;
        // Local y is forward, hence the swapped arguments: stick up and left, (-1, 1), gives
        // atan2(1, 1), which is 45 degrees.
        RotationAngle = degrees(std::atan2(-push.x, push.y));
        object().set_rotation(slerp(object().rotation(), around_z(RotationAngle), frame_time() * 5));
    }
    // With the stick centred the impulse is zero, yet the pad's time still runs out.
    RunBonus(push * human_pad_push);
}

void RaceCar::ShowLaps() {
    LapsText->set_text(fmt::format("{}/{}", Laps, race_laps));
}

}  // namespace party_vehicles
