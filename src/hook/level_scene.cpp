/*
 * Turns one level file into a playable scene. build_level loads the data, picks the theme, sets up
 * camera and backdrop, then passes a shared Build to one builder per kind of piece. The pieces
 * speak to the game scripts mostly through tags: "GameOver" and "Finish" decide what a touch means
 * to Player, and the shadow under him falls on "Wall" and "Pad". The stickman has to be built
 * before the hooks, because add_hooks writes the hook pictures into his Player and its result
 * becomes his hook list.
 */
#include "hook/level_scene.h"

#include "hook/level_flow.h"
#include "hook/swing.h"
#include "hook/themes.h"
#include "shell/service.h"

namespace hook {

using namespace host;

namespace {

// World units. The camera keeps its height; everything of a level lies within its view from top to bottom.
constexpr float view_half_height = 7.5f;
// Half of this, 0.65, is added to the start point to place the body's centre. As his collider is a
// circle of radius 0.45, he begins 0.2 above the ledge and drops onto it.
constexpr float stickman_height = 1.3f;  ///< of the body that swings
constexpr float figure_height = 2.1f;    ///< of the figure drawn over it, standing on the same feet
constexpr float hook_size = 1.5f;
constexpr float ledge_depth = 0.8f;
constexpr float finish_width = 9;
constexpr float pad_height = 0.6f;
constexpr float spike_height = 0.8f;
constexpr float hazard_margin = 40;  ///< how far the deadly bottom reaches beyond both ends

// The rope sorts one step under the pieces and the figure two steps over them. The stickman's
// shadow uses the step between, so it lies on the ground but under his feet.
const Sorting rope_layer = kit::above(kit::layer::pieces, -1);
const Sorting figure_layer = kit::above(kit::layer::pieces, 2);

/// Throws a splash, a puff of lava or a starburst where the stickman meets the deadly bottom.
class HazardEffect : public Component {
public:
    // Set by add_bottom right after the component is added, since the look depends on the theme's
    // hazard.
    Template effect;

    void on_trigger_enter(Collider2D& other) override {
        // The tag is tested first, so another body that falls in does not use up the single
        // effect.
        if (!other.has_tag("Player") || std::exchange(struck_, true))
            return;
        spawn(effect, other.object().position());
        kit::shake_camera(0.15f, 0.25f);
    }

private:
    // Stays set for the life of the scene; a restart loads the scene again and so starts with a
    // new component.
    bool struck_ = false;
};

/// What the builders share.
struct Build {
    // Held by reference, so a Build is good only while build_level runs. Painters that draw later
    // must capture copies of what they need, as the pad posts and the pool do.
    const LevelData& file;
    const Theme& theme;
    float floor_y;  ///< the top of the deadly bottom
};

float camera_height(const LevelData& file) {
    return file.get("camera_y", 1.0f);
}

// The height set here stays for the whole swing, because CamFollow changes only x. Player moves
// the camera in y as well, but only after the finish.
Camera& add_level_camera(const LevelData& file) {
    shell::Service& service = shell::add_service_camera(view_half_height);
    Object& camera = service.object();
    camera.set_position(Vec3{0, camera_height(file), -10});
    camera.add<AudioSource>();
    camera.add<CamFollow>();
    return camera.get<Camera>();
}

// Solid ground

Object& add_solid(Object& parent, std::string name, Vec2 centre, Vec2 size, Art art, float border) {
    // The block gets no tag here; the caller must set "Wall" if it is to catch the stickman's
    // shadow.
    Object& block = parent.add_child(std::move(name), centre);
    block.add<Collider2D>(Box{size});
    Sprite& sprite = block.add<Sprite>(art, kit::layer::pieces);
    // The picture reaches 0.1 beyond the collider on each side, so its drawn outline lies outside
    // the surface that bodies touch.
    sprite.size = size + Vec2{0.2f, 0.2f};
    sprite.border = border;
    return block;
}

// Takes the middle of the surface to stand on, not the centre of the block. With top_middle at y =
// -1 the collider's centre is at -1.4 and it spans -1.8 to -1.
void add_ledge(Object& level, const Build& build, Vec2 top_middle, float width, bool with_prop) {
    Object& ledge = add_solid(level, "Ledge", top_middle - Vec2{0, ledge_depth / 2}, {width, ledge_depth},
                              Art{"hook/ledge"}.painted(build.theme.ground), 30);
    ledge.tag = "Wall";
    // Rock and roots hang under it, so that it reads as ground that floats.
    Sprite& under = ledge.add_child("Under", Vec2{0, -ledge_depth / 2 - 0.2f})
                        .add<Sprite>("hook/underside", kit::above(kit::layer::pieces, -1));
    under.size = {width - 0.1f, 0.7f};
    Sprite& soil =
        ledge.add_child("Soil", Vec2{0, -0.14f}).add<Sprite>("hook/soil", kit::above(kit::layer::pieces));
    soil.size = {width - 0.3f, 0.4f};
    soil.tile = {0.75f, 0.4f};
    // The prop stands 0.9 in from the left end, in the ledge's own coordinates: a width of 4 gives
    // x = -1.1. Ledges narrower than 3 get none, which leaves the room for landing.
    if (with_prop && width >= 3)
        kit::add_prop(ledge, build.theme.prop, {0.9f - width / 2, ledge_depth / 2 - 0.05f}, 1.5f);
}

void add_walls(Object& level, const Build& build) {
    for (const LevelData& wall : build.file.list("wall")) {
        Vec2 centre = wall.get<Vec2>("at");
        Vec2 size = wall.get<Vec2>("size");
        // A pillar that stands reaches down into the deadly bottom, so none floats.
        const float bottom = centre.y - size.y / 2;
        // Only a pillar whose foot is below 0 and above floor_y - 1 is stretched. With floor_y =
        // -4.9, a wall at y = -2 of height 4 has its foot at -4 and its top at 0; it becomes 5.9
        // high with its centre at -2.95. The top must not move, as the level is laid out around
        // it. Walls that end at 0 or higher keep their size and hang in the air.
        if (bottom < 0 && bottom > build.floor_y - 1) {
            const float top = centre.y + size.y / 2;
            size.y = top - (build.floor_y - 1);
            centre.y = top - size.y / 2;
        }
        Object& block =
            add_solid(level, "Wall", centre, size, Art{"hook/pillar"}.painted(build.theme.ground), 34);
        block.tag = "Wall";
    }
}

void add_pads(Object& level, const Build& build) {
    // The first frame is also the picture at rest: SAnimation::off goes back to index 0.
    const std::vector<Art> frames{"hook/pad0", "hook/pad1", "hook/pad2", "hook/pad3"};
    for (const LevelData& pad : build.file.list("pad")) {
        const float width = pad.get("width", 2.5f);
        // The file gives the foot of the pad. For "at" with y = -2 the collider's centre is at
        // -1.7 and its top at -1.4.
        Object& spring = level.add_child("Pad", pad.get<Vec2>("at") + Vec2{0, pad_height / 2});
        spring.tag = "Pad";
        // Full bounce turns the fall around, and no friction keeps the pad from braking his
        // sideways flight.
        spring.add<Collider2D>(Box{{width, pad_height}}, Surface{.friction = 0, .bounce = 1});
        // The post it stands on, down into the deadly bottom.
        const float post = spring.position().y - build.floor_y + 1;
        spring.add<Sketch>(
            [post](Painter& painter) {
                painter.stroke({0, -0.2f}, {0, -post}, 0.34f, kit::ink);
                painter.stroke({0, -0.2f}, {0, -post}, 0.2f, kit::grey.shade);
            },
            kit::above(kit::layer::pieces, -1));
        Sprite& sprite = spring.add<Sprite>(frames[0], kit::layer::pieces);
        sprite.size = {width + 0.3f, 1.1f};
        sprite.pivot = {0.5f, 0.27f};
        SAnimation& bounce = spring.add<SAnimation>();
        bounce.sprites = frames;
        // Four frames of 0.06 s take 0.24 s, just inside the 0.25 s after which SAnimation::off
        // puts the first frame back.
        bounce.frameSecond = 0.06f;
    }
}

// `base` lies on the surface the spikes grow from, and `hanging` picks the side. For y = 2 a
// standing row fills 2 to 2.8 and a hanging one 1.2 to 2.
Object& add_spike_row(Object& level, Vec2 base, float width, bool hanging) {
    Object& row = level.add_child("Spikes", base + Vec2{0, hanging ? -spike_height / 2 : spike_height / 2});
    row.tag = "GameOver";
    // The trigger is 0.1 smaller than the picture on each side, so grazing the drawn edge does not
    // yet end the try.
    row.add<Collider2D>(Box{{width - 0.2f, spike_height - 0.2f}}, as_trigger);
    Sprite& sprite = row.add<Sprite>("hook/spikes", kit::layer::pieces);
    sprite.size = {width, spike_height};
    sprite.tile = {0.8f, spike_height};
    sprite.flip_y = hanging;
    return row;
}

void add_spikes(Object& level, const Build& build) {
    for (const LevelData& spikes : build.file.list("spikes"))
        add_spike_row(level, spikes.get<Vec2>("at"), spikes.get("width", 2.0f), spikes.get("hanging", false));
}

/// The deadly bottom under the whole level: water, lava or a bed of spikes.
void add_bottom(Object& level, const Build& build, float from_x, float to_x) {
    // With the start at x = 0 and to_x = 29 the width is 109 around 14.5, which covers -40 to 69.
    // Someone who flies backwards or past the last ledge still lands in it.
    const float width = to_x - from_x + 2 * hazard_margin;
    const float centre = (from_x + to_x) / 2;
    if (build.theme.hazard == Hazard::spikes) {
        // The row is rooted one spike height lower, so that the tips, not the roots, reach floor_y
        // as the surface of a pool does.
        add_spike_row(level, {centre, build.floor_y - spike_height}, width, false)
            .add<HazardEffect>()
            .effect = kit::effects::hit(1.4f);
        return;
    }
    // The centre is 2 below the surface and the trigger is 4 high, so its top edge is exactly
    // floor_y. In the painter below, the surface is therefore at local y = 2.
    Object& pool = level.add_child("Water", Vec2{centre, build.floor_y - 2});
    pool.tag = "GameOver";
    pool.add<Collider2D>(Box{{width, 4}}, as_trigger);
    // Copied out of the theme, because the painter runs after Build is gone.
    const Paint paint = build.theme.hazard_paint;
    const bool lava = build.theme.hazard == Hazard::lava;
    pool.add<HazardEffect>().effect =
        lava ? kit::effects::puff(1.6f, kit::orange.base) : kit::effects::splash(1.8f);
    pool.add<Sketch>(
        [paint, lava, width](Painter& painter) {
            static const Art crest{"kit/wave"};
            // The pool is far wider than the view, so just the part in sight is drawn, cut off at
            // the pool's own ends.
            const Area seen = painter.visible_area();
            const float low = std::max(seen.low.x, -width / 2);
            const float high = std::min(seen.high.x, width / 2);
            // The body ends at 1.6, a little above the foot of the back crests at 1.5, so no gap
            // shows between them.
            painter.gradient({{low, -3}, {high, 1.6f}}, paint.base, paint.shade);
            const float travel = static_cast<float>(real_time()) * (lava ? 0.4f : 0.9f);
            // Two rows of crests run in opposite directions at different speeds. The second one,
            // lighter in tint, is drawn over the first and sits 0.2 lower.
            for (const auto& [level, speed, tint] :
                 {std::tuple{2.0f, 1.0f, paint.base},
                  std::tuple{1.8f, -0.7f, lava ? rgb(0xffd23f) : rgb(0xffffff)}}) {
                const float step = 2;
                // Starting one step to the left keeps that edge covered while the crests slide.
                // With travel at 4.5 and speed 1 the shift is 0.5, so the first crest starts at
                // low - 1.5 and the next at low + 0.5.
                for (float x = low - step + repeat(travel * speed, step); x < high; x += step)
                    painter.picture(crest, {{x, level - 0.5f}, {x + step, level}}, tint);
            }
        },
        kit::layer::effects);
}

// Hooks and the way they look

std::vector<Ref<Object>> add_hooks(Object& level, const Build& build, Player& player) {
    // Three looks share one picture: the theme's colour until a hook is first grabbed, yellow
    // while he hangs on it, and grey after he lets go. Player keeps the last two because it swaps
    // them in Grab and Release.
    const Art look{"hook/hook"};
    player.deactivehookSprite = look.painted(kit::grey);
    player.activehookSprite = look.painted(kit::yellow);
    const Art idle = look.painted(build.theme.hook);
    const float zone = build.file.get("zone", default_zone);
    std::vector<Ref<Object>> hooks;
    const std::vector<Vec2> points = build.file.get_list<Vec2>("hooks");
    for (size_t i = 0; i < points.size(); ++i) {
        // The names must stay unique within the level: HookTriggerScript finds its hook in
        // player.hooks by comparing names.
        Object& hook = level.add_child(fmt::format("Hook{}", i + 1), points[i]);
        hook.layer = ignore_raycast_layer;  // the stickman's shadow looks through its reach
        // Kinematic, so that gravity and the stickman's pull leave the hook where it is.
        hook.add<Body2D>(Body2DDef{.kinematic = true});
        // Waits unconnected until Player::Grab ties the stickman to it. Release removes it and
        // adds another, so a hook can be used again.
        hook.add<Hinge2D>();
        hook.add<Collider2D>(Circle{zone}, as_trigger);
        hook.add<HookTriggerScript>();
        Sprite& sprite = hook.add<Sprite>(idle, kit::above(kit::layer::pieces));
        sprite.size = Vec2{hook_size};
        // This ring must remain the hook's first child, since HookTriggerScript shows and hides
        // child(0). Its size is the trigger's diameter, so a zone of 3 draws a ring 6 wide that
        // shows the true reach.
        Sprite& ring = kit::add_sprite(hook, "Highlight", "hook/zone", {}, 0, kit::layer::marks);
        ring.size = Vec2{2 * zone};
        ring.object().hide();
        hooks.push_back(hook);
    }
    // Player::on_start takes hooks.at(0) without asking, so an empty list has to be reported here,
    // against the level file.
    if (hooks.empty())
        build.file.fail("a level needs at least one hook");
    return hooks;
}

/// A hook for show, with a little bird on a string that circles it.
void add_spinners(Object& level, const Build& build) {
    // Nothing here gets a collider, so the stickman flies straight through.
    for (const LevelData& spinner : build.file.list("spinner")) {
        const Vec2 at = spinner.get<Vec2>("at");
        const float radius = spinner.get("radius", 1.6f);
        Object& hook = level.add_child("SpinHook", at);
        hook.add<Sketch>([](Painter& painter) { painter.disc({}, 0.12f, kit::ink); },
                         kit::above(kit::layer::distance, 1));
        // The bird starts straight below the pin. RotateAround only turns it about that point, so
        // this first distance is the radius it keeps.
        Object& bird = kit::add_sprite(level, "Bird", "hook/bird", at - Vec2{0, radius}, 0.8f,
                                       kit::above(kit::layer::distance, 2))
                           .object();
        RotateAround& swing = bird.add<RotateAround>();
        swing.hook = hook;
        // In degrees per second: the default of 120 takes the bird round once in three seconds.
        swing.speed = spinner.get("speed", 120.0f);
        Line& string = bird.add<Line>();
        string.sorting = kit::above(kit::layer::distance, 1);
        string.width = 0.05f;
        string.colour = kit::ink.with_alpha(0.6f);
        // RotateAround writes both ends of this line each frame, so no points are set here.
        swing.line = string;
    }
}

// The stickman

Template finish_sparks() {
    // The burst flies along its own z axis. Player::Finish spawns it turned by 90 degrees about y,
    // which points it to the right, along the stickman's flight.
    return {"FinishEffects", [](Object& burst) {
                burst.add<Particles>(ParticleDef{.art = "kit/confetto",
                                                 .colours = {kit::red.base, kit::yellow.base, kit::blue.base,
                                                             kit::green.base, kit::violet.base},
                                                 .burst = 60,
                                                 .life = {1, 1.8f},
                                                 .speed = {4, 9},
                                                 .size = {0.2f, 0.35f},
                                                 .spin = {-360, 360},
                                                 .direction = {0, 0, 1},
                                                 .spread = 50,
                                                 .gravity = {0, -6, 0},
                                                 .destroy_after = true},
                                     kit::layer::effects);
            }};
}

// `start` in the file is the ground under his feet, so half the body height is added wherever his
// centre is meant.
Player& add_stickman(const Build& build) {
    const Vec2 start = build.file.get<Vec2>("start");
    Object& body = add_object("Player", start + Vec2{0, stickman_height / 2});
    body.tag = "Player";
    body.add<Body2D>(Body2DDef{.gravity_scale = stickman_gravity, .fast = true});
    body.add<Collider2D>(Circle{stickman_radius}, Surface{.friction = 0.2f});

    Line& rope = body.add<Line>();
    rope.sorting = rope_layer;
    rope.width = 0.09f;
    rope.colour = rgb(0x8a5a3c);
    Trail& trail = body.add<Trail>();
    trail.sorting = kit::above(kit::layer::pieces, -2);
    trail.width = 0.45f;
    trail.colour = rgb(0xffffff).with_alpha(0.7f);
    // Off while he stands or hangs; Player::Release turns it on for the flight.
    trail.set_enabled(false);

    // The figure hangs on a child of its own because Player::Hang turns the look and leaves the
    // body to the hinge. Player finds this child by its name.
    Object& look = body.add_child("Look");
    kit::Figure& figure = kit::add_figure(look, kit::red, figure_height, {0, -stickman_height / 2});
    figure.sorting = figure_layer;
    // The "Shadow" object below draws one that follows the ground instead.
    figure.has_shadow = false;

    // A soft shadow on whatever he stands or falls towards.
    add_object("Shadow").add<Sketch>(
        [body = Ref<Object>{body}](Painter& painter) {
            // The ray starts 0.05 below the circle, so that it does not hit the stickman's own
            // collider.
            const Vec2 feet = body->position2d() - Vec2{0, stickman_radius + 0.05f};
            // Just the first thing hit counts, so spikes or water in between leave no shadow. The
            // hooks' wide triggers would block the ray too, which is why they sit on the ignored
            // layer.
            const std::optional<RayHit2D> below = physics2d::raycast(feet, {0, -1}, 8);
            if (!below || !(below->has_tag("Wall") || below->has_tag("Pad")))
                return;
            // Runs from 1 at the feet to 0 at 8 units. Ground 2 below gives 0.75, which draws the
            // ellipse at 0.85 of its size with an alpha of about 0.26.
            const float near = std::clamp(1 - below->distance / 8, 0.0f, 1.0f);
            painter.ellipse(below->point - Vec2{0, 0.1f}, Vec2{0.6f, 0.15f} * (0.4f + 0.6f * near),
                            kit::ink.with_alpha(0.35f * near));
        },
        kit::above(kit::layer::pieces, 1));
    Player& player = body.add<Player>();
    // Has to come after Player is added, as two of the clips are made from poses that Player
    // holds. Grab and Release play these clips by name.
    body.add<Animation>()
        .add("Stand", kit::clip(figure, kit::moves::stand))
        .add("Hang", kit::clip(figure, player.playerHangSprite))
        .add("Ball", kit::clip(figure, player.playerBallSprite))
        .play("Stand");
    // The same point as the body's position above; Player::on_start puts him there again.
    player.startPos = xyz(start + Vec2{0, stickman_height / 2});
    player.finishEffects = finish_sparks();
    return player;
}

void add_finish(Object& level, const Build& build) {
    // `foot` lies 1 in from the ledge's left end: the centre is 3.5 to the right of it and the
    // width 9, so the ledge runs from foot - 1 to foot + 8.
    const Vec2 foot = build.file.get<Vec2>("finish");
    add_ledge(level, build, foot + Vec2{finish_width / 2 - 1, 0}, finish_width, false);
    Object& zone = level.add_child("Finish", foot + Vec2{finish_width / 2 - 1, 10});
    zone.tag = "Finish";
    // Reaches 20 up from the ledge, so flying high over the gate finishes the level as well as
    // landing does.
    zone.add<Collider2D>(Box{{finish_width, 20}}, as_trigger);
    // A chequered gate just past the edge, and the flag beyond it.
    kit::add_sprite(level, "Gate", "hook/goal", foot + Vec2{2.2f, 1.95f}, 3.9f,
                    kit::above(kit::layer::pieces, -3));
    Sprite& flag = kit::add_sprite(level, "Flag", "hook/flag", foot + Vec2{5.2f, 1.6f}, 3.2f);
    flag.object().add<kit::Sway>(kit::SwayDef{.turn = 3, .seconds = 1.6f});
}

// The HUD

void add_complete_panel(Object& canvas, CanvasScript& hud) {
    const kit::Dialog dialog = kit::add_dialog(canvas, "LevelComplete", "过关啦！", {620, 430}, kit::green);
    // Player::on_trigger_enter also reads whether this is showing, and ignores touches while it
    // is.
    hud.levelCompleteGO = dialog.root;
    // Stars at x = -130, 0 and 130, the middle one larger and 20 higher. Their values of 0.15, 0.3
    // and 0.45 make them pop in one after the other.
    for (int i = 0; i < 3; ++i) {
        Object& star = kit::add_image(dialog.panel, "Star", "kit/star", i == 1 ? 110 : 86,
                                      {{-130.0f + 130 * i, i == 1 ? 80.0f : 60.0f}})
                           .object();
        star.add<kit::PopIn>(0.15f + 0.15f * i);
    }
    hud.inGameLvlNo2 = kit::add_label(dialog.panel, "LevelNumber", "", kit::plain(40), {{0, -20}});
    kit::add_button(dialog.panel, "HomeBtn",
                    {.text = "菜单", .icon = "kit/icons/home", .paint = kit::orange, .size = {170, 92}},
                    {{-190, 70}, anchor::bottom})
        .on_click(hud, &CanvasScript::HomeBtn);
    kit::add_button(dialog.panel, "Replay",
                    {.text = "再来", .icon = "kit/icons/restart", .paint = kit::blue, .size = {170, 92}},
                    {{0, 70}, anchor::bottom})
        .on_click(hud, &CanvasScript::Replay);
    kit::add_button(dialog.panel, "NextLevel",
                    {.text = "下一关", .icon = "kit/icons/next", .size = {190, 92}},
                    {{195, 70}, anchor::bottom})
        .on_click(hud, &CanvasScript::NextLevel);
    // A child of the root and not of the panel: at -285 it lies below the panel, whose lower edge
    // is at -215, yet it comes and goes with the dialog.
    kit::add_button(
        dialog.root, "VideoReward",
        {.text = "看视频 +500", .icon = "kit/icons/video", .paint = kit::violet, .size = {300, 84}},
        {{0, -285}})
        .on_click(hud, &CanvasScript::OnVideoRewardBtnClick);
}

void add_hud(const LevelData& file) {
    Object& canvas = add_canvas("Canvas01");
    CanvasScript& hud = canvas.add<CanvasScript>();
    // Names of sounds; Player plays "swing" and "fail" through this component's audio source.
    hud.swing = "hook/swing";
    hud.fail = "hook/fail";
    hud.complete = "hook/complete";
    // Down over the deadly bottom, where no hook ever hangs.
    hud.inGameLvlNo = kit::add_pill(canvas, "LevelNumber", "", {200, 64}, {{122, 48}, anchor::bottom_left});
    kit::add_icon_button(canvas, "HomeBtn", "home", kit::orange, {{62, -60}, anchor::top_left})
        .on_click(hud, &CanvasScript::HomeBtn);
    kit::add_icon_button(canvas, "Replay", "restart", kit::blue, {{-62, -60}, anchor::top_right})
        .on_click(hud, &CanvasScript::Replay);
    add_complete_panel(canvas, hud);
    if (file.has("hint")) {
        Label& hint = kit::add_pill(canvas, "Hint", file.get<std::string>("hint"), {760, 70},
                                    {{0, 60}, anchor::bottom});
        // The label sits inside its pill, so the parent is passed on to take in the background
        // along with the text.
        hud.levelCompleteGO->add<kit::InPlaceOf>(*hint.object().parent());
        // The hint was added after the panel and would otherwise be drawn over it.
        hud.levelCompleteGO->bring_to_front();
    }
}

}  // namespace

void build_level(int number) {
    const LevelData file = load_level(fmt::format("hook/{}", number));
    const Theme& theme = file["theme"].choose(themes());
    Camera& camera = add_level_camera(file);
    add_backdrop(camera, theme);
    // The default camera height of 1 gives 1 - 7.5 + 1.6 = -4.9, which leaves a strip of 1.6 of
    // the hazard in view. Since it follows the camera height, "camera_y" moves the hazard too.
    const Build build{file, theme, camera_height(file) - view_half_height + 1.6f};

    Object& level = add_object("Level");
    Player& player = add_stickman(build);
    // The stickman waits at the right end of his ledge, so that his first swing clears it.
    const float start_width = file.get("start_width", 4.0f);
    // The ledge ends 0.6 to the right of the start. A width of 4 puts its centre 1.4 to the left,
    // so it runs from 3.4 left of him to 0.6 right.
    add_ledge(level, build, file.get<Vec2>("start") - Vec2{start_width / 2 - 0.6f, 0}, start_width, true);
    for (const LevelData& ledge : file.list("ledge"))
        add_ledge(level, build, ledge.get<Vec2>("at"), ledge.get("width", 3.0f), true);
    // Must be filled before Player::on_start runs. The order of the file matters, because the
    // first hook is the one he can grab from the ledge.
    player.hooks = add_hooks(level, build, player);
    add_walls(level, build);
    add_pads(level, build);
    add_spikes(level, build);
    add_spinners(level, build);
    add_finish(level, build);
    add_bottom(level, build, file.get<Vec2>("start").x, file.get<Vec2>("finish").x + finish_width);
    add_hud(file);
}

}  // namespace hook
