/*
 * Runs a sword fight between ragdolls, from the pushes on their heads to damage, rocket boxes and
 * the end of the match. Contacts arrive at the body parts and swords: PartScript turns a hit into
 * damage on its NinjaScript, WooshScript answers sword against sword, and both push the other body
 * back. Tags decide who can hurt whom, so they must follow the pattern of weapon_tag. The
 * controller holds the hazards still outside play and counts the rocket boxes, which ChildScript
 * reports back through BoxGone when a hand takes one.
 */
#include "party_arena/ninja/fighter.h"

#include "party/match.h"

namespace party_arena {

using namespace host;

namespace {

constexpr float hazard_factor = 3;  ///< a hazard hurts this many times as much as a sword
constexpr float flash_seconds = 0.3f;
constexpr float rocket_box_gap = 3.5f;  ///< seconds
constexpr int most_rocket_boxes = 3;

/// The rotation that turns the world's up axis onto `normal`.
Quat facing(Vec3 normal) {
    return rotation_between(axis::up, normalized(normal));
}

/// Pushes the other collider's body, if it has one, away from `from`.
void push_away(const Contact3D& contact, Vec3 from, float force) {
    // Only the direction matters, not the distance: a contact at {3, 4, 0} seen from the origin
    // with a force of 300 pushes with {180, 240, 0}.
    if (Body3D* body = contact.other.body())
        body->add_force(normalized(contact.point - Vec3{from.x, from.y, 0}) * force);
}

}  // namespace

std::string weapon_tag(party::Colour colour) {
    // NinjaScript tags its weapons MyTag + "Weapon", so a fighter's MyTag has to be the colour's
    // name followed by "Team" for is_weapon_tag to recognise them.
    return party::name_of(colour) + "TeamWeapon";
}

bool is_weapon_tag(std::string_view tag) {
    return std::ranges::any_of(party::all_colours,
                               [tag](party::Colour colour) { return tag == weapon_tag(colour); });
}

void NinjaGameController::Seat() {
    EliminationGameController::Seat();
    for (const party::Colour colour : party::all_colours) {
        // A seat may have no health line, so the reference is tested before use.
        if (seating.is_seated(colour) && HealthLine[colour])
            HealthLine[colour]->show();
    }
}

void NinjaGameController::on_start() {
    EliminationGameController::on_start();
    for (const Ref<Component>& hazard : Hazards)
        hazard->set_enabled(false);
}

void NinjaGameController::StartGame() {
    EliminationGameController::StartGame();
    for (const Ref<Component>& hazard : Hazards)
        hazard->set_enabled(true);
}

void NinjaGameController::IGameOver() {
    set_time_scale(1);
    EliminationGameController::IGameOver();
}

void NinjaGameController::MainMenuButton() {
    set_time_scale(1);
    EliminationGameController::MainMenuButton();
}

void NinjaGameController::on_step() {
    if (IsStart)
        RocketTimer += frame_time();
}

void NinjaGameController::on_frame() {
    // The timer keeps running while three boxes are out, so once 3.5 seconds have passed, the next
    // box appears as soon as one of them is gone.
    if (IsStart && RocketTimer >= rocket_box_gap && RocketBoxCount < most_rocket_boxes) {
        RocketTimer = 0;
        RocketBoxCount.add();
        // SpawnWaves spawns whatever Prefab holds, so it has to be set first.
        Prefab = RocketBox;
        SpawnWaves();
    }
    EliminationGameController::on_frame();
    // The winner is left standing: the spikes and the mace stop with the fight.
    if (IsGameOver && !std::exchange(hazards_stopped_, true)) {
        for (const Ref<Component>& hazard : Hazards)
            hazard->set_enabled(false);
    }
}

void NinjaGameController::BoxGone(const std::string& name, bool) {
    RocketBoxCount.take();
    // AddPoint reads AddNewName, so the name goes in first. It hands the box's spawn point back to
    // the pool.
    AddNewName = name;
    AddPoint();
}

void NinjaScript::on_start() {
    if (IsAIPlayer) {
        NeedTime = dice().range(0.5f, 1.5f);
        CheckTarget = object().find_in_children<party::GameObjectSens3D>();
        DrawRandomVector();
    }
    for (const Ref<Object>& weapon : WeaponObject)
        weapon->tag = MyTag + "Weapon";
    // The ragdoll hangs without weight until play begins; on_frame switches gravity on, for a bot
    // once it may move and for a human once its stick is used.
    Gravity(false);
    rb = Head->get<Body3D>();
}

void NinjaScript::DrawRandomVector() {
    RandomVector = {dice().range(min, max), dice().range(min, max), 0};
}

void NinjaScript::Gravity(bool on) {
    for (const Ref<Body3D>& body : rbArray)
        body->set(&Body3DDef::use_gravity, on);
}

void NinjaScript::on_frame() {
    if (IsAIPlayer && IsSMove && !UseGravity) {
        Gravity(true);
        UseGravity = true;
    }
    if (!IsAIPlayer && !isReady && IsSMove) {
        const Vec2 stick = input::axes(HorizontalAxys, VertivcalAxys);
        if (stick.x != 0 && stick.y != 0) {
            Gravity(true);
            isReady = true;
        }
    }
    // Health is checked here and not in AddDamage, so several hits between two frames still cause
    // one explosion. The doomed test keeps it from repeating while the object waits to be removed.
    if (Health <= 0 && !object().doomed()) {
        spawn_at(ExplosionPrefab, *TorsoObject);
        if (party::in_tournament())
            party::controller<NinjaGameController>().AddName(object().name);
        object().destroy();
    }
}

void NinjaScript::on_step() {
    if (IsAIPlayer) {
        if (!IsSMove)
            return;
        Puck = CheckTarget ? CheckTarget->Puck : Ref<Object>{};
        if (Puck) {
            // The push is the target's position from the middle of the arena, not the way to the target.
            targetPosition = Puck->position();
            rb->add_force(targetPosition * MoveSpeed);
            return;
        }
        // With the default range of -5 to 5 and a MoveSpeed of 10, each axis gets at most 50. The
        // time to the next draw counts only while no target is sensed.
        rb->add_force(RandomVector * MoveSpeed);
        ChangeDirection += frame_time();
        if (ChangeDirection >= NeedTime) {
            NeedTime = dice().range(1, 2);
            DrawRandomVector();
            ChangeDirection = 0;
        }
        return;
    }
    if (isReady)
        rb->add_force(xyz(input::axes(HorizontalAxys, VertivcalAxys)) * MoveSpeed);
}

void NinjaScript::AddDamage(float value) {
    Health -= value;
    play_sound(dice().chance() ? Punch1 : Punch2);
    SetHealthBar();
}

void NinjaScript::SetHealthBar() {
    if (!HealthBar)
        return;
    const Vec3 scale = HealthBar->local_scale();
    // Health can fall below zero, so the scale is clamped: 65 gives 0.65 and -5 gives 0.
    HealthBar->set_local_scale(Vec3{std::clamp(Health / 100, 0.0f, 1.0f), scale.y, scale.z});
}

void NinjaScript::Woosh() {
    play_sound(dice().chance() ? WHOOSH1 : WHOOSH2);
}

void PartScript::on_start() {
    Ninja = object().find_in_parents<NinjaScript>();
}

void PartScript::on_contact_begin_3d(const Contact3D& contact) {
    // A sword on this part's body sends its contacts here too: those are the sword's own business.
    if (&contact.own.object() != &object() || !Ninja)
        return;
    const std::string& tag = contact.other.object().tag;
    // A fighter's own parts and swords share its MyTag, so its swinging limbs do not hurt it.
    if (tag == MyTag || tag == MyTag + "Weapon")
        return;
    float factor = 0;
    if (tag == "Hazard")
        factor = hazard_factor;
    else if (is_weapon_tag(tag))
        factor = 1;
    else
        return;
    // At the default Damage of 5 a sword takes 5 and a hazard 15, so 100 health lasts 20 sword
    // hits or 7 hazard hits.
    Ninja->AddDamage(Damage * factor);
    Flash();
    spawn(StarPrefab, contact.point, facing(contact.normal));
    push_away(contact, object().position(), force);
}

void PartScript::Flash() {
    if (!WhiteLayer)
        return;
    WhiteLayer->show();
    // The callback holds its own copy of the reference and tests it, because the fighter may be
    // destroyed within those 0.3 seconds.
    after(flash_seconds, [layer = WhiteLayer] {
        if (layer)
            layer->hide();
    });
}

void WooshScript::on_start() {
    Ninja = object().find_in_parents<NinjaScript>();
}

void WooshScript::on_contact_begin_3d(const Contact3D& contact) {
    if (&contact.own.object() != &object())
        return;
    const std::string& tag = contact.other.object().tag;
    // MyTag is the whole weapon tag here, unlike in PartScript, so swords of the same team pass
    // without a clash.
    if (tag == MyTag || !is_weapon_tag(tag))
        return;
    if (Ninja)
        Ninja->Woosh();
    spawn(StarPrefab, contact.point, facing(contact.normal));
    push_away(contact, object().position(), force);
}

void ChildScript::on_trigger_enter_3d(Collider3D& other) {
    Object& box = other.object();
    // A box already doomed is skipped, so two hands reaching it together yield one rocket and one
    // BoxGone call.
    if (box.tag != "Box" || box.doomed())
        return;
    box_host().BoxGone(box.name, true);
    spawn(RocketPrefabPrefab, object().position());
    spawn_at(SparkPrefab, box);
    box.destroy();
}

void NinjaBoxScript::on_start() {
    Controller = main_camera().get<NinjaGameController>();
    after(LifeTime, &NinjaBoxScript::DestroyObject);
}

void Piston::on_step() {
    time_ += frame_time();
    // The value runs smoothly from 0 to 1 and back: with a period of 1.6 and no phase it is fully
    // out at 0.8 seconds, while a phase of 0.5 starts it fully out. Adding it to rest_ keeps the
    // position from drifting.
    const float out = 0.5f - 0.5f * std::cos(tau * (time_ / period + phase));
    object().set_local_position(rest_ + stroke * out);
}

void ShurikanScript::on_start() {
    object().get<Body3D>().set_velocity(object().right() * Speed);
    object().destroy_after(LifeTime);
}

void ShurikanScript::on_contact_begin_3d(const Contact3D&) {
    // Several contacts can arrive before the star is removed; this lets only the first one spawn
    // an explosion.
    if (object().doomed())
        return;
    spawn_at(SmallExplosion, object());
    object().destroy();
}

}  // namespace party_arena
