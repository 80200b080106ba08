#include "party_vehicles/sumo/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party_vehicles/face_heading.h"
#include "party_vehicles/sumo/wrestler.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

// In world units.
constexpr float floe_radius = 4.3f;
constexpr float wrestler_radius = 0.42f;
constexpr float wrestler_height = 1.25f;
/// Far out in the water, so that a bot's look always ends on something: it charges only at a wrestler.
constexpr float horizon_radius = 7.5f;
constexpr int horizon_layer = first_game_layer;

// The wrestlers' tuning. A shove or a spike changes the velocity by force × step / mass.
// A charge must pass the shoving speed within the little room that two near wrestlers leave, or two bots
// that meet in the middle only nudge each other for ever. No faster, though: a charge goes on for half a
// second or more, and at 6 units a second it carries a wrestler who stands still off the floe from
// anywhere, in the first seconds of a newcomer's game.
constexpr float mass = 0.03f;
constexpr float drag = 1.8f;
constexpr float charge_push = 0.26f;  ///< a top speed of about 5 units a second, 2 within a quarter unit
constexpr float turn_speed = 185;     ///< degrees a second
constexpr float spike_drift = 0.3f;   ///< units from its place

// How far each wrestler is turned from the middle at the start, in degrees counter-clockwise, and which
// way it turns: green alone turns clockwise. A bot charges the first rival it sees once its charge timer
// has run out, and so blue, green and yellow come round to one another before they come round to red,
// the seat of a lone player: a newcomer has a few seconds to find the button while the bots clash.
constexpr party::PerColour<float> start_turn{{0, 118, -118, 124}};
constexpr party::PerColour<float> turning_sense{{1, 1, -1, 1}};

/// Slides a loose spike round a small circle on the ice, so that no spike hides one wrestler from
/// another for long.
class Drift : public Component {
public:
    Drift(Vec2 centre, float radius, float seconds, float phase)
        : centre_(centre), radius_(radius), seconds_(seconds), phase_(phase) {}

    void on_frame() override {
        phase_ = repeat(phase_ + frame_time() / seconds_, 1);
        object().set_position(centre_ + direction(360 * phase_) * radius_);
    }

private:
    Vec2 centre_;
    float radius_, seconds_, phase_;
};

void add_water() {
    Object& sea = add_object("Sea");
    kit::add_floor(sea, "sumo/water", party::ground_size, 2.4f, kit::layer::distance);
    Dice looks(11);
    const std::array props{Art{"sumo/chunk"}, Art{"sumo/chunk"}, Art{"sumo/penguin"},
                           Art{"sumo/buoy"},  Art{"sumo/chunk"}, Art{"sumo/fish"}};
    const std::array spots{Vec2{-7.6f, 3.6f},  Vec2{7.4f, -3.2f}, Vec2{-7.2f, -2.6f}, Vec2{6.9f, 3.4f},
                           Vec2{-5.6f, -4.5f}, Vec2{5.6f, 4.4f},  Vec2{-6.4f, 0.9f},  Vec2{7.8f, 0.6f}};
    for (size_t i = 0; i < spots.size(); ++i) {
        Sprite& prop = kit::add_sprite(sea, "Floating", props[i % props.size()], spots[i],
                                       looks.range(0.9f, 1.3f), kit::above(kit::layer::floor, 1));
        prop.object().add<kit::Sway>(kit::SwayDef{
            .move = {0.12f, 0.1f}, .turn = 6, .seconds = looks.range(2.5f, 4), .phase = looks.value()});
    }
    for (int i = 0; i < 18; ++i)
        kit::add_sprite(sea, "Ripple", "sumo/ripple", {looks.range(-9.5f, 9.5f), looks.range(-5.3f, 5.3f)},
                        0.3f, kit::layer::floor)
            .object()
            .add<kit::Sway>(
                kit::SwayDef{.move = {0.3f, 0}, .seconds = looks.range(3, 5), .phase = looks.value()});
}

void add_horizon() {
    Object& horizon = add_object("Horizon");
    horizon.layer = horizon_layer;
    std::vector<Vec2> ring;
    ring.reserve(24);
    for (int i = 0; i < 24; ++i)
        ring.push_back(direction(15.0f * i) * horizon_radius);
    horizon.add<Collider2D>(Fence{ring, true});
}

void add_floe() {
    Object& floe = add_object("Floe");
    kit::add_sprite(floe, "Look", "sumo/floe", {0, -0.15f}, floe_radius * 2.25f,
                    kit::above(kit::layer::floor, 3));
    // The wrestler is off once its whole body is past the rim.
    floe.add<Collider2D>(Circle{floe_radius - wrestler_radius * 0.2f}, as_trigger);
}

Template ice_break() {
    return {"IceBreak", [](Object& effect) {
                effect.add<Particles>(ParticleDef{.art = "sumo/shard",
                                                  .colours = {kit::white, rgb(0xc4f3ff)},
                                                  .burst = 10,
                                                  .life = {0.4f, 0.7f},
                                                  .speed = {1.5f, 3.5f},
                                                  .size = {0.12f, 0.25f},
                                                  .spin = {-400, 400},
                                                  .drag = 3,
                                                  .destroy_after = true},
                                      kit::layer::effects);
                play_sound("sumo/crack");
            }};
}

void add_spikes() {
    const Art spike{"sumo/spike"};
    // Clear of the wrestlers' starting places by more than a spike drifts.
    const std::array spots{Vec2{0, 0}, Vec2{-2.6f, 2.2f}, Vec2{2.6f, -2.2f}, Vec2{2.7f, 2.1f},
                           Vec2{-2.7f, -2.1f}};
    Dice drift(5);
    for (const Vec2 at : spots) {
        Object& object = add_object("Spike", at);
        object.tag = "Hazard";
        object.add<Body2D>(Body2DDef{.kinematic = true, .freeze_rotation = true});
        object.add<Collider2D>(Circle{0.32f});
        object.add<Drift>(at, spike_drift, drift.range(5, 7) * (drift.chance() ? 1 : -1), drift.value());
        kit::add_sprite(object, "Look", spike, {0, -0.2f}, 0.95f, kit::above(kit::layer::pieces)).pivot = {
            0.5f, 0.15f};
    }
}

void add_wrestler_clips(SumoPlayer& wrestler, kit::Figure& figure) {
    wrestler.object()
        .get<Animation>()
        .add("PlayerStopAnimation", kit::clip(figure, kit::moves::stand))
        .add("PlayerMoveAnimation", kit::clip(figure, kit::moves::run));
}

SumoPlayer& add_wrestler(Colour colour) {
    const Vec2 start = party::corner_of(colour) * Vec2{1.45f, 1.6f};
    Object& object = party::add_player(colour, start);
    object.set_angle(angle_of(-start) - 90 + start_turn[colour]);
    object.add<Body2D>(Body2DDef{.mass = mass, .drag = drag, .gravity_scale = 0, .freeze_rotation = true});
    // Bouncy, so that two who meet head on part, and the next charge comes from a run-up.
    object.add<Collider2D>(Circle{wrestler_radius}, Surface{.friction = 0.1f, .bounce = 0.8f});
    object.add<Animation>();
    object.add<AudioSource>();
    SumoPlayer& wrestler = object.add<SumoPlayer>();
    wrestler.drive.Speed = turn_speed * turning_sense[colour];
    wrestler.drive.Movespeed = charge_push;
    wrestler.force = 5;
    wrestler.IceForce = 8;  // a throw of about 5 units a second
    wrestler.IceSource = object.add<AudioSource>();
    wrestler.WaterSplash = kit::effects::splash(1.8f);
    wrestler.IceBreak = ice_break();
    wrestler.Ball1 = "sumo/bump1";
    wrestler.Ball2 = "sumo/bump2";
    wrestler.Step1 = "sumo/skid1";
    wrestler.Step2 = "sumo/skid2";

    kit::add_sprite(object, "Heading", Art{"sumo/heading"}.painted(party::paint_of(colour)), {}, 1.45f,
                    kit::above(kit::layer::floor, 5));
    Object& upright = object.add_child("Upright", Vec2{0, -0.35f});
    upright.add<kit::Upright>();
    kit::Figure& figure = kit::add_figure(upright, party::paint_of(colour), wrestler_height);
    figure.headgear = "sumo/topknot";
    figure.sorting = kit::above(kit::layer::pieces, 2);
    object.add<FaceHeading>(figure, false);
    add_wrestler_clips(wrestler, figure);
    party::add_you_marker(upright, colour, wrestler_height);
    return wrestler;
}

void build() {
    // The countdown low on the floe, below the feet of the four who stand round its middle, and over the
    // rim rather than the hint.
    const auto match = party::add_match<SumoGameController>(
        {"松开按键原地转圈，按住向前冲，把对手撞下浮冰", "sumo/tune", {{0, -214}}, 96});
    add_water();
    add_horizon();
    physics2d::ignore_layers(horizon_layer, default_layer);
    add_floe();
    add_spikes();
    for (const Colour colour : party::all_colours) {
        SumoPlayer& wrestler = add_wrestler(colour);
        match.controller.Player[colour] = wrestler.object();
        party::add_seat_button(match.hud, match.controller, colour, "PressButton", "sumo/dash")
            .on_press(wrestler, &SumoPlayer::PressButton)
            .on_release(wrestler, &SumoPlayer::ButtonUp);
    }
}

}  // namespace

void add_sumo_game(SceneList& scenes) {
    scenes.add(party::game_scene("Sumo", build, "冰上相扑", "sumo/picture"));
}

}  // namespace party_vehicles
