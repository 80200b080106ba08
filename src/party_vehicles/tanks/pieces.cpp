/*
 * Builds the objects of a tank game out of sprites, colliders and scripts. Things placed once,
 * such as tanks and magazines, are made directly; things that appear during play, such as shots,
 * wrecks, gifts and planes, are templates whose functions build a fresh object at each spawn.
 * add_tank makes the body and script, then hands the script to three helpers that add its look,
 * its parts and its rules. Mode and team are fixed at that point, so a tank's shots already know
 * whom to hit.
 */
#include "party_vehicles/tanks/pieces.h"

#include "kit/kit.h"
#include "party/hud.h"
#include "party_vehicles/tanks/bullet.h"
#include "party_vehicles/tanks/layers.h"
#include "party_vehicles/tanks/plane.h"
#include "party_vehicles/tanks/track_marks.h"

namespace party_vehicles {

using namespace host;

namespace {

// In world units: the tank faces along +x.
const Vec2 hull_size{0.95f, 0.8f};
constexpr float tank_height = 0.92f;
constexpr float muzzle_reach = 0.72f;
constexpr float shot_lifetime = 6;   // seconds, should it meet nothing
constexpr float bullet_speed = 11;   // units a second
constexpr float laser_speed = 16;    // units a second
constexpr float plane_speed = 4.2f;  // units a second

// The map is seen from above, so nothing here falls. Drag brakes a tank that is no longer driven,
// while a flying body is given none, which lets a shot keep the speed of its single push.
const Body2DDef rolling{.drag = 8, .gravity_scale = 0, .freeze_rotation = true};
const Body2DDef flying{.gravity_scale = 0, .freeze_rotation = true, .fast = true};

/// Keeps a shadow below and to the right of what casts it, however that turns.
class CastShadow : public Component {
public:
    explicit CastShadow(Vec2 offset) : offset_(offset) {}
    // Sets the world position anew each frame, so the offset does not turn with the parent. The
    // object must have a parent.
    void on_late_frame() override { object().set_position(object().parent()->position2d() + offset_); }

private:
    Vec2 offset_;
};

Template small_blast() {
    return kit::effects::explosion(0.6f);
}

Template big_blast() {
    return kit::effects::explosion(2.2f);
}

Template hole_template() {
    return {"Hole", [](Object& hole) {
                hole.add<Sprite>(Art{"tanks/hole"}, kit::above(kit::layer::marks, 2)).size = Vec2{0.34f};
                hole.add<HoleScript>();
            }};
}

/// A shot of any kind: it hunts the enemy team in capture the flag, every tank elsewhere.
void add_shot(Object& shot, TankMode mode, Team enemy, float speed, Shape2D shape) {
    shot.layer = tank_layers::shots;
    shot.add<Body2D>(flying);
    shot.add<Collider2D>(std::move(shape), as_trigger);
    BooletScript& script = shot.add<BooletScript>();
    script.ForcePower = speed;
    script.IsDeathMatch = mode == TankMode::deathmatch;
    script.IsCaptureFlag = mode == TankMode::flag;
    // This is the tag to hit, not the shooter's own. BooletScript reads it in capture the flag and
    // looks for "Player" in the other modes.
    script.MyTag = team_tag(enemy);
    script.ExplosionPrefab = small_blast();
    script.BigExplosion = big_blast();
    script.HolePrefab = hole_template();
    // In 6 s a bullet covers 66 units and a laser 96, far more than the default arena, so the
    // limit clears away shots that slipped out and not those still in play.
    shot.destroy_after(shot_lifetime);
}

Template bullet_template(TankMode mode, Team enemy) {
    // The values are captured by copy because the template is used long after this call has
    // returned.
    return {"Bullet", [=](Object& shot) {
                add_shot(shot, mode, enemy, bullet_speed, Circle{0.1f});
                shot.add<Sprite>(Art{"tanks/bullet"}, kit::layer::effects).size = {0.4f, 0.24f};
            }};
}

Template wreck_template() {
    return {"Wreck", [](Object& wreck) {
                wreck.add<Sprite>(Art{"tanks/wreck"}, kit::above(kit::layer::marks, 3)).size = {1.1f, 0.92f};
                Object& smoke = wreck.add_child("Smoke");
                smoke.add<Particles>(ParticleDef{.art = "kit/puff",
                                                 .colours = {rgb(0x55596f, 0.7f), rgb(0x868cb4, 0.6f)},
                                                 .rate = 5,
                                                 .life = {1, 1.6f},
                                                 .speed = {0.3f, 0.6f},
                                                 .size = {0.25f, 0.4f},
                                                 .spin = {-40, 40},
                                                 .end_scale = 2,
                                                 .spread = 25},
                                     kit::layer::effects);
                // Only the smoke ends after 9 s; the wreck itself stays.
                smoke.destroy_after(9);
            }};
}

Template gift_template() {
    return {"Box", [](Object& gift) {
                gift.tag = "Box";
                gift.layer = tank_layers::effector;
                gift.add<Collider2D>(Box{{0.7f, 0.7f}}, as_trigger);
                Sprite& sprite = kit::add_sprite(gift, "Gift", "tanks/gift", {}, 0.75f, kit::layer::pieces);
                Object& look = sprite.object();
                // The clips scale the child and leave the collider on the parent at its size.
                // "Drop" shrinks the gift from 2.2 to its normal size in 0.45 s, then hands over
                // to "Bob", which loops between 0.94 and 1.06.
                look.add<Animation>()
                    .add("Drop", {0.45f, false,
                                  [&look](float phase) {
                                      look.set_local_scale(lerp(2.2f, 1.0f, ease(Ease::out_back, phase)));
                                  },
                                  "Bob"})
                    .add("Bob",
                         {1.2f, true,
                          [&look](float phase) { look.set_local_scale(1 + 0.06f * std::sin(tau * phase)); }})
                    .play("Drop");
            }};
}

void add_tank_clips(TankScript& tank, Object& look, Sprite& hull, Sprite& gun, Sprite& laser) {
    // Gun and laser head rest at the same place, so one position serves both recoil clips. It is
    // kept by value in the clips, as this local is gone when they play.
    const Vec2 gun_at = xy(gun.object().local_position());
    const auto kick = [](Object& head, Vec2 rest) {
        return [&head, rest](float phase) {
            // The head is pushed back by up to 0.13 units, quickly out and slowly home: in a clip
            // of 0.25 s the far point comes after about 0.04 s.
            head.set_local_position(rest - Vec2{0.13f * sample({{0, 0}, {0.15f, 1}, {1, 0}}, phase), 0});
        };
    };
    const auto blink = [&look, &hull, &gun, &laser](float phase) {
        // The second is cut into twelve parts, even ones opaque and odd ones dim: phase 0.1 falls
        // in part 1 and gives 0.3, phase 0.2 in part 2 and gives 1. The end is always opaque, so
        // no tank is left half faded.
        const float alpha = phase >= 1 || static_cast<int>(phase * 12) % 2 == 0 ? 1.0f : 0.3f;
        for (Sprite* sprite : {&hull, &gun, &laser})
            sprite->colour = sprite->colour.with_alpha(alpha);
        // The shrink from 1.4 takes the first third of the clip; after that the clamp holds the
        // size at 1.
        look.set_local_scale(lerp(1.4f, 1.0f, ease(Ease::out_back, clamp01(phase * 3))));
    };
    tank.Anim = tank.object().add<Animation>();
    tank.Anim->add("New Animation", {1, false, blink})
        .add("TankShoot", {0.25f, false, kick(gun.object(), gun_at)})
        .add("TankShootLaser", {0.25f, false, kick(laser.object(), gun_at)});
}

void add_tank_look(TankScript& tank, const TankDef& def) {
    Object& object = tank.object();
    // What blinks and scales hangs under this child, which keeps the clip from touching the
    // collider and the muzzles on the tank itself. The shield is added to the tank and so does not
    // scale along.
    Object& look = object.add_child("Look");
    Object& shadow = look.add_child("Shadow");
    shadow.add<Sketch>(
        [](Painter& painter) {
            painter.ellipse({0.05f, -0.07f}, {0.55f, 0.47f}, kit::shadow);
        },
        kit::above(kit::layer::marks, 4));
    if (def.team != Team::none) {
        kit::add_sprite(look, "TeamRing", Art{"tanks/ring"}.painted(team_paint(def.team)), {}, 1.35f,
                        kit::above(kit::layer::marks, 5));
    }
    Sprite& hull = kit::add_sprite(look, "Hull", Art{"tanks/tank"}.painted(def.paint), {}, tank_height,
                                   kit::layer::pieces);
    Sprite& gun = kit::add_sprite(look, "Gun", Art{"tanks/gun"}.painted(def.paint), {-0.06f, 0}, 0.58f,
                                  kit::above(kit::layer::pieces, 2));
    // The mount lies 38/110, about 0.35, along the picture. The laser head takes the same pivot,
    // so the two can be swapped without a jump.
    gun.pivot = {38.0f / 110, 0.5f};
    Sprite& laser = kit::add_sprite(look, "LaserHead", "tanks/laser_head", {-0.06f, 0}, 0.58f,
                                    kit::above(kit::layer::pieces, 2));
    laser.pivot = gun.pivot;
    laser.object().hide();
    // The order counts: the gun is first and the laser head second, and the gun is the one showing
    // at the start.
    tank.TankHead = {gun.object(), laser.object()};

    Sprite& shield =
        kit::add_sprite(object, "Shield", "tanks/shield", {}, 1.55f, kit::above(kit::layer::pieces, 4));
    shield.object().add<kit::Sway>(kit::SwayDef{.grow = 0.05f, .seconds = 0.8f});
    shield.object().hide();
    tank.Shield = shield.object();
    add_tank_clips(tank, look, hull, gun, laser);
}

void add_tank_parts(TankScript& tank, const TankDef& def) {
    Object& object = tank.object();
    // The hull ends 0.475 units ahead of the middle, so at 0.72 a shot starts clear of it. The two
    // laser muzzles sit slightly further back, 0.14 to either side.
    tank.BulletTransform = object.add_child("Muzzle", Vec2{muzzle_reach, 0});
    tank.LaserTransform = {object.add_child("LaserMuzzle1", Vec2{muzzle_reach - 0.05f, 0.14f}),
                           object.add_child("LaserMuzzle2", Vec2{muzzle_reach - 0.05f, -0.14f})};
    for (const float side : {0.31f, -0.31f}) {
        Object& track = object.add_child(side > 0 ? "TrackLeft" : "TrackRight", Vec2{-0.3f, side});
        track.add<TrackMarks>().sorting = kit::above(kit::layer::marks, 1);
        tank.Trails.emplace_back(track);
    }
    if (def.team != Team::none) {
        // The flag on the tank is the one it carries off, so it has the enemy's colour. It is
        // hidden at first.
        const Team enemy = def.team == Team::red ? Team::blue : Team::red;
        Object& flag = object.add_child("Flag", Vec2{-0.25f, 0});
        flag.add<kit::Upright>();
        kit::add_sprite(flag, "Banner", Art{"tanks/flag"}.painted(team_paint(enemy)), {0.2f, 0.5f}, 1.05f,
                        kit::above(kit::layer::pieces, 5))
            .object()
            .add<kit::Sway>(kit::SwayDef{.turn = 6, .seconds = 0.6f});
        flag.hide();
        tank.Flag = flag;
    }
    tank.Source = object.add<AudioSource>();
    tank.FireSource = object.add_child("Engine").add<AudioSource>();
}

void set_tank_rules(TankScript& tank, const TankDef& def) {
    tank.Deathmatch = def.mode == TankMode::deathmatch;
    tank.IsCaptureFlag = def.mode == TankMode::flag;
    // Without a team there is no enemy either, and the team fields below keep their defaults.
    const Team enemy = def.team == Team::red ? Team::blue : def.team == Team::blue ? Team::red : Team::none;
    if (def.team != Team::none) {
        tank.isRed = def.team == Team::red;
        // A tank goes for the other team's flag but brings it to its own base, so these two tags
        // name opposite teams.
        tank.FlagTag = def.team == Team::red ? "BlueFlag" : "RedFlag";
        tank.MyBaseTag = def.team == Team::red ? "RedBase" : "BlueBase";
        tank.StartTag = team_tag(def.team);
    }
    // Only a bot has MyTag; for a player's tank the cast gives null and the step is skipped.
    if (auto* bot = dynamic_cast<TankAI*>(&tank))
        bot->MyTag = team_tag(enemy);
    tank.Bullet = def.magazine;
    tank.BulletPrefab = bullet_template(def.mode, enemy);
    tank.LaserPrefab = laser_template(def.mode, enemy, "tanks/laser");
    tank.StarEffect = kit::effects::sparkle(1.6f);
    tank.TankBody = wreck_template();
    tank.BigExplosion = big_blast();
    tank.TankSound = "tanks/engine";
    tank.ShotFiring = "tanks/shot";
    tank.LaserShootSound = "tanks/laser";
    tank.LaserBonusSound = "tanks/laser_bonus";
    tank.ShieldOnSound = "tanks/shield_on";
    tank.ShieldOffSound = "tanks/shield_off";
    tank.ToySound = "tanks/toy";
    tank.powerUp = "tanks/power_up";
}

}  // namespace

Paint team_paint(Team team) {
    // Anything but red comes out blue, Team::none included, so the calls in this code first make
    // sure there is a team.
    return team == Team::red ? kit::red : kit::blue;
}

std::string team_tag(Team team) {
    return team == Team::none ? "" : team == Team::red ? "PlayerRed" : "PlayerBlue";
}

TankScript& add_tank(const TankDef& def) {
    Object& object = add_object(def.name, def.spot.at);
    object.set_angle(def.spot.angle);
    // Shots look for this tag in the classic game and the deathmatch. In capture the flag,
    // FlagGameController::StartGame replaces it with a team tag.
    object.tag = "Player";
    object.layer = tank_layers::tanks;
    // Nothing in add_tank shows the tank again; that is left to whoever seats it.
    object.hide();
    object.add<Body2D>(rolling);
    // Round at the front and back, so that a wall end meeting the hull beside the middle, where a bot's
    // ray does not look, turns it aside instead of holding it.
    object.add<Collider2D>(Capsule{hull_size});
    TankScript& tank = def.bot ? object.add<TankAI>() : object.add<TankScript>();
    // The helpers need the script to exist already, as they store the children they make in its
    // fields.
    add_tank_look(tank, def);
    add_tank_parts(tank, def);
    set_tank_rules(tank, def);
    if (def.human)
        party::add_you_marker(object, *def.human, 0.7f);
    return tank;
}

std::array<Ref<Object>, TankScript::magazine_size> add_magazine(Object& hud, party::Colour colour) {
    // The offset points from the corner towards the middle of the screen. For a corner of (1, -1)
    // it is (-92, 190), and the second value becomes (1, 0).
    const Vec2 corner = party::corner_of(colour);
    // On a dark pill, so that the rounds read over whatever scenery lies under them.
    Object& row = *kit::add_pill(hud, "Magazine" + party::name_of(colour), "", {140, 50},
                                 {-corner * Vec2{92, 190}, (corner + 1.0f) / 2.0f})
                       .object()
                       .parent();
    // A colour without a seat has its row hidden, but the shells are still made, so the returned
    // array has no empty entries.
    row.set_active(party::Seating::from_store().is_seated(colour));
    // Each round over its slot, which shows once the round is fired, so that an empty magazine reads as one.
    std::array<Ref<Object>, TankScript::magazine_size> shells;
    for (int i = 0; i < TankScript::magazine_size; ++i) {
        // Subtracting 2 centres a row of five, with x from -46 to 46 in steps of 23. Another
        // magazine size would need another middle.
        const kit::Place place{{(i - 2) * 23.0f, 0}};
        kit::add_image(row, fmt::format("Slot{}", i + 1), "tanks/shell_slot", 38, place);
        shells[i] = kit::add_image(row, fmt::format("Shell{}", i + 1), "tanks/shell", 38, place).object();
    }
    return shells;
}

void wire_tank_button(Button& button, TankScript& tank) {
    button.on_press(tank, &TankScript::PressButton)
        .on_release(tank, &TankScript::ButtonUp)
        .on_click(tank, &TankScript::PlayerButton);
}

Template laser_template(TankMode mode, Team enemy, Art art) {
    return {"Laser", [=](Object& shot) {
                // The collider is about half as long as the picture and thinner, so the glow
                // around a laser hits nothing.
                add_shot(shot, mode, enemy, laser_speed, Box{{0.5f, 0.1f}});
                shot.add<Sprite>(art, kit::layer::effects).size = {0.95f, 0.24f};
            }};
}

namespace {

/// The plane's propeller seen from above: as its blades sweep round they seem to grow and shrink, over a
/// faint disc.
class Propeller : public Component {
public:
    void on_frame() override {
        constexpr float degrees_per_second = 1500;
        turn_ = repeat(turn_ + degrees_per_second * frame_time(), 360);
        // Half a turn looks the same, so the sign of the cosine is dropped. At 0 degrees the blade
        // has its full height and at 60 half of it; near 90 the floor of 0.08 keeps it from
        // vanishing.
        object().set_local_scale(Vec3{1, std::max(0.08f, std::abs(std::cos(radians(turn_)))), 1});
    }

private:
    float turn_ = 0;
};

}  // namespace

Template plane_template() {
    return {"Plane", [](Object& plane) {
                // On this layer the bots' rays pass the plane by, so it does not count as an
                // obstacle ahead.
                plane.layer = tank_layers::effector;
                plane.add<Body2D>(flying);
                plane.add<Collider2D>(Circle{0.3f}, as_trigger);
                PlaneScript& script = plane.add<PlaneScript>();
                script.ForcePower = plane_speed;
                script.BoxPrefab = gift_template();
                script.SpawnTransform = plane.add_child("Hatch", Vec2{-0.2f, 0});
                // The body, the blur and the blades are stacked in that order around the labels
                // layer, so the blades turn on top.
                kit::add_sprite(plane, "Body", "tanks/plane", {}, 1.9f, kit::above(kit::layer::labels, -1));
                constexpr Vec2 nose{0.9f, 0};
                kit::add_sprite(plane, "Blur", "tanks/propeller_blur", nose, 0.95f,
                                kit::above(kit::layer::labels));
                kit::add_sprite(plane, "Propeller", "tanks/propeller", nose, 0.95f,
                                kit::above(kit::layer::labels, 1))
                    .object()
                    .add<Propeller>();
                // The shadow repeats the plane's shape below and to the right of it, on a layer
                // under the plane. As a child it turns with the plane, while CastShadow keeps its
                // offset fixed in the world.
                Object& shadow = plane.add_child("Shadow");
                kit::add_sprite(shadow, "Shape", "tanks/plane", {}, 1.9f, kit::above(kit::layer::effects, -1))
                    .colour = kit::ink.with_alpha(0.22f);
                shadow.add<CastShadow>(Vec2{0.5f, -0.9f});
                AudioSource& drone = plane.add<AudioSource>();
                drone.clip = "tanks/plane";
                drone.volume = 0.7f;
                // The drone starts by itself with the plane, so nothing has to call play.
                drone.play_on_enable = true;
            }};
}

}  // namespace party_vehicles
