/*
 * Builds the Box scene: hall, crowd, ring, mystery box, and for each colour a seat with a boxer, a
 * button, a cable and a punch control. The match is made first, because the box and the seats
 * store their objects, clips and callbacks in its controller. Seat positions come from the
 * colour's corner, so that the two sides mirror each other.
 */
#include "party_arena/box/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party_arena/box/boxer.h"
#include "party_arena/common/arena.h"

namespace party_arena {

using namespace host;
using party::Colour;

namespace {

// In world units. A boxer faces the box; `reach` counts from its feet in that direction.
const Vec2 ring_size{12.6f, 8.5f};
const Vec2 ring_centre{0, -0.3f};
const Vec2 box_centre{0, 0.1f};
constexpr float boxer_height = 2.7f;
constexpr float fist_height = 1.45f;
constexpr float guard_reach = 0.4f;
constexpr float punch_reach = 1.35f;
constexpr float button_reach = 1.6f;
constexpr float side_fans_x = 7.4f;  ///< beside the ring, in the seats' columns on 16:9

// In world units. A corner of {-1, 1} gives {-4.9, 0.4} and one of {-1, -1} gives {-4.9, -3.5}.
// The boxer and its home object both stand here, so offsets local to one match those local to the
// other.
Vec2 feet_of(Colour colour) {
    return party::corner_of(colour) * Vec2{4.9f, 1.95f} + Vec2{0, -1.55f};
}

// The opposite sign of the corner's x: 1 on the left, looking right, and -1 on the right.
// Multiplying an x offset by it mirrors the offset for the other side.
float facing_of(Colour colour) {
    return -party::corner_of(colour).x;
}

/// Fans along the top, a pair on each side of the ring, and on wider screens more of them beside those,
/// clear of the seats' columns.
void add_crowd(Object& arena) {
    Dice looks;
    const Art fan{"box/fan"};
    const auto add_fan_to = [&](Object& stand, Vec2 at) {
        const Paint paint = looks.pick(std::array{kit::violet, kit::cyan, kit::orange, kit::pink, kit::grey});
        Sprite& sprite =
            kit::add_sprite(stand, "Fan", fan.painted(paint), at, 1, kit::above(kit::layer::floor));
        sprite.colour = rgb(0xa9a6d6);
        sprite.object().add<kit::Sway>(
            kit::SwayDef{.move = {0, 0.07f}, .seconds = looks.range(0.45f, 0.8f), .phase = looks.value()});
    };
    // Twenty-five fans from x = -12.24 to 12.24. i % 2 is -1 for a negative odd i, so the odd fans
    // sit 0.12 lower than their neighbours on the left and 0.12 higher on the right.
    for (int i = -12; i <= 12; ++i)
        add_fan_to(arena, {i * 1.02f, 4.85f + 0.12f * (i % 2)});
    for (const float side : {-1.0f, 1.0f}) {
        Object& beside = add_beside(arena, side_fans_x + 0.5f, side);
        for (const float y : {0.55f, -0.55f}) {
            add_fan_to(arena, {side * side_fans_x, y});
            add_fan_to(beside, {0, y});
        }
    }
}

void add_ring() {
    Object& arena = add_object("Arena");
    kit::add_floor(arena, "box/hall", party::ground_size, 2, kit::layer::distance);
    add_crowd(arena);

    Object& ring = arena.add_child("Ring", ring_centre);
    kit::add_floor(ring, "box/mat", ring_size, 2.1f, kit::above(kit::layer::floor, 2));
    kit::add_sprite(ring, "Emblem", "box/emblem", {0, -0.3f}, 5.2f, kit::above(kit::layer::floor, 3));
    kit::add_border(ring, ring_size, kit::snow);
    // The corner times half the ring's size: for {1, 1} that is {6.3, 4.25}, less 0.2 in y,
    // counted from the ring's centre.
    for (const Colour colour : party::all_colours)
        kit::add_prop(ring, Art{"box/corner_post"}.painted(party::paint_of(colour)),
                      party::corner_of(colour) * ring_size / 2.0f - Vec2{0, 0.2f});
}

/// The cable from a seat's button to the box, and its glow when that seat has hit.
Object& add_cable(Object& home, Colour colour) {
    const Vec2 from{facing_of(colour) * (button_reach + 0.55f), 0.1f};
    // Subtracting the feet turns a world position into one local to `home`. For a corner of {-1,
    // 1}, `from` is {2.15, 0.1} and `to` is {4.3, -1.65}, so the cable runs level to {4.3, 0.1}
    // and then straight down.
    const Vec2 to = box_centre + Vec2{-facing_of(colour) * 0.6f, -1.35f} - feet_of(colour);
    // Both lambdas copy what they use, so the painter stays valid after this function has
    // returned.
    const auto cable = [=](float width, Rgba rgba) {
        return [=](Painter& painter) {
            const Vec2 bend{to.x, from.y};
            painter.stroke(from, bend, width, rgba);
            painter.stroke(bend, to, width, rgba);
        };
    };
    home.add<Sketch>(cable(0.2f, kit::ink), kit::layer::marks);
    home.add<Sketch>(cable(0.11f, party::paint_of(colour).shade), kit::layer::marks);

    Object& light = home.add_child("BoxLight");
    light.add<Sketch>(cable(0.12f, kit::white), kit::layer::marks);
    kit::add_sprite(light, "Glow", "box/glow", box_centre - feet_of(colour), 5.6f,
                    kit::above(kit::layer::marks))
        .colour = party::paint_of(colour).base;
    // Dark until BoxButton shows it for a hit by this colour; BoxPlay hides the lights of all
    // colours again.
    light.hide();
    return light;
}

void add_punch_button(Object& home, Boxplayer& boxer) {
    const float facing = facing_of(boxer.MyCount);
    boxer.Transform1 = home.add_child("Up", Vec2{facing * button_reach, fist_height});
    boxer.Transform2 = home.add_child("Pressed", Vec2{facing * (button_reach + 0.22f), fist_height});
    // The tag that Boxplayer::on_trigger_enter looks for. The trigger sits on the resting place
    // and not on the pad, so it stays put while the pad is moved to `Transform2` and back.
    boxer.Transform1->tag = "Button";
    boxer.Transform1->add<Collider2D>(Box{{0.5f, 1}}, as_trigger);

    Sprite& pad = kit::add_sprite(home, "Button", Art{"box/button"}.painted(party::paint_of(boxer.MyCount)),
                                  xy(boxer.Transform1->local_position()));
    pad.flip_x = facing < 0;
    boxer.ButtonObject = pad.object();
    kit::add_sprite(home, "Stand", "box/stand", {facing * (button_reach + 0.55f), 0.95f});
}

/// `thrust` is 0 on guard and 1 with the arm out.
kit::Pose boxing_pose(float thrust, float bounce) {
    return {.arms = {{{14, 0, 30, 95}, {10, 0, 40 + 68 * thrust, 90 * (1 - thrust)}}},
            .legs = {{{10, 0, -18 - 14 * thrust, -8}, {10, 0, 26 + 14 * thrust, -26}}},
            .bow = 6 + 20 * thrust,
            .shift = {0, 0.02f * bounce},
            .face = kit::Face::fierce};
}

void add_boxer_clips(Boxplayer& boxer, kit::Figure& figure, Object& hand) {
    const float facing = facing_of(boxer.MyCount);
    // `facing` is copied because it is a local that is gone when the clips play. The boxer, figure
    // and hand are held by reference and must live as long as the clips do.
    const auto show = [&, facing](float thrust, float bounce) {
        // The dizzy pose waits for a thrust of 0, so the punch that brought the dizziness on is
        // still seen to its end. `boxer.Dizzy` must be set before a clip calls this.
        figure.pose = boxer.Dizzy->active() && thrust == 0 ? kit::moves::dizzy.pose(repeat(game_time(), 1))
                                                           : boxing_pose(thrust, bounce);
        figure.object().set_local_position(Vec2{facing * 0.3f * thrust, 0});
        // The hand carries the collider, so this line is what makes a punch land. With its radius
        // of 0.25 it reaches 0.65 on guard, short of the button, and 1.6 at full thrust, the
        // middle of the trigger. Drawing back between punches lets the next one enter again.
        hand.set_local_position(Vec2{facing * lerp(guard_reach, punch_reach, thrust), fist_height});
    };
    const auto guard = [show](float phase) { show(0, std::sin(tau * phase)); };
    const auto punch = [show](float phase) {
        // Out by a fifth of the clip, held to the half, then back. In a clip of 0.32 seconds the
        // arm is fully out from 0.064 to 0.16 seconds. At phase 0.1 the thrust is 0.5 and the hand
        // is 0.875 from the feet.
        show(sample({{0, 0}, {0.2f, 1}, {0.5f, 1}, {1, 0}}, phase, Ease::linear), 0);
    };
    Animation& animation = boxer.object().add<Animation>();
    // PressButton restarts "HandAnimation" by this name, so the two strings must agree.
    animation.add("Guard", {0.5f, true, guard})
        .add("HandAnimation", {0.32f, false, punch, "Guard"})
        .play("Guard");
}

Boxplayer& add_boxer(Colour colour) {
    Object& object = party::add_player(colour, feet_of(colour));
    object.add<Body2D>(Body2DDef{.kinematic = true});
    Boxplayer& boxer = object.add<Boxplayer>();
    boxer.MyCount = colour;
    boxer.HurtSound = "box/dizzy";
    boxer.KickSound1 = "box/swing1";
    boxer.KickSound2 = "box/swing2";
    boxer.ButtonSound1 = "box/button1";
    boxer.ButtonSound2 = "box/button2";

    boxer.Dizzy = object.add_child("Dizzy", Vec2{0, boxer_height + 0.1f});
    kit::effects::dizzy_stars(1.4f).build(*boxer.Dizzy);
    boxer.Dizzy->hide();

    Object& hand = object.add_child("Hand");
    hand.add<Collider2D>(Circle{0.25f});
    kit::Figure& figure = kit::add_figure(object, party::paint_of(colour), boxer_height);
    figure.sorting = kit::above(kit::layer::pieces);
    figure.turn = facing_of(colour) * 66;
    figure.gloves = "box/glove";
    // Comes after the stars, the hand and the figure, which the clips pose or read.
    add_boxer_clips(boxer, figure, hand);
    party::add_you_marker(object, colour, boxer_height);
    return boxer;
}

void add_seat(const party::Match<BoxGameController>& match, Colour colour) {
    BoxGameController& controller = match.controller;
    Object& home = add_object("Corner" + party::name_of(colour), feet_of(colour));
    home.hide();
    Boxplayer& boxer = add_boxer(colour);
    // Needs the finished boxer: its MyCount decides the side and the paint of the button.
    add_punch_button(home, boxer);
    controller.Player[colour] = boxer.object();
    controller.HomeObject[colour] = home;
    // Filed under the same colour as the boxer's MyCount, which reaches BoxButton as PressCount
    // and picks the light there.
    controller.BoxLight[colour] = add_cable(home, colour);
    party::add_seat_button(match.hud, controller, colour, "PressButton", "box/glove")
        .on_press(boxer, &Boxplayer::PressButton);
}

void add_faces(Object& box, BoxGameController& controller) {
    const Vec2 window{0, -0.22f};
    box.add_child("Unknown", window)
        .add<Label>("?", kit::plain(1.4f, kit::grey.base), kit::above(kit::layer::pieces));
    // In the order of `face_values`: cyan for 1, green for 2, orange for 3, yellow for 5 and red
    // for -5. Flip uses one index for both the value and `Img`, so the orders must match, and a
    // new value needs a paint here too.
    constexpr std::array paints{kit::cyan, kit::green, kit::orange, kit::yellow, kit::red};
    for (size_t i = 0; i < paints.size(); ++i) {
        const int value = BoxGameController::face_values[i];
        Object& face = kit::add_sprite(box, fmt::format("Face{}", value), Art{"box/face"}.painted(paints[i]),
                                       window, 0, kit::above(kit::layer::pieces, 2))
                           .object();
        const Sorting on_face = kit::above(kit::layer::pieces, 3);
        if (value < 0)
            kit::add_sprite(face, "Bomb", "box/bomb", {}, 0, on_face);
        else
            face.add<Label>(std::to_string(value), kit::outlined(1.45f), on_face);
        // With all the faces hidden, the question mark is on show until the first Flip.
        face.hide();
        controller.Img[i] = face;
    }
}

/// The value that rises out of the box, with a burst to match. It is made where the camera is.
Template value_label(BoxGameController& controller) {
    // IsBomb is read when a label is made, not when this template is. BoxButton makes the label
    // before another Flip can change the face, so the colour and the burst fit the value taken.
    return {"Value", [&controller](Object& label) {
                label.set_position(xyz(box_centre + Vec2{0, 1.6f}));
                kit::effects::floating_text(1.2f, controller.IsBomb ? kit::red.base : kit::yellow.base)
                    .build(label);
                spawn(controller.IsBomb ? kit::effects::explosion(3) : kit::effects::sparkle(2.6f),
                      xyz(box_centre));
            }};
}

void add_mystery_box(BoxGameController& controller) {
    Object& stand = add_object("MysteryBox", box_centre);
    kit::add_sprite(stand, "Plinth", "box/plinth", {0, -1.55f});
    Object& box = kit::add_sprite(stand, "Box", "box/box", {}).object();
    add_faces(box, controller);

    // The animation is on the box and not on the stand, so the plinth keeps still. Its 0.45
    // seconds end within the 0.8 seconds of the lock, so one hop is over before the next hit can
    // start another.
    controller.Anim = box.add<Animation>().add(
        "MisteryBoxAnimation",
        {0.45f, false, [&box](float phase) {
             const float stretch =
                 sample({{0, 1}, {0.15f, 0.85f}, {0.4f, 1.15f}, {0.75f, 0.95f}, {1, 1}}, phase);
             // The width is the inverse of the height, which keeps the area constant: at phase 0.4
             // the box is 1.15 tall and about 0.87 wide.
             box.set_local_scale(Vec3{1 / stretch, stretch, 1});
             box.set_local_position(Vec2{0, sample({{0.15f, -0.15f}, {0.45f, 0.55f}, {0.8f, 0}}, phase)});
         }});
    controller.TextPrefab = value_label(controller);
    controller.CoinSound = "kit/coin";
    controller.BombSound = "box/bomb";
}

void build() {
    const auto match =
        party::add_match<BoxGameController>({"看准数字出拳抢分，别打到炸弹，连打会头晕", "box/tune"});
    // BoxButton plays the coin and bomb sounds through this same source.
    match.controller.Source->volume = 0.8f;
    party::add_clock(match.hud, match.controller);
    party::add_scores(match.hud, match.controller, "kit/coin");
    add_ring();
    add_mystery_box(match.controller);
    for (const Colour colour : party::all_colours)
        add_seat(match, colour);
}

}  // namespace

void add_box_game(SceneList& scenes) {
    scenes.add(party::game_scene("BoxGame", build, "拳击宝箱", "box/picture"));
}

}  // namespace party_arena
