/*
 * Builds a duel arena from its level file: camera, scenery, ground, two jointed fighters and the
 * canvas. build_arena runs the helpers in an order that matters, since the fighters need the
 * pictures on the camera, the camera needs the fighters' bodies to follow, and the canvas binds
 * its buttons to the finished controllers. Collision layers tell the fighters apart and ground_tag
 * marks what a foot can push off from. Much of what is built here starts hidden, and handles to it
 * are stored in ScoringSystem and Global.
 */
#include "duel/arena.h"

#include "duel/fighter.h"
#include "duel/keys.h"
#include "duel/looks.h"
#include "duel/menu.h"
#include "duel/round.h"
#include "duel/slow_motion.h"
#include "kit/kit.h"
#include "shell/service.h"

namespace duel {

using namespace host;

namespace {

/// How an arena group looks and how its ground holds a foot.
struct Theme {
    std::string name;
    Rgba sky_top, sky_bottom;
    Art ground, cap, backdrop;
    // In world units. add_backdrop also derives the vertical position of the pictures from it.
    float backdrop_height;
    Paint pit;
    // Given to the collider of each ground block, but not to the pit.
    float friction;
};

// Built once and kept for the whole run, so a reference to one of the themes stays valid after the
// call.
const std::array<Theme, 3>& themes() {
    static const std::array<Theme, 3> all{{
        {.name = "park",
         .sky_top = rgb(0x3fa7ff),
         .sky_bottom = rgb(0xe6fbff),
         .ground = "duel/ground_park",
         .cap = "duel/cap_park",
         .backdrop = "duel/hills",
         .backdrop_height = 5,
         .pit = {rgb(0x38d6e0), rgb(0x17a3bd)},
         .friction = 0.9f},
        // Ice: feet slide, and a kick carries further.
        {.name = "snow",
         .sky_top = rgb(0x7fc4ff),
         .sky_bottom = rgb(0xf4fbff),
         .ground = "duel/ground_snow",
         .cap = "duel/cap_snow",
         .backdrop = "duel/mountains",
         .backdrop_height = 6,
         .pit = {rgb(0x7ab8e8), rgb(0x3f86c8)},
         .friction = 0.25f},
        {.name = "castle",
         .sky_top = rgb(0x4a55c0),
         .sky_bottom = rgb(0xff9440),
         .ground = "duel/ground_castle",
         .cap = "duel/cap_castle",
         .backdrop = "duel/castle_far",
         .backdrop_height = 6.5f,
         .pit = {rgb(0xff9440), rgb(0xe06a1c)},
         .friction = 0.7f},
    }};
    return all;
}

// The rig of a fighter that faces right, in units from its feet. Fighter one is its mirror image.
const Vec2 body_at{0, 1.98f};
// The centre of the head is 1.98 + 0.12 = 2.10 above the feet, and with the radius of 0.28 its top
// is at 2.38.
const Vec2 head_at{0, 0.12f};  ///< of the body
constexpr float head_radius = 0.28f;
const Vec2 torso_at{0, -0.49f};
// Centred at 1.98 - 0.49 = 1.49, the torso reaches from 1.17 to 1.81 above the feet.
const Vec2 torso_size{0.46f, 0.64f};
const Vec2 upper_leg_at{0, 0.96f};
// Puts the hip at 0.96 + 0.24 = 1.20 above the feet, just inside the upper end of the upper leg,
// which is at 1.24.
const Vec2 hip_at{0, 0.24f};  ///< of the upper leg
const Vec2 upper_leg_size{0.24f, 0.56f};
const Vec2 lower_leg_at{0.05f, 0.40f};
// Puts the knee at (0.05 - 0.05, 0.40 + 0.32) = (0, 0.72), straight below the hip although the
// lower leg itself sits a little forward.
const Vec2 knee_at{-0.05f, 0.32f};  ///< of the lower leg

// Kilograms: heavy enough that the one-step push of a kick makes a hop of about a metre. The legs fall
// harder than the body, which rights a fighter in the air like a shuttlecock, so that a kick that meets
// nothing lands on its foot; one that meets the other fighter topples one of them.
constexpr float body_mass = 4;
constexpr float upper_leg_mass = 1.2f;
constexpr float lower_leg_mass = 1.8f;
constexpr float body_gravity = 0.1f;
// Mass times scale gives 4 * 0.1 = 0.4 for the body against (1.2 + 1.8) * 4 = 12 for the legs, so
// nearly all of the pull is on the legs.
constexpr float leg_gravity = 4;
constexpr float hinge_torque = 2500;  ///< newton metres at most, for either motor; the limits hold the pose
constexpr float body_angular_drag = 2;

// One layer for each fighter: build_arena switches off contacts within a layer, and KickSpark
// compares layers to know whom a leg has struck.
constexpr int fighter_one_layer = first_game_layer;
constexpr int fighter_two_layer = first_game_layer + 1;

// The legs take the small default drag, while the body passes a larger one to damp its spin.
Body2D& add_part(Object& part, float mass, float gravity, float angular_drag = 0.05f) {
    part.smooth_steps();
    return part.add<Body2D>(Body2DDef{.mass = mass, .angular_drag = angular_drag, .gravity_scale = gravity});
}

// The hinge sits on the lower of the two parts, and `anchor` is a point in that part's own space.
// Motor and limits are switched on here once; a kick changes only the speed and the angles and
// relies on both staying on.
Hinge2D& add_leg_hinge(Object& leg, Vec2 anchor, Body2D& to) {
    Hinge2D& hinge = leg.add<Hinge2D>(anchor);
    hinge.set_motor({.on = true, .speed = FighterController::rest_motor_speed, .max_torque = hinge_torque});
    hinge.set_limits({.on = true});
    hinge.connect(to);
    return hinge;
}

// The puff, the thud and the shake belong to the building of the mark, so handing the template to
// a sensor causes none of them yet.
Template fall_mark() {
    return {"Hit", [](Object& mark) {
                kit::effects::hit(1.4f).build(mark);
                spawn(kit::effects::puff(1.6f, rgb(0xfff7e6)), mark.position());
                play_sound("duel/thud");
                kit::shake_camera(0.18f, 0.35f);
            }};
}

/// Throws sparks where a leg strikes the other fighter, at most once a moment.
class KickSpark : public Component {
public:
    void on_contact_begin(const Contact2D& contact) override {
        const int other = contact.object().layer;
        // Contacts with the fighter's own layer, or with anything that is no fighter, such as the
        // ground, throw no sparks.
        if (other == object().layer || (other != fighter_one_layer && other != fighter_two_layer) ||
            real_time() < quiet_until_)
            return;
        // Counted in real time, so slow motion does not lengthen the pause: after sparks at 10.0 s
        // the next can come at 10.4 s. A leg that scrapes along the other fighter would otherwise
        // throw them at each new contact.
        quiet_until_ = real_time() + 0.4;
        spawn(kit::effects::hit(1.1f), xyz(contact.point));
        spawn(kit::effects::sparkle(1.2f, rgb(0xffffff)), xyz(contact.point));
        kit::shake_camera(0.08f, 0.15f);
    }

private:
    double quiet_until_ = 0;
};

// Adds a collider with a GameOverDetect as a child of the body. The child gets no Body2D of its
// own, and it copies the body's layer because the contact rules and KickSpark go by the layer of
// the part that is touched.
void add_fall_sensor(Object& body, std::string name, Shape2D shape, Vec2 at) {
    Object& part = body.add_child(std::move(name), at);
    part.layer = body.layer;
    part.add<Collider2D>(std::move(shape));
    part.add<GameOverDetect>().Ps = fall_mark();
}

/// A soft shadow on the ground under a fighter, fainter and smaller the higher it flies, ringed in the
/// colour of its side so that two fighters of the same look still tell apart.
void add_shadow(std::string name, Object& body, Rgba side) {
    // An object of its own and not a child of the body, so the shadow does not turn when the
    // fighter topples.
    add_object(std::move(name))
        .add<Sketch>(
            [body = Ref<Object>{body}, side](Painter& painter) {
                // Looks straight down for at most 12 units and on layer 0 alone. With no hit, or a
                // hit on something without the ground tag, no shadow is drawn.
                const std::optional<RayHit2D> ground =
                    physics2d::raycast(body->position2d(), {0, -1}, 12, layer_mask(0));
                if (!ground || !ground->has_tag(ground_tag))
                    return;
                // Scales both size and opacity. Up to 2 units above the ground it is 1, at 4 units
                // it is 0.5, and from 4.8 units on it stays at 0.3.
                const float near = std::clamp(1.5f - 0.25f * ground->distance, 0.3f, 1.0f);
                const Vec2 at = ground->point + Vec2{0, 0.03f};
                // The coloured ellipse is drawn first and is the larger one, so its rim stays
                // visible as a ring around the dark one.
                painter.ellipse(at, Vec2{0.85f, 0.19f} * near, side.with_alpha(0.55f * near));
                painter.ellipse(at, Vec2{0.62f, 0.12f} * near, kit::ink.with_alpha(0.3f * near));
            },
            kit::above(kit::layer::marks, 1));
}

/// Names it "PlayerOne" or "PlayerTwo"; `facing` is -1 for fighter one, which stands on the right.
template <class Controller>
Controller& add_fighter(const CharacaterSelection& looks, std::string name, Vec2 feet, float facing,
                        int layer, std::string_view tag) {
    // The order of the children is fixed: 0 is the body, 1 the upper leg, 2 the lower leg.
    // FighterController and build_arena reach them by these numbers, so a new part has to come
    // after them. The shadow and the name tag are separate objects and do not shift the count.
    Object& root = add_object(std::move(name), feet);
    // Mirrors a point of the rig for the side: with facing -1 the lower leg's (0.05, 0.40) becomes
    // (-0.05, 0.40).
    const auto mirrored = [facing](Vec2 point) { return Vec2{point.x * facing, point.y}; };
    const auto add_limb = [&](std::string part_name, Vec2 at, Art art) -> Object& {
        Object& part = root.add_child(std::move(part_name), mirrored(at));
        part.layer = layer;
        Sprite& sprite = part.add<Sprite>(art, kit::layer::pieces);
        // This turns the picture only. The outline for the lower leg's collider is mirrored
        // separately when the controller starts.
        sprite.flip_x = facing < 0;
        return part;
    };
    // The first picture of each list is a placeholder to build with; the controller puts on the
    // chosen skin when it starts, if there is one.
    Object& body = add_limb("Body", body_at, looks.UpBody.front());
    body.get<Sprite>().sorting = kit::above(kit::layer::pieces, 2);
    Body2D& torso = add_part(body, body_mass, body_gravity, body_angular_drag);
    add_fall_sensor(body, "Head", Circle{head_radius}, mirrored(head_at));
    add_fall_sensor(body, "Torso", Box{torso_size}, mirrored(torso_at));

    Object& upper_leg = add_limb("UpperLeg", upper_leg_at, looks.UpLeg.front());
    upper_leg.add<Collider2D>(Capsule{upper_leg_size});
    Body2D& thigh = add_part(upper_leg, upper_leg_mass, leg_gravity);
    // The hip needs no mirroring, because its x is 0.
    add_leg_hinge(upper_leg, hip_at, torso);

    Object& lower_leg = add_limb("LowerLeg", lower_leg_at, looks.DownLeg.front());
    lower_leg.get<Sprite>().sorting = kit::above(kit::layer::pieces, 1);
    add_part(lower_leg, lower_leg_mass, leg_gravity);
    add_leg_hinge(lower_leg, mirrored(knee_at), thigh);
    // The lower leg has no collider yet. FighterController::on_start adds one from the outline of
    // the picture that the leg finally wears.
    lower_leg.add<CreatePollygonCollider>();
    lower_leg.add<KickSpark>();
    add_shadow(root.name + "Shadow", body, facing < 0 ? kit::blue.base : kit::red.base);

    // Starts at the same 1.05 above the body that Hover is told to hold.
    Object& marker = add_object(root.name + "Tag", feet + body_at + Vec2{0, 1.05f});
    marker.add<Hover>().over = body;
    marker.get<Hover>().height = 1.05f;
    marker.add<Label>(tag, kit::outlined(0.34f, facing < 0 ? kit::blue.base : kit::red.base),
                      kit::layer::labels);

    // Added last, because the controller's on_create looks up the hinges on children 1 and 2.
    Controller& controller = root.add<Controller>();
    controller.KickSound = "duel/kick";
    return controller;
}

/// Fills the view however far the camera draws back.
void add_sky(Object& camera, const Theme& theme) {
    camera.add_child("Sky", Vec3{0, 0, 50})
        .add<Sketch>(
            [lens = Ref<Camera>{camera.get<Camera>()}, top = theme.sky_top,
             bottom = theme.sky_bottom](Painter& painter) {
                // The size is read from the camera at each drawing, so the gradient grows with the
                // view; the extra 0.5 leaves a margin at the edges.
                painter.gradient(Area::around({}, half_view(*lens, lens->orthographic_size) * 2.0f + 0.5f),
                                 top, bottom);
            },
            kit::layer::sky);
}

void add_backdrop(const Theme& theme) {
    Object& far = add_object("Backdrop");
    for (const float x : {-16.0f, 0.0f, 16.0f}) {
        // Half the height minus 1.2 puts the lower edge at -1.2 for any theme: a height of 5 is
        // centred at 1.3. The three copies stand 16 apart.
        Sprite& hills = kit::add_sprite(far, "Hills", theme.backdrop, {x, theme.backdrop_height / 2 - 1.2f},
                                        theme.backdrop_height, kit::layer::distance);
        // Slightly wider than the spacing of 16, so neighbours overlap by 0.2 and show no gap.
        hills.size = {16.2f, theme.backdrop_height};
    }
    // A dice of its own with a fixed seed, so an arena has the same clouds each time. The seed is
    // the length of the name, hence "park" and "snow", with four letters each, draw the same
    // values.
    Dice looks(static_cast<std::uint32_t>(theme.name.size()));
    for (int i = 0; i < 5; ++i) {
        Object& cloud = kit::add_sprite(far, "Cloud", "kit/cloud", {-14 + 7.0f * i, looks.range(3.4f, 4.4f)},
                                        looks.range(0.8f, 1.3f), kit::layer::distance)
                            .object();
        cloud.add<kit::Sway>(
            kit::SwayDef{.move = {1.2f, 0}, .seconds = looks.range(14, 22), .phase = looks.value()});
    }
}

void add_block(Object& arena, const LevelData& block, const Theme& theme) {
    // `size` and `at` are read without a fallback, while a block without an angle lies level.
    const Vec2 size = block.get<Vec2>("size");
    Object& piece = arena.add_child("Ground", block.get<Vec2>("at"));
    piece.set_local_angle(block.get("angle", 0.0f));
    // The tag is what lets a leg push off here and a shadow fall here; a block without it would be
    // solid but give no kick its force.
    piece.tag = std::string{ground_tag};
    piece.add<Collider2D>(Box{size}, Surface{.friction = theme.friction});
    kit::add_floor(piece, theme.ground, size, 1.2f, kit::layer::floor);
    // The cap is 0.48 high and centred 0.12 below the top, so it rises 0.12 above the surface and
    // hangs 0.36 below it. It has no collider, and feet still stand on the block itself.
    Sprite& cap =
        piece.add_child("Edge", Vec2{0, size.y / 2 - 0.12f}).add<Sprite>(theme.cap, kit::layer::marks);
    // Overhangs the block by 0.05 at each end.
    cap.size = {size.x + 0.1f, 0.48f};
    cap.tile = {1.2f, 0.48f};
}

// `top` is the height of the pit's surface. The box is 3 high and therefore centred 1.5 lower: a
// top of -1.6 gives a centre of -3.1 and a bottom of -4.6.
void add_pit(Object& arena, float top, const Theme& theme) {
    Object& pit = arena.add_child("Pit", Vec2{0, top - 1.5f});
    // Counts as ground like the blocks, so it catches shadows and a leg can push off from it too.
    pit.tag = std::string{ground_tag};
    pit.add<Collider2D>(Box{{60, 3}});
    pit.add<Sketch>(
        [colour = theme.pit.shade](Painter& painter) {
            painter.fill(Area::around({}, {60, 3}), colour);
        },
        kit::layer::floor);
    // Reaches from 1.25 to 1.65 above the pit's centre, which lets the crests stand 0.15 over the
    // surface at 1.5 and hide its straight edge.
    Sprite& waves = pit.add_child("Waves", Vec2{0, 1.45f})
                        .add<Sprite>(Art{"duel/pit"}.painted(theme.pit), kit::above(kit::layer::floor));
    waves.size = {60, 0.4f};
    waves.tile = {1, 0.4f};
    waves.object().add<kit::Sway>(kit::SwayDef{.move = {0.5f, 0.04f}, .seconds = 3});
}

void add_props(Object& arena, const LevelData& level) {
    // Props are pictures without a collider here, and only `flip` may be left out of the level
    // file.
    for (const LevelData& prop : level.list("prop")) {
        Sprite& sprite = kit::add_prop(arena, prop.get<std::string>("art"), prop.get<Vec2>("at"),
                                       prop.get<float>("height"));
        sprite.sorting = kit::layer::marks;
        sprite.flip_x = prop.get("flip", false);
    }
}

// The canvas.

constexpr float star_size = 60;
// Leaves 2 units between stars that are 60 wide.
constexpr float star_spacing = 62;

// The sign of first.x chooses the corner: a negative offset is measured from the right edge, any
// other from the left. A negative step lets the right-hand row grow inwards, so star 1 is the one
// nearest the name on both sides: -130, -192 and so on against 250, 312 and so on.
std::vector<Ref<Object>> add_star_row(Object& canvas, std::string name, Vec2 first, float step) {
    std::vector<Ref<Object>> stars;
    for (int i = 0; i < keys::stars_to_win; ++i) {
        Sprite& star =
            kit::add_image(canvas, fmt::format("{}{}", name, i + 1), "duel/star_slot", star_size,
                           {first + Vec2{step * i, 0}, first.x < 0 ? anchor::top_right : anchor::top_left});
        star.object().add<StarsBehaviour>();
        stars.emplace_back(star.object());
    }
    return stars;
}

// The label is a child of its ribbon, so the parent is hidden and returned; hiding the label alone
// would leave an empty ribbon on the screen.
Object& add_banner(Object& canvas, std::string name, std::string_view text, Paint paint) {
    Label& banner = kit::add_ribbon(canvas, std::move(name), text, {560, 120}, paint, {{0, -110}});
    banner.object().parent()->add<kit::PopIn>();
    banner.object().parent()->hide();
    return *banner.object().parent();
}

// Creates the canvas and stores handles to its parts in Global and ScoringSystem. It needs both
// controllers, because the kick buttons call Push on them directly. The mode is read once, as the
// names, banners and the menu to return to are chosen.
void add_hud(Object& canvas, Global& global, ScoringSystem& score, FighterController& one,
             FighterController& two) {
    const bool solo = keys::mode == keys::against_bot;
    kit::add_back_button(canvas, "MainMenuButton").on_click(global, &Global::MainMenuButton);
    // Dark plates under the names and stars, so they read over any sky.
    kit::add_pill(canvas, "ScoreTwo", "", {440, 76}, {{335, -60}, anchor::top_left});
    kit::add_pill(canvas, "ScoreOne", "", {420, 76}, {{-230, -60}, anchor::top_right});
    kit::add_label(canvas, "NameTwo", solo ? "电脑" : "红方", kit::outlined(34, kit::red.base),
                   {{172, -60}, anchor::top_left});
    score.ScoreStarsPlayerTwo = add_star_row(canvas, "StarTwo", {250, -60}, star_spacing);
    kit::add_label(canvas, "NameOne", solo ? "你" : "蓝方", kit::outlined(34, kit::blue.base),
                   {{-60, -60}, anchor::top_right});
    score.ScoreStarsPlayerOne = add_star_row(canvas, "StarOne", {-130, -60}, -star_spacing);
    score.StarSound = "duel/star";
    score.BlueStars = Art{"duel/star"}.painted(kit::blue);
    score.RedStars = Art{"duel/star"}.painted(kit::red);

    score.ButtonPlayerOne = kit::add_seat_button(canvas, "Push_One", 1, kit::blue,
                                                 {{-115, 105}, anchor::bottom_right}, "kit/icons/bolt")
                                .on_press(one, &FighterController::Push)
                                .object();
    score.ButtonPlayerTwo = kit::add_seat_button(canvas, "Push_Two", 0, kit::red,
                                                 {{115, 105}, anchor::bottom_left}, "kit/icons/bolt")
                                .on_press(two, &FighterController::Push)
                                .object();

    Label& hint = kit::add_pill(canvas, "GmCourse", "按下按钮踢腿跳起，头或身子先着地的一方输", {760, 64},
                                {{0, 70}, anchor::bottom});
    global.GmCourse = hint.object().parent();
    global.GmCourse->hide();
    global.GmCourse->destroy_after(6);  // read once, out of the way of the fight

    // The close-up on the last fall keeps the fighters in the upper half, the loser lying on the ground
    // line: the end of a match is told below it.
    score.P1Won = add_banner(canvas, "P1Won", solo ? "你赢了！" : "蓝方胜利！", kit::blue);
    score.P2Won = add_banner(canvas, "P2Won", solo ? "电脑赢了" : "红方胜利！", kit::red);

    Object& coins = kit::add_panel(canvas, "CoinSystemOnParty", {360, 110}, {{-300, -250}});
    // The label and the counter below start from the same CoinNumber, so the count goes on from
    // the figure shown.
    Label& count =
        kit::add_label(coins, "Count", std::to_string(keys::CoinNumber), kit::plain(48), {{40, 0}});
    IncreaseToCoinNumber& counter = count.object().add<IncreaseToCoinNumber>();
    counter.Number = static_cast<float>(keys::CoinNumber);
    kit::add_image(coins, "Coin", "kit/coin", 64, {{-110, 0}});
    kit::add_label(coins, "Plus", "+100", kit::outlined(34, kit::yellow.base), {{0, 70}});
    coins.add<kit::PopIn>(0.3f);
    coins.hide();
    score.CoinSystemOnParty = coins;

    // The handler keeps only a view, which is enough because both names are string literals.
    const std::string_view menu = solo ? "1PlayerModeMenu" : "2PlayerModeMenu";
    score.ContinueButton =
        kit::add_button(canvas, "ContinueButton", {.text = "继续", .paint = kit::green}, {{40, -250}})
            .on_click([menu] { load_scene(menu); })
            .object();
    score.ContinueButton->hide();
    // The notice of a paid video goes over the sky, clear of the banner and the buttons.
    score.GetReward = add_video_offer(canvas, {260, 96}, {{370, -250}}, {{0, -150}, anchor::top}).object();
}

/// Shown when the human side wins: confetti over the arena.
void add_celebration(Object& camera) {
    // Ten in front of a camera that build_arena sets at z = -10, so the confetti is at the depth
    // of the arena, z = 0.
    Object& party = camera.add_child("Winner", Vec3{0, 3.8f, 10});
    party.add<Particles>(kit::effects::confetti(16), kit::layer::effects);
    // The source sits on the hidden object, so the cheer belongs to the moment when the object is
    // shown.
    party.add<AudioSource>().play_on_enable = true;
    party.get<AudioSource>().clip = "duel/cheer";
    party.hide();
}

}  // namespace

// Builds two separate things: the button, and a page with the notice. The notice is no child of
// the button, so it can be seen while the button is hidden.
Button& add_video_offer(Object& canvas, Vec2 size, kit::Place place, kit::Place notice_place) {
    Button& button = kit::add_button(
        canvas, "GetReward",
        {.text = "看视频", .icon = "kit/icons/video", .paint = kit::violet, .size = size}, place);
    button.on_click([] { shell::service().CallVideo(shell::Service::video_for_coins); });
    button.object().hide();
    // The coins go to the hub's balance, which no duel screen shows.
    kit::add_ribbon(button.object(), "Pays", fmt::format("+{} 大厅金币", shell::Service::video_coins),
                    {200, 40}, kit::yellow, {{0, 12}, anchor::top});

    Object& notice = kit::add_page(canvas, "HubCoinsNotice");
    notice.add<HubCoinsNotice>();
    Label& text = kit::add_pill(notice, "Pill", "", {420, 62}, notice_place);
    // Moves the words 24 to the right to make room for the coin at the pill's left end.
    text.object().set_local_position(Vec2{24, 0});
    Object& pill = *text.object().parent();
    // It may stand over a fighter's name: nothing may read through it.
    pill.get<Sprite>().colour = kit::ink.with_alpha(0.95f);
    kit::add_image(pill, "Icon", "kit/coin", 48, {{30, 0}, anchor::left});
    pill.add<kit::PopIn>();
    // Only the pill is hidden; the page that carries HubCoinsNotice stays shown.
    pill.hide();
    return button;
}

Object& add_duel_camera(float orthographic_size) {
    Object& camera = shell::add_service_camera(orthographic_size).object();
    // The pictures have to be filled in before a fighter is built, since add_fighter takes the
    // front of three lists. The controllers find them again through the main camera.
    fill_looks(camera.add<CharacaterSelection>());
    return camera;
}

// Sets up the whole scene. Camera and looks come first, the fighters after the ground, and the
// canvas last, when everything it refers to exists.
void build_arena(std::string_view name) {
    const LevelData level = load_level(fmt::format("duel/{}", name));
    const Theme& theme = level["theme"].choose(themes());
    // The parts of one fighter overlap at the joints: the torso ends at 1.17 above the feet and
    // the upper leg reaches up to 1.24. Without this they would push each other apart. Contacts
    // between the two layers stay on, so kicks can land.
    physics2d::ignore_layers(fighter_one_layer, fighter_one_layer);
    physics2d::ignore_layers(fighter_two_layer, fighter_two_layer);

    // One value serves the camera, CameraFollow and KeepFightersInView, so all three start from
    // the same zoom.
    const float size = level.get("camera_size", 3.6f);
    Object& camera = add_duel_camera(size);
    const CharacaterSelection& looks = camera.get<CharacaterSelection>();
    add_celebration(camera);
    camera.set_position(Vec3{0, level.get("camera_y", 1.1f), -10});
    Global& global = camera.add<Global>();
    ScoringSystem& score = camera.add<ScoringSystem>();
    SlowTimeHandler& slow = camera.add<SlowTimeHandler>();
    slow.MinTimeScaleToReach = 0.15f;
    slow.SlowmotionTime = 0.7f;
    CameraFollow& follow = camera.add<CameraFollow>();
    follow.CameraSize = size;
    follow.FollowSmoothness = 0.06f;
    AudioSource& music = camera.add<AudioSource>();
    music.clip = "duel/arena";
    music.loop = true;
    music.play_on_enable = true;
    add_sky(camera, theme);

    add_backdrop(theme);
    Object& arena = add_object("Arena");
    for (const LevelData& block : level.list("ground"))
        add_block(arena, block, theme);
    add_pit(arena, level.get("pit", -1.6f), theme);
    add_props(arena, level);

    // Fighter one faces left and is the human side against the bot, as its tag shows.
    auto& one =
        add_fighter<VoPlayerController>(looks, "PlayerOne", level.get<Vec2>("fighter_one"), -1,
                                        fighter_one_layer, keys::mode == keys::against_bot ? "你" : "P1");
    auto& two =
        add_fighter<PlayerTwoController>(looks, "PlayerTwo", level.get<Vec2>("fighter_two"), 1,
                                         fighter_two_layer, keys::mode == keys::against_bot ? "电脑" : "P2");
    // Follows the bodies, child 0, because the roots have no Body2D and stay where the fighters
    // were set down.
    Midpoint& middle = add_object("Middle").add<Midpoint>();
    middle.a = one.object().child(0);
    middle.b = two.object().child(0);
    // Starts halfway between the bodies, so the camera has a proper target from the beginning:
    // bodies at x = 3 and x = -1 give x = 1.
    middle.object().set_position((one.object().child(0).position() + two.object().child(0).position()) *
                                 0.5f);
    follow.FollowedObject = middle.object();
    KeepFightersInView& framing = camera.add<KeepFightersInView>();
    framing.bodies = {one.object().child(0), two.object().child(0)};
    framing.BaseSize = size;

    add_hud(add_canvas(), global, score, one, two);
}

}  // namespace duel
