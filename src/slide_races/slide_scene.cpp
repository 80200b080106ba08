/*
 * Builds the whole scene of one slide race from a level's numbers and links its parts together.
 * build_slide_race makes the world and the game flow, then runs the builders in turn, handing them
 * a Race that carries the shared references and the riders made so far. The order matters, because
 * later builders use the player and the AI manager through that Race and find Water, Leaderboard
 * and AIManager by name. The screens come near the end, since their buttons call the player, the
 * flow and the service, and the result panel puts its labels into the Leaderboard already standing
 * at the finish.
 */
#include "slide_races/slide_scene.h"

#include "kit/ring_rider.h"
#include "slide_races/ai_riders.h"
#include "slide_races/game_controller.h"
#include "slide_races/nicknames.h"
#include "slide_races/player_controller.h"
#include "slide_races/race_parts.h"
#include "slide_races/slide_world.h"

namespace slide_races {

using namespace host;
using kit::Place;
using shell::Service;

namespace {

const std::vector<Rgba> name_colours{kit::white,    kit::yellow.base, rgb(0xa8f3ff),
                                     rgb(0xffd0e6), rgb(0xc9ffb0),    rgb(0xffe0b8)};

// The rider's index is taken modulo the size, so with six colours rider 6 is red again like rider
// 0. The list may change length but must not be empty.
const std::vector<Rgba> ai_figures{kit::red.base,    kit::blue.base,   kit::green.base,
                                   kit::violet.base, kit::orange.base, kit::pink.base};

/// What the builders hand on to each other.
struct Race {
    // A local of build_slide_race, gone when building ends, so a button's callback must not hold
    // on to it or to the Race itself.
    const SlideLevel& level;
    GameController& game;
    Service& service;
    // Null until add_player has run, as ai is until add_ai_riders has; add_menu and
    // build_slide_race dereference them unchecked.
    PlayerController* player = nullptr;
    AIManager* ai = nullptr;
    OnTime* clock = nullptr;
};

// The position is local to the follower on the slide's centre line: down by the radius to the
// wall, then up by the clearance. A radius of 3 and a clearance of 0.5 would give y = -2.5.
// Because the rider hangs off the centre line like this, turning its parent about that line swings
// it up the wall.
Vec3 seat_on_slide(const SlideLevel& level) {
    return {0, -level.tube.radius + rider_clearance, 0};
}

// The names are the keys by which clips are played, so they must stay the same for the player and
// the AI riders. The rider starts seated in its ring.
void add_rider_clips(kit::RingRider& rider) {
    rider.moves.add("Bouee", kit::clip(rider.figure, kit::moves::sit));
    rider.moves.add("Planer", kit::clip(rider.figure, kit::moves::glide));
    rider.moves.add("Jump", kit::clip(rider.figure, kit::moves::cheer));
    rider.moves.play("Bouee");
}

void add_player(Race& race) {
    const SlideLevel& level = race.level;
    Object& centre = add_object("RotationCenter");
    SplineFollower& follower = centre.add<SplineFollower>(level.spline);
    follower.set_percent(0);

    kit::RingRider rider = kit::add_ring_rider(
        centre, "Character", {.figure = kit::red.base, .size = rider_size}, seat_on_slide(level));
    Object& body = rider.root;
    // Leaderboard counts the player only with this tag and the object name "Character" together;
    // change either and the player crosses the line unlisted.
    body.tag = "Player";
    // While the body is kinematic, Water adds no force to it, so the pool can lift the rider only
    // once this has been switched off.
    body.add<Body3D>(Body3DDef{.kinematic = true, .use_gravity = false, .free_rotation = Vec3{0}});
    // Reaches from 0.2 below the rider's origin (0.5 - 0.7) to 1.2 above it (0.5 + 0.7).
    body.add<Collider3D>(Sphere{.radius = 0.7f, .centre = {0, 0.5f, 0}});
    add_rider_clips(rider);
    rider.spray.play();

    PlayerController& player = body.add<PlayerController>();
    player.gameController = race.game;
    player.rotationCenter = centre;
    player.projector = body.add<SplineProjector>(level.spline);
    // Six values from the level replace PlayerController's defaults from here on, so retuning
    // those defaults changes nothing in this scene. flyingRotationCoef is not among them.
    player.maxAngle = level.max_roll;
    player.moveSpeedCoef = level.roll_gain;
    player.roadSpeed = level.road_speed;
    player.flySpeed = level.fly_speed;
    player.fallingSpeed = level.falling_speed;
    player.fallingSpeedIncreaseCoef = level.falling_growth;
    player.animator = rider.moves;
    player.bubbleParticles = rider.spray;
    player.cube = rider.ring;
    // The player gets its own copy of the table, and the ring puts on entry 0 at once, so that it
    // has a look before a skin is chosen.
    player.cubeMaterial = ring_skins();
    player.cube->material = ring_skins()[0].material;
    player.service = race.service;
    // Over the head, also when the rider cheers in the pool with the camera in front of it.
    player.name_Player = kit::add_name_tag(body, "", 1.1f, kit::yellow.base);
    player.name_Player->size = 0.24f;

    Object& confetti = body.add_child("Confetti", Vec3{0, 4, 2});
    ParticleDef rain = kit::effects::confetti(10);
    // Without this the confetti would rain as soon as the scene starts instead of waiting to be
    // played.
    rain.autoplay = false;
    rain.flat = false;
    player.confettiParticles = confetti.add<Particles>(rain, Sorting{kit::layer::effects});
    player.confettiParticles->billboard = true;
    // Added after the Particles, which IgnoreTimeScale looks up on this object when created. Its
    // on_start then sets them to real time, so the confetti keeps falling through a pause.
    confetti.add<IgnoreTimeScale>();
    player.splash = kit::effects::splash(4);
    race.player = &player;
}

// Makes an explosion with 24 drops of water thrown out of it. Under a pull of 9, a drop sent
// straight up at 3 turns down after a third of a second, and one at 7 after about 0.8, so with
// lives of 0.6 to 1 second the slow ones are seen falling and the fastest mostly rising.
Template burst_effect() {
    return {"Depth", [](Object& burst) {
                kit::effects::explosion(3).build(burst);
                Particles& drops = burst.add<Particles>(ParticleDef{.art = "kit/drop",
                                                                    .burst = 24,
                                                                    .life = {0.6f, 1},
                                                                    .speed = {3, 7},
                                                                    .size = {0.15f, 0.35f},
                                                                    .flat = false,
                                                                    .gravity = {0, -9, 0}});
                drops.billboard = true;
            }};
}

void add_ai_riders(Race& race) {
    const SlideLevel& level = race.level;
    Object& holder = add_object("AIManager");
    AIManager& manager = holder.add<AIManager>();
    manager.initialPercent = level.grid_start;
    manager.percentStep = level.grid_step;
    manager.materials = {ring_skins().begin(), ring_skins().end()};
    manager.aiNames = {nicknames.begin(), nicknames.end()};
    manager.aiNamesColors = name_colours;

    for (int i = 0; i < level.riders; ++i) {
        // Only lanes may be children of the holder, and the rider must be its lane's first child:
        // build_slide_race takes a follower from each child of the holder, and add_hud reaches the
        // AIController through child 0.
        Object& lane = holder.add_child(fmt::format("Lane{}", i));
        SplineFollower& follower = lane.add<SplineFollower>(level.spline);
        // Every AI rider bears this name, so that the finish board counts each of them.
        kit::RingRider rider = kit::add_ring_rider(
            lane, "AI_00", {.figure = ai_figures[i % ai_figures.size()], .size = rider_size},
            seat_on_slide(level));
        Object& body = rider.root;
        // Leaderboard checks this tag as well as the name, so a rider lacking either would finish
        // uncounted.
        body.tag = "AI";
        body.add<Body3D>(Body3DDef{.kinematic = true, .use_gravity = false});
        body.add<Collider3D>(Pill{.radius = 0.6f, .height = 1.6f, .centre = {0, 0.7f, 0}});
        add_rider_clips(rider);
        rider.spray.play();

        AIController& ai = body.add<AIController>();
        ai.service = race.service;
        ai.Depth = burst_effect();
        ai.follower = follower;
        ai.cube = rider.ring;
        ai.animator = rider.moves;
        // Blank for now. Whatever text this label shows at the finish line is what Leaderboard
        // lists as the rider's name.
        ai.nameText = kit::add_name_tag(body, "", 1.3f);
        ai.nameText->size = 0.3f;
        ai.smooth = 0.02f;
        ai.angleSmooth = 0.9f;
    }
    race.ai = &manager;
}

void add_finish(Race& race) {
    const SlideLevel& level = race.level;
    Object& finish = add_object("FinishLine");
    // Both gates and the arch stand at the same distance, 4 units before the slide's end, so that
    // the line seen is the line that counts. Move them together.
    add_gate(finish, "Finish", level, level.slide_end - 4, "Finish");
    // add_hud finds the board by this object name to give it its rows of labels.
    add_gate(finish, "Leaderboard", level, level.slide_end - 4).add<Leaderboard>();
    add_arch(finish, level, level.slide_end - 4, "终点", kit::red);

    // Dereferenced unchecked, so the world with its Water object has to be built before the
    // finish.
    Object& water = *find_object("Water");
    // Water multiplies this by the depth below y = 0: a rider 0.5 under is pushed up with 15, one
    // 1 under with 30. The class default would give 6 and 12.
    water.add<Water>().floatingForce = 30;
}

void add_cameras(Race& race, Camera& camera) {
    const SlideLevel& level = race.level;
    Object& target = add_object("CameraTarget");
    target.add<CameraTarget>().player = race.player;
    FollowCamera& brain = camera.object().add<FollowCamera>();
    brain.target = target;
    // Farther back on a faster slide, by what the rider rides in a sixth of a second, so that as much
    // of what comes next is in sight.
    constexpr float behind = 7.4f;                // units
    constexpr float behind_per_speed = 1 / 6.0f;  // seconds
    // A road speed of 12 puts the camera 9.4 units behind: 7.4 + 12 / 6.
    brain.offset = {0, 3.2f, -(behind + level.road_speed * behind_per_speed)};
    // CameraTarget remembers offset and aim on its first late frame and writes them back on later
    // ones until the race is won. Values set on the brain after that first frame are therefore
    // overwritten.
    brain.aim = {0, 0, 8};
    brain.turn_lag = 0.35f;
    brain.blend = 1;
    brain.field_of_view = GameController::menu_lens;
    // Off to begin with, so that the camera does not follow the target until the brain, kept by
    // the flow as cameraBrain, is enabled.
    brain.set_enabled(false);
    race.game.cameraBrain = brain;
    // Target and brain point at each other, so this half of the link has to wait until the brain
    // exists.
    target.get<CameraTarget>().camera = brain;

    // The menu and start views are given in the slide's own frame at its beginning, turned by its
    // rotation and then moved to its position, so they frame the rider alike whichever way a
    // level's slide sets out.
    const Spline::Frame start = level.spline->at_distance(0);
    Object& menu_view = add_object("CameraMenuPosition");
    // Ahead of the rider and a little to one side, looking back at a point 1.3 above the bottom of
    // the tube.
    menu_view.set_position(start.position + start.rotation * Vec3{1.6f, -0.9f, 4.6f});
    menu_view.look_at(start.position + start.rotation * Vec3{0, -level.tube.radius + 1.3f, 0});
    race.game.cameraMenuPosition = menu_view;
    Object& start_view = add_object("CameraStartPosition");
    start_view.set_position(start.position + start.rotation * Vec3{0, 7, -13});
    start_view.look_at(start.position + start.rotation * Vec3{0, -level.tube.radius, 14});
    race.game.cameraStartPosition = start_view;

    const Vec3 pool = level.pool();
    const Vec3 end = level.spline->at_distance(level.slide_end).position;
    // Six units from the pool towards the slide's end, measured level because y is left at 0. With
    // the pool at (0, 0, 100) and the end at (0, 20, 90) this gives (0, 0, 94), and the view
    // stands at (9, 7, 94). The two points must differ in x or z, or there is no direction to
    // take.
    const Vec3 beside = pool + normalized(Vec3{end.x - pool.x, 0, end.z - pool.z}) * 6.0f;
    race.game.cameraJumpingPosition = add_object("CameraJumpingPosition", beside + Vec3{9, 7, 0});
}

CanvasGroup& add_screen(Object& canvas, std::string name) {
    Object& page = kit::add_page(canvas, std::move(name));
    return page.add<CanvasGroup>();
}

// Adds its counter to the flow's list instead of replacing one, so the menu and the race screen
// can each have their own.
void add_coins(Object& screen, GameController& game, Place place = {{-150, -60}, anchor::top_right}) {
    game.coinTexts.emplace_back(kit::add_counter(screen, "Coins", "kit/coin", place));
}

void add_name_entry(Object& menu, PlayerController& player) {
    Object& row = kit::add_box(menu, "NameRow", {640, 96}, {{0, 250}});
    TextField& field = kit::add_text_field(row, "NameField", "", {420, 84}, {{-60, 0}});
    field.most_characters = longest_name;
    // The name is shown by the field alone: as its placeholder, which editing hides, until the player
    // types one, and then as the text typed. A label of its own over the field would show the old name
    // under the new one while the player types.
    Label& name = field.placeholder->get<Label>();
    name.colour = kit::ink;
    player.Ui = name;
    // GetInput has to run before the name is read back, or the field would show the name from
    // before the edit.
    field.on_end_edit = [&player, &field](const std::string& typed) {
        player.GetInput(typed);
        // The name kept, as the race shows it: a field left empty, or blank, is never left standing empty.
        field.set_text(PlayerController::saved_name());
    };
    // The typed text is cleared first, because it would hide the placeholder, and the placeholder
    // is the label that the player holds as Ui.
    kit::add_icon_button(row, "GetInputName", "dice", kit::violet, {{250, 0}}).on_click([&player, &field] {
        field.set_text("");
        player.GetInputName();
    });
    kit::add_label(menu, "NameHint", "点这里写下你的昵称，或掷骰子随机一个", kit::outlined(26), {{0, 320}});
}

/// The arrows stand beside the ring, below the name over the rider's head, which a long name widens.
void add_skin_picker(Object& menu, PlayerController& player, GameController& game) {
    kit::add_icon_button(menu, "ChangeColor_left", "back", kit::blue, {{-280, -200}})
        .on_click(player, &PlayerController::ChangeColor_left);
    kit::add_button(menu, "ChangeColor", {.icon = "kit/icons/next", .paint = kit::blue, .size = {96, 96}},
                    {{280, -200}})
        .on_click(player, &PlayerController::ChangeColor);
    kit::add_label(menu, "SkinHint", "换泳圈", kit::outlined(28), {{280, -275}});

    // Shares its place with the start button below, so only one of the two should be visible at a
    // time.
    Object& locked = kit::add_box(menu, "Locked", {520, 150}, {{0, -400}});
    kit::add_image(locked, "Padlock", "kit/lock", 90, {{-200, 0}});
    lockLogo& lock = locked.add<lockLogo>();
    lock.service = player.service;
    // Both unlock buttons lie on the same spot and call the same method, which chooses between
    // video and coins by itself. The price in the caption is written out by hand and must be kept
    // equal to PlayerController::skin_price.
    player.coinBtn =
        kit::add_button(locked, "UnLockByTwo",
                        {.text = "200 解锁", .icon = "kit/coin", .paint = kit::yellow, .size = {330, 110}},
                        {{60, 0}})
            .on_click(lock, &lockLogo::UnLockByTwo)
            .object();
    player.videoBtn =
        kit::add_button(
            locked, "UnLockByVideo",
            {.text = "看视频解锁", .icon = "kit/icons/video", .paint = kit::pink, .size = {330, 110}},
            {{60, 0}})
            .on_click(lock, &lockLogo::UnLockByTwo)
            .object();
    player.locked = locked;
    player.playBtn =
        kit::add_button(menu, "SetGame",
                        {.text = "开始比赛", .icon = "kit/icons/play", .paint = kit::red, .size = {420, 130}},
                        {{0, -400}})
            .on_click(game, &GameController::SetGame)
            .object();
}

void add_menu(Object& canvas, Race& race, std::string_view title) {
    CanvasGroup& group = add_screen(canvas, "MENU");
    Object& menu = group.object();
    race.game.MENU = group;
    kit::add_back_button(menu, "BaMainUI").on_click(race.service, &Service::ReturnToHub);
    add_coins(menu, race.game);
    kit::add_label(menu, "Title", title, kit::outlined(96, kit::yellow.base), {{0, 470}})
        .object()
        .add<kit::PopIn>();
    add_name_entry(menu, *race.player);
    add_skin_picker(menu, *race.player, race.game);
    kit::add_pill(menu, "HowTo", "左右滑动爬上滑道壁，冲出去飞行抄近路！", {640, 64}, {{0, 150}});
}

void add_race_screen(Object& canvas, Race& race, Object*& toast) {
    CanvasGroup& group = add_screen(canvas, "GAME");
    Object& screen = group.object();
    GameController& game = race.game;
    game.GAME = group;
    game.progressionSlider =
        kit::add_slider(screen, "Progress", {460, 30}, kit::green, {{0, -70}, anchor::top});
    game.liveRankingText =
        kit::add_label(screen, "Rank", "第 1 名", kit::outlined(96), {{0, -170}, anchor::top});
    game.liveRankingText->object().add<kit::JumpOnChange>();
    add_coins(screen, game, {{-150, -250}, anchor::top_right});
    // The back key waits for the race to end; this leaves at once.
    kit::add_back_button(screen, "LeaveRace").on_click(race.service, &Service::ReturnToHub);

    Label& clock = kit::add_pill(screen, "TimeCount", "00:00:00", {220, 60}, {{150, -250}, anchor::top_left});
    // The flow holds the pill, the label's parent, and the clock component sits on it too. Hiding
    // the pill thus takes away the background with the digits and stops the count, which runs only
    // while shown.
    game.TimeCount = *clock.object().parent();
    OnTime& ontime = game.TimeCount->add<OnTime>();
    ontime.text_timeSpend = clock;
    game.ontime = ontime;

    Object& countdown = kit::add_page(screen, "Countdown");
    game.timerText =
        kit::add_label(countdown, "Timer", "3", kit::outlined(180, kit::yellow.base), {{0, 120}});
    game.timerText->object().add<kit::JumpOnChange>();
    // How it is played, in one line, under the rider for as long as the countdown runs: then nothing
    // covers the slide.
    kit::add_pill(countdown, "Hint", "左右滑动爬上滑道壁，飞出去后按住左边或右边转向", {680, 56},
                  {{0, 90}, anchor::bottom});
    // Built hidden, so that neither the number nor the hint is on the screen before the countdown
    // is shown.
    countdown.hide();

    // Handed back through the reference parameter, for add_hud to share among the AI riders. The
    // reward in its text is a literal, so a change of the amount has to be made here as well.
    toast = &kit::add_box(screen, "Toast", {500, 80}, {{0, 300}});
    kit::add_pill(*toast, "Pill", "撞爆对手  +15 金币", {440, 72});
    toast->add<kit::PopIn>();
}

Button& add_video_button(Object& panel, Race& race, std::string name, Place place) {
    // The callback captures the service itself, not the Race, which is gone by the time a button
    // can be pressed.
    return kit::add_button(
               panel, std::move(name),
               {.text = "看视频 +500", .icon = "kit/icons/video", .paint = kit::pink, .size = {300, 96}},
               place)
        .on_click([&service = race.service] { service.CallVideo(Service::video_for_coins); });
}

// Shared by both result panels, which differ only in the caption of the first button.
void add_result_buttons(Object& panel, Race& race, std::string_view again) {
    kit::add_button(panel, "SetMenu",
                    {.text = std::string{again}, .icon = "kit/icons/restart", .paint = kit::green},
                    {{-150, 70}, anchor::bottom})
        .on_click(race.game, &GameController::SetMenu);
    kit::add_button(panel, "ReturnToHub", {.text = "回大厅", .icon = "kit/icons/home", .paint = kit::orange},
                    {{150, 70}, anchor::bottom})
        .on_click(race.service, &Service::ReturnToHub);
}

void add_level_complete(Object& canvas, Race& race, Leaderboard& board) {
    CanvasGroup& group = add_screen(canvas, "LEVELCOMPLETE");
    race.game.LEVELCOMPLETE = group;
    // Below the middle of the screen, where the camera keeps the rider in the pool, and compact: two
    // columns of three places, the reward beside the video button.
    Object& panel = kit::add_panel(group.object(), "Panel", {660, 480}, {{0, -380}});
    kit::add_ribbon(panel, "Heading", "到达终点！", {380, 96}, kit::green, {{0, -4}, anchor::top});
    constexpr int per_column = 3;
    // Fills the left column from the top, then the right. Row 4 falls in column 1 at place 1, so x
    // = -290 + 310 = 20 and y = 140 - 48 = 92.
    for (int row = 0; row < Leaderboard::rows; ++row) {
        const int column_number = row / per_column;
        const float column = static_cast<float>(column_number);
        // Each entry of the list needs a label, since Leaderboard writes to them without checking.
        board.list[row] = kit::add_label(
            panel, fmt::format("Row{}", row + 1), "",
            TextStyle{.size = 32, .colour = kit::ink, .border = 0, .align = Align::left, .max_width = 290},
            {{-290 + 310 * column, 140 - 48.0f * static_cast<float>(row % per_column)}});
    }
    kit::add_label(panel, "Reward", "+100 金币", kit::outlined(44, kit::yellow.base), {{-170, -40}});
    race.game.v2 = add_video_button(panel, race, "WinVideo", {{140, -40}}).object();
    add_result_buttons(panel, race, "再来一次");
}

void add_game_over(Object& canvas, Race& race) {
    CanvasGroup& group = add_screen(canvas, "GAMEOVER");
    race.game.GAMEOVER = group;
    Object& panel = kit::add_panel(group.object(), "Panel", {620, 500}, {{0, -200}});
    kit::add_ribbon(panel, "Heading", "翻车啦！", {380, 96}, kit::red, {{0, -4}, anchor::top});
    kit::add_label(panel, "Why", "撞上障碍或掉进海里了", kit::plain(36), {{0, 100}});
    // While no video is offered, a tip for the next try stands where its button would.
    Label& tip = kit::add_label(panel, "Tip", "飞起来后松手就直飞，按住左右会转弯",
                                kit::plain(30, kit::blue.shade), {{0, 10}});
    race.game.v3 = add_video_button(panel, race, "LoseVideo", {{0, 0}}).object();
    race.game.v3->add<kit::InPlaceOf>(tip.object());
    add_result_buttons(panel, race, "再试一次");
}

void add_hud(Race& race, std::string_view title) {
    Object& canvas = add_canvas();
    Object* toast = nullptr;
    add_menu(canvas, race, title);
    add_race_screen(canvas, race, toast);
    // Needs add_finish to have run, as the loop below needs add_ai_riders: both look their objects
    // up by name and use them unchecked.
    add_level_complete(canvas, race, find_object("Leaderboard")->get<Leaderboard>());
    add_game_over(canvas, race);
    // All AI riders share the one toast, so two hits in quick succession use the same box.
    for (Object* lane : find_object("AIManager")->children())
        lane->child(0).get<AIController>().toast = *toast;
}

void add_sound(Race& race, Camera& camera) {
    AudioSource& source = camera.object().add<AudioSource>();
    race.game.camera_main = source;
    race.game.didi = "slide_races/didi";
    race.game.go = "slide_races/go";
    camera.object().add<RaceSounds>().player = race.player;
    kit::add_music("slide_races/tune");
}

}  // namespace

void build_slide_race(std::string_view level_name) {
    // Must stay alive until the last builder returns, because Race keeps only a reference to it.
    const SlideLevel level = load_slide_level(level_name);
    Service& service = shell::add_service_camera();
    Camera& camera = service.object().get<Camera>();
    camera.perspective = true;
    camera.far_plane = 900;
    camera.near_plane = 0.3f;

    // Comes before the riders and the finish, since add_finish puts the lift on the Water object
    // it looks up.
    add_slide_world(level, camera);
    Object& flow = add_object("GameController");
    GameController& game = flow.add<GameController>();
    game.service = service;
    // The members not listed here start as null and are filled in by the builders.
    Race race{level, game, service};
    add_player(race);
    add_ai_riders(race);
    add_finish(race);
    add_cameras(race, camera);
    add_sound(race, camera);
    // Any name other than "Fly3" gets the second title, so a new level needs a case of its own
    // here.
    add_hud(race, level_name == "Fly3" ? "极速滑道" : "飞跃滑道");

    game.aiManager = race.ai;
    game.playerController = race.player;
    // The player's follower goes in first and the lanes follow in the order they were built: with
    // five AI riders the list has six entries, the player at index 0.
    game.followers.emplace_back(race.player->rotationCenter->get<SplineFollower>());
    for (Object* lane : race.ai->object().children())
        game.followers.emplace_back(lane->get<SplineFollower>());
    service.playerController = race.player;
    // The flow starts last, once every rider has started and knows its body.
    flow.bring_to_front();
}

}  // namespace slide_races
