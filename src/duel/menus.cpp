/*
 * Builds the duel's menu scenes and the older hub from kit widgets. Each duel menu starts with
 * add_controller, which puts a Global on the camera; the widgets are then stored in its fields and
 * their clicks wired to its methods, while build_happy_main does the same with Kestrimoscript. The
 * builders set the opening state of locks, hint and buy button, and the controllers' on_start and
 * later handlers take over from there. The controllers reach their widgets through these fields
 * and through child positions, so a field they use must be filled while the scene is built.
 */
#include "duel/menus.h"

#include "duel/arena.h"
#include "duel/happy_hub.h"
#include "duel/keys.h"
#include "duel/looks.h"
#include "duel/menu.h"
#include "duel/music.h"
#include "kit/kit.h"
#include "shell/vignettes.h"

namespace duel {

using namespace host;

namespace {

constexpr float fighter_picture_height = 250;  ///< canvas pixels of the rig at one unit a hundred

void add_music() {
    add_kept_music<VoGameBGM>("VoGameBGM", "duel/tune");
}

/// A meadow under a bright sky, for every menu.
void add_backdrop(Object& canvas) {
    kit::add_sunburst(canvas, rgb(0x3fa7ff), rgb(0xe6fbff), {{0, 120}});
    kit::add_clouds(canvas, 120, 320, 4);
    kit::add_band(canvas, "Hills", "duel/hills", 350, {{0, 110}, anchor::bottom});
    kit::add_band(canvas, "Lawn", "duel/cap_park", 56, {{0, 40}, anchor::bottom}, {120, 48});
    kit::add_band(canvas, "Earth", "duel/ground_park", 30, {{0, 10}, anchor::bottom}, {120, 120});
}

/// Everything a duel menu's camera carries; `global` is filled by the caller.
Global& add_controller() {
    Object& camera = add_duel_camera(5);
    Global& global = camera.add<Global>();
    // The saved picks are limited by one constant and the picture lists are as long as the other.
    // Were they to differ, a valid pick could index past the end of a list.
    static_assert(keys::character_picks == character_count);
    global.OurSceneNumber = keys::arena_groups;
    global.OurPlayerNumber = character_count;
    // Global looks pictures up by number - 1 with a checked index, so both lists must be filled
    // before its on_start shows the saved picks.
    global.OurScene = group_pictures();
    global.OurChar = body_pictures();
    return global;
}

Button& add_menu_button(Object& parent, std::string name, const kit::ButtonDef& def, kit::Place place) {
    Button& button = kit::add_button(parent, std::move(name), def, place);
    button.object().add<ButtonKongzhi>();
    return button;
}

void add_coin_label(Object& canvas, Global& global) {
    Label& coins = kit::add_counter(canvas, "CoinNumber", "kit/coin", {{-130, -60}, anchor::top_right});
    // The label and the CoinNumber component share one object: RefreshMoney takes the label from
    // its own object, and Buy reaches the component through this field.
    global.CoinNumber = coins.object();
    coins.object().add<CoinNumber>();
}

void offer_video(Object& canvas, Global& global, kit::Place place, kit::Place notice_place) {
    // Global::on_start switches this object on or off in the main and both mode menus, without
    // testing the reference, so each of them has to call this.
    global.GetReward = add_video_offer(canvas, {230, 84}, place, notice_place).object();
    global.GetReward->add<ButtonKongzhi>();
}

/// How a picker's arrows are named and what they call.
struct Arrows {
    std::string previous_name;
    void (Global::*previous)();
    std::string next_name;
    void (Global::*next)();
};

/// A card with arrows on both sides of a picture, and `caption` more height under it for a line of text.
/// Returns the picture.
Sprite& add_picker(Object& parent, const std::string& name, std::string_view heading, Paint paint, Vec2 at,
                   Vec2 picture_size, Global& global, const Arrows& arrows, float caption = 0) {
    // Extra height for a caption grows the card downwards: with 34 the card is 34 taller and its
    // centre 17 lower, so its top edge stays where it was.
    Object& card = kit::add_panel(parent, name + "Card", picture_size + Vec2{170, 120 + caption},
                                  {at - Vec2{0, caption / 2}});
    kit::add_ribbon(card, name + "Heading", heading, {260, 64}, paint, {{0, -4}, anchor::top});
    // Cancels the card's shift. A caption of 34 gives -1 in a card that sits 17 lower, the same 18
    // below `at` as with no caption.
    const float middle = caption / 2 - 18;  // of the picture and the arrows
    Object& frame = kit::add_box(card, name, picture_size, {{0, middle}});
    Sprite& picture = frame.add<Sprite>();
    // For a picture 256 wide the arrows sit at 176 on either side; being 80 wide, they leave a gap
    // of 8 beside it.
    const float side = picture_size.x / 2 + 48;
    const auto add_arrow = [&](const std::string& arrow, std::string_view icon, float x,
                               void (Global::*pick)()) {
        // Two handlers on one click: the pick changes the character or arena, and the punch gives
        // the picture a bounce. The second holds the picture by reference, so picture and arrows
        // must stay together in this card.
        add_menu_button(card, arrow, {.icon = std::string{icon}, .paint = paint, .size = {80, 96}},
                        {{x, middle}})
            .on_click(global, pick)
            .on_click([&picture] { kit::punch(picture.object(), 1.1f); });
    };
    add_arrow(arrows.previous_name, "kit/icons/back", -side, arrows.previous);
    add_arrow(arrows.next_name, "kit/icons/next", side, arrows.next);
    return picture;
}

/// Names the arena group on show under its picture.
class GroupName : public Component {
public:
    // Reads the saved group anew each late frame, so NextScene and PreviousScene need not know of
    // this label. The range test comes first because group_name throws outside 1..3.
    void on_late_frame() override {
        const int group = keys::CurrentScene;
        object().get<Label>().set_text(group >= 1 && group <= 3 ? group_name(group) : "");
    }
};

/// Shows player two's pick in the other side's colours while both players pick one character.
class MirrorPortrait : public Component {
public:
    // Global writes the plain portrait when the menu opens and when player two steps; this runs
    // late in the frame and puts the right colours over it. It has to poll, because a step by
    // player one alone can also make the two picks equal or different.
    void on_late_frame() override {
        const size_t index = static_cast<size_t>(keys::CurrentPlayerTwo - 1);
        object().get<Sprite>().art =
            PlayerTwoController::mirrors_player_one() ? mirrors_.at(index) : portraits_.at(index);
    }

private:
    // Built once with the component, so that the late frames just index the lists.
    std::vector<Art> portraits_ = body_pictures();
    std::vector<Art> mirrors_ = mirror_body_pictures();
};

/// Character 1 is owned from the start, before any scene has saved it.
bool owned_at_opening(int character) {
    // Global::on_start saves that ownership, but the menu asks here while it is still being built.
    // Without the first test a new player would open on a locked character 1.
    return character == 1 || keys::owns(character);
}

/// Shown from the start over a character that is not owned.
Object& add_lock_badge(Object& over, std::string name, int character) {
    Object& badge =
        kit::add_image(over, std::move(name), "kit/lock", 96, {{-10, 30}, anchor::bottom_right}).object();
    badge.set_active(!owned_at_opening(character));
    return badge;
}

/// The fade that says a locked character cannot play.
void add_refusal(Object& over, Global& global, std::string_view text) {
    // The sprite and CantPlayBehav sit on the same object because the behaviour fades the sprite
    // of its own object.
    Object& flash = kit::add_box(over, "CantPlay", {});
    Sprite& red = flash.add<Sprite>(Art{"kit/panel"}.painted(kit::red));
    red.border = 46;
    // Keeps the colour but starts fully clear, as does the text below, so nothing is seen until a
    // start is refused.
    red.colour = kit::red.base.with_alpha(0);
    kit::add_label(flash, "Why", text, kit::outlined(34), {{0, 0}}).colour.a = 0;
    flash.add<CantPlayBehav>();
    global.CantPlay = flash;
    // The words show only while the flash does.
    flash.add<Sketch>([&red, why = Ref<Label>{flash.child("Why").get<Label>()}](Painter&) {
        // The flash peaks at an alpha of 0.4, and 0.4 * 2.5 = 1 makes the words fully opaque
        // there; at 0.2 they are at a half. The label is held as a Ref and tested, since this
        // drawing step runs again and again.
        if (why)
            why->colour.a = std::min(1.0f, red.colour.a * 2.5f);
    });
}

Button& add_start_button(Object& canvas, Global& global) {
    return add_menu_button(canvas, "StartGameButton",
                           {.text = "开始", .icon = "kit/icons/play", .paint = kit::red, .size = {300, 110}},
                           {{0, 88}, anchor::bottom})
        .on_click(global, &Global::StartGameButton);
}

void add_hint(Object& canvas, Global& global, std::string_view text) {
    Label& hint = kit::add_pill(canvas, "GmCourse", text, {640, 52}, {{0, -126}, anchor::top});
    // The returned label is the text inside the pill. Its parent is stored, so that showing and
    // hiding takes the whole pill along.
    global.GmCourse = hint.object().parent();
    // Global::on_start brings it back while few matches have been started.
    global.GmCourse->hide();
}

void add_mode_menu_frame(Object& canvas, Global& global, std::string_view title) {
    add_backdrop(canvas);
    kit::add_back_button(canvas, "MainMenuButton").on_click(global, &Global::MainMenuButton);
    kit::add_ribbon(canvas, "Title", title, {340, 84}, kit::yellow, {{0, -58}, anchor::top});
    add_coin_label(canvas, global);
}

Sprite& add_group_picker(Object& canvas, Global& global, Vec2 at) {
    Sprite& picture =
        add_picker(canvas, "SceneImage", "场地", kit::green, at, {256, 160}, global,
                   {"PreviousScene", &Global::PreviousScene, "NextScene", &Global::NextScene}, 34);
    // The picture's parent is the card, whose 34 of extra height makes room for this line. It
    // starts empty, and GroupName fills it in.
    kit::add_label(*picture.object().parent(), "GroupName", "", kit::outlined(34), {{0, 30}, anchor::bottom})
        .object()
        .add<GroupName>();
    return picture;
}

}  // namespace

// Puts a standing fighter together from the three pictures of character `number`, which must be
// 1..character_count because the lists are indexed unchecked. `feet` becomes the origin of the
// figure, and a `facing` of 1 keeps the pictures as drawn while -1 mirrors them.
Object& add_fighter_picture(Object& parent, int number, float height, Vec2 feet, float facing) {
    // The parts below are placed in the rig's own pixels and the parent scales them together: a
    // height of 400 gives 400 / 250 = 1.6.
    const float scale = height / fighter_picture_height;
    Object& fighter = kit::add_box(parent, fmt::format("Fighter{}", number), {}, {feet});
    fighter.set_local_scale(Vec3{scale, scale, 1});
    const size_t index = static_cast<size_t>(number - 1);
    // Mirroring needs both the flipped picture and the negated offset: the lower leg's 5 becomes
    // -5 when facing left, otherwise the leg would slip out of line with the body.
    const auto part = [&](std::string name, Art art, Vec2 at) -> Sprite& {
        Sprite& sprite = kit::add_image(fighter, std::move(name), art, 0, {{at.x * facing, at.y}});
        sprite.flip_x = facing < 0;
        return sprite;
    };
    fighter.add<Sketch>([](Painter& painter) { painter.ellipse({0, 0}, {70, 16}, kit::shadow); });
    part("UpperLeg", upper_leg_pictures()[index], {0, 96});
    part("LowerLeg", lower_leg_pictures()[index], {5, 40});
    part("Body", body_pictures()[index], {0, 198});
    return fighter;
}

void build_main_menu() {
    Global& global = add_controller();
    // Back goes on the camera that add_controller made and takes the Service found there, so that
    // call has to come first.
    global.object().add<shell::Back>().service = global.object().get<shell::Service>();
    add_music();
    Object& canvas = add_canvas();
    add_backdrop(canvas);
    kit::add_back_button(canvas, "BackMainUI")
        .on_click(global.object().get<shell::Back>(), &shell::Back::BackMainUI);
    add_coin_label(canvas, global);
    kit::add_label(canvas, "Logo", "飞腿对决", kit::outlined(120, kit::yellow.base), {{0, -150}, anchor::top})
        .object()
        .add<kit::PopIn>();
    kit::add_label(canvas, "Motto", "一条腿，一个按钮，把对手踢倒！", kit::outlined(38),
                   {{0, -245}, anchor::top});

    // The numbers are characters here. They stand on the sides used in the arenas, fighter two on
    // the left and fighter one on the right, turned towards each other.
    Object& left = add_fighter_picture(canvas, 2, 400, {-420, -300}, 1);
    Object& right = add_fighter_picture(canvas, 1, 400, {420, -300}, -1);
    left.add<kit::Sway>(kit::SwayDef{.turn = 4, .seconds = 1.6f});
    // The phase keeps the two figures from swaying in step.
    right.add<kit::Sway>(kit::SwayDef{.turn = 4, .seconds = 1.6f, .phase = 0.5f});

    add_menu_button(canvas, "OnePlayerMode",
                    {.text = "单人模式", .icon = "kit/icons/target", .paint = kit::blue, .size = {330, 110}},
                    {{0, 20}})
        .on_click(global, &Global::OnePlayerMode);
    add_menu_button(canvas, "TwoPlayerMode",
                    {.text = "双人模式", .icon = "kit/icons/hand", .paint = kit::red, .size = {330, 110}},
                    {{0, -115}})
        .on_click(global, &Global::TwoPlayerMode);
    offer_video(canvas, global, {{0, -240}}, {{0, -323}});  // the notice under the button, on the grass
}

// Builds the one-player menu, the one place among these builders with a shop. Global::on_start
// recognises it by its scene name and then uses the price, the buy button and the lock without
// testing them, so they all have to be set here.
void build_solo_menu() {
    Global& global = add_controller();
    add_music();
    Object& canvas = add_canvas();
    add_mode_menu_frame(canvas, global, "单人模式");
    global.SceneImage = add_group_picker(canvas, global, {-280, -5});

    Sprite& portrait =
        add_picker(canvas, "PlayerOneImage", "你的角色", kit::blue, {280, -5}, {160, 220}, global,
                   {"PreviousPlayerOneChar", &Global::PreviousPlayerOneChar, "NextPlayerOneChar",
                    &Global::NextPlayerOneChar});
    portrait.pivot = {0.5f, 0.5f};
    global.PlayerOneImage = portrait;
    Object& frame = portrait.object();
    global.PadLock = add_lock_badge(frame, "PadLock", keys::CurrentPlayerOne);
    // The refusal lies over the portrait, since the player's own pick is the one that can be
    // locked here.
    add_refusal(frame, global, "先解锁");

    // Laid out for the widest price; the menu writes the price on show.
    Button& buy = add_menu_button(
        canvas, "Buy", {.text = "800", .icon = "kit/coin", .paint = kit::yellow, .size = {220, 84}},
        {{280, -206}});
    buy.on_click(global, &Global::Buy);
    // SetPrices and Buy look on child 0 for both the number and the label, so the button's text
    // has to stay its first child.
    buy.object().child(0).add<PriceHandler>();
    CantBuyBehaviour& flash = buy.object().add<CantBuyBehaviour>();
    flash.cb = kit::red.base;
    // One object serves two fields: as BuyAndPriceButton it is hidden after a purchase with coins,
    // and as CantBuy it flashes when they do not suffice.
    global.BuyAndPriceButton = buy.object();
    global.CantBuy = buy.object();
    // What is owned when the menu opens decides whether there is anything to buy.
    buy.object().set_active(!owned_at_opening(keys::CurrentPlayerOne));

    add_start_button(canvas, global);
    offer_video(canvas, global, {{-140, 60}, anchor::bottom_right}, {{-235, 170}, anchor::bottom_right});
    add_hint(canvas, global, "选好场地和角色，点开始！先得五颗星的一方获胜");
}

// Builds the two-player menu. It has pickers and locks but no shop, so nothing here may be wired
// to Buy or SetPrices, which need the solo menu's button.
void build_pair_menu() {
    Global& global = add_controller();
    add_music();
    Object& canvas = add_canvas();
    add_mode_menu_frame(canvas, global, "双人模式");
    global.SceneImage = add_group_picker(canvas, global, {0, -5});

    // Player one is on the right and player two on the left, as the fighters stand in the arena.
    global.PlayerOneImage =
        add_picker(canvas, "PlayerOneImage", "蓝方", kit::blue, {455, -5}, {150, 210}, global,
                   {"PreviousPlayerOneChar", &Global::PreviousPlayerOneChar, "NextPlayerOneChar",
                    &Global::NextPlayerOneChar});
    global.PlayerTwoImage =
        add_picker(canvas, "PlayerTwoImage", "红方", kit::red, {-455, -5}, {150, 210}, global,
                   {"PreviousPlayerTwoChar", &Global::PreviousPlayerTwoChar, "NextPlayerTwoChar",
                    &Global::NextPlayerTwoChar});
    // Belongs on player two's picture itself, because it swaps the art of its own object's sprite.
    global.PlayerTwoImage->object().add<MirrorPortrait>();
    // Each badge follows its own character, so both can show at once, and either one is enough to
    // stop the start.
    global.PadLock = add_lock_badge(global.PlayerOneImage->object(), "PadLock", keys::CurrentPlayerOne);
    global.PadLockP2 = add_lock_badge(global.PlayerTwoImage->object(), "PadLockP2", keys::CurrentPlayerTwo);
    // With two portraits that may be locked, the refusal goes over the arena card between them.
    add_refusal(canvas.child("SceneImageCard"), global, "有角色未解锁\n去单人模式购买");

    add_start_button(canvas, global);
    offer_video(canvas, global, {{-140, 60}, anchor::bottom_right}, {{-235, 170}, anchor::bottom_right});
    add_hint(canvas, global, "两人各按一个按钮：蓝方在右，红方在左");
}

void build_happy_main() {
    Kestrimoscript& hub = add_object("Kestrimoscript").add<Kestrimoscript>();
    // Kestrimoscript::on_start finds "Main Camera" by name and takes its Service, so the camera
    // has to be in the scene by then.
    shell::add_service_camera();
    // The duel's tune, which plays on into the duel, and comes along from the toss game's copy of its menu.
    add_music();
    Object& canvas = add_canvas();
    kit::add_sunburst(canvas, rgb(0xa779ff), rgb(0xffe27a), {{0, 300}});
    kit::add_clouds(canvas, 200, 520, 4);
    kit::add_label(canvas, "Logo", "快乐游戏厅", kit::outlined(96, kit::yellow.base),
                   {{0, -170}, anchor::top})
        .object()
        .add<kit::PopIn>();
    kit::add_button(canvas, "MainUI", {.icon = "kit/icons/home", .paint = kit::orange, .size = {84, 84}},
                    {{62, -60}, anchor::top_left})
        .on_click([] { load_scene("MainUI"); });
    // Set while building, because the hub's on_start writes the balance into it without a test.
    hub.CoinShowText = kit::add_counter(canvas, "Coins", "kit/coin", {{-130, -60}, anchor::top_right});

    struct Entry {
        std::string_view caption;
        Paint paint;
        void (Kestrimoscript::*open)();
    };
    // Row i has to open the scene that scene_of(i + 1) names, since that name decides below
    // whether the entry is offered. For i = 2, OnGame3 opens "MainMenu" and scene_of(3) says the
    // same.
    constexpr std::array<Entry, 6> entries{{
        {"飞腿对决", kit::yellow, &Kestrimoscript::OnGame1},
        {"奇妙冒险", kit::cyan, &Kestrimoscript::OnGame2},
        {"一飞冲天", kit::blue, &Kestrimoscript::OnGame3},
        {"神秘小岛", kit::green, &Kestrimoscript::OnGame4},
        {"珍藏游戏", kit::violet, &Kestrimoscript::OnGame5},
        {"起个名字", kit::orange, &Kestrimoscript::OnGame6},
    }};
    Object& panel = kit::add_panel(canvas, "Games", {680, 780}, {{0, -140}});
    for (int i = 0; i < std::ssize(entries); ++i) {
        const Entry& entry = entries[i];
        // Two columns of 320 take 640 of the panel's 680, and three rows of 240 take 720 of its
        // 780. Buttons of 300 by 220 leave 20 between neighbours.
        const Vec2 at = kit::grid_cell(i, 6, 2, {320, 240});
        Button& button = kit::add_button(panel, fmt::format("OnGame{}", i + 1),
                                         {.paint = entry.paint, .size = {300, 220}}, {at});
        button.on_click(hub, entry.open);
        Object& face = button.object();
        kit::add_label(face, "Caption", entry.caption, kit::outlined(36), {{0, -70}});
        const bool there = scene_list().find(Kestrimoscript::scene_of(i + 1)) != nullptr;
        // The first and third entries get a vignette and the others a plain icon, which moves up
        // from 30 to 42 when the scene is absent, to leave room for the line of text added at -18.
        if (i == 0)
            shell::add_vignette(face, shell::Vignette::duel, 0.4f, {0, 30});
        else if (i == 2)
            shell::add_vignette(face, shell::Vignette::toss, 0.4f, {0, 30});
        else
            kit::add_image(face, "Soon", "kit/icons/dice", 80, {{0, there ? 30.0f : 42.0f}});
        if (!there) {
            // Not in this build: dimmed, and a finger on it opens nothing.
            face.add<CanvasGroup>().alpha = 0.45f;
            button.interactable = false;
            kit::add_label(face, "Later", "敬请期待", kit::outlined(28), {{0, -18}});
        }
        // Index 4 is entry 5, the one behind the comment gate.
        if (i == 4)
            hub.Game5Lock =
                kit::add_image(face, "Game5Lock", "kit/lock", 68, {{-36, -40}, anchor::top_right}).object();
    }
    // The fifth pass of the loop has set this reference. The lock stays hidden until the hub's
    // on_frame sets it by the gate.
    hub.Game5Lock->hide();
}

}  // namespace duel
