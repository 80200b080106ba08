/*
 * Builds the whole level scene in code. The chosen level's file gives the track under that level's
 * root; a cube walks the spline, and the rider under it rolls and carries the pickup and hit
 * rules. The helpers pass a Level of references around and wire each rule to the labels, icons,
 * sounds and panels it drives. Their order matters twice over: later helpers read what earlier
 * ones stored in the manager or on the rider, and the order on the canvas decides what covers
 * what.
 */
#include "runner/level_scene.h"

#include "kit/kit.h"
#include "runner/hits.h"
#include "runner/level_flow.h"
#include "runner/menu.h"
#include "runner/pickups.h"
#include "runner/rider.h"
#include "runner/shop.h"
#include "runner/steering.h"
#include "runner/track.h"

namespace runner {

using namespace host;

namespace {

// Shared by the characters in the ring and the one on the board, so the rider keeps its size when
// they swap.
constexpr float rider_height = 1.5f;

/// Makes a hit felt: the view shakes and the screen flashes red.
class HitFeedback : public Component {
public:
    static constexpr float seconds = 0.4f;

    Ref<Sprite> flash;

    // Polls the shared count instead of being called by Barrier. Only a rise starts the effect; a
    // heart picked up lowers the count and passes without a flash.
    void on_late_frame() override {
        if (Barrier::hurt > seen_) {
            left_ = seconds;
            flash->object().show();
            flash->colour = kit::red.base.with_alpha(0.35f);
            // Fade and shake both run on real time, so a pause in mid-flash does not leave the
            // screen red or the view askew.
            tween::fade(*flash, 0, seconds).real_time();
        }
        // Stored on a fall too: going 1, 0, 1 is seen as a new hit.
        seen_ = Barrier::hurt;
        left_ = std::max(0.0f, left_ - real_frame_time);
        const float strength = 0.25f * left_ / seconds;
        Camera::main->shake = strength * Vec2{std::sin(left_ * 90), std::cos(left_ * 70)};
        if (left_ == 0)
            flash->object().hide();
    }

private:
    int seen_ = 0;
    float left_ = 0;
};

/// Shows what another label shows.
class CopyText : public Component {
public:
    Ref<Label> from;
    Ref<Label> to;

    // Copies once on opening, so that the first frame shows no old text. Both labels must be set
    // before the panel is shown.
    void on_enable() override { on_frame(); }
    void on_frame() override { to->set_text(from->text()); }
};

/// Closes a panel up over one of its rows while that row is hidden: the panel loses the row's band, and
/// what lies above and below it draws together. The rows are told apart by where they stand: the heading,
/// anchored to the panel's top, follows the panel's edge by itself.
class ClosesUpWithout : public Component {
public:
    Ref<Object> row;
    float band = 0;

    void on_frame() override {
        const bool closed = !row->active_self();
        if (closed == closed_)
            return;
        Rect& rect = object().get<Rect>();
        // With a band of 115, closing takes 115 off the height, moves what is above the row down
        // by 57.5 and what is below it up by 57.5. Opening runs the same sums with the sign
        // turned, which restores the first layout.
        const float change = closed ? band : -band;
        rect.set_size(rect.size() - Vec2{0, change});
        for (Object* child : object().children()) {
            // The hidden row keeps its place, since the others are sorted by it again when it
            // opens. A neighbour has to stand more than half a band away, or closing would carry
            // it past the row and opening would then move it the wrong way.
            if (child == row.get() || child->find<Rect>() == nullptr || child->name == "Heading")
                continue;
            const float above = child->local_position().y > row->local_position().y ? 1.0f : -1.0f;
            child->set_local_position(child->local_position() - Vec3{0, above * change / 2, 0});
        }
        closed_ = closed;
    }

private:
    bool closed_ = false;
};

/// What the scene's parts hand each other while it is built.
struct Level {
    LevelManager& manager;
    Object& canvas;
    Object& rider;  ///< the body that rolls
    Service_water& service;
};

// Has to agree with the clamp in LevelManager, which shows this level's root: otherwise the track
// would be built under a root that stays hidden.
int chosen_level() {
    return std::clamp<int>(mainmenumanager::levelnum, 1, level_count);
}

kit::Move riding_move() {
    return {1.6f, [](float phase) {
                kit::Pose pose = kit::moves::sit.pose(0);
                // The sine is 0 at both ends of the loop, so it repeats without a jump. At phase
                // 0.25 the arms are at 80 and 60 and the body leans 6.
                const float wave = std::sin(tau * phase);
                pose.arms = {{{70 + 10 * wave, -20, 10, 30}, {70 - 10 * wave, -20, 10, 30}}};
                pose.lean = 6 * wave;
                pose.face = kit::Face::happy;
                return pose;
            }};
}

/// Standing on the board, arms out, swaying for balance.
kit::Move surfing_move() {
    return {1.2f, [](float phase) {
                const float sway = std::sin(tau * phase);
                return kit::Pose{.arms = {{{80 + 8 * sway, -10, 0, 0}, {80 - 8 * sway, -10, 0, 0}}},
                                 .legs = {{{18, -14, 10, 20}, {18, -14, -10, 20}}},
                                 .lean = 8 * sway,
                                 .bow = 10,
                                 .spin = 30,
                                 .face = kit::Face::happy};
            }};
}

Animator& add_rider_clips(Object& player, const std::vector<Ref<kit::Figure3D>>& figures) {
    // Captured by value: the clips keep running after this function has returned and its argument
    // is gone. Every figure in the list gets the pose, whichever of them is shown, so one animator
    // serves any choice of character.
    const auto pose_all = [figures](kit::Pose pose) {
        for (const Ref<kit::Figure3D>& figure : figures) {
            if (figure)
                figure->pose = pose;
        }
    };
    const kit::Move ride = riding_move();
    Animator& animator = player.add<Animator>();
    animator.add("Ride", {ride.seconds, true, [=](float phase) { pose_all(ride.pose(phase)); }});
    animator.add("Hurt", {0.8f, true, [=](float phase) {
                              // Only the upper body reels; the legs keep the sitting pose, so the
                              // rider stays in the ring.
                              kit::Pose pose = kit::moves::dizzy.pose(phase);
                              pose.legs = kit::moves::sit.pose(0).legs;
                              pose_all(pose);
                          }});
    animator.add("Fall", {1, true, [=](float phase) { pose_all(kit::moves::cheer.pose(phase)); }});
    // Barrier sets hurt and LevelComplete sets fall by these names, each looking the animator up
    // on or below the object it was given. A flag going false leads back to Ride.
    animator.on_bool("hurt", "Hurt", "Ride").on_bool("fall", "Fall", "Ride").play("Ride");
    return animator;
}

Mesh sparkle_mesh() {
    MeshBuilder mesh;
    // A fixed seed, so the sparkle has the same shape each time it is built.
    Dice placing{7};
    for (int i = 0; i < 14; ++i) {
        const Vec3 at{placing.range(-0.8f, 0.8f), placing.range(0.0f, 1.8f), placing.range(-0.8f, 0.8f)};
        mesh.paint(i % 2 ? kit::yellow.base : kit::white).sphere(at, Vec3{placing.range(0.08f, 0.18f)}, 5);
    }
    return mesh.finish();
}

/// The avatar in its ring, the skateboard avatar, and what they share.
void add_avatars(Level& level, Barrier& barrier, skateboard& board, Magnet& magnet) {
    // One radius below the rider's origin: when the rider rolls, the avatar swings round the
    // inside of the tube instead of spinning on the spot.
    Object& avatar = level.rider.add_child("Avatar", Vec3{0, -tube::radius, 0});
    Object& player = avatar.add_child("Player");
    add_ring(player, {0, 0.26f, 0}, 1.45f);
    std::vector<Ref<kit::Figure3D>> figures = add_characters(player, rider_height);
    for (const Ref<kit::Figure3D>& figure : figures)
        figure->object().set_local_position(Vec3{0, -0.05f, -0.1f});
    level.rider.add<CharachterSelection>().Players = {figures[0]->object(), figures[1]->object(),
                                                      figures[2]->object()};
    // Called while the list holds just the ringed figures. The one on the board joins it later and
    // performs its own surfing move.
    add_rider_clips(player, figures);

    Object& on_board = avatar.add_child("SkateBoardPlayer");
    on_board.add<Model>(board_mesh(), Material{.outline = 0.03f});
    const Character& look = characters.at(std::clamp<int>(mainmenumanager::charachternum, 0, 2));
    kit::Figure3D& rider = kit::add_figure3d(on_board, look.skin, rider_height, Vec3{0, 0.22f, 0});
    rider.set_colour(kit::Figure3D::Part::torso, look.suit);
    kit::perform(rider, surfing_move());
    on_board.hide();
    // Added before the headwear is made, so that add_headwear is handed the surfer as well.
    figures.emplace_back(rider);

    auto [caps, goggles] = add_headwear(avatar, figures);
    level.rider.add<cabmanager>().Cabs = caps;
    level.rider.add<GoggleManager>().Gogglles = goggles;

    Object& hand = avatar.add_child("Hand", Vec3{0.45f, 0.9f, 0.25f});
    hand.tag = "hand";
    hand.add<Model>(MeshBuilder{}
                        .paint(kit::red.base)
                        .limb({-0.18f, 0.2f, 0}, {-0.18f, -0.1f, 0}, 0.09f, 0.09f, 6)
                        .limb({0.18f, 0.2f, 0}, {0.18f, -0.1f, 0}, 0.09f, 0.09f, 6)
                        .limb({-0.18f, -0.1f, 0}, {0.18f, -0.1f, 0}, 0.09f, 0.09f, 6)
                        .finish(),
                    Material{.outline = 0.02f})
        .set_enabled(false);
    Object& glow = avatar.add_child("MagnetEffect", Vec3{0, 0.7f, 0});
    glow.add<Model>(MeshBuilder{}.ring({}, 0.9f, 0.05f, 20, 4).finish(),
                    Material{.colour = kit::violet.base.with_alpha(0.7f), .lit = false});
    glow.add<kit::Spin>(Vec3{0, 200, 0});
    glow.hide();

    Object& magic = avatar.add_child("Magic");
    magic.add<Model>(sparkle_mesh(), Material{.lit = false});
    magic.add<kit::Spin>(Vec3{0, 360, 0});
    magic.hide();

    // Barrier and skateboard must share this object: while it is hidden, Barrier takes the rider
    // to be on the board, and a hit then sets the ride's time to its full length and leaves the
    // steering on.
    barrier.Player = player;
    board.CabPlayer = player;
    board.SkateBoardPlayer = on_board;
    board.magic = magic;
    magnet.magneteffect = glow;
}

/// The run's counters, the hearts and the power-up icons.
struct Hud {
    Label& coins;
    Label& bottles;
    Label& keys;
    std::vector<Ref<Object>> hearts;
    Object& magnet;
    Object& board;
};

Hud add_hud(Level& level, const LevelDef& def) {
    Object& hud = kit::add_page(level.canvas, "Hud");
    kit::add_icon_button(hud, "Pause", "pause", kit::blue, {{58, -60}, anchor::top_left})
        .on_click(level.manager, &LevelManager::Pause);
    level.manager.LevelCountText =
        kit::add_label(hud, "LevelCount", "", kit::outlined(52, kit::yellow.base), {{0, -58}, anchor::top});
    kit::add_label(hud, "LevelName", def.name, kit::outlined(30), {{0, -110}, anchor::top});
    Label& coins = kit::add_counter(hud, "Coins", "kit/coin", {{125, -165}, anchor::top_left});
    Label& bottles = kit::add_counter(hud, "Drinks", "runner/drink", {{125, -235}, anchor::top_left});
    Label& keys = kit::add_counter(hud, "Keys", "runner/key", {{125, -305}, anchor::top_left});
    // Two hits knock the rider out, so two hearts stand in their slots, and hits empty them from the
    // right. The third, at the left, is a spare without a slot: only a heart picked up after two revives
    // brings it.
    std::vector<Ref<Object>> hearts;
    for (int i = 0; i < 3; ++i) {
        // Heart1 stands 60 from the right edge, Heart2 130 and Heart3 200, so hearts[0], the first
        // that HurtLook hides, is the rightmost.
        const kit::Place place{{-60 - 70.0f * i, -60}, anchor::top_right};
        // The empty slot goes in first, so the full heart covers it until it is hidden.
        if (i < 2)
            kit::add_image(hud, "HeartEmpty", "runner/heart_empty", 60, place);
        hearts.emplace_back(
            kit::add_image(hud, fmt::format("Heart{}", i + 1), "runner/heart", 60, place).object());
    }
    hearts[2]->hide();
    Object& magnet =
        kit::add_image(hud, "MagnetIcon", "runner/magnet", 70, {{-60, -140}, anchor::top_right}).object();
    Object& board =
        kit::add_image(hud, "BoardIcon", "runner/board", 70, {{-140, -140}, anchor::top_right}).object();
    magnet.add<kit::PopIn>();
    board.add<kit::PopIn>();
    magnet.hide();
    board.hide();
    return {coins, bottles, keys, hearts, magnet, board};
}

/// Effects on the canvas, over the rider.
Object& add_burst(Object& canvas, std::string name, ParticleDef def, Vec2 at) {
    Object& burst = kit::add_box(canvas, std::move(name), {10, 10}, {at});
    burst.set_local_scale(60);
    burst.add<Particles>(std::move(def));
    // Showing the object is what sets the effect off, as heart and LevelComplete do.
    burst.hide();
    return burst;
}

void add_pickup_rules(Level& level, const Hud& hud) {
    Object& rider = level.rider;
    // Besides the coin sound this source plays the hits: Barrier asks its own object for an
    // AudioSource, and this is the one on the rider. The other sounds sit on children with clips
    // of their own.
    AudioSource& audio = rider.add<AudioSource>();
    audio.clip = "runner/coin";

    PlayerTrigger& coins = rider.add<PlayerTrigger>();
    coins.Coin = hud.coins;
    coins.coinaudio = audio;
    // The label carries the count from the pickup rule to the manager, which parses it each frame.
    // add_panels reads this field for the finish panel, so it must be set before that call.
    level.manager.Coins = hud.coins;

    AudioSource& gulp = rider.add_child("DrinkSound").add<AudioSource>();
    gulp.clip = "runner/drink";
    bottletrigger& drinks = rider.add<bottletrigger>();
    drinks.bottles = hud.bottles;
    drinks.bottlesound = gulp;
    drinks.bottlemagic = add_burst(level.canvas, "BottleMagic",
                                   {.art = "kit/spark",
                                    .colours = {kit::cyan.base, kit::white},
                                    .burst = 18,
                                    .life = {0.4f, 0.8f},
                                    .speed = {2, 5},
                                    .size = {0.3f, 0.6f}},
                                   {0, -330});

    AudioSource& jingle = rider.add_child("KeySound").add<AudioSource>();
    jingle.clip = "runner/key";
    key& keys = rider.add<key>();
    keys.keys = hud.keys;
    keys.keysound = jingle;

    AudioSource& chime = rider.add_child("HeartSound").add<AudioSource>();
    chime.clip = "runner/heart";
    heart& hearts = rider.add<heart>();
    // The same icons in the same order as Barrier gets below. Barrier hides by index and heart
    // shows by index, so a different order would bring back the wrong one.
    hearts.hearts = hud.hearts;
    hearts.heartaudio = chime;
    hearts.heartparticle = add_burst(
        level.canvas, "HeartParticle",
        {.art = "runner/heart", .burst = 12, .life = {0.6f, 1}, .speed = {1, 3}, .size = {0.4f, 0.7f}},
        {-130, 560});

    AudioSource& hum = rider.add_child("MagnetSound").add<AudioSource>();
    hum.clip = "runner/magnet";
    Magnet& magnet = rider.add<Magnet>();
    magnet.magnetaudio = hum;
    magnet.magnetimage = hud.magnet;

    AudioSource& swish = rider.add_child("MagicSound").add<AudioSource>();
    swish.clip = "runner/magic";
    skateboard& board = rider.add<skateboard>();
    board.magicsound = swish;
    board.SkateBoardImage = hud.board;

    AudioSource& splash = rider.add_child("BucketSound").add<AudioSource>();
    splash.clip = "runner/bucket";
    Bucket& bucket = rider.add<Bucket>();
    bucket.splash = splash;
    bucket.waterdroplets = add_burst(level.canvas, "WaterDrops",
                                     {.art = "runner/drop",
                                      .colours = {rgb(0xbdf3ff), kit::white},
                                      .rate = 60,
                                      .life = {0.6f, 1},
                                      .speed = {6, 10},
                                      .size = {0.2f, 0.45f},
                                      .direction = {0, -1, 0},
                                      .spread = 10,
                                      .area = {12, 0, 0}},
                                     {0, 520});

    // Only partly wired here: add_avatars sets Player, and build_level_scene sets PlayerCube and
    // LevelFail after this function returns.
    Barrier& barrier = rider.add<Barrier>();
    barrier.hearts = hud.hearts;
    barrier.hitSound = "runner/hit";
    barrier.hitEffect = {"HitBurst", [mesh = sparkle_mesh()](Object& burst) {
                             burst.add<Model>(mesh, Material{.lit = false});
                             burst.add<kit::Spin>(Vec3{0, 0, 400});
                             burst.set_local_scale(0.6f);
                             tween::scale(burst, 2.6f, 0.45f).ease(Ease::out_quad);
                             burst.destroy_after(0.45f);
                         }};
    add_avatars(level, barrier, board, magnet);
}

struct Panels {
    Object& fail;
    Object& complete;
};

Panels add_panels(Level& level) {
    LevelManager& manager = level.manager;
    Object& canvas = level.canvas;

    kit::Dialog pause = kit::add_dialog(canvas, "PausePanel", "暂停", {560, 560}, kit::blue);
    kit::add_button(pause.panel, "Resume", {.text = "继续", .icon = "kit/icons/play", .size = {380, 104}},
                    {{0, 80}})
        .on_click(manager, &LevelManager::Resume);
    kit::add_button(pause.panel, "Restart",
                    {.text = "重来", .icon = "kit/icons/restart", .paint = kit::orange, .size = {380, 104}},
                    {{0, -40}})
        .on_click(manager, &LevelManager::Restart);
    kit::add_button(pause.panel, "Home",
                    {.text = "菜单", .icon = "kit/icons/home", .paint = kit::violet, .size = {380, 104}},
                    {{0, -160}})
        .on_click(manager, &LevelManager::Home);
    manager.pausepannal = pause.root;

    kit::Dialog fail = kit::add_dialog(canvas, "LevelFail", "撞晕啦", {600, 640}, kit::red);
    kit::add_label(fail.panel, "Hint", "用钥匙或看视频，接着滑！", kit::plain(34), {{0, 170}});
    // The two revive buttons share one spot and one handler. ShowVideoButtons shows the key button
    // at a VideoAppear of 0 and the video button at 1, and SaveMe branches on the same value.
    Button& by_key = kit::add_button(
        fail.panel, "SaveMe", {.text = "钥匙复活", .icon = "runner/key", .size = {420, 110}}, {{0, 50}});
    by_key.on_click(manager, &LevelManager::SaveMe);
    Button& by_video = kit::add_button(
        fail.panel, "SaveMe_Video",
        {.text = "看视频复活", .icon = "kit/icons/video", .paint = kit::orange, .size = {420, 110}},
        {{0, 50}});
    by_video.on_click(manager, &LevelManager::SaveMe);
    manager.KeySave = by_key.object();
    manager.VideoSave = by_video.object();
    kit::add_button(fail.panel, "Restart",
                    {.text = "重来", .icon = "kit/icons/restart", .paint = kit::blue, .size = {250, 100}},
                    {{-140, -90}})
        .on_click(manager, &LevelManager::Restart);
    kit::add_button(fail.panel, "Home",
                    {.text = "菜单", .icon = "kit/icons/home", .paint = kit::violet, .size = {250, 100}},
                    {{140, -90}})
        .on_click(manager, &LevelManager::Home);
    fail.panel.add<TotalKeys>().keys = kit::add_counter(fail.panel, "Keys", "runner/key", {{0, -210}});
    manager.FailPanal = fail.root;

    kit::Dialog short_of_keys = kit::add_dialog(canvas, "NotEnoughKeys", "钥匙不足", {520, 380}, kit::orange);
    kit::add_label(short_of_keys.panel, "Text", "跑道上能捡到钥匙哦", kit::plain(34), {{0, 30}});
    kit::add_button(short_of_keys.panel, "BackFromNotEnoughCoins", {.text = "知道了"}, {{0, -100}})
        .on_click(manager, &LevelManager::BackFromNotEnoughCoins);
    manager.NotEnoughKeys = short_of_keys.root;

    kit::Dialog complete = kit::add_dialog(canvas, "LevelComplete", "过关啦！", {620, 720}, kit::green);
    // The stars stand at -150, 0 and 150, the middle one larger and 20 higher, with pop-in values
    // of 0.2, 0.35 and 0.5 so that they follow one another.
    for (int i = 0; i < 3; ++i)
        kit::add_image(complete.panel, "Star", "kit/star", i == 1 ? 120 : 96,
                       {{-150.0f + 150 * i, i == 1 ? 200.0f : 180.0f}})
            .object()
            .add<kit::PopIn>(0.2f + 0.15f * i);
    CopyText& earned = complete.panel.add<CopyText>();
    earned.from = manager.Coins;
    earned.to = kit::add_counter(complete.panel, "Earned", "kit/coin", {{0, 70}});
    Button& triple = kit::add_button(
        complete.panel, "ThreeCoins",
        {.text = "三倍金币", .icon = "kit/icons/video", .paint = kit::orange, .size = {420, 104}},
        {{0, -50}});
    triple.on_click(manager, &LevelManager::ThreeCoins);
    manager.VideoThree = triple.object();
    ClosesUpWithout& close_up = complete.panel.add<ClosesUpWithout>();
    close_up.row = triple.object();
    // The distance from the triple button at -50 to the next button at -165. With the row gone,
    // Next moves up and the coin count down by half of it each, and the 235 between them shrinks
    // to 120.
    close_up.band = 115;
    kit::add_button(complete.panel, "Next", {.text = "下一关", .icon = "kit/icons/next", .size = {420, 104}},
                    {{0, -165}})
        .on_click(manager, &LevelManager::Next);
    kit::add_icon_button(complete.panel, "Restart", "restart", kit::blue, {{-230, -270}})
        .on_click(manager, &LevelManager::Restart);
    kit::add_icon_button(complete.panel, "Home", "home", kit::violet, {{230, -270}})
        .on_click(manager, &LevelManager::Home);

    Object& loading = kit::add_veil(canvas, "Loading", 0.85f);
    kit::add_label(loading, "Text", "加载中…", kit::outlined(56), {});
    loading.hide();
    manager.loadingpanal = loading;
    return {fail.root, complete.root};
}

struct TouchMarks {
    Object& left;
    Object& right;
};

/// Where touch control is pressed. Made first, so that the HUD and every panel lie over them.
TouchMarks add_touch_marks(Object& canvas) {
    Object& left =
        kit::add_image(canvas, "LeftMark", "runner/arrow", 150, {{110, 170}, anchor::bottom_left}).object();
    Sprite& right_arrow =
        kit::add_image(canvas, "RightMark", "runner/arrow", 150, {{-110, 170}, anchor::bottom_right});
    right_arrow.flip_x = true;
    for (Object* mark : {&left, &right_arrow.object()})
        mark->get<Sprite>().colour = kit::white.with_alpha(0.55f);
    return {left, right_arrow.object()};
}

void add_control_choice(Level& level, const TouchMarks& marks) {
    Object& canvas = level.canvas;
    kit::Dialog choice = kit::add_dialog(canvas, "ChooseControl", "怎么操控？", {640, 660}, kit::blue);
    choice.root.show();
    choosecontrol& chooser = choice.root.add<choosecontrol>();
    kit::add_label(choice.panel, "Hint", "躲开木桶和栏杆，吃掉金币！\n冲到终点的泳池就过关", kit::plain(34),
                   {{0, 170}});
    kit::add_button(choice.panel, "Tilt",
                    {.text = "倾斜手机", .icon = "runner/phone", .paint = kit::orange, .size = {460, 120}},
                    {{0, 30}})
        .on_click(chooser, &choosecontrol::Tilt);
    kit::add_button(choice.panel, "Touch", {.text = "按住两边", .icon = "kit/icons/hand", .size = {460, 120}},
                    {{0, -110}})
        .on_click(chooser, &choosecontrol::Touch);
    kit::add_label(choice.panel, "Tip", "按右边往右滑，按左边往左滑", kit::plain(28, kit::grey.shade),
                   {{0, -225}});
    // The pause button lies under the panel: this is the way out until a control is chosen.
    kit::add_icon_button(choice.panel, "Home", "home", kit::violet, {{-10, -10}, anchor::top_right})
        .on_click(level.manager, &LevelManager::Home);
    chooser.choosecontrolpannal = choice.root;
    chooser.left = marks.left;
    chooser.right = marks.right;
}

void add_finish(Level& level, const Panels& panels, Object& pool) {
    LevelComplete& finish = level.rider.add<LevelComplete>();
    // The whole rider, not the avatar: the glide to the pool moves this object, and the animator
    // is looked up among its children.
    finish.player = level.rider;
    finish.Endcube = pool;
    finish.LevelCompletePannal = panels.complete;
    AudioSource& splash = level.rider.add_child("Splash").add<AudioSource>();
    splash.clip = "runner/splash";
    finish.watersplash = splash;
    // A burst of 40 at once, then 30 a second. The drops start upward and the pull of -14 brings
    // them down, like water thrown up by the dive.
    finish.rain = add_burst(level.canvas, "Rain",
                            {.art = "runner/drop",
                             .colours = {rgb(0xbdf3ff), kit::white},
                             .burst = 40,
                             .rate = 30,
                             .life = {0.7f, 1.2f},
                             .speed = {4, 9},
                             .size = {0.25f, 0.5f},
                             .direction = {0, 1, 0},
                             .spread = 50,
                             .gravity = {0, -14, 0}},
                            {0, -300});
    finish.rainimage = kit::add_image(level.canvas, "RainImage", "runner/splash", 420, {{0, -260}}).object();
    finish.rainimage->add<kit::PopIn>();
    finish.rainimage->hide();
}

void add_level_roots(LevelManager& manager, Object& world) {
    // LevelManager indexes both lists by level number - 1, so each level gets a root and a sky,
    // though only the chosen root is filled with a track.
    for (int number = 1; number <= level_count; ++number) {
        Object& root = world.add_child(fmt::format("Level{}", number));
        root.hide();
        manager.Levels.emplace_back(root);
        // The caller has parsed the chosen level already, so its entry is left blank here and the
        // caller puts the sky in. The other files are read only for their sky, yet in full: a
        // mistake in one of them throws even though another level is played.
        const LevelDef def = number == chosen_level() ? LevelDef{} : load_level_def(level_file(number));
        manager.skyboxes.push_back(def.sky);
    }
}

}  // namespace

void build_level_scene() {
    // Parsed first: a mistake in the file throws before anything has been added to the scene.
    const LevelDef def = load_level_def(level_file(chosen_level()));
    Camera& camera = add_main_camera();
    // Goes on the camera because Barrier, LevelManager and the others look the service up through
    // main_camera().
    Service_water& service = camera.object().add<Service_water>();
    camera.perspective = true;
    camera.field_of_view = 62;
    camera.far_plane = 700;
    camera.haze = {def.haze, 90, 330};

    LevelManager& manager = add_object("LevelManager").add<LevelManager>();
    Object& world = add_object("World");
    add_level_roots(manager, world);
    manager.skyboxes.at(chosen_level() - 1) = def.sky;
    Object& root = *manager.Levels.at(chosen_level() - 1);
    const Track track = build_track(root, def);

    Object& cube = root.add_child("PlayerCube");
    SplineWalker& walker = cube.add<SplineWalker>(track.spline);
    walker.walk_speed = def.start_speed;
    walker.pace = tube::pace;
    walker.set_percent(tube::start_at / track.spline->length());  // the camera behind it is inside the tube
    cube.add<Body3D>(Body3DDef{.kinematic = true, .use_gravity = false});
    cube.add<speedup>();
    Object& rider = cube.add_child("Rider");
    rider.tag = "Player";
    // Centred ride_height above the tube's wall, near the avatar, and not at the rider's origin on
    // the axis. It is a trigger, so it reports hits and pickups without pushing the rider back.
    rider.add<Collider3D>(Sphere{0.45f, {0, -(tube::radius - tube::ride_height), 0}},
                          Surface{.trigger = true});
    rider.add<MovePlayer1>();

    FollowCamera& follow = camera.object().add<FollowCamera>();
    // The cube and not the rider, so the view follows the route but does not roll with the rider.
    follow.target = cube;
    follow.offset = {0, 2.2f, -8.5f};
    follow.aim = {0, -2.6f, 7};
    follow.blend = 0;
    follow.field_of_view = 62;
    follow.turn_lag = 0.35f;

    Object& canvas = add_canvas();
    Level level{manager, canvas, rider, service};
    const TouchMarks marks = add_touch_marks(canvas);
    const Hud hud = add_hud(level, def);
    // Makes the Barrier that the next line asks the rider for, and sets manager.Coins for
    // add_panels.
    add_pickup_rules(level, hud);
    Barrier& barrier = rider.get<Barrier>();
    barrier.PlayerCube = cube;
    const Panels panels = add_panels(level);
    barrier.LevelFail = panels.fail;
    // Adds its splash and picture over the panels made before it, hence the reordering that
    // follows. The names there must match those given in add_panels.
    add_finish(level, panels, *track.pool);
    // The splash goes under the panels that it leads to.
    for (const char* name : {"PausePanel", "LevelFail", "NotEnoughKeys", "LevelComplete", "Loading"})
        canvas.child(name).bring_to_front();
    // Added after the reordering, so it tints the panels as well as the HUD.
    Sprite& flash = kit::add_page(canvas, "HitFlash").add<Sprite>();
    flash.object().hide();
    // The component sits on the canvas, not on the flash it hides, so its per-frame check goes on
    // while the flash is hidden.
    canvas.add<HitFeedback>().flash = flash;
    // Last, so that the choice covers everything else when the level opens.
    add_control_choice(level, marks);
    kit::add_music("runner/ride", "Music");
}

}  // namespace runner
