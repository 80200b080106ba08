#include "toss/scenes.h"

#include "duel/arena.h"
#include "duel/looks.h"
#include "duel/menus.h"
#include "duel/music.h"
#include "kit/kit.h"
#include "toss/buttons.h"
#include "toss/character.h"
#include "toss/decorations.h"
#include "toss/gauge.h"
#include "toss/shooter.h"
#include "toss/sky_menu.h"
#include "toss/sound.h"
#include "toss/texts.h"

namespace toss {

using namespace host;

namespace {

const Rgba day_sky = rgb(0x6cc4ff);
const Rgba night_sky = rgb(0x1d1f4f);
constexpr Vec2 shooter_at{0, 0.55f};
constexpr Vec2 character_feet{0, 0};  // in the barrel, its head out, at height 0
/// The ground sinks and rises with the shooter, as far below it as a fall may go: a run ends on the lawn.
constexpr float ground_top = shooter_at.y - MoveShootedCharacter::fall_limit;
constexpr float cannon_foot = shooter_at.y - 1.8f;  ///< where its wheels stand, on the tower's deck
/// Half the height that the start shows: where the view begins to follow a climb, so that the first
/// throw doesn't make it jump. The end screen shows 5.
constexpr float start_view = character_feet.y + MoveShootedCharacter::camera_margin;
/// Shows the lawn under the tower at the start, and the cannon over the end screen's stack at the end.
constexpr float camera_y = -0.6f;
/// Of the soil's layers under the lawn, and of the picture of what lies buried in them.
constexpr Vec2 strata{6, 4.6f};
constexpr Vec2 finds_size{7.5f, 4.5f};
/// Of the end screen's round buttons, before their scale: they flank the character's head.
constexpr float button_radius = 1.05f;
const Paint character_paint = kit::orange;

// Shared pieces.

/// A white sheet over the whole screen: opaque, it hides the scene between two screens.
Sprite& add_cover(Object& canvas, std::string name, float alpha) {
    Sprite& cover = kit::add_box(canvas, std::move(name), {4000, 4000}).add<Sprite>();
    cover.colour = kit::white.with_alpha(alpha);
    return cover;
}

// The title.

void add_title_picture(Object& canvas) {
    kit::add_sunburst(canvas, rgb(0x3fa7ff), rgb(0xe6fbff), {{0, 160}});
    kit::add_clouds(canvas, -100, 560, 5);
    kit::add_band(canvas, "Lawn", "duel/cap_park", 56, {{0, 200}, anchor::bottom}, {120, 48});
    kit::add_band(canvas, "Earth", "toss/strata", 190, {{0, 95}, anchor::bottom}, {248, 190})
        .object()
        .bring_to_front();
    kit::add_image(canvas, "Cannon", "toss/cannon", 260, {{-170, 350}, anchor::bottom});
    Object& flyer = kit::add_box(canvas, "Flyer", {}, {{120, 60}});
    kit::Figure& figure = kit::add_figure(flyer, character_paint, 260);
    kit::perform(figure, kit::moves::glide);
    flyer.add<RotateBody>();
    Particles& trail = flyer.add_child("Trail", Vec2{0, -40})
                           .add<Particles>(ParticleDef{.art = "kit/puff",
                                                       .rate = 14,
                                                       .life = {0.5f, 0.9f},
                                                       .speed = {80, 160},
                                                       .size = {30, 60},
                                                       .direction = {-0.4f, -1, 0},
                                                       .spread = 20});
    trail.sorting = kit::layer::marks;
}

void build_title(bool older_router) {
    shell::Service& service = shell::add_service_camera();
    if (older_router)
        service.object().add<BackMainScene>();
    duel::add_kept_music<BGMusic>("BGMusic", "toss/tune", 0.7f);
    Object& canvas = add_canvas();
    add_title_picture(canvas);
    kit::add_label(canvas, "Logo", "一飞冲天", kit::outlined(130, kit::yellow.base), {{0, -200}, anchor::top})
        .object()
        .add<kit::PopIn>();
    kit::add_label(canvas, "Motto", "看准时机点屏幕，把它越射越高！", kit::outlined(38),
                   {{0, -300}, anchor::top});
    kit::add_label(canvas, "BestScore", " ", kit::outlined(46, kit::yellow.base), {{0, -370}, anchor::top})
        .object()
        .add<BestScoreScript>();
    kit::add_back_button(canvas, "Back_Btn");
    canvas.add<BackButton>();

    Object& play =
        kit::add_button(canvas, "PlayButton",
                        {.text = "开始", .icon = "kit/icons/play", .paint = kit::green, .size = {300, 120}},
                        {{150, -250}})
            .object();
    play.add<PlayButtonScript>();
    Sprite& cover = add_cover(canvas, "Fade", 0);
    cover.object().tag = "Fade";
    add_cover(canvas, "Fadeout", 1).object().add<Fadeout>();
}

// The run.

void add_sky(Object& camera, const MoveShootedCharacter& character) {
    // Drawn in the camera's space and grown with it, so that it stays put on the screen.
    camera.add_child("Sky", Vec3{0, 0, 50})
        .add<Sketch>(
            [who = Ref<const MoveShootedCharacter>{character}, cloud = Art{"kit/cloud"},
             star = Art{"toss/star"}](Painter& painter) {
                const float size = main_camera().get<Camera>().orthographic_size;
                const float y = who ? who->object().position().y : 0;
                const float night = clamp01((y - 60) / 40);
                const float scale = size / 5;
                painter.gradient(Area::around({}, Vec2{7, 12} * scale), night_sky.with_alpha(night),
                                 rgb(0x5a4f9e).with_alpha(night));
                for (int i = 0; i < 7; ++i) {
                    const Vec2 at = Vec2{-2.2f + 0.8f * i, 4 - 1.3f * (i % 4)} * scale;
                    painter.picture(cloud, Area::around(at, Vec2{1.6f, 0.7f} * scale),
                                    kit::white.with_alpha(1 - night));
                }
                for (int i = 0; i < 28; ++i) {
                    const Vec2 at =
                        Vec2{std::fmod(i * 1.37f, 5.4f) - 2.7f, std::fmod(i * 2.91f, 9.6f) - 4.8f} * scale;
                    const float twinkle = 0.6f + 0.4f * std::sin(static_cast<float>(real_time()) * 3 + i);
                    painter.picture(star, Area::around(at, Vec2{0.22f + 0.05f * (i % 3)} * scale),
                                    kit::white.with_alpha(night * twinkle));
                }
            },
            kit::layer::sky);
}

Object& add_ground() {
    Object& ground = add_object("Ground", Vec2{0, ground_top});
    ground.add<Body2D>(Body2DDef{.kinematic = true});
    ground.add<GroundBehav>();
    // Wide and deep enough that the far view of a high flight never finds its edges.
    const Vec2 earth{100, 60};
    kit::add_floor(ground.add_child("Earth", Vec2{0, -earth.y / 2}), "toss/deep_soil", earth, 1.2f);
    // The soil's layers under the lawn, deep enough to fill the tallest screen, and what lies buried
    // round the tower.
    Sprite& layers = kit::add_sprite(ground, "Strata", "toss/strata", {0, -strata.y / 2}, strata.y,
                                     kit::above(kit::layer::floor));
    layers.size = {earth.x, strata.y};
    layers.tile = strata;
    kit::add_sprite(ground, "Finds", "toss/finds", {0, -finds_size.y / 2}, finds_size.y,
                    kit::above(kit::layer::floor, 2));
    Sprite& lawn =
        ground.add_child("Lawn", Vec2{0, -0.05f}).add<Sprite>(Art{"duel/cap_park"}, kit::layer::marks);
    lawn.size = {earth.x, 0.5f};
    lawn.tile = {1.2f, 0.5f};
    kit::add_prop(ground, "duel/tree", {-2.3f, 0}, 2.2f);
    kit::add_prop(ground, "kit/bush", {2.1f, 0}, 0.7f);
    // Behind the character, which drops past it to the lawn. Its shadow sits on the lawn, its deck under
    // the cannon's wheels.
    constexpr float foot = 0.02f;  ///< of the picture's height, under the shadow's middle
    Sprite& tower = kit::add_sprite(ground, "Tower", "toss/tower", {shooter_at.x, 0},
                                    (cannon_foot - ground_top) / (1 - foot), kit::above(kit::layer::marks));
    tower.pivot = {0.5f, foot};
    return ground;
}

Object& add_shooter() {
    Object& shooter = add_object("Shooter", shooter_at);
    shooter.tag = "Shooter";
    shooter.add<Body2D>(Body2DDef{.kinematic = true});
    shooter.add<ShooterBehav>();
    shooter.add<LaunchBand>().sorting = kit::layer::distance;
    Sprite& barrel =
        kit::add_sprite(shooter, "Cannon", "toss/cannon", {0, -0.92f}, 2, kit::above(kit::layer::pieces));
    Animator& animator = barrel.object().add<Animator>();
    animator.real_time = true;
    Object& puff = shooter.add_child("Smoke", Vec2{0, 0.1f});
    puff.add<Particles>(ParticleDef{.art = "kit/puff",
                                    .burst = 10,
                                    .life = {0.4f, 0.8f},
                                    .speed = {1, 3},
                                    .size = {0.3f, 0.6f},
                                    .spread = 50,
                                    .autoplay = false},
                        kit::layer::effects);
    animator.on_bool("Shooting", "Fire", "Idle");
    animator.add("Idle", {1, false, [&barrel](float) { barrel.object().set_local_scale(Vec3{1}); }})
        .add("Fire", {0.5f, false,
                      [&barrel, smoke = Ref<Particles>{puff.get<Particles>()}](float phase) {
                          const float squash = sample({{0, 1}, {0.15f, 0.8f}, {0.4f, 1.1f}, {1, 1}}, phase);
                          barrel.object().set_local_scale(Vec3{1 / squash, squash, 1});
                          if (phase == 0 && smoke)
                              smoke->play();
                      }})
        .play("Idle");
    return shooter;
}

MoveShootedCharacter& add_character() {
    Object& root = add_object("Character", character_feet);
    root.add<Body2D>(Body2DDef{.kinematic = true});
    kit::Figure& figure = kit::add_figure(root, character_paint, 1.1f);
    figure.sorting = kit::layer::pieces;
    Animator& animator = figure.object().add<Animator>();
    animator.real_time = true;
    animator.on_bool("Falling", "Fall", "Fly");
    animator.add("Ready", kit::clip(figure, kit::moves::wave))
        .add("Fly", kit::clip(figure, kit::moves::glide))
        .add("Fall", kit::clip(figure, kit::moves::tumble))
        .play("Ready");
    root.add_child("Beacon").add<Beacon>().sorting = kit::layer::effects;
    MoveShootedCharacter& character = root.add<MoveShootedCharacter>();
    character.day = day_sky;
    character.night = night_sky;
    return character;
}

Template end_banner() {
    return {"Dash", [](Object& dash) {
                // Between the cannon and the height, which the end screen stacks above its buttons.
                kit::add_sprite(dash, "Ribbon", "toss/banner", {0, 0.79f}, 0.9f, kit::layer::labels);
                dash.child("Ribbon").add<Label>("游戏结束", kit::outlined(0.4f),
                                                kit::above(kit::layer::labels));
                dash.add<MoveDash>();
            }};
}

/// A round face with an icon, pressed through its collider.
void add_round_button(Object& button, Paint paint, std::string_view icon, float scale) {
    kit::add_sprite(button, "Face", Art{"toss/round_button"}.painted(paint), {}, 2 * button_radius,
                    kit::layer::labels);
    kit::add_sprite(button, "Icon", icon, {0, 0.12f}, button_radius, kit::above(kit::layer::labels));
    button.set_local_scale(scale);
    button.add<Collider2D>(Circle{button_radius}, as_trigger);
    button.add<PressableCollider>();
}

Template retry_button() {
    return {"Retry", [](Object& retry) {
                add_round_button(retry, kit::green, "kit/icons/restart", 0.5f);
                retry.add<RetryBbutton>();
            }};
}

Template menu_button() {
    return {"MainMenu", [](Object& menu) {
                add_round_button(menu, kit::orange, "kit/icons/home", 0.45f);
                menu.add<MainMenuButton>();
            }};
}

void add_sounds(Object& camera) {
    camera.add<AudioSource>();
    PelloGameMusic& sounds = camera.add<PelloGameMusic>();
    sounds.GameMusic = {"toss/over", "toss/shot1", "toss/shot2", "toss/fall1", "toss/fall2"};
}

void add_start_overlay() {
    Object& overlay = add_object("TapTostart", shooter_at + Vec2{0.9f, -0.3f});
    overlay.add<Sprite>(Art{"kit/icons/hand"}, kit::layer::labels).size = {1.1f, 1.1f};
    overlay.add<Collider2D>(Box{{40, 40}}, as_trigger);
    overlay.add<PressableCollider>();
    overlay.add<TapTostart>();
}

/// In the world, so that it can slide off to the left.
void add_tutorial() {
    Object& panel = add_object("Tutorial", Vec2{-0.35f, 3.3f});
    panel.set_local_scale(start_view / 5);  // as big on the screen as in a view of 5
    panel.tag = "Tuto";
    Sprite& plate = panel.add<Sprite>(Art{"kit/panel"}, kit::layer::labels);
    plate.size = {4.3f, 1.7f};
    plate.border = 46;
    const auto line = [&](const char* name, std::string_view text, float size, Rgba colour, float y) {
        panel.add_child(name, Vec2{0, y})
            .add<Label>(text, kit::plain(size, colour), kit::above(kit::layer::labels));
    };
    line("Line1", "角色落回绿色区域时点屏幕", 0.28f, kit::ink, 0.45f);
    line("Line2", "右边的小球变亮，就是现在！", 0.26f, kit::green.shade, -0.05f);
    line("Line3", "点一下开始", 0.26f, kit::orange.shade, -0.52f);
}

void add_run_canvas(Object& canvas, MoveShootedCharacter& character) {
    kit::add_back_button(canvas, "BackToTitle").on_click(character, &MoveShootedCharacter::BackToTitle);
    kit::add_label(canvas, "Score", "", kit::outlined(64), {{0, -70}, anchor::top})
        .object()
        .add<ScoreTextScript>();
    Object& gauge = kit::add_box(canvas, "ReachGauge", {60, 600}, {{-60, 0}, anchor::right});
    gauge.add<ReachGauge>().character = character;

    for (const auto& [tag, art] :
         {std::pair{"FlyingImage", "toss/closeup_fly"}, std::pair{"FallingImage", "toss/closeup_fall"}}) {
        Sprite& close_up = kit::add_image(canvas, tag, art, 340, {{0, 120}});
        close_up.object().tag = tag;
        close_up.set_enabled(false);
    }

    // The height under the end banner and over the end buttons, which stand at fixed points of the world;
    // the best at the top, where the height showed during the run.
    kit::add_label(canvas, "LastScore", " ", kit::outlined(84, kit::yellow.base), {{0, 61}})
        .object()
        .add<LastScore>();
    kit::add_label(canvas, "HighScore", " ", kit::outlined(48), {{0, -70}, anchor::top})
        .object()
        .add<HighScoreOnPellovarscene>();
    kit::add_button(
        canvas, "VideoBtn",
        {.text = "看视频领金币", .icon = "kit/icons/video", .paint = kit::violet, .size = {380, 96}},
        {{0, 200}, anchor::bottom});
    canvas.add<VideoBtn>();
    add_cover(canvas, "Fadeout", 1).object().add<Fadeout>();
}

void build_run() {
    shell::Service& service = shell::add_service_camera(start_view);
    Object& camera = service.object();
    camera.set_position({0, camera_y, -10});
    camera.get<Camera>().background = day_sky;
    camera.add<Global_Sky>();
    add_sounds(camera);
    // The scenery first: each frame it takes the speed the character had, before a tap changes it, so
    // that the two keep moving by the same amount.
    Object& ground = add_ground();
    Object& shooter = add_shooter();
    MoveShootedCharacter& character = add_character();
    character.object().add<SettleOnLawn>().ground = ground;
    shooter.get<LaunchBand>().character = character;
    character.Dash = end_banner();
    character.Retry = retry_button();
    character.MainMenu = menu_button();
    add_sky(camera, character);
    add_start_overlay();
    add_tutorial();
    add_run_canvas(add_canvas(), character);
}

// The duel's menu copy.

void build_menu_copy() {
    Object& camera = duel::add_duel_camera(5);
    Global_Sky& global = camera.add<Global_Sky>();
    // The mode menus' tune, which plays on from them and into them.
    duel::add_kept_music<duel::VoGameBGM>("VoGameBGM", "duel/tune");
    Object& canvas = add_canvas();
    kit::add_sunburst(canvas, rgb(0xff9440), rgb(0xffe27a), {{0, 120}});
    kit::add_clouds(canvas, 120, 320, 4);
    kit::add_band(canvas, "Lawn", "duel/cap_park", 56, {{0, 40}, anchor::bottom}, {120, 48});
    kit::add_band(canvas, "Earth", "duel/ground_park", 30, {{0, 10}, anchor::bottom}, {120, 120});
    kit::add_button(canvas, "BackHappyMain",
                    {.icon = "kit/icons/back", .paint = kit::orange, .size = {84, 84}},
                    {{62, -60}, anchor::top_left})
        .on_click(global, &Global_Sky::BackHappyMain);
    kit::add_label(canvas, "Logo", "飞腿对决", kit::outlined(110, kit::yellow.base), {{0, -150}, anchor::top})
        .object()
        .add<kit::PopIn>();
    duel::add_fighter_picture(canvas, 5, 380, {-420, -300}, 1)
        .add<kit::Sway>(kit::SwayDef{.turn = 4, .seconds = 1.4f});
    duel::add_fighter_picture(canvas, 8, 380, {420, -300}, -1)
        .add<kit::Sway>(kit::SwayDef{.turn = 4, .seconds = 1.4f, .phase = 0.5f});
    kit::add_button(canvas, "OnePlayerMode",
                    {.text = "单人模式", .icon = "kit/icons/target", .paint = kit::blue, .size = {330, 110}},
                    {{0, 20}})
        .on_click(global, &Global_Sky::OnePlayerMode);
    kit::add_button(canvas, "TwoPlayerMode",
                    {.text = "双人模式", .icon = "kit/icons/hand", .paint = kit::red, .size = {330, 110}},
                    {{0, -115}})
        .on_click(global, &Global_Sky::TwoPlayerMode);
    kit::add_button(canvas, "HappyMain",
                    {.text = "更多游戏", .icon = "kit/icons/dice", .paint = kit::violet, .size = {330, 96}},
                    {{0, -240}})
        .on_click(global, &Global_Sky::BackHappyMain);
}

}  // namespace

void add_scenes(SceneList& scenes) {
    scenes.add(SceneDef{.name = "Main_QX", .build = [] { build_title(false); }, .title = "一飞冲天"});
    scenes.add(SceneDef{.name = "MainMenu", .build = [] { build_title(true); }});
    scenes.add(SceneDef{.name = "pellovar", .build = build_run});
    scenes.add(
        SceneDef{.name = "PelloMainMenu", .build = build_menu_copy, .orientation = Orientation::landscape});
}

}  // namespace toss
