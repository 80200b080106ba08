/*
 * Runs one tank: movement, a magazine that refills, timed bonuses, flag carrying and destruction.
 * The button handlers mostly set state, and on_frame acts on it in a fixed order: reload, steer,
 * fire a pending shot, run the bonus. IsBonus says that a bonus is still running, while
 * RandomBonus keeps its kind until the effects have been undone. Triggers start bonuses and handle
 * flags.
 */
#include "party_vehicles/tanks/tank.h"

#include "party/match.h"
#include "party_vehicles/tanks/classic.h"
#include "party_vehicles/tanks/flag.h"

namespace party_vehicles {

using namespace host;

namespace {

// In seconds.
constexpr float reload_time = 1.5f;
constexpr float recoil_after = 0.15f;
constexpr float bonus_time = 10;
constexpr float deathmatch_bonus_time = 2.5f;

// Compares the squared distance, so scales within 0.00001 of each other count as equal. The
// resizing closes part of the gap each frame and may not land exactly on its target.
bool same_scale(Vec3 a, Vec3 b) {
    const Vec3 gap = a - b;
    return glm::dot(gap, gap) < 1e-10f;
}

}  // namespace

void TankScript::on_create() {
    FlagController = main_camera().find<FlagGameController>();
    // StartTag is what the tank gets back when a shield ends. In capture the flag it is left as
    // already set.
    if (!IsCaptureFlag)
        StartTag = "Player";
}

void TankScript::on_start() {
    BulletCount = magazine_size;
    StartScale = object().local_scale();
    FireSource->clip = TankSound;
    FireSource->loop = true;
    set_engine_sound(*FireSource, false);
    FireSource->play();
    PickDirection(dice());
    // Set last, so on_enable refills and shields the tank only once this setup has run.
    IsReset = true;
}

void TankScript::on_enable() {
    IsGetFlag = false;
    if (Flag)
        Flag->hide();
    if (!IsReset)
        return;
    BulletCount = magazine_size;
    Anim->restart("New Animation");
    if (Deathmatch) {
        // Sets the same state as a shield from a box, so RunBonus also takes this one off again.
        RandomBonus = shield;
        object().set_local_scale(StartScale);
        Shield->show();
        object().tag = "Untagged";
        IsBonus = true;
    }
}

void TankScript::on_frame() {
    Reload();
    if (IsSMove)
        MoveTimer += frame_time();
    Steer(!IsRotation);
    if (IsShoot) {
        Fire(true);
        IsShoot = false;
    }
    RunBonus();
}

void TankScript::Reload() {
    // Clamps the count and holds the timer at zero while full, so the wait for a shell starts with
    // the first one missing.
    if (BulletCount >= magazine_size) {
        BulletCount = magazine_size;
        BulletTimer = 0;
    }
    if (BulletCount >= 0) {
        for (int i = 0; i < magazine_size; ++i) {
            // Entries may be empty, for a tank without a magazine on screen.
            if (Bullet[i])
                Bullet[i]->set_active(i < BulletCount);
        }
    }
    if (BulletCount >= magazine_size)
        return;
    BulletTimer += frame_time();
    // Shells come back one at a time: two missing shells take about 3 seconds.
    if (BulletTimer >= reload_time) {
        ++BulletCount;
        BulletTimer = 0;
    }
}

void TankScript::Steer(bool driving) {
    if (IsRotation)
        Turn(object(), frame_time());
    else if (driving)
        Drive(object(), object().right(), frame_time());
    set_engine_sound(*FireSource, !IsRotation && driving);
}

// Does not check the magazine, so the caller must make sure that a shell or the laser is ready.
// The laser fires from each of its muzzles and costs no shell. Shots carry the tank's name.
void TankScript::Fire(bool recoil) {
    const bool with_laser = IsBonus && RandomBonus == laser;
    Source->play_once(with_laser ? LaserShootSound : ShotFiring);
    if (recoil && MoveTimer >= recoil_after)
        object().move(-object().right() * Movespeed * frame_time());
    Anim->restart(with_laser ? "TankShootLaser" : "TankShoot");
    if (with_laser) {
        for (const Ref<Object>& muzzle : LaserTransform)
            spawn_at(LaserPrefab, *muzzle).name = object().name;
    } else {
        --BulletCount;
        spawn_at(BulletPrefab, *BulletTransform).name = object().name;
    }
}

float TankScript::BonusLength() const {
    return Deathmatch ? deathmatch_bonus_time : bonus_time;
}

// Works in two stages. While IsBonus is set it counts the time; once that is cleared, later frames
// undo the effect by its kind and then set RandomBonus to none.
void TankScript::RunBonus() {
    const float shrink_step = scalingRate * frame_time() * 2;
    if (IsBonus) {
        BonusTimer += frame_time();
        if (BonusTimer <= bonus_time && RandomBonus == shrink &&
            !same_scale(object().local_scale(), NewScale))
            object().set_local_scale(lerp(object().local_scale(), NewScale, shrink_step));
        if (BonusTimer > BonusLength()) {
            BonusTimer = 0;
            IsBonus = false;
        }
        return;
    }
    switch (RandomBonus) {
        case shrink:
            if (!same_scale(object().local_scale(), StartScale)) {
                object().set_local_scale(lerp(object().local_scale(), StartScale, shrink_step));
                // Growing back takes many frames, so RandomBonus stays at shrink until the
                // starting size is reached.
                return;
            }
            break;
        case shield:
            if (!Deathmatch)
                Source->play_once(ShieldOffSound);
            Shield->hide();
            object().tag = StartTag;
            break;
        case laser:
            Source->play_once(LaserBonusSound);
            TankHead[1]->hide();
            TankHead[0]->show();
            break;
        default:
            return;
    }
    RandomBonus = none;
}

void TankScript::PressButton() {
    Press(IsSMove);
}

void TankScript::ButtonUp() {
    Release();
    MoveTimer = 0;
}

void TankScript::PlayerButton() {
    if (!IsSMove)
        return;
    // The shot itself waits for the next on_frame.
    if ((IsBonus && RandomBonus == laser) || BulletCount >= 1)
        IsShoot = true;
    Reverse();
}

void TankScript::on_trigger_enter(Collider2D& other) {
    if (other.has_tag("Box")) {
        // A box met during a bonus is used up without effect. The doomed check keeps a box that is
        // already being destroyed from giving a second bonus.
        if (!IsBonus && !other.object().doomed()) {
            spawn(StarEffect, object().position(), object().rotation());
            RandomBonus = dice().between(shrink, shield);
            if (RandomBonus == laser) {
                Source->play_once(LaserBonusSound);
                // The tank may still be growing back from a shrink. The new kind ends that growth
                // in RunBonus, so the size is restored here at once.
                object().set_local_scale(StartScale);
                TankHead[0]->hide();
                TankHead[1]->show();
            } else if (RandomBonus == shrink) {
                Source->play_once(ToySound);
            } else {
                Source->play_once(ShieldOnSound);
                object().set_local_scale(StartScale);
                Shield->show();
                // Without its usual tag the tank is missed by whatever looks for that tag, until
                // RunBonus restores it.
                object().tag = "Untagged";
            }
            IsBonus = true;
        }
        other.object().destroy();
    } else if (!FlagTag.empty() && other.has_tag(FlagTag)) {
        Source->play_once(powerUp);
        other.object().hide();
        IsGetFlag = true;
        // Flag is the one shown on the tank; the object hidden above is the one standing on the
        // map.
        Flag->show();
    } else if (!MyBaseTag.empty() && other.has_tag(MyBaseTag) && IsGetFlag) {
        (isRed ? FlagController->RedGoals : FlagController->BlueGoals) += 1;
        FlagController->GameOver();
    }
}

void TankScript::DestroyTank() {
    // Several hits can arrive before the tank is gone, and just the first may leave a wreck and an
    // explosion.
    if (object().doomed())
        return;
    if (party::in_tournament())
        main_camera().get<TankGameController>().AddName(object().name);
    for (const Ref<Object>& trail : Trails) {
        if (trail)
            trail->set_parent(nullptr);
    }
    spawn(TankBody, object().position(), object().rotation());
    spawn(BigExplosion, object().position(), object().rotation());
    object().destroy();
}

}  // namespace party_vehicles
