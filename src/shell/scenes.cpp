/*
 * Registers the builders of the splash and of the two hubs, which share one builder and differ
 * only in their HubLayout. Objects are added from back to front, since later ones lie over earlier
 * ones. The hub's steps also depend on each other: the previews must exist before the entries
 * refer to them, and the service before the top bar connects to it. MainUIManager then works
 * through the references that these functions fill in.
 */
#include "shell/scenes.h"

#include "kit/kit.h"
#include "shell/gift_scene.h"
#include "shell/hub.h"
#include "shell/vignettes.h"

namespace shell {

using namespace host;

namespace {

struct EntryLook {
    std::string_view caption;
    Paint paint;
};

// The order must match MainUIManager::entries and the Vignette values, because one index picks
// from all three. Index 2, for example, is the look of "game_3".
constexpr std::array<EntryLook, 6> entry_looks{{
    {"飞跃滑道", kit::cyan},
    {"飞腿对决", kit::yellow},
    {"钩索飞人", kit::violet},
    {"一飞冲天", kit::blue},
    {"男女竞速", kit::orange},
    {"水上乐园", kit::green},
}};

/// What differs between the two hubs.
struct HubLayout {
    Sky sky;
    Paint sea;
    Vec2 title;
    Vec2 preview;
    float preview_scale;
    // Height of the water on the canvas, from which the sunburst, clouds and islands are placed
    // too.
    float sea_level;
    // Must divide the number of entries, as add_entries gets its rows by integer division.
    int columns;
    Vec2 entry_size;
};

constexpr Sky noon{rgb(0x3fa7ff), rgb(0xe6fbff)};
constexpr Sky sunset{rgb(0x7b4fe0), rgb(0xffe27a)};

// With a gap of 10, three columns take 3 * 216 = 648 and two take 2 * 326 = 652 of the panel's
// width of 690.
const HubLayout tile_layout{noon, {rgb(0x25b6e3), rgb(0x1789c9)}, {0, 432}, {0, 165}, 1, 105, 3, {206, 178}};
const HubLayout list_layout{sunset,    {rgb(0x4f8fe8), rgb(0x4a55c0)}, {0, 440}, {0, 222}, 0.85f, 190, 2,
                            {316, 146}};

void add_hub_music() {
    AudioSource& source = kit::add_music("shell/hub", "ZelvoraMusicManager");
    // Every splash and hub makes a music object, so one that played by itself could sound over the
    // tune already running. ZelvoraMusicManager starts the source when it is wanted.
    source.play_on_enable = false;
    source.object().add<ZelvoraMusicManager>();
}

void add_seaside(Object& canvas, Sky sky, Paint sea, float sea_level) {
    kit::add_sunburst(canvas, sky.top, sky.horizon, {{0, sea_level + 90}});
    kit::add_clouds(canvas, sea_level + 110, 560);
    kit::add_waves(canvas, sea_level, sea);
    // The sign also varies the two islands, so that they neither mirror each other exactly nor
    // sway in step. The left one lies at sea_level - 58 with a palm of 285 and a 3-second sway,
    // the right one at sea_level - 38 with 245 and 5 seconds.
    for (const float side : {-1.0f, 1.0f}) {
        Object& island = canvas.add_child("Island", Vec2{side * 305, sea_level - 48 + side * 10});
        kit::add_image(island, "Sand", "shell/island", 70);
        Sprite& palm = kit::add_image(island, "Palm", "kit/palm", 265 - side * 20, {{0, 2}});
        // Close to the bottom of the picture, so that the palm sways about its foot and not about
        // its middle.
        palm.pivot = {0.47f, 0.04f};
        palm.flip_x = side > 0;
        palm.object().add<kit::Sway>(kit::SwayDef{.turn = 2.5f, .seconds = 4 + side});
    }
}

void add_tips(Object& canvas) {
    changeText& splash = canvas.add<changeText>();
    Object& panel = kit::add_panel(canvas, "Tips", {640, 170}, {{0, -330}});
    kit::add_ribbon(panel, "Heading", "小提示", {200, 72}, kit::orange, {{}, anchor::top});
    const auto add_tip = [&](const char* name, std::string_view text) -> Label& {
        return kit::add_label(panel, name, text, kit::plain(34), {{0, -10}});
    };
    splash.a = add_tip("a", "派对里最多四个人，同屏一起玩！");
    splash.b = add_tip("b", "每隔五分钟，就能领一次金币礼包");
    splash.c = add_tip("c", "冲出滑道飞起来，可以抄近路哦");
    splash.d = add_tip("d", "荡到最高点前松手，飞得最远");
    // All four tips share one spot. The first stays visible because changeText sometimes leaves
    // the labels as they are.
    for (const Ref<Label>& tip : {splash.b, splash.c, splash.d})
        tip->object().hide();
}

void build_splash() {
    add_service_camera();
    add_hub_music();
    Object& canvas = add_canvas();
    add_seaside(canvas, noon, tile_layout.sea, 40);
    kit::add_label(canvas, "Logo", "Zumbalo", kit::outlined(150, kit::yellow.base), {{0, 410}})
        .object()
        .add<kit::PopIn>();
    kit::add_label(canvas, "Motto", "22 款小游戏，一起开心玩", kit::outlined(40), {{0, 290}});

    kit::add_image(canvas, "Beach", "shell/island", 190, {{0, -125}});
    constexpr std::array paints{kit::red, kit::blue, kit::green, kit::yellow};
    // The figures stand at x = -204, -68, 68 and 204. For i = 0 and 3, i % 3 is 0, which puts the
    // outer two 15 lower than the inner two. The dances picked are 3, 4, 0 and 1, so no two
    // figures share one.
    for (int i = 0; i < 4; ++i)
        kit::perform(kit::add_figure(canvas, paints[i], 200, {-204 + 136 * i, i % 3 ? -125 : -140}),
                     kit::moves::dances[(i + 3) % 5]);

    add_tips(canvas);
    Slider& bar = kit::add_slider(canvas, "Progress", {520, 34}, kit::green, {{0, -500}});
    // The bar follows the clock and measures no loading. Its 3 seconds match the delay after which
    // changeText loads the hub, so a change to one needs the other.
    tween::value(
        bar, [] { return 0.0f; }, [&bar](float part) { bar.set_value(part); }, 1, 3)
        .ease(Ease::in_out_sine);
}

void add_colour_cycle(Object& preview) {
    Object& soap = preview.add_child("Soap", Vec2{0, -100});
    soap.set_local_scale(100);
    soap.add<Particles>(ParticleDef{.art = "shell/bubble",
                                    .rate = 6,
                                    .life = {1.2f, 2},
                                    .speed = {0.5f, 1.1f},
                                    .size = {0.16f, 0.38f},
                                    .spread = 30,
                                    .area = {3.6f, 0.4f, 0}});
    // ChangeColor takes the Figure from its own object, so it must sit on the figure found inside
    // the preview and not on the preview itself.
    ChangeColor& cycle = preview.find_in_children<kit::Figure>()->object().add<ChangeColor>();
    cycle.cubeMaterial = {kit::red,    kit::blue, kit::green, kit::yellow, kit::orange,
                          kit::violet, kit::cyan, kit::pink,  kit::snow};
    cycle.Soap = soap;
}

void add_previews(Object& canvas, MainUIManager& hub, const HubLayout& layout) {
    hub.title = kit::add_label(canvas, "Title", "", kit::outlined(104, kit::yellow.base), {layout.title});
    hub.title->object().add<kit::JumpOnChange>();
    for (int i = 0; i < std::ssize(entry_looks); ++i) {
        Object& preview =
            add_vignette(canvas, static_cast<Vignette>(i), layout.preview_scale, layout.preview);
        preview.name = fmt::format("Preview{}", i + 1);
        preview.add<kit::PopIn>();
        // All previews start hidden; MainUIManager::Select shows the chosen one.
        preview.hide();
        // The table's member pointer says which field to fill: i = 0 sets flyBoy, i = 2 sets
        // StickMan.
        hub.*MainUIManager::entries[i].figure = preview;
    }
    add_colour_cycle(*hub.flyBoy);
}

// Needs add_previews to have run, because the frame's drawing function copies the reference to the
// preview here. No click handler is attached: MainUIManager::on_start finds the button by its name
// and does that.
Object& add_entry(Object& panel, const MainUIManager& hub, int index, Vec2 size, Vec2 at) {
    const MainUIManager::Entry& entry = MainUIManager::entries[index];
    // The frame shows while this entry's preview does.
    kit::add_box(panel, "Frame", size, {at})
        .add<Sketch>([size, preview = hub.*entry.figure, frame = Art{"shell/chosen"}](Painter& painter) {
            // Drawn 16 wider and 12 higher than the button, so a rim of 8 at the sides and 6 above
            // and below surrounds it, moved up by 2.
            if (preview->active_self())
                painter.sliced(frame, Area::around({0, 2}, size + Vec2{16, 12}), 40);
        });

    const auto& [caption, paint] = entry_looks[index];
    Object& button =
        kit::add_button(panel, std::string{entry.object_name}, {.paint = paint, .size = size}, {at}).object();
    // Decides between a picture beside the caption and one above it. The list's 316 by 146 is
    // wide, as 1.5 * 146 = 219; the tiles' 206 by 178 is not, as 1.5 * 178 = 267.
    const bool wide = size.x > 1.5f * size.y;
    add_vignette(button, static_cast<Vignette>(index), 0.33f, wide ? Vec2{-76, 6} : Vec2{0, 22});
    kit::add_label(button, "Caption", caption, kit::outlined(wide ? 36 : 30),
                   {wide ? Vec2{68, 4} : Vec2{0, -52}});
    return button;
}

void add_entries(Object& canvas, MainUIManager& hub, const HubLayout& layout) {
    const int count = std::ssize(entry_looks);
    const Vec2 spacing = layout.entry_size + 10.0f;
    const int rows = count / layout.columns;
    // The extra 185 makes room for the two large buttons under the grid. Tiles give 188 * 2 + 185
    // = 561, the list 156 * 3 + 185 = 653.
    const float height = spacing.y * rows + 185;
    // Centring at height / 2 - 628 keeps the bottom edge at -628 in both layouts, so a taller
    // panel grows upwards.
    Object& panel = kit::add_panel(canvas, "Games", {690, height}, {{0, height / 2 - 628}});
    for (int i = 0; i < count; ++i) {
        Object& entry = add_entry(panel, hub, i, layout.entry_size,
                                  kit::grid_cell(i, count, layout.columns, spacing) + Vec2{0, 70});
        // Only the entry that MainUIManager gates gets a lock. The name must match one entry,
        // since the lock is used right after the loop.
        if (entry.name == "game_3")
            hub.Game3Lock =
                kit::add_image(entry, "Game3Lock", "kit/lock", 68, {{-36, -40}, anchor::top_right}).object();
    }
    // MainUIManager::on_frame shows or hides it from then on, following the comment gate.
    hub.Game3Lock->hide();

    // This button spans x from -319 to 81 and the next from 91 to 319, which leaves a gap of 10
    // and centres the pair.
    kit::add_button(panel, "GameBtn_Start", {.text = "开始游戏", .paint = kit::red, .size = {400, 124}},
                    {{-119, 90}, anchor::bottom})
        .on_click(hub, &MainUIManager::GameBtn_Start);
    kit::add_button(panel, "TurnMoreGame",
                    {.text = "派对", .icon = "kit/crown", .paint = kit::violet, .size = {228, 124}},
                    {{205, 90}, anchor::bottom})
        .on_click(hub, &MainUIManager::TurnMoreGame);
}

void add_top_bar(Object& canvas, MainUIManager& hub) {
    kit::add_icon_button(canvas, "GameExit", "power", kit::grey, {{58, -60}, anchor::top_left})
        .on_click(*hub.service, &Service::GameExit);
    // MainUIManager writes the balance here from on_start onwards, so the counter has to be set
    // before that runs.
    hub.CoinText = kit::add_counter(canvas, "Coins", "kit/coin", {{215, -57}, anchor::top_left});
    kit::add_button(canvas, "GameBtn_1Selected",
                    {.text = "极速滑道", .icon = "kit/icons/bolt", .paint = kit::orange, .size = {190, 76}},
                    {{425, -60}, anchor::top_left})
        .on_click(hub, &MainUIManager::GameBtn_1Selected);
}

void build_hub(const HubLayout& layout) {
    MainUIManager& hub = add_object("MainUIManager").add<MainUIManager>();
    // Stored before add_top_bar, which dereferences it for the exit button.
    hub.service = add_service_camera();
    add_hub_music();
    Object& canvas = add_canvas();
    add_seaside(canvas, layout.sky, layout.sea, layout.sea_level);
    add_previews(canvas, hub, layout);
    add_entries(canvas, hub, layout);
    add_top_bar(canvas, hub);
    // The manager and popup types must derive from GiftButton and GiftPopup, to which
    // add_gift_parts takes references.
    add_daily_gift<Velda::DailyRewardController, RewardUIManager, Velda::RewardUIController>(
        canvas, kit::add_page(canvas, "Gift"), {{-104, -78}, anchor::top_right});
}

}  // namespace

void add_scenes(SceneList& scenes) {
    // ZelvoraMusicManager compares the running scene with these three names, so a renamed scene
    // would lose its music.
    scenes.add({"Loading", build_splash});
    scenes.add({"MainUI", [] { build_hub(tile_layout); }});
    scenes.add({"MainUI2", [] { build_hub(list_layout); }});
}

}  // namespace shell
