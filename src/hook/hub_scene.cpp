// "Main": the games hub, with its entries, its coins and the lucky wheel.
#include "hook/games_hub.h"
#include "hook/level_flow.h"
#include "hook/menu_scenes.h"
#include "shell/vignettes.h"

namespace hook {

using namespace host;

namespace {

// One row of the hub's menu. `scene` decides whether the button is open and which one carries the
// lock; a press runs `operation`, which never reads this row, so the two have to name the same
// scene.
struct HubEntry {
    std::string_view name;  ///< of the button, after its operation
    std::string_view caption;
    std::string_view scene;
    std::string_view icon;
    Paint paint;
    void (MainGameManager::*operation)();
};

// The order is the layout: row 0 becomes the wide button and the six after it fill the two-column
// grid. A further row needs the array's size and the cell count in add_entries raised with it.
const std::array<HubEntry, 7> hub_entries{{
    {"OnDremoBtnClick", "钩索飞人", "Main_Pim", "hook/flag", kit::violet, &MainGameManager::OnDremoBtnClick},
    {"OnlutaluBtnClick", "跳跳方块", "lutalu", "kit/icons/dice", kit::cyan,
     &MainGameManager::OnlutaluBtnClick},
    {"OnfepoBtnClick", "飞镖高手", "fepo", "kit/icons/target", kit::orange, &MainGameManager::OnfepoBtnClick},
    {"OnKnifeBtnClick", "飞刀达人", "1.Home", "kit/icons/bolt", kit::red, &MainGameManager::OnKnifeBtnClick},
    {"OnSnakeBtnClick", "贪吃小蛇", "Snake", "kit/icons/next", kit::green, &MainGameManager::OnSnakeBtnClick},
    {"OnsirvelBtnClick", "神秘乐园", "sirvel", "kit/gift", kit::pink, &MainGameManager::OnsirvelBtnClick},
    {"OnhopsalaBtnClick", "跳房子", "GMenu", "kit/icons/hand", kit::blue,
     &MainGameManager::OnhopsalaBtnClick},
}};

/// Ticks each time a segment passes under the pointer.
class WheelTicks : public Component {
public:
    void on_trigger_enter(Collider2D&) override { play_sound(tick_, 0.6f); }

private:
    Clip tick_{"kit/tick"};
};

/// A fanfare whenever the prize popup opens.
class PrizeFanfare : public Component {
public:
    void on_enable() override { play_sound(fanfare_); }

private:
    Clip fanfare_{"kit/reward"};
};

// The wheel, in canvas units.
constexpr float wheel_radius = 250;
// Shorter than the 250 radius, which puts the tip 35 units inside the wedges, where their
// colliders can reach it.
constexpr float pointer_reach = 215;  ///< from the centre, where the pointer's tip feels the segment
constexpr int segment_count = 6;
constexpr float segment_angle = 360.0f / segment_count;
constexpr std::array segment_paints{kit::red, kit::yellow, kit::blue, kit::green, kit::orange, kit::violet};

/// Segment i is centred on 90 + 60 i degrees while the wheel is at rest.
float segment_centre(int i) {
    // Segment 0 lies at 90, under the pointer, segment 1 at 150 and segment 5 at 390. Angles past
    // 360 need no wrapping, as they only feed directions and rotations.
    return 90 + segment_angle * static_cast<float>(i);
}

// Outline of segment i: the wheel's centre, then seven rim points 10 degrees apart, from 60 to 120
// for segment 0. Painting and colliders share it, so the colour under the pointer matches the
// segment that the trigger touches.
std::vector<Vec2> wedge(int i, float radius) {
    std::vector<Vec2> points{{0, 0}};
    const float from = segment_centre(i) - segment_angle / 2;
    for (int k = 0; k <= 6; ++k)
        points.push_back(radius * direction(from + segment_angle * static_cast<float>(k) / 6));
    return points;
}

// Painted back to front, since later shapes cover earlier ones: rim, wedges, bulbs, then the hub
// that hides where the wedges meet.
void paint_wheel(Painter& painter) {
    painter.disc({0, 0}, wheel_radius + 22, kit::ink);
    painter.disc({0, 0}, wheel_radius + 14, kit::yellow.shade);
    for (int i = 0; i < segment_count; ++i) {
        const std::vector<Vec2> points = wedge(i, wheel_radius);
        // A fan from the centre: eight points let k run from 1 to 6, which gives six triangles.
        for (size_t k = 1; k + 1 < points.size(); ++k)
            painter.triangle(points[0], points[k], points[k + 1], segment_paints[i].base);
        painter.stroke({0, 0}, points[1], 5, kit::ink);
    }
    // 24 bulbs at 15 degrees make four to a segment, and the 7.5 offset keeps them off the
    // dividers: segment 0 has them at 67.5, 82.5, 97.5 and 112.5.
    for (int k = 0; k < 24; ++k)
        painter.disc((wheel_radius + 4) * direction(7.5f + 15.0f * static_cast<float>(k)), 6,
                     k % 2 ? kit::white : kit::yellow.base);
    painter.disc({0, 0}, 46, kit::ink);
    painter.disc({0, 0}, 40, kit::cream);
}

// Each segment is a child of the wheel, so turning the wheel carries colliders, coins and figures
// along. The figures come from the pointer's own `rewards`: Reward1 shows 50 and Reward6 shows
// 500. The pointer knows segments by name, so these names have to stay in step with
// CheckCollider::reward_of.
Object& add_wheel(Object& page, LuckyRoll& roll) {
    Object& wheel = kit::add_box(page, "Wheel", Vec2{2 * wheel_radius}, {{0, 110}});
    wheel.add<Body2D>(Body2DDef{.kinematic = true});
    wheel.add<Sketch>(paint_wheel);
    for (int i = 0; i < segment_count; ++i) {
        Object& segment = wheel.add_child(fmt::format("Reward{}", i + 1));
        segment.add<Collider2D>(Outline{wedge(i, wheel_radius)}, as_trigger);
        Object& prize = segment.add_child("Prize", 165.0f * direction(segment_centre(i)));
        // Turns the prize's top towards the rim, by 0 degrees for segment 0 and 60 for segment 1,
        // so that it reads upright when its segment is under the pointer. The coin, 34 up in this
        // turned frame, ends up outside the figure.
        prize.set_local_angle(segment_centre(i) - 90);
        kit::add_image(prize, "Coin", "kit/coin", 46, {{0, 34}});
        prize.add<Label>(std::to_string(CheckCollider::rewards[i]), kit::outlined(40));
    }
    roll.mRoolPanel = wheel;
    return wheel;
}

// The pointer belongs to the page, not to the wheel, so it stays put while the segments pass. Its
// height repeats the wheel's centre of 110 from add_wheel; moving only one of them would shift the
// tip over the wedges.
void add_pointer(Object& page, LuckyRoll& roll, Label& won, Object& popup) {
    Object& pointer = kit::add_box(page, "Pointer", {60, 80}, {{0, 110 + pointer_reach}});
    pointer.add<Collider2D>(Circle{3}, as_trigger);
    pointer.add<Sketch>([](Painter& painter) {
        painter.triangle({-34, 62}, {34, 62}, {0, -6}, kit::ink);
        painter.triangle({-26, 56}, {26, 56}, {0, 4}, kit::red.base);
        painter.disc({0, 56}, 16, kit::ink);
        painter.disc({0, 56}, 10, kit::cream);
    });
    pointer.add<WheelTicks>();
    // The roll and the check refer to each other: the roll learns from the check what a spin will
    // win, and the check follows the roll to know when the wheel has stopped.
    CheckCollider& check = pointer.add<CheckCollider>();
    roll.pointer = check;
    check.luckRoll = roll;
    check.cointText = won;
    check.showReward = popup;
}

// Returns the popup's root and hands the amount's label out through `won`, because add_pointer
// needs both.
Object& add_prize_popup(Object& canvas, Ref<Label>& won) {
    const kit::Dialog dialog = kit::add_dialog(canvas, "ShowReward", "恭喜获得", {520, 400}, kit::yellow);
    Object& shower = dialog.root.add_child("Confetti", Vec2{0, 700});
    shower.set_local_scale(100);
    shower.add<Particles>(kit::effects::confetti(7.5f));
    kit::add_image(dialog.panel, "Coin", "kit/coin", 110, {{-70, 20}});
    Label& amount = kit::add_label(dialog.panel, "Won", "0", kit::outlined(80, kit::yellow.base), {{60, 20}});
    amount.object().add<kit::JumpOnChange>();
    won = amount;
    ShowRewardManager& manager = dialog.root.add<ShowRewardManager>();
    dialog.root.add<PrizeFanfare>();
    kit::add_button(dialog.panel, "Hide", {.text = "收下", .size = {220, 90}}, {{0, 70}, anchor::bottom})
        .on_click(manager, &ShowRewardManager::Hide);
    return dialog.root;
}

// Returns the text label, not the button, because the label is what changes; the button is the
// label's parent. Both start buttons get the same position, so showing both at once would stack
// them.
Label& add_start_button(Object& page, std::string name, std::string_view icon, Paint paint,
                        void (LuckyRoll::*operation)(), LuckyRoll& roll) {
    // Laid out for the longest label; the wheel writes the one that holds.
    Button& button = kit::add_button(
        page, std::move(name), {.text = "150金币抽奖", .icon = icon, .paint = paint, .size = {440, 110}},
        {{0, 300}, anchor::bottom});
    button.on_click(roll, operation);
    // ButtonEffect::on_frame goes by this tag: it makes the button pulse along x, then y. Without
    // a tag it knows, the button would answer only to the finger.
    button.object().tag = "ButtonScale1";
    button.object().add<ButtonEffect>();
    return button.object().child("Text").get<Label>();
}

/// The wheel's page, but for its pointer, which needs the prize popup.
LuckyRoll& add_reward_page(Object& canvas, MainGameManager& hub) {
    Object& page = kit::add_page(canvas, "Reward");
    hub.Reward = page;
    kit::add_sunburst(page, rgb(0xff8ac4), rgb(0xffe27a), {{0, 110}});
    kit::add_ribbon(page, "Heading", "幸运转盘", {380, 96}, kit::red, {{0, -150}, anchor::top});
    LuckyRoll& roll = page.add<LuckyRoll>();
    // Takes the reference as it stands now, so the hub's service has to be set before this page is
    // built.
    roll.service = hub.service;
    add_wheel(page, roll);

    Object& left = kit::add_box(page, "Left", {400, 70}, {{0, 430}, anchor::bottom});
    kit::add_label(left, "Caption", "今日剩余次数", kit::outlined(38), {{-50, 0}});
    roll.lastText = kit::add_label(left, "LastText", "4", kit::outlined(50, kit::yellow.base), {{130, 0}});
    roll.lastText->object().add<kit::JumpOnChange>();

    roll.startCoinText =
        add_start_button(page, "OnCoinBtnClick", "kit/coin", kit::red, &LuckyRoll::OnCoinBtnClick, roll);
    roll.StartCoinReward = roll.startCoinText->object().parent();
    roll.startVideoText = add_start_button(page, "OnVideoBtnClick", "kit/icons/video", kit::violet,
                                           &LuckyRoll::OnVideoBtnClick, roll);
    roll.StartVideoReward = roll.startVideoText->object().parent();
    // The prices belong to the coin button, and go with it when videos pay instead.
    kit::add_label(*roll.StartCoinReward, "Prices", "每天4次：免费、50、100、150金币", kit::outlined(30),
                   {{0, -100}});
    kit::add_button(page, "OnCloseBtnClick",
                    {.text = "返回", .icon = "kit/icons/back", .paint = kit::orange, .size = {240, 92}},
                    {{0, 90}, anchor::bottom})
        .on_click(hub, &MainGameManager::OnCloseBtnClick);
    // Hidden once built, so that the scene opens on the games page.
    page.hide();
    return roll;
}

void add_entries(Object& page, MainGameManager& hub) {
    Object& panel = kit::add_panel(page, "Games", {660, 760}, {{0, -90}});
    for (int i = 0; i < std::ssize(hub_entries); ++i) {
        const HubEntry& entry = hub_entries[i];
        const bool wide = i == 0;
        const Vec2 size = wide ? Vec2{600, 170} : Vec2{290, 150};
        // The grid counts from i - 1, so entry 1 lands in cell 0. Steps of 305 by 165 leave 15
        // units between buttons of 290 by 150.
        const Vec2 at = wide ? Vec2{0, 275} : kit::grid_cell(i - 1, 6, 2, {305, 165}) + Vec2{0, -70};
        const bool open = MainGameManager::exists(entry.scene);
        Button& button = kit::add_button(panel, std::string{entry.name},
                                         {.paint = open ? entry.paint : kit::grey, .size = size}, {at});
        // Bound for closed entries too; `interactable` is what shuts those off.
        button.on_click(hub, entry.operation);
        button.interactable = open;
        if (wide)
            shell::add_vignette(button.object(), shell::Vignette::hook, 0.42f, {-170, 4});
        else
            kit::add_image(button.object(), "Icon", entry.icon, 70, {{-80, 8}});
        kit::add_label(button.object(), "Caption", entry.caption, kit::outlined(wide ? 54 : 36),
                       {{wide ? 60.0f : 36.0f, open ? 0.0f : 16.0f}});
        if (!open)
            kit::add_label(button.object(), "Soon", "敬请期待", kit::plain(26, kit::ink.with_alpha(0.7f)),
                           {{36, -30}});
        // The hub gets its Lock only from this row; without a "sirvel" entry in the table the
        // reference would stay empty.
        if (entry.scene == "sirvel")
            hub.Lock =
                kit::add_image(button.object(), "Lock", "kit/lock", 60, {{-30, 32}, anchor::bottom_right})
                    .object();
    }
}

// The order counts: the service comes before the parts that copy it, and the pointer last, since
// it needs the wheel's page, the roll and the popup.
void build_hub() {
    MainGameManager& hub = add_object("MainGameManager").add<MainGameManager>();
    hub.service = shell::add_service_camera();
    add_hub_audio();
    // Roads from the game's menus bring its tune along; opened on its own, the hub starts it.
    add_audio_manager();
    Object& canvas = add_canvas();
    Object& page = kit::add_page(canvas, "BG");
    hub.BG = page;
    kit::add_sunburst(page, rgb(0x3fa7ff), rgb(0xc8f0ff), {{0, 420}});
    kit::add_clouds(page, 300, 560, 3);
    kit::add_label(page, "Title", "游戏中心", kit::outlined(96, kit::yellow.base), {{0, 440}});
    add_entries(page, hub);
    kit::add_button(page, "OnRewardBtnClick",
                    {.text = "幸运转盘", .icon = "kit/gift", .paint = kit::red, .size = {400, 110}},
                    {{0, 90}, anchor::bottom})
        .on_click(hub, &MainGameManager::OnRewardBtnClick);
    shell::Back& back = canvas.add<shell::Back>();
    back.service = hub.service;
    kit::add_back_button(page, "BackToMainUI").on_click(back, &shell::Back::BackToMainUI);

    LuckyRoll& roll = add_reward_page(canvas, hub);
    // The balance stays in sight over both pages, so that a spin's price and prize show on it.
    Label& coins = kit::add_counter(canvas, "CoinText", "kit/coin", {{-130, -60}, anchor::top_right});
    // The hub takes the whole counter, which is the label's parent, while the roll takes just the
    // label to write the balance.
    hub.cointext = coins.object().parent();
    roll.coinText = coins;
    // Empty until add_prize_popup fills it, so it must not be dereferenced before that call.
    Ref<Label> won;
    Object& popup = add_prize_popup(canvas, won);
    add_pointer(*hub.Reward, roll, *won, popup);
}

}  // namespace

// Outside the unnamed namespace, so that other scenes' builders can call it too.
void add_hub_audio() {
    Object& object = add_object("AudioController");
    object.add<AudioController>();
    object.add<AudioSource>();
}

// SMenu::OnBackMainBtnClick loads the scene by this name, so the two have to change together.
void add_hub_scene(SceneList& scenes) {
    scenes.add({"Main", build_hub});
}

}  // namespace hook
