// The hook game's own screens: its title, the loading moment, how to play, its menu and level select.
#include "hook/menu_scenes.h"

#include "hook/level_flow.h"
#include "hook/swing.h"
#include "hook/themes.h"
#include "shell/global_value.h"
#include "shell/service.h"

namespace hook {

using namespace host;

namespace {

constexpr Rgba sky_top = rgb(0x7b4fe0);
constexpr Rgba sky_bottom = rgb(0xffc7a6);

// Returns the service so that a scene can wire its back or video button to it; scenes without such
// buttons drop the result.
shell::Service& add_menu_camera(float orthographic_size = 3.6f) {
    shell::Service& service = shell::add_service_camera(orthographic_size);
    service.object().add<AudioSource>();
    return service;
}

Object& add_menu_canvas() {
    Object& canvas = add_canvas();
    // The sunburst goes in first, as the clouds and all that a scene adds later belong in front of
    // it.
    kit::add_sunburst(canvas, sky_top, sky_bottom, {{0, 120}});
    kit::add_clouds(canvas, 60, 300);
    return canvas;
}

/// A figure that swings on a rope from `top`, `length` below it.
void add_swinging_figure(Object& parent, Vec2 top, float length, float height, Paint paint, float phase = 0) {
    // Rope, hook and figure are all children of this pivot, so one sway at the top turns them
    // together and the rope stays straight.
    Object& pivot = parent.add_child("Swing", top);
    pivot.add<Sketch>([length](Painter& painter) {
        // The dark stroke of 7 under the brown one of 4 leaves an outline of 1.5 on both sides.
        painter.stroke({0, 0}, {0, -length}, 7, kit::ink);
        painter.stroke({0, 0}, {0, -length}, 4, rgb(0xc48a5c));
    });
    kit::add_image(pivot, "Hook", Art{"hook/hook"}.painted(kit::yellow), 54);
    // The figure is placed by its feet, 72% of its height below the rope's end, so that the raised
    // hands meet the rope. A length of 260 and a height of 170 give about -382.
    kit::Figure& figure = kit::add_figure(pivot, paint, height, {0, -length - height * 0.72f});
    kit::perform(figure, kit::moves::hang);
    pivot.add<kit::Sway>(kit::SwayDef{.turn = 32, .seconds = 2.4f, .phase = phase});
}

void build_title() {
    shell::Service& service = add_menu_camera();
    add_audio_manager();
    Object& canvas = add_menu_canvas();
    kit::add_label(canvas, "Title", "Stilvenor", kit::outlined(140, kit::yellow.base), {{0, 230}})
        .object()
        .add<kit::PopIn>();
    kit::add_label(canvas, "Motto", "钩索飞人 · 荡过三十关", kit::outlined(44), {{0, 120}});
    add_swinging_figure(canvas, {-420, 330}, 260, 170, kit::red);
    // The phase keeps the two figures from swinging in step.
    add_swinging_figure(canvas, {430, 330}, 200, 150, kit::blue, 0.5f);

    kit::add_button(canvas, "OnPlayBtnClick", {.text = "开始游戏", .paint = kit::red, .size = {380, 120}},
                    {{0, -110}})
        .on_click([] { load_scene("PimLoading"); });
    kit::add_button(canvas, "OnMoreGamesBtnClick",
                    {.text = "游戏中心", .icon = "kit/gift", .paint = kit::violet, .size = {320, 96}},
                    {{0, -250}})
        .on_click([] { load_scene("Main"); });
    shell::Back& back = canvas.add<shell::Back>();
    // Back acts through this service, so it is set before the button is tied to it.
    back.service = service;
    kit::add_back_button(canvas, "BackToMainUI").on_click(back, &shell::Back::BackToMainUI);
}

void build_loading() {
    add_menu_camera();
    Object& canvas = add_menu_canvas();
    canvas.add<LoadingManager>();
    kit::add_label(canvas, "Loading", "加载中……", kit::outlined(60), {{0, 40}});
    Slider& bar = kit::add_slider(canvas, "Progress", {520, 34}, kit::green, {{0, -60}});
    // The bar follows the clock, from 0 to 1 over LoadingManager::seconds, and measures no real
    // loading. The setter holds a plain reference to the bar, so the bar must live as long as the
    // tween.
    tween::value(
        bar, [] { return 0.0f; }, [&bar](float part) { bar.set_value(part); }, 1, LoadingManager::seconds)
        .ease(Ease::in_out_sine);
    add_swinging_figure(canvas, {0, 340}, 130, 120, kit::red);
}

// `step` counts from 0 and is shown plus one. Steps 0 to 2 land at x = -380, 0 and 380; cards 340
// wide then leave gaps of 40 and span 1100 of the panel's 1160. A fourth step would fall outside.
void add_rule(Object& panel, int step, std::string_view icon, std::string_view text) {
    const float x = -380.0f + 380 * step;
    Object& card = kit::add_box(panel, fmt::format("Step{}", step + 1), {340, 300}, {{x, -20}});
    // Added before the number at the same spot, so the star lies behind it.
    kit::add_image(card, "Badge", "kit/star", 70, {{0, 100}});
    kit::add_label(card, "Number", std::to_string(step + 1), kit::outlined(34), {{0, 100}});
    kit::add_image(card, "Icon", icon, 110, {{0, 10}});
    // Leaves 10 free at either side of the 340 wide card when a text wraps.
    kit::add_label(card, "Text", text, kit::plain(30), {{0, -100}}).max_width = 320;
}

void build_how_to_play() {
    add_menu_camera();
    add_audio_manager();
    add_hub_audio();  // the games hub leads here
    Object& canvas = add_menu_canvas();
    kit::add_ribbon(canvas, "Heading", "怎么玩", {360, 96}, kit::orange, {{0, -80}, anchor::top});
    Object& panel = kit::add_panel(canvas, "Rules", {1160, 400}, {{0, 20}});
    add_rule(panel, 0, "kit/icons/hand", "按住屏幕\n抓住钩子荡起来");
    add_rule(panel, 1, "kit/icons/next", "荡到高处时松手\n飞向下一个钩子");
    add_rule(panel, 2, "hook/flag", "飞到旗子那里\n就过关啦");
    kit::add_button(canvas, "OnStartBtnClick", {.text = "开始", .icon = "kit/icons/play", .size = {300, 104}},
                    {{0, 80}, anchor::bottom})
        .on_click([] { load_scene("SMenu"); });
    kit::add_back_button(canvas, "OnBackBtnClick").on_click([] { load_scene("Menu_Pim"); });
}

/// The menu's rope, from a hook down to a figure that swings on it.
void add_menu_rope(SMenu& menu) {
    // Hook and pivot share this point. They are separate objects so that the sway turns the figure
    // and leaves the hook still.
    const Vec2 top{-8.5f, 6.6f};
    Object& hook = add_object("PointA", top);
    kit::add_sprite(hook, "Hook", Art{"hook/hook"}.painted(kit::yellow), {}, 0.9f,
                    kit::above(kit::layer::pieces));
    Object& pivot = add_object("Pivot", top);
    pivot.add<kit::Sway>(kit::SwayDef{.turn = 35, .seconds = 2.6f});
    // The rope's lower end, a child of the pivot, so it moves on an arc of radius 6.5 with the
    // figure hanging from it.
    Object& end = pivot.add_child("PointB", Vec2{0, -6.5f});
    kit::Figure& figure = kit::add_figure(end, kit::red, 2.6f, {0, -2.1f});
    kit::perform(figure, kit::moves::hang);
    // SMenu gets both ends and the line. No points are set here, because the lower end keeps
    // moving.
    menu.pointA = hook;
    menu.pointB = end;
    Line& rope = menu.object().add<Line>();
    rope.width = 0.12f;
    rope.colour = rgb(0x8a5a3c);
    menu.line = rope;
}

void build_menu() {
    // The same half height as in the levels, so backdrop and figure appear at the scale of play.
    shell::Service& service = add_menu_camera(7.5f);
    add_audio_manager();
    // The menu takes the first theme whatever level is due, and the meadow drawn below is made to
    // go with it.
    const Theme& theme = themes().front();
    add_backdrop(service.object().get<Camera>(), theme);

    SMenu& menu = add_object("SMenu").add<SMenu>();
    add_menu_rope(menu);
    // The grass ends 1.2 above this object, at -5 in the world, and the bushes are set on that
    // same height.
    Object& meadow = add_object("Meadow", Vec2{0, -6.2f});
    meadow.add<Sketch>(
        [](Painter& painter) {
            // The darker earth goes first; the grass then covers it from 0.55 upwards, and the ink
            // line closes the top edge.
            painter.fill({{-20, -2}, {20, 0.9f}}, kit::green.shade);
            painter.fill({{-20, 0.55f}, {20, 1.2f}}, kit::green.base);
            painter.stroke({-20, 1.2f}, {20, 1.2f}, 0.08f, kit::ink);
        },
        kit::layer::floor);
    for (const float x : {-11.0f, -5.5f, 5.0f, 10.5f})
        kit::add_prop(meadow, "kit/bush", {x, 1.2f}, 1.4f);

    Object& canvas = add_canvas();
    kit::add_label(canvas, "Title", "Stilvenor", kit::outlined(110, kit::yellow.base),
                   {{120, -110}, anchor::top});
    Label& current = kit::add_label(canvas, "Current", "", kit::outlined(56), {{120, 80}});
    // Without a stored level, as on a first run, this gives 1.
    const int level = store().get_int(active_level_key, 1);
    current.set_text(fmt::format("第 {} 关", level));

    Button& play = kit::add_button(
        canvas, "LevelSelection",
        {.text = "开始", .icon = "kit/icons/play", .paint = kit::red, .size = {340, 116}}, {{120, -40}});
    play.on_click(menu, &SMenu::LevelSelection);
    play.object().tag = "ButtonScale2";
    play.object().add<ButtonEffect>();
    kit::add_button(canvas, "levelSelection", {.text = "选关", .paint = kit::blue, .size = {260, 96}},
                    {{120, -180}})
        .on_click([] { load_scene("LevelSelection"); });
    Button& video = kit::add_button(
        canvas, "OnVideoRewardBtnClick",
        {.text = "看视频 +500", .icon = "kit/icons/video", .paint = kit::violet, .size = {300, 84}},
        {{-180, 70}, anchor::bottom_right});
    // Captures a Ref rather than the local reference, since the press comes long after this
    // function has returned.
    video.on_click(
        [bridge = Ref<shell::Service>{service}] { bridge->CallVideo(shell::Service::video_for_coins); });
    menu.videoReward = video.object();
    kit::add_back_button(canvas, "OnBackMainBtnClick").on_click(menu, &SMenu::OnBackMainBtnClick);
}

/// Over a level button, shown while its level is shut: a press on it is refused.
void add_lock(Object& button) {
    // As large as the button and added over its label, so it covers the whole face and takes the
    // press in its place.
    Object& lock = kit::add_box(button, "Lock", button.get<Rect>().size());
    lock.add<Control>();
    Sprite& padlock = kit::add_image(lock, "Padlock", "kit/lock", 52, {{30, -30}});
    kit::RefusedPress& refusal = lock.add<kit::RefusedPress>();
    // A refused press squeezes the button underneath but shakes only the padlock.
    refusal.squeezed = button;
    refusal.shaken = padlock.object();
    // Hidden to begin with, so a level counts as open until its lock is shown.
    lock.hide();
}

void build_level_select() {
    add_menu_camera();
    add_audio_manager();
    Object& canvas = add_menu_canvas();
    LevelSelection& select = canvas.add<LevelSelection>();
    kit::add_ribbon(canvas, "Heading", "选择关卡", {380, 96}, kit::orange, {{0, -70}, anchor::top});
    constexpr int columns = 10;
    const Vec2 spacing{112, 130};
    // The loop keeps three things in step: button i is named i + 1, shows i + 1 and is stored at
    // levels[i].
    for (int i = 0; i < level_count; ++i) {
        constexpr std::array band_paints{kit::green, kit::cyan, kit::orange, kit::blue, kit::violet};
        // Splits the levels into five equal bands: with 30 levels each is 6 long, so i = 5 is
        // still green, 6 is cyan and 29 violet. level_count must stay a multiple of five, as 32
        // levels would ask for a sixth paint at i = 30 and `at` would throw.
        const Paint paint = band_paints.at(i / (level_count / band_paints.size()));
        Button& button = kit::add_button(canvas, std::to_string(i + 1),
                                         {.text = std::to_string(i + 1), .paint = paint, .size = {96, 104}},
                                         {kit::grid_cell(i, level_count, columns, spacing) + Vec2{0, -30}});
        // Both are held as Refs and tested on the press, so a click does nothing once either of
        // them is gone.
        button.on_click([select = Ref<LevelSelection>{select}, pressed = Ref<Object>{button.object()}] {
            if (select && pressed)
                select->LevelButtonClicked(*pressed);
        });
        add_lock(button.object());
        select.levels.push_back(button.object());
    }
    kit::add_back_button(canvas, "OnButtonMenuBtnClick")
        .on_click(select, &LevelSelection::OnButtonMenuBtnClick);
}

}  // namespace

// Several scenes call this, so that the tune starts whichever of them is opened first.
void add_audio_manager() {
    Object& object = add_object(std::string{manager_name});
    AAManager& manager = object.add<AAManager>();
    manager.audioSource = object.add<AudioSource>();
    manager.audioSource->volume = 0.7f;
    manager.sounds = "hook/tune";
}

void add_menu_scenes(SceneList& scenes) {
    // These names are the keys that load_scene is given, so a rename must reach each caller.
    // "Main_Pim" is the how-to-play screen, while "Main", which the title's second button loads,
    // is the hub.
    scenes.add({"Menu_Pim", build_title, Orientation::landscape});
    scenes.add({"PimLoading", build_loading, Orientation::landscape});
    scenes.add({"Main_Pim", build_how_to_play, Orientation::landscape});
    scenes.add({"SMenu", build_menu, Orientation::landscape});
    scenes.add({"LevelSelection", build_level_select, Orientation::landscape});
}

}  // namespace hook
