// The whole app toured as a player would: from the splash into every game and every kind of party
// tournament, and home again, by touch and the back key alone. The pilots play where a game must reach
// its end. After each return the hub must be as the app first showed it.

#include "hook/games_hub.h"
#include "hook/level_flow.h"
#include "host/audio/mixer.h"
#include "party/catalogue.h"
#include "party/tournament/score_screen.h"
#include "shell/daily_gift.h"
#include "shell/hub.h"
#include "support/game.h"

namespace test {
namespace {

using host::Orientation;
using host::Vec3;

bool is_hub(std::string_view scene) {
    return scene == "MainUI" || scene == "MainUI2";
}

/// A walk through the app that keeps a map of every scene it saw and of how it left each one.
class Tour : public Game {
public:
    explicit Tour(host::Offers offers) : Game({.offers = offers}) {
        around_frame = [this](const std::function<void()>& run_frame) {
            run_frame();
            note_scene();
        };
        note_scene();
    }

    /// Taps a control once it is there and at rest.
    void press(std::string_view control, double patience = 8) {
        if (!wait_until(patience, [&] { return can_tap(control); })) {
            ADD_FAILURE() << "on " << host::scene_name() << " there is no \"" << control
                          << "\" to tap; there are " << testing::PrintToString(control_names());
            return;
        }
        way_ = fmt::format("tap {}", control);
        tap_through({control});
    }
    void press_back() {
        way_ = "back";
        back();
    }
    /// Waits for a scene, as a player would look at the one on show.
    bool reach(std::string_view scene, double seconds = 8) {
        const bool reached = wait_for_scene(scene, seconds);
        EXPECT_TRUE(reached) << "waited for " << scene << " on " << host::scene_name();
        return reached;
    }
    /// Lets the scene's pilot play until `done`, for `seconds` at most.
    bool play_until(double seconds, const std::function<bool()>& done) {
        way_ = "pilot";
        return wait_until(seconds, [&] {
            if (done())
                return true;
            if (has_pilot())
                pilot(0.5);
            else
                wait(0.5);
            return false;
        });
    }
    /// Lets the pilot play until the game says it has ended, or leaves the scene.
    bool play_to_end(double seconds) {
        way_ = "pilot";
        // A copy: the name is wanted after the pilot has left the scene.
        const std::string scene = host::scene_name();  // NOLINT(performance-unnecessary-copy-initialization)
        EXPECT_TRUE(has_pilot()) << scene << " has no pilot";
        for (double left = seconds; left > 0; left -= 30) {
            if (pilot(std::min(left, 30.0)))
                return true;
        }
        ADD_FAILURE() << scene << " did not end in " << seconds << " s";
        return false;
    }

    /// Whether the app has that scene; if not, the game is put on the list of those still missing.
    bool has_scene(std::string_view game, const std::string& scene) {
        if (host::scene_list().find(scene))
            return true;
        missing.try_emplace(std::string{game}, scene);
        return false;
    }

    /// Back on a hub: everything that a sub-game may change is as it was.
    void check_home(std::string_view after) {
        SCOPED_TRACE(fmt::format("back from {}", after));
        ASSERT_TRUE(wait_until(6, [] { return is_hub(host::scene_name()); }))
            << "still on " << host::scene_name();
        run_frames(3);
        EXPECT_EQ(host::screen::orientation(), Orientation::portrait);
        EXPECT_EQ(host::time_scale(), 1);
        EXPECT_FLOAT_EQ(host::fixed_step(), 0.02f);
        EXPECT_EQ(host::physics3d::gravity(), (Vec3{0, -9.81f, 0}));
        const host::physics2d::Settings& flat = host::physics2d::settings();
        const host::physics2d::Settings first;
        EXPECT_EQ(flat.gravity, first.gravity);
        EXPECT_EQ(flat.auto_sync_transforms, first.auto_sync_transforms);
        EXPECT_EQ(flat.queries_hit_triggers, first.queries_hit_triggers);
        EXPECT_EQ(flat.queries_start_in_colliders, first.queries_start_in_colliders);

        EXPECT_THAT(looping(), testing::ElementsAre("shell/hub")) << "one tune, the hub's";
        const host::Ref<shell::ZelvoraMusicManager>& tune = shell::ZelvoraMusicManager::instance;
        ASSERT_TRUE(tune);
        EXPECT_GT(tune->object().get<host::AudioSource>().volume, 0) << "the hub's tune is heard";
        EXPECT_THAT(leftovers(), testing::IsEmpty()) << "objects kept from a sub-game";
    }

    static std::vector<std::string> looping() {
        std::vector<std::string> clips;
        for (const host::Clip clip : host::Mixer::get().looping())
            clips.push_back(clip.name());
        return clips;
    }

    /// The scenes seen, each with the ways the tour left it.
    std::map<std::string, std::set<std::string>> exits;
    /// Scenes in which a finger could work something.
    std::set<std::string> with_controls;
    /// Games that the app does not have yet, each with a scene that it lacks.
    std::map<std::string, std::string> missing;

private:
    static std::vector<std::string> control_names() {
        std::vector<std::string> names;
        for (const host::Control* control : host::workable_controls())
            names.push_back(control->object().name);
        return names;
    }

    /// Kept objects other than those that outlive every scene by design: the hub's tune, the daily-gift
    /// timers and the secondary hub's audio.
    static std::vector<std::string> leftovers() {
        std::vector<std::string> names;
        for (const host::Object* root : host::root_objects()) {
            if (!root->persistent() || root->doomed())
                continue;
            if (root->find<shell::ZelvoraMusicManager>() || root->find<shell::GiftTimer>() ||
                root->find<hook::AudioController>())
                continue;
            names.push_back(root->name);
        }
        return names;
    }

    void note_scene() {
        const std::string& scene = host::scene_name();
        if (!workable_seen_ && !host::workable_controls().empty()) {
            with_controls.insert(scene);
            workable_seen_ = true;
        }
        if (scene == scene_)
            return;
        if (!scene_.empty())
            exits[scene_].insert(way_);
        exits.try_emplace(scene);
        scene_ = scene;
        way_ = "itself";
        workable_seen_ = with_controls.contains(scene);
    }

    std::string scene_;
    std::string way_ = "itself";
    bool workable_seen_ = false;
};

// The hub's games

/// Races once; then home by the menu's back key, or straight from the result screen.
void ride_slide(Tour& tour, std::string_view scene, std::string_view way_home) {
    tour.reach(scene);
    tour.press("SetGame");
    tour.play_to_end(150);
    if (way_home == "ReturnToHub") {
        tour.press("ReturnToHub");
        return;
    }
    tour.press("SetMenu");
    if (way_home == "back")
        tour.press_back();
    else
        tour.press(way_home);
}

void slide_race(Tour& tour, bool straight_home) {
    tour.press("game_1");
    tour.press("GameBtn_Start");
    ride_slide(tour, "Main_Fly", straight_home ? "ReturnToHub" : "back");
}

void fast_slide(Tour& tour) {
    tour.press("GameBtn_1Selected");
    // Here the back key does nothing.
    ride_slide(tour, "Fly3", "BaMainUI");
}

/// Plays a match to five stars in the arena group on show.
void duel_match(Tour& tour, std::string_view mode_menu) {
    tour.press("StartGameButton");
    ASSERT_TRUE(tour.play_until(400, [] { return can_tap("ContinueButton"); })) << "the match did not end";
    tour.press("ContinueButton");
    tour.reach(mode_menu);
}

void duel(Tour& tour, bool two_players) {
    tour.press("game_2");
    tour.press("GameBtn_Start");
    tour.reach("VoMainMenu");
    const char* mode_menu = two_players ? "2PlayerModeMenu" : "1PlayerModeMenu";
    tour.press(two_players ? "TwoPlayerMode" : "OnePlayerMode");
    tour.reach(mode_menu);
    if (!two_players) {
        duel_match(tour, mode_menu);
        tour.press("NextScene");
        duel_match(tour, mode_menu);
        // Out of an arena in the middle of its slow-motion finish, which must not follow the player home.
        tour.press("StartGameButton");
        ASSERT_TRUE(tour.play_until(60, [] { return host::time_scale() < 1; })) << "no slow motion";
        tour.press("MainMenuButton");
        tour.reach("VoMainMenu");
        tour.press("OnePlayerMode");
        tour.reach(mode_menu);
        tour.press("MainMenuButton");
        tour.reach("VoMainMenu");
        tour.press("BackMainUI");
        return;
    }
    tour.press("PreviousScene");
    duel_match(tour, mode_menu);
    // The back key leads the long way home, through the older menus and the toss game's title.
    tour.press_back();
    tour.reach("PelloMainMenu");
    tour.press("HappyMain");
    tour.reach("HappyMain");
    tour.press("OnGame3");
    tour.reach("MainMenu");
    tour.run_frames(2);
    EXPECT_THAT(Tour::looping(), testing::ElementsAre("toss/tune")) << "the toss game's tune alone";
    tour.press("Back_Btn");
}

/// Every level or the first two, then home: by the back key, or through the level list and the games hub.
void hook_game(Tour& tour, bool comments) {
    tour.press("game_3");
    tour.press("GameBtn_Start");
    if (comments) {
        // Behind the comment gate: a review opens it.
        tour.answer("GetCmCallback", "true");
        tour.press("game_3");
        tour.press("GameBtn_Start");
    }
    tour.reach("Menu_Pim");
    tour.press("OnPlayBtnClick");
    tour.reach("Main_Pim");
    tour.press("OnStartBtnClick");
    tour.reach("SMenu");
    if (comments) {
        tour.press("levelSelection");
        tour.reach("LevelSelection");
        tour.press("1");
    } else {
        tour.press("LevelSelection");
    }
    // Each won level opens the next: every one of them once, or the first two.
    const int last = comments ? 2 : hook::level_count;
    for (int level = 1; level <= last; ++level) {
        ASSERT_TRUE(tour.reach(std::to_string(level)));
        ASSERT_TRUE(tour.play_until(60, [] { return can_tap("NextLevel"); }))
            << "level " << level << " was not won";
        tour.press("NextLevel");
    }
    tour.run_frames(2);
    tour.press("HomeBtn");
    tour.reach("Menu_Pim");
    if (!comments)
        return tour.press_back();
    tour.press("OnMoreGamesBtnClick");
    tour.reach("Main");
    tour.press("BackToMainUI");
}

void toss(Tour& tour, bool by_button) {
    tour.press("game_4");
    tour.press("GameBtn_Start");
    tour.reach("Main_QX");
    tour.press("PlayButton");
    tour.reach("pellovar");
    ASSERT_TRUE(tour.play_until(300, [] { return can_tap("MainMenu"); })) << "the throw did not land";
    tour.press("MainMenu");
    tour.reach("Main_QX");
    if (by_button)
        tour.press("Back_Btn");
    else
        tour.press_back();
}

void speed_race(Tour& tour) {
    tour.press("game_5");
    tour.press("GameBtn_Start");
    tour.reach("NewFlyBoyGirl");
    ASSERT_TRUE(tour.play_until(150, [] { return can_tap("mm"); })) << "the race did not end";
    tour.press("mm");
    tour.press("BaMainUI");
}

/// A level by touch, or the first two by tilt, then home from the menu by the back key.
void runner(Tour& tour, bool tilt) {
    tour.press("game_6");
    tour.press("GameBtn_Start");
    tour.reach("MainScene");
    tour.press("SelectCharachter");
    tour.press("SelectLevel_1");
    tour.reach("dummy");
    for (int level = 1; level <= (tilt ? 2 : 1); ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        tour.press(tilt ? "Tilt" : "Touch");
        tour.play_to_end(150);
        tour.press(level == 1 && tilt ? "Next" : "Home");
    }
    tour.reach("MainScene");
    tour.press_back();
}

// The party

/// Now and then the menu asks for a rating; the tour puts it off.
void put_off_rating(Tour& tour) {
    tour.run_frames(3);
    for (const char* answer : {"Later", "NoThanks"}) {
        if (can_tap(answer))
            tour.press(answer);
    }
}

/// From the hub to the party's game list.
void open_party(Tour& tour) {
    tour.press("TurnMoreGame");
    tour.reach("Intro");
    tour.reach("menu");
    put_off_rating(tour);
}

/// From any panel of the menu to the hub: by the panels' ways back and the exit button, or by the back
/// key, which leaves from every panel.
void leave_party(Tour& tour, bool by_button) {
    tour.reach("menu");
    put_off_rating(tour);
    if (!by_button)
        return tour.press_back();
    const auto on_game_list = [] { return can_tap("TournamentButton"); };
    for (int step = 0; step < 4 && !tour.wait_until(1, on_game_list); ++step) {
        for (const char* way_back :
             {"BackToTournaments", "BackToTournamentsVS", "BackToPlayers", "BackToMainMenu"}) {
            if (can_tap(way_back)) {
                tour.press(way_back);
                break;
            }
        }
    }
    tour.press("BackMainUI");
}

/// While videos are offered, a game's card on the menu opens only after one is watched for it.
void unlock_card(Tour& tour, const std::string& card) {
    tour.run_frames(2);
    const std::string badge = "UnlockItemForVideo_" + card;
    if (can_tap(badge)) {
        tour.press(badge);
        tour.answer("GetVideoCallback", "true");
    }
}

/// A party game alone, one human against bots. A game with maps plays some of them in turn: after
/// each, the menu opens its map panel again.
struct PartyGame {
    std::string title;
    std::string card;
    std::string tab;                                        ///< the mode on a map panel, if any
    std::vector<std::pair<std::string, std::string>> maps;  ///< each map's card and scene, or the scene alone
};

/// With `give_up`, each map is first left in the middle of play by its way back, then played again.
void play_alone(Tour& tour, const PartyGame& game, bool by_button, bool give_up) {
    open_party(tour);
    unlock_card(tour, game.card);
    const bool has_maps = !game.maps.front().first.empty();
    if (has_maps)
        tour.press(game.card);
    for (const auto& [card, scene] : game.maps) {
        SCOPED_TRACE(scene);
        if (!tour.has_scene(game.title, scene))
            continue;
        for (const bool to_the_end : {!give_up, true}) {
            if (!game.tab.empty())
                tour.press(game.tab);
            tour.press(has_maps ? card : game.card);
            if (!tour.reach(scene))
                return;
            if (to_the_end)
                tour.play_to_end(300);
            else
                tour.pilot(3);
            tour.press("MainMenuButton");
            tour.reach("menu");
            put_off_rating(tour);
            if (to_the_end)
                break;
        }
    }
    leave_party(tour, by_button);
}

/// Every other map, starting with the first or the second.
std::vector<std::pair<std::string, std::string>> maps_of(std::string_view card_prefix,
                                                         std::span<const std::string> scenes, bool second) {
    std::vector<std::pair<std::string, std::string>> maps;
    for (size_t i = second ? 1 : 0; i < scenes.size(); i += 2)
        maps.emplace_back(fmt::format("{}{}", card_prefix, i + 1), scenes[i]);
    return maps;
}

std::vector<PartyGame> party_games(bool second) {
    using party::deathmatch_maps, party::race_maps, party::run_maps, party::tank_maps, party::team_games;
    const auto alone = [](std::string scene) {
        return std::vector<std::pair<std::string, std::string>>{{"", std::move(scene)}};
    };
    return {
        {"Box", "BoxGameButton", "", alone("BoxGame")},
        {"Chicken", "ChickenGame", "", alone("ChikkenGame")},
        {"Bank", "BankGame", "", alone("BankGame")},
        {"Color", "Colors", "", alone("ColorDash")},
        {"Bomb", "BombGame", "", alone("BomberGame")},
        {"Ghost", "Mora", "", alone("Ghost")},
        {"Ninja", "NinjaGame", "", alone("Ninja")},
        {"Sumo", "PushBady", "", alone("Sumo")},
        {"Bumper car", "TanBall", "", alone("Bumpercar")},
        {"Sea battle", "SeaBattle", "", alone("SeaBattle")},
        {"Soccer", "FootBall", "", alone("Soccer")},
        {"Race", "RacingCar", second ? "GameMode2Race" : "GameMode1Race",
         maps_of("RaceButton", race_maps, second)},
        {"Run", "RunAnte", "", maps_of("RunMap", run_maps, second)},
        {"Tanks classic", "Tanks", "GameMode1Tank", maps_of("TankButton", tank_maps, second)},
        {"Tank deathmatch", "Tanks", "GameMode2Tank", maps_of("TankButtonDeath", deathmatch_maps, second)},
        {"Capture the flag", "Tanks", "GameMode3Tank",
         maps_of("TankButtonFlag", std::span{team_games}.subspan(1), second)},
    };
}

/// Plays the games of a tournament that has begun, through their score screens, to the crowning.
void play_tournament(Tour& tour, int games) {
    for (int number = 1; number <= games; ++number) {
        SCOPED_TRACE(fmt::format("game {} of {}", number, games));
        ASSERT_TRUE(tour.wait_until(20, [] {
            const std::string& scene = host::scene_name();
            return scene != "menu" && !scene.starts_with("TournamentScene");
        })) << "no game began";
        // Humans alone, all played well, take their time: two tanks left in far corners can duel for
        // minutes on end.
        tour.play_to_end(600);
        ASSERT_TRUE(tour.wait_until(10, [] { return host::scene_name().starts_with("TournamentScene"); }))
            << "no score screen after " << host::scene_name();
    }
    ASSERT_TRUE(tour.wait_until(30, [] {
        const auto* screen = host::find_first<party::ScoreScreen>();
        return screen && screen->ButtonMenu->active();
    })) << "no crowning";
    tour.press("MainMenuButton");
}

/// Picks `count` games on a picking panel, each card in turn, from the first or from the last.
void pick_games(Tour& tour, int count, bool from_the_last) {
    tour.run_frames(2);
    std::vector<std::string> cards;
    for (const host::Control* control : host::workable_controls()) {
        if (control->object().name.starts_with("MyButton_"))
            cards.push_back(control->object().name);
    }
    ASSERT_FALSE(cards.empty()) << "nothing to pick";
    if (from_the_last)
        std::ranges::reverse(cards);
    for (int pick = 0; pick < count; ++pick)
        tour.press(cards[pick % cards.size()]);
}

struct TournamentKind {
    std::string title;
    std::vector<std::string> needs;  ///< scenes without which the kind has nothing to play
    std::vector<std::string> seats;  ///< the player count and the bots
    std::string button;
    int picks;  ///< games to pick, or none for a draw
    int games;
};

/// Humans only, whom the pilot plays: two bots left alone on the Sumo ice can circle each other for
/// the better part of an hour. Single games seat bots.
std::vector<TournamentKind> tournament_kinds(bool second) {
    const std::vector<std::string> few = second ? std::vector<std::string>{"Player2", "NeedBotNo"}
                                                : std::vector<std::string>{"Player3", "NeedBotNo"};
    return {
        {"random", {"BoxGame"}, few, "TournamentRandom", 0, 3},
        {"random tanks", {"TankMap1"}, few, "TournamentTanksRandom", 0, 3},
        {"big", {"BoxGame"}, {"Player4"}, "TournamentBigButton", 5, 5},
        {"VS", {"Soccer"}, {"Player4"}, "TournamentVSButton", 3, 3},
    };
}

void play_cup(Tour& tour, const TournamentKind& kind, bool by_button, bool second) {
    open_party(tour);
    tour.press("TournamentButton");
    for (const std::string& step : kind.seats)
        tour.press(step);
    tour.press(kind.button);
    if (kind.picks > 0)
        pick_games(tour, kind.picks, second);
    play_tournament(tour, kind.games);
    leave_party(tour, by_button);
}

// The tour

struct Trip {
    std::string title;
    std::vector<std::string> scenes;
    std::function<void(Tour&)> ride;
};

std::vector<Trip> every_trip(const host::Offers& offers) {
    const bool second = offers.videos;
    std::vector<Trip> trips{
        {"slide race", {"Main_Fly"}, [second](Tour& tour) { slide_race(tour, second); }},
        {"fast slide", {"Fly3"}, fast_slide},
        {"duel", {"VoMainMenu"}, [second](Tour& tour) { duel(tour, second); }},
        {"hook", {"Menu_Pim"}, [offers](Tour& tour) { hook_game(tour, offers.comments); }},
        {"toss", {"Main_QX"}, [second](Tour& tour) { toss(tour, !second); }},
        {"speed race", {"NewFlyBoyGirl"}, speed_race},
        {"runner", {"MainScene", "dummy"}, [second](Tour& tour) { runner(tour, second); }},
    };
    bool by_button = second;
    for (const PartyGame& game : party_games(second)) {
        trips.push_back({game.title, {game.maps.front().second}, [game, by_button, second](Tour& tour) {
                             play_alone(tour, game, by_button, second);
                         }});
        by_button = !by_button;
    }
    for (const TournamentKind& kind : tournament_kinds(second)) {
        trips.push_back({kind.title + " tournament", kind.needs,
                         [kind, by_button, second](Tour& tour) { play_cup(tour, kind, by_button, second); }});
        by_button = !by_button;
    }
    return trips;
}

/// Scenes that move on by themselves and need no way out of their own.
bool passes_by_itself(const std::set<std::string>& ways) {
    return ways == std::set<std::string>{"itself"};
}

/// Every trip from the hub and back, with these offers; the games that are not there yet are listed in
/// the log. Between them, the two runs see every scene of the app.
void take_the_tour(const host::Offers& offers) {
    Tour tour{offers};
    tour.reach(offers.ui_type == 2 ? "MainUI2" : "MainUI");
    tour.check_home("the splash");
    for (const Trip& trip : every_trip(offers)) {
        SCOPED_TRACE(trip.title);
        if (!std::ranges::all_of(trip.scenes,
                                 [&](const std::string& scene) { return tour.has_scene(trip.title, scene); }))
            continue;
        trip.ride(tour);
        tour.check_home(trip.title);
        if (testing::Test::HasFatalFailure())
            return;
    }

    // No dead ends: a scene that the tour did not leave by hand at least offered a finger something.
    for (const auto& [scene, ways] : tour.exits) {
        if (is_hub(scene) || passes_by_itself(ways))
            continue;
        const bool left_by_hand = std::ranges::any_of(
            ways, [](const std::string& way) { return way.starts_with("tap") || way == "back"; });
        EXPECT_TRUE(left_by_hand || tour.with_controls.contains(scene))
            << scene << " is a dead end: left only " << testing::PrintToString(ways);
    }
    for (const auto& [game, scene] : tour.missing)
        std::cout << "[ not built ] " << game << ": there is no scene \"" << scene << "\"\n";
}

TEST(Tour, EveryGameAndTournamentAndHomeWithNoOffers) {
    take_the_tour({});
}

TEST(Tour, EveryGameAndTournamentAndHomeWithVideosCommentsAndTheSecondHub) {
    take_the_tour({.videos = true, .comments = true, .ui_type = 2});
}

}  // namespace
}  // namespace test
