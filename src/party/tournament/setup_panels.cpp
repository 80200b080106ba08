/*
 * Builds the page where a kind of tournament is chosen and the four panels behind it, and stores
 * each in the MenuController. A Game ties one card to the scenes it can lead to. The random panel
 * draws its games while it is being built, so its reels only cover a result that is already fixed.
 * The two picking panels instead give each game a button tied to the panel's PickedTournament.
 */
#include "party/tournament/setup_panels.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/menu/menu_parts.h"
#include "party/tournament/picked_setup.h"
#include "party/tournament/random_setup.h"

namespace party {

using namespace host;

namespace {

constexpr int slot_count = 3;
constexpr float slot_scale = 1.6f;

/// A four-colour game as a tournament sees it: one card, and the scenes it stands for.
struct Game {
    std::string name;
    Card card;
    std::vector<std::string> scenes;
};

// Each scene becomes a game of its own, in the order given, so index i here is still index i in
// the list of scenes.
std::vector<Game> games_of(const std::vector<std::string>& scenes) {
    std::vector<Game> games;
    games.reserve(scenes.size());
    for (const std::string& scene : scenes)
        games.push_back({scene, card_of(scene), {scene}});
    return games;
}

// Tanks, Race and Run are one entry each however many maps they have, so a draw favours them no
// more than a game with a single scene.
std::vector<Game> four_colour_games() {
    std::vector<Game> games = games_of(single_scene_games);
    games.push_back({"Tanks", tank_card(), tank_maps});
    games.push_back({"Race", race_card(), race_maps});
    games.push_back({"Run", run_card(), run_maps});
    return games;
}

std::vector<Art> pictures_of(const std::vector<Game>& games) {
    std::vector<Art> pictures;
    pictures.reserve(games.size());
    for (const Game& game : games)
        pictures.push_back(game.card.picture);
    return pictures;
}

/// Flicks through pictures over a slot, and then gives way to what was drawn.
class Reel : public ScrollScript {
public:
    Reel(std::vector<Art> pictures, int slot) : pictures_(std::move(pictures)), slot_(slot) {}

    void on_start() override { start(Spin()); }

private:
    Routine Spin() {
        // Each slot spins seconds_per_slot longer than the one before, so the reels stop in order,
        // slot 0 first.
        const double stops_at = game_time() + CaseScript::spin_seconds + CaseScript::seconds_per_slot * slot_;
        // Slots 0, 1 and 2 start at pictures 0, 3 and 6, wrapped by the list's length, so reels
        // with the same seven or more pictures start on different ones. The list must not be
        // empty, as a remainder by zero is undefined.
        for (size_t shown = slot_ * 3; game_time() < stops_at; ++shown) {
            object().get<Sprite>().art = pictures_[shown % pictures_.size()];
            co_await seconds(0.08f);
        }
        // Two levels up from the reel, past the picture, is the card, so the whole card jumps.
        // Destroying the reel then bares the picture beneath it, which was there from the start.
        kit::punch(*object().parent()->parent(), 1.2f);
        object().destroy();
    }

    std::vector<Art> pictures_;
    int slot_;
};

CaseScript& add_case(Object& page) {
    CaseScript& machine = page.add<CaseScript>();
    machine.Source = page.add<AudioSource>();
    machine.ScrollSound = "party/reel";
    machine.OpenSound = "party/reel_stop";
    kit::add_panel(page, "Machine", {1190, 400}, {{0, -40}});
    return machine;
}

/// Returns the object that shows the slot's picture.
Object& add_slot(CaseScript& machine, int slot, Art picture, const std::vector<Art>& reel_pictures) {
    const Vec2 at = kit::grid_cell(slot, slot_count, slot_count, {378, 0}) + Vec2{0, -38};
    Button& card = add_card(machine.object(), fmt::format("Level{}", slot + 1),
                            {fmt::format("第 {} 局", slot + 1), picture}, card_paint(slot), at, slot_scale);
    card.interactable = false;
    Object& shown = card.object().child("Picture");
    // The reel covers the picture and is made after the Frame, which must therefore be brought
    // back to the front to stay visible.
    Object& reel = kit::add_page(shown, "Reel");
    reel.add<Sprite>(picture);
    reel.add<Reel>(reel_pictures, slot).CS = machine;
    shown.child("Frame").bring_to_front();
    return shown;
}

Object& add_random_panel(Object& canvas) {
    Object& page = add_menu_page(canvas, "RandomPanel", "随机赛：正在抽取三局");
    CaseScript& machine = add_case(page);
    std::vector<Game> games = four_colour_games();
    // Games that can't be played must go before the draw. At least one has to remain, since the
    // loop below takes a remainder by the list's size.
    std::erase_if(games, [](const Game& game) { return !game.card.playable; });
    dice().shuffle(games);

    const std::array slots{&machine.Level1, &machine.Level2, &machine.Level3};
    for (int slot = 0; slot < slot_count; ++slot) {
        // The shuffled list gives three different games when it has three or more; with two, the
        // slots take games 0, 1 and 0. A game with several maps then has one of its scenes picked
        // at random.
        const Game& game = games.at(slot % games.size());
        *slots[slot] = add_slot(machine, slot, game.card.picture, pictures_of(games)).add<RandomLevel>();
        (*slots[slot])->LevelName = dice().pick(game.scenes);
    }
    return page;
}

Object& add_random_tanks_panel(Object& canvas) {
    Object& page = add_menu_page(canvas, "RandomTanksPanel", "坦克赛：正在抽取地图");
    CaseScript& machine = add_case(page);
    // In the order of tank_maps, so a picture's index in LevelSprite is also its map's index.
    const std::vector<Art> pictures = pictures_of(games_of(tank_maps));
    const auto add_tank_slot = [&](int slot) -> RandomLevelTanks& {
        RandomLevelTanks& level = add_slot(machine, slot, pictures.front(), pictures).add<RandomLevelTanks>();
        level.LevelSprite = pictures;
        return level;
    };
    RandomLevelTanks& first = add_tank_slot(0);
    RandomLevelTanks& second = add_tank_slot(1);
    RandomLevelTanks& third = add_tank_slot(2);
    // Each slot is given the ones before it: the second knows the first, and the third knows both.
    machine.Level1 = second.Level1 = third.Level1 = first;
    machine.Level2 = third.Level2 = second;
    machine.Level3 = third;
    return page;
}

void add_pick_button(PickedTournament& setup, const Game& game, Paint paint, Vec2 at, float scale) {
    Button& button = add_card(setup.object(), "MyButton_" + game.name, game.card, paint, at, scale);
    ChoseButtonScript& pick = button.object().add<ChoseButtonScript>();
    pick.setup = setup;
    // A game with several maps gets its first as the level name and the full list in maps; for a
    // single scene, maps is left untouched.
    pick.MyLevelName = game.scenes.front();
    if (game.scenes.size() > 1)
        pick.maps = game.scenes;
    pick.Mytext = kit::add_label(button.object(), "Number", "", kit::outlined(110, kit::yellow.base),
                                 {{0, 20 * scale}});
    pick.Mytext->object().add<kit::JumpOnChange>();
    button.on_click(pick, &ChoseButtonScript::MyButton);
}

void add_picks(PickedTournament& setup, const std::vector<Game>& games, float scale) {
    setup.ButtonSound = "kit/pop";
    setup.ButtonSoundBack = "kit/back";
    // Rows of five. The cell grows with the scale, so bigger cards keep the same gap of 16 by 10.
    for (int i = 0; i < std::ssize(games); ++i)
        add_pick_button(
            setup, games[i], card_paint(i),
            kit::grid_cell(i, std::ssize(games), 5, card_size * scale + Vec2{16, 10}) + Vec2{0, -52}, scale);
    kit::add_button(
        setup.object(), "ClearLevels",
        {.text = "重选", .icon = "kit/icons/restart", .paint = kit::red, .size = {190, 84}, .silent = true},
        {{-115, -60}, anchor::top_right})
        .on_click(setup, &PickedTournament::ClearLevels);
}

Object& add_big_panel(Object& canvas, MenuController& menu) {
    Object& page = add_menu_page(canvas, "BigPanel", "大奖赛：依次选五局");
    add_picks(page.add<BigTournament>(), four_colour_games(), 1);
    kit::add_back_button(page, "BackToTournaments", true).on_click(menu, &MenuController::BackToTournaments);
    return page;
}

Object& add_vs_panel(Object& canvas, MenuController& menu) {
    Object& page = add_menu_page(canvas, "VSPanel", "组队赛：依次选三局");
    add_picks(page.add<VsTournamentScript>(), games_of(team_games), 1.3f);
    // These pairs must match TournamentScriptVS::side_of, which counts yellow for red and green
    // for blue.
    kit::add_label(page, "Teams", "红方、黄方  对阵  蓝方、绿方", kit::outlined(44), {{0, -255}});
    kit::add_back_button(page, "BackToTournamentsVS", true)
        .on_click(menu, &MenuController::BackToTournamentsVS);
    return page;
}

Object& add_choice(Object& canvas, MenuController& menu) {
    Object& page = add_menu_page(canvas, "TournamentPanel", "选择赛制");
    // The index sets both the card's colour and its column, so two cards given the same index lie
    // on top of each other.
    const auto add_kind = [&](int index, const char* name, const Card& card,
                              std::string_view explanation) -> Button& {
        Button& button =
            add_card(page, name, card, card_paint(index), kit::grid_cell(index, 4, 4, {306, 0}), 1.3f);
        kit::add_pill(button.object(), "Explanation", explanation, {280, 50}, {{0, -36}, anchor::bottom});
        return button;
    };
    add_kind(0, "TournamentRandom", {"随机赛", "party/menu/random"}, "随机抽三局")
        .on_click(menu, &MenuController::TournamentRandom);
    add_kind(1, "TournamentTanksRandom", {"坦克赛", tank_card().picture, tank_card().playable},
             "三张坦克地图")
        .on_click(menu, &MenuController::TournamentTanksRandom);
    add_kind(2, "TournamentBigButton", {"大奖赛", "party/menu/tournament"}, "自选五局")
        .on_click(menu, &MenuController::TournamentBigButton);
    menu.VSButton = {add_kind(3, "TournamentVSButton", {"组队赛", "party/menu/versus"}, "二对二，三局")
                         .on_click(menu, &MenuController::TournamentVSButton)
                         .object()};
    // Shares index 3, and so its place, with the card above, but is marked as not playable and
    // says that four players are needed.
    menu.VSblackButton =
        add_kind(3, "VSblackButton", {"组队赛", "party/menu/versus", false}, "需要四位玩家").object();
    kit::add_label(page, "Points", "每局第一名得 3 分，总分最高者夺冠", kit::outlined(36), {{0, -270}});
    kit::add_back_button(page, "BackToPlayers", true).on_click(menu, &MenuController::BackToPlayers);
    return page;
}

}  // namespace

// Each call draws the random games afresh, because the panels are built here and not when they are
// opened.
void add_tournament_panels(Object& canvas, MenuController& menu) {
    menu.Cam[MenuController::tournaments] = add_choice(canvas, menu);
    menu.RandomCamera = add_random_panel(canvas);
    menu.RandomTanksCamera = add_random_tanks_panel(canvas);
    menu.BigTournamentCamera = add_big_panel(canvas, menu);
    menu.VSTournamentCamera = add_vs_panel(canvas, menu);
}

}  // namespace party
