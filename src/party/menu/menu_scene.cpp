/*
 * Builds the intro and the menu in code: each function adds objects to a canvas and connects their
 * buttons to a controller's methods. build_menu makes the MenuController first, since every page
 * binds its buttons to it, and then stores the finished pages in the controller's fields. The
 * pages built here start hidden, so building them decides nothing about which one is seen. The
 * options panel and the rating prompt have components of their own, Options and RateScript, which
 * are given references to the parts they switch.
 */
#include "party/menu/menu_scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party/menu/intro.h"
#include "party/menu/menu_controller.h"
#include "party/menu/menu_parts.h"
#include "party/menu/rating.h"
#include "party/options.h"
#include "party/tournament/setup_panels.h"

namespace party {

using namespace host;

namespace {

using Operation = void (MenuController::*)();

void add_way_back(Object& page, MenuController& menu, const char* name, Operation operation) {
    kit::add_back_button(page, name, true).on_click(menu, operation);
}

// The badge's name is a fixed prefix and the name of the game's button, as in
// "UnlockItemForVideo_Mora". Renaming a game's button therefore renames its badge too.
void add_lock_badge(Object& game_button) {
    Object& badge = kit::add_page(game_button, "UnlockItemForVideo_" + game_button.name);
    Sprite& shade = kit::add_box(badge, "Shade", card_size - Vec2{8, 12}, {{0, 3}}).add<Sprite>("kit/pill");
    shade.border = 24;
    shade.colour = kit::ink.with_alpha(0.45f);
    kit::add_image(badge, "Lock", "kit/lock", 70, {{-34, 22}});
    kit::add_image(badge, "Video", "kit/icons/video", 62, {{36, 18}});
    badge.add<Button>();
    badge.add<LockButton>();
}

// This card names no scene and leaves `playable` at its default of true, so it is never dimmed.
void add_tournament_card(Object& page, MenuController& menu, Vec2 at) {
    Button& button =
        add_card(page, "TournamentButton", {"多人锦标赛", "party/menu/tournament"}, kit::yellow, at);
    button.on_click(menu, &MenuController::TournamentButton);
    // add_ribbon returns the caption, whose parent is the ribbon itself. Sway goes on that parent
    // so that the cloth and its text swing together.
    Object& flag = *kit::add_ribbon(button.object(), "Players", "1~4人", {112, 54}, kit::red,
                                    {{-40, -6}, anchor::top_right})
                        .object()
                        .parent();
    flag.add<kit::Sway>(kit::SwayDef{.turn = 7, .seconds = 1.4f});
}

Object& add_game_list(Object& canvas, MenuController& menu) {
    struct Entry {
        const char* name;  ///< also the key that says it is unlocked
        Card card;
        Operation operation;
    };
    // The order here is the order on the page. A card whose scene is missing keeps its place and
    // is shown dimmed.
    const Entry entries[]{
        {"BoxGameButton", card_of("BoxGame"), &MenuController::BoxGameButton},
        {"Tanks", tank_card(), &MenuController::TankGameButton},
        {"RacingCar", race_card(), &MenuController::RaceGameButton},
        {"RunAnte", run_card(), &MenuController::StickmanRun},
        {"FootBall", card_of("Soccer"), &MenuController::SoccerGameButton},
        {"PushBady", card_of("Sumo"), &MenuController::SumoGameButton},
        {"ChickenGame", card_of("ChikkenGame"), &MenuController::ChickenGameButton},
        {"BankGame", card_of("BankGame"), &MenuController::BankGameButton},
        {"Colors", card_of("ColorDash"), &MenuController::ColorGameButton},
        {"BombGame", card_of("BomberGame"), &MenuController::BombGameButton},
        {"Mora", card_of("Ghost"), &MenuController::GhostGameButton},
        {"NinjaGame", card_of("Ninja"), &MenuController::NinjaGameButton},
        {"TanBall", card_of("Bumpercar"), &MenuController::BumperGameButton},
        {"SeaBattle", card_of("SeaBattle"), &MenuController::SeaBattleGameButton},
    };
    Object& page = add_menu_page(canvas, "GameList", "选个游戏吧");
    // Cell 0 belongs to the tournament card, hence the extra one in the count and the i + 1 below.
    // With 14 entries that makes 15 cells, three full rows of five.
    const auto cell = [&](int index) {
        return kit::grid_cell(index, std::ssize(entries) + 1, 5, card_size + Vec2{16, 10}) + Vec2{0, -52};
    };
    add_tournament_card(page, menu, cell(0));
    for (int i = 0; i < std::ssize(entries); ++i) {
        const auto& [name, card, operation] = entries[i];
        Button& button = add_card(page, name, card, card_paint(i), cell(i + 1)).on_click(menu, operation);
        // A dimmed card gets no lock, since unlocking it would open nothing.
        if (card.playable && is_unlock_name(name))
            add_lock_badge(button.object());
    }
    return page;
}

/// A big button with a row of figures on it: humans first, then grey bots.
Button& add_seats_card(Object& page, std::string name, std::string_view caption, int humans, int bots,
                       Vec2 size, Vec2 at) {
    Button& button = kit::add_button(
        page, std::move(name), {.paint = {kit::cream, rgb(0xf0dcb4)}, .size = size, .silent = true}, {at});
    // Each human takes the colour at its index in all_colours, so `humans` must not exceed the
    // number of colours there.
    const int count = humans + bots;
    for (int i = 0; i < count; ++i) {
        // A wide card lines up to four figures in one row, and a tall one puts two in a row. Four
        // figures on a 270 by 390 card thus stand two by two.
        const Vec2 feet = kit::grid_cell(i, count, size.x > size.y ? 4 : 2, {112, 128}) + Vec2{0, -22};
        kit::Figure& figure = kit::add_figure(
            button.object(), i < humans ? paint_of(all_colours[i]) : kit::grey, count == 1 ? 160 : 118, feet);
        if (i >= humans)
            figure.headgear = "party/robot";
        kit::perform(figure, i < humans ? kit::moves::wave : kit::moves::stand);
    }
    kit::add_label(button.object(), "Caption", caption, kit::plain(46), {{0, 58}, anchor::bottom});
    return button;
}

Object& add_player_count(Object& canvas, MenuController& menu) {
    // Indexed by the number of humans less one, so the order must stay from Player1 to Player4.
    constexpr std::array<Operation, 4> operations{&MenuController::Player1, &MenuController::Player2,
                                                  &MenuController::Player3, &MenuController::Player4};
    Object& page = add_menu_page(canvas, "PlayerCount", "几个人一起玩？");
    for (int humans = 1; humans <= 4; ++humans) {
        add_seats_card(page, fmt::format("Player{}", humans), fmt::format("{} 人", humans), humans, 0,
                       {270, 390}, kit::grid_cell(humans - 1, 4, 4, {296, 0}) + Vec2{0, -30})
            .on_click(menu, operations[humans - 1]);
    }
    add_way_back(page, menu, "BackToMainMenu", &MenuController::BackToMainMenu);
    return page;
}

// The figures are a fixed illustration: two humans with or without two bots, whatever number of
// players was chosen before.
Object& add_bot_choice(Object& canvas, MenuController& menu) {
    Object& page = add_menu_page(canvas, "BotChoice", "空位让电脑补上吗？");
    add_seats_card(page, "NeedBotYes", "加入电脑", 2, 2, {500, 300}, {-270, -30})
        .on_click(menu, &MenuController::NeedBotYes);
    add_seats_card(page, "NeedBotNo", "不要电脑", 2, 0, {500, 300}, {270, -30})
        .on_click(menu, &MenuController::NeedBotNo);
    add_way_back(page, menu, "BackToMainMenu", &MenuController::BackToMainMenu);
    return page;
}

/// The buttons are named `prefix` and their number.
Object& add_maps(Object& page, MenuController& menu, std::string_view prefix,
                 std::span<const std::string> scenes, int columns, float scale) {
    // The sheet groups the buttons under one object, so that a page with several sets of maps can
    // hide or show a whole set at once. With the prefix "RunMap" it is "RunMaps" and its first
    // button is "RunMap1".
    Object& sheet = kit::add_page(page, fmt::format("{}s", prefix));
    const int count = std::ssize(scenes);
    for (int i = 0; i < count; ++i) {
        // The grid moves down to leave room for tabs if the page has them. They are looked up by
        // name at this moment, so add_tabs must run before add_maps.
        const Vec2 at = kit::grid_cell(i, count, columns, card_size * scale + 14.0f) +
                        Vec2{0, page.find_child("Tabs") ? -100 : -40};
        // The handler keeps its own copy of the scene name but only a reference to the menu, which
        // must live as long as the button.
        add_card(sheet, fmt::format("{}{}", prefix, i + 1), card_of(scenes[i]), card_paint(i), at, scale)
            .on_click([&menu, scene = scenes[i]] { menu.MapButton(scene); });
    }
    return sheet;
}

// One tab: the name of its object, the text on both of its ribbons, and what pressing it calls.
struct Tab {
    const char* name;
    const char* caption;
    Operation operation;
};

// Gives every tab a lit and an unlit ribbon in the same place, with one of the two active. The
// same index in `on_faces` and `off_faces` means the same tab. Both lists must come in empty,
// because the size of `on_faces` also serves as the number of the tab being built.
void add_tabs(Object& page, MenuController& menu, std::initializer_list<Tab> tabs,
              std::vector<Ref<Object>>& on_faces, std::vector<Ref<Object>>& off_faces) {
    const Vec2 size{250, 76};
    Object& row = kit::add_box(page, "Tabs", size, {{0, 205}});
    for (const Tab& tab : tabs) {
        const Vec2 at = kit::grid_cell(std::ssize(on_faces), std::ssize(tabs), 3, size + 12.0f);
        // Read before the lit ribbon is appended below, after which the list is no longer empty.
        // The first tab starts lit.
        const bool first = on_faces.empty();
        Object& button = kit::add_box(row, tab.name, size, {at});
        button.add<kit::PressFeedback>();
        button.add<Button>().on_click(menu, tab.operation);
        on_faces
            .emplace_back(kit::add_ribbon(button, "On", tab.caption, size, kit::yellow).object().parent())
            ->set_active(first);
        off_faces
            .emplace_back(kit::add_ribbon(button, "Off", tab.caption, size, kit::grey).object().parent())
            ->set_active(!first);
    }
}

Object& add_map_page(Object& canvas, MenuController& menu, std::string name, const Card& game) {
    Object& page = add_menu_page(canvas, std::move(name), game.title);
    add_way_back(page, menu, "BackToPlayers", &MenuController::BackToPlayers);
    return page;
}

void add_map_panels(Object& canvas, MenuController& menu) {
    Object& run = add_map_page(canvas, menu, "RunPanel", run_card());
    add_maps(run, menu, "RunMap", run_maps, 2, 1.5f);

    Object& tanks = add_map_page(canvas, menu, "TankPanel", tank_card());
    add_tabs(tanks, menu,
             {{"GameMode1Tank", "经典对战", &MenuController::GameMode1Tank},
              {"GameMode2Tank", "限时混战", &MenuController::GameMode2Tank},
              {"GameMode3Tank", "组队夺旗", &MenuController::GameMode3Tank}},
             menu.GameModeTankYes, menu.GameModeTankNo);
    // All three sheets lie on the same page, in the same area below the tabs, so only one should
    // be visible at a time. The flag sheet skips the first team game, so "TankButtonFlag1" opens
    // team_games[1], and that list must not be empty.
    menu.TankMaps = {add_maps(tanks, menu, "TankButton", tank_maps, 4, 1.25f),
                     add_maps(tanks, menu, "TankButtonFlag", std::span{team_games}.subspan(1), 3, 1.6f),
                     add_maps(tanks, menu, "TankButtonDeath", deathmatch_maps, 2, 1.6f)};
    // Sheet 0 stays visible, to go with the first tab, which add_tabs lights.
    menu.TankMaps[1]->hide();
    menu.TankMaps[2]->hide();

    Object& race = add_map_page(canvas, menu, "RacePanel", race_card());
    add_tabs(race, menu,
             {{"GameMode1Race", "三圈竞速", &MenuController::GameMode1Race},
              {"GameMode2Race", "末位淘汰", &MenuController::GameMode2Race}},
             menu.GameModeRaceYes, menu.GameModeRaceNo);
    add_maps(race, menu, "RaceButton", race_maps, 3, 1.25f);

    // These names are the controller's own indices into Cam. Inside this function a plain
    // `run_maps` is the list of scenes instead.
    menu.Cam[MenuController::run_maps] = run;
    menu.Cam[MenuController::tank_maps] = tanks;
    menu.Cam[MenuController::race_maps] = race;
}

/// A switch is two buttons in one place, each named for what pressing it does.
std::pair<Ref<Object>, Ref<Object>> add_switch(Object& panel, std::string_view caption, const char* what,
                                               Art icon, float y) {
    kit::add_image(panel, "Icon", icon, 64, {{-205, y}});
    kit::add_label(panel, "Caption", caption, kit::plain(44), {{-105, y}});
    // The first of the pair is the face seen while the setting is on. It reads "开" but is named
    // for switching off, and the second is the reverse.
    Object& on = kit::add_button(panel, fmt::format("Off{}", what),
                                 {.text = "开", .size = {200, 88}, .silent = true}, {{130, y}})
                     .object();
    Object& off =
        kit::add_button(panel, fmt::format("On{}", what),
                        {.text = "关", .paint = kit::grey, .size = {200, 88}, .silent = true}, {{130, y}})
            .object();
    // Only a starting state. Options::ShowSwitches picks the face that fits the saved setting.
    off.hide();
    return {on, off};
}

// Options sits on an object of its own rather than on the panel, so it does not depend on the
// panel being shown.
void add_options(Object& canvas, Object& game_list) {
    Options& options = add_object("Options").add<Options>();
    options.ButtonSound = "kit/click";
    options.ButtonBackSound = "kit/back";
    options.OpenOptionsSound = "kit/pop";
    kit::add_back_button(game_list, "BackMainUI").on_click(options, &Options::BackMainUI);
    kit::add_icon_button(game_list, "OpenOption", "gear", kit::blue, {{-62, -60}, anchor::top_right}, true)
        .on_click(options, &Options::OpenOption);

    const kit::Dialog dialog = kit::add_dialog(canvas, "OptionsPanel", "设置", {600, 470});
    options.OptionsPanel = dialog.root;
    // The pair comes back as on face, then off face, and must be tied in that order. Swapped, the
    // switch would show the opposite of the setting.
    std::tie(options.SoundButtonOn, options.SoundButtonOff) =
        add_switch(dialog.panel, "声音", "AllSound", "kit/icons/sound", 105);
    std::tie(options.VButtonOn, options.VButtonOff) =
        add_switch(dialog.panel, "震动", "Vibration", "kit/icons/vibrate", 0);
    // Each face calls the opposite of what it shows: the one seen while sound is on turns it off.
    options.SoundButtonOn->get<Button>().on_click(options, &Options::OffAllSound);
    options.SoundButtonOff->get<Button>().on_click(options, &Options::OnAllSound);
    options.VButtonOn->get<Button>().on_click(options, &Options::OffVibration);
    options.VButtonOff->get<Button>().on_click(options, &Options::OnVibration);
    kit::add_button(dialog.panel, "BackMainUI",
                    {.text = "回到大厅", .icon = "kit/icons/home", .paint = kit::orange, .size = {340, 96}},
                    {{0, -135}})
        .on_click(options, &Options::BackMainUI);
    kit::add_icon_button(dialog.panel, "CloseOptionsPanel", "close", kit::red,
                         {{-16, -16}, anchor::top_right}, true)
        .on_click(options, &Options::CloseOptionsPanel);
}

void add_rating_prompt(Object& canvas) {
    Object& holder = add_object("Rating");
    holder.add<CheckRate>();
    RateScript& prompt = holder.add<RateScript>();
    prompt.ButtonSound = "kit/click";
    prompt.ButtonBack = "kit/back";
    prompt.OpenPanelSound = "kit/pop";

    const kit::Dialog dialog = kit::add_dialog(canvas, "RatePanel", "给个好评", {680, 430}, kit::orange);
    // The stars stand 96 apart around the middle, from -192 to 192, and their PopIn values climb
    // from 0.15 to 0.47 so that they come one after another.
    for (int star = 0; star < 5; ++star)
        kit::add_image(dialog.panel, "Star", "kit/star", 84, {{star * 96 - 192, 92}})
            .object()
            .add<kit::PopIn>(0.15f + 0.08f * star);
    // Hides the part and returns a reference to its object, ready to be stored in the prompt.
    // RateScript later shows the parts that suit the occasion.
    const auto hidden = [](Component& part) {
        part.object().hide();
        return Ref<Object>{part.object()};
    };
    // The dialog's root is in both lists, so showing either wording brings up the dialog as well.
    // The two labels share one position and must not be shown together.
    prompt.Text1 = {dialog.root, hidden(kit::add_label(dialog.panel, "First", "玩得开心吗？给我们打个分吧！",
                                                       kit::plain(38), {{0, -8}}))};
    prompt.Text2 = {dialog.root, hidden(kit::add_label(dialog.panel, "Again", "又见面啦，现在愿意打个分吗？",
                                                       kit::plain(38), {{0, -8}}))};

    // Every answer gets two handlers, the script's own and one that hides the dialog, so the
    // methods of RateScript need not close it.
    const auto add_answer = [&](const char* name, const char* text, Paint paint, float x,
                                void (RateScript::*answer)()) -> Button& {
        return kit::add_button(dialog.panel, name, {.text = text, .paint = paint, .silent = true},
                               {{x, -120}})
            .on_click(prompt, answer)
            .on_click(dialog.root, &Object::hide);
    };
    add_answer("RateNow", "马上评分", kit::green, 145, &RateScript::RateNow);
    // "Later" and "NoThanks" occupy the same spot to the left of "RateNow". Both start hidden, and
    // the script shows one of them.
    prompt.LaterButton = hidden(add_answer("Later", "下次再说", kit::grey, -145, &RateScript::Later));
    prompt.NoButton = hidden(add_answer("NoThanks", "不了，谢谢", kit::grey, -145, &RateScript::NoThanks));
}

}  // namespace

void build_intro() {
    Object& camera = add_party_camera().object();
    camera.add<Intro>();
    play_sound("party/intro");
    Object& canvas = add_canvas();
    add_party_backdrop(canvas);

    IntroLanguage& language = camera.add<IntroLanguage>();
    // Both labels are created with empty text and handed to IntroLanguage by reference.
    language.LogoText = kit::add_label(canvas, "Logo", "", kit::outlined(190, kit::yellow.base), {{0, 150}});
    language.LogoText->object().add<kit::PopIn>();
    language.LoadingText = kit::add_label(canvas, "Loading", "", kit::outlined(44), {{0, -285}});
    language.LoadingText->object().add<kit::Sway>(kit::SwayDef{.grow = 0.05f, .seconds = 1});
    for (const Colour colour : all_colours) {
        const int slot = slot_of(colour);
        // Slots 0 to 3 stand at x = -330, -110, 110 and 330, which centres the row.
        kit::Figure& figure = kit::add_figure(canvas, paint_of(colour), 220, {slot * 220 - 330, -215});
        // A later slot gets a larger value, 0.2 up to 0.8, so the figures appear in turn.
        figure.object().add<kit::PopIn>(0.2f + 0.2f * slot);
        kit::perform(figure, kit::moves::dances[slot]);
    }
}

void build_menu() {
    add_party_camera();
    kit::add_music("party/menu");
    MenuController& menu = add_object("MenuController").add<MenuController>();
    menu.ButtonSound = "kit/click";
    menu.ButtonBack = "kit/back";
    menu.LockSound = "party/unlock";

    Object& canvas = add_canvas();
    // Comes before the pages, since the backdrop belongs behind everything else on the canvas.
    add_party_backdrop(canvas);
    menu.Cam[MenuController::game_list] = add_game_list(canvas, menu);
    menu.Cam[MenuController::player_count] = add_player_count(canvas, menu);
    menu.BotsCam = add_bot_choice(canvas, menu);
    add_map_panels(canvas, menu);
    add_tournament_panels(canvas, menu);
    // Reads the game list back from Cam to put its buttons on that page, so Cam must have been
    // filled by then.
    add_options(canvas, *menu.Cam[MenuController::game_list]);
    add_rating_prompt(canvas);
}

}  // namespace party
