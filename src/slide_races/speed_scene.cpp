/*
 * Assembles the speed race in one pass: camera and shared state first, then the slide, the riders,
 * the camera rig, the menu and the race's display. Global_newFly on the camera is the meeting
 * point, where the builders leave the objects and templates that are needed after building. The
 * player and the AI riders come from the same add_rider and differ in what is added afterwards.
 * add_player has to run before add_camera_rig, which dereferences the ring it leaves in Speedway.
 * The followers are switched off here, so the riders wait on the grid.
 */
#include "slide_races/speed_scene.h"

#include "kit/ring_rider.h"
#include "slide_races/slide_world.h"
#include "slide_races/speed_race.h"

namespace slide_races {

using namespace host;
using shell::Service;

namespace {

const std::vector<Rgba> skin_colours{rgb(0xffd8b8), rgb(0xf2c09a), rgb(0xd99a6c), rgb(0xa86b48),
                                     rgb(0xffe4cf)};
const std::vector<Rgba> clothes_colours{kit::red.base,    kit::blue.base, kit::green.base,  kit::yellow.base,
                                        kit::violet.base, kit::cyan.base, kit::orange.base, kit::pink.base};
const std::vector<Rgba> hair_colours{rgb(0x3b2a20), rgb(0x6b3d1f), rgb(0xe8a01c), rgb(0x232946),
                                     rgb(0xd63a4a)};
// AI rider i takes entry (i + 1) % 8, so the first is red and yellow, the player's own ring
// colour, comes round again at i = 7.
const std::vector<Rgba> ring_colours{kit::yellow.base, kit::red.base,    kit::blue.base, kit::green.base,
                                     kit::orange.base, kit::violet.base, kit::cyan.base, kit::pink.base};

/// Farther than this from the camera, a rider is drawn with fewer sides.
constexpr float coarse_from = kit::coarse_rider_from * rider_size;

/// `sides` of the cap; 8 is as coarse as the head's own far mesh.
Mesh boy_hair(int sides) {
    // Sizes are multiples of the head's radius, so that the cap stays slightly wider than the head
    // if the figure changes. The box is the fringe, on the +z side, which is the front.
    const float r = kit::body::head_radius;
    return MeshBuilder{}
        .sphere({0, 0.07f, -0.02f}, {r * 1.06f, r * 0.8f, r * 1.08f}, sides)
        .box({0, r * 0.75f, r * 0.55f}, {r * 1.2f, r * 0.35f, r * 0.5f})
        .finish();
}

// The same cap with two bunches, mirrored by `side`. Their side count is multiplied before it is
// divided: 12 gives 8 and 8 gives 5, while 2 / 3 on its own would be 0 in integers.
Mesh girl_hair(int sides) {
    const float r = kit::body::head_radius;
    MeshBuilder hair;
    hair.sphere({0, 0.06f, -0.04f}, {r * 1.1f, r * 0.85f, r * 1.12f}, sides);
    for (const float side : {-1.0f, 1.0f})
        hair.limb({side * r * 0.95f, 0.02f, -0.06f}, {side * r * 1.3f, -r * 1.1f, -0.1f}, r * 0.32f,
                  r * 0.22f, sides * 2 / 3);
    return hair.finish();
}

// Sets the far mesh and its distance together, so that hair, skirt and ring coarsen at the same
// range. Returns the model so that a caller can store it in a Ref.
Model& add_coarse_far(Model& model, Mesh far_mesh) {
    model.far_mesh = std::move(far_mesh);
    model.far_from = coarse_from;
    return model;
}

/// A boy or a girl, sitting, whose colours are drawn when it starts.
Template rider_model(bool girl) {
    // The builder captures `girl` by value, so the template can be stored in a component and run
    // long after this function has returned.
    return {
        girl ? "Women" : "Man", [girl](Object& model) {
            model.tag = girl ? "Women" : "Man";
            kit::Figure3D& figure =
                kit::add_figure3d(model, kit::white, 0.95f * rider_size, Vec3{0, -0.12f, -0.1f} * rider_size);
            kit::perform(figure, kit::moves::sit);
            figure.draw_coarse_from(coarse_from);
            // Built on the first spawn and shared by later riders. Both kinds of hair are made
            // then, whichever rider comes first.
            static const Mesh boy = boy_hair(12), girl_mesh = girl_hair(12);
            static const Mesh far_boy = boy_hair(8), far_girl = girl_hair(8);
            ColorChangerChar& colours = model.add<ColorChangerChar>();
            colours.figure = figure;
            colours.hair = add_coarse_far(figure.head().add_child("Hair").add<Model>(
                                              girl ? girl_mesh : boy, Material{.outline = 0.02f}),
                                          girl ? far_girl : far_boy);
            // A boy's `skirt` reference stays empty, so code that colours clothes has to allow for
            // that.
            if (girl) {
                const auto skirt_mesh = [](int sides) {
                    return MeshBuilder{}.cylinder({0, 0.28f, 0}, {0, 0.45f, 0}, 0.2f, 0.14f, sides).finish();
                };
                static const Mesh skirt = skirt_mesh(12), far_skirt = skirt_mesh(8);
                colours.skirt = add_coarse_far(
                    figure.object().add_child("Skirt").add<Model>(skirt, Material{.outline = 0.02f}),
                    far_skirt);
            }
            colours.HairColor = hair_colours;
            colours.ClothesColor = clothes_colours;
            colours.BodyColor = skin_colours;
        }};
}

/// Root (follower, body, finish) → pivot → ring → spray, name, model.
struct SpeedRider {
    Object& root;
    Object& pivot;
    Object& ring;
};

SpeedRider add_rider(const SlideLevel& level, std::string name, double percent, float speed, Rgba ring_colour,
                     std::string_view name_object) {
    Object& root = add_object(std::move(name));
    // The follower gets its place and speed now but is disabled, so enabling it is all that is
    // needed to set the rider off.
    SplineFollower& follower = root.add<SplineFollower>(level.spline);
    follower.set_percent(percent);
    follower.speed = speed;
    follower.set_enabled(false);
    // While the body is kinematic, gravity does not move it; use_gravity takes effect once
    // kinematic is cleared.
    root.add<Body3D>(Body3DDef{.kinematic = true, .use_gravity = true});

    Object& pivot = root.add_child("Pivot");
    // The ring hangs below the pivot, close to the tube's wall. Turning the pivot about z
    // therefore carries the ring up the wall at an unchanged distance from the pivot.
    Object& ring =
        pivot.add_child("Ring", Vec3{0, -level.tube.radius + rider_clearance + 0.13f * rider_size, 0});
    // Scales the vertices rather than the ring object, because a scale on the object would also be
    // inherited by its spray, name and model.
    const auto sized = [](const Mesh& mesh) {
        return MeshBuilder{}.place(glm::scale(Mat4{1}, Vec3{rider_size})).append(*mesh).finish();
    };
    static const Mesh hoop = sized(kit::ring_mesh()), far_hoop = sized(kit::coarse_ring_mesh());
    add_coarse_far(
        ring.add<Model>(hoop,
                        Material{.colour = ring_colour, .outline = 0.025f, .pattern = "kit/ring_stripes"}),
        far_hoop);

    // The order of the ring's children matters: spray is 0, the name tag 1 and the model 2, and
    // add_player finds the model by that index.
    Object& wake = ring.add_child("Spray", Vec3{0, 0, -0.5f});
    wake.add<Particles>(ParticleDef{.art = "kit/drop",
                                    .rate = 22,
                                    .life = {0.3f, 0.5f},
                                    .speed = {1, 2.2f},
                                    .size = {0.06f, 0.14f},
                                    .direction = {0, 0.6f, -1},
                                    .spread = 50,
                                    .flat = false,
                                    .gravity = {0, -6, 0}},
                        Sorting{kit::layer::effects})
        .billboard = true;
    Label& label = kit::add_name_tag(ring, "", 1.1f);
    label.size = 0.32f;
    // GetNameOnCreated chooses its text by the object's name, so the name has to be in place
    // before that component starts.
    label.object().name = std::string{name_object};
    label.object().add<GetNameOnCreated>();
    ring.add_child("Model");  // the placeholder that the real rider takes the place of
    return {root, pivot, ring};
}

// What the builders pass along. It lives on the stack of build_speed_race, so button handlers must
// hold the state or the service and never this struct. `player` and `player_ring` are empty until
// add_player fills them.
struct Speedway {
    const SlideLevel& level;
    Global_newFly& state;
    Service& service;
    Ref<Object> player;
    Ref<Object> player_ring;
};

void add_player(Speedway& race) {
    SpeedRider rider =
        add_rider(race.level, "Player", 0, race.level.road_speed, kit::yellow.base, "PlayerName");
    // Sits on the pivot, not the root: the follower steers the root along the spline while the
    // roll turns the pivot, so neither overwrites the other.
    PlayerController_newFly& control = rider.pivot.add<PlayerController_newFly>();
    control.ObjectFollowingSpline = rider.root;
    control.Buoy = rider.ring;
    control.TargetOne = {-6, 0, 18};
    control.TargetTwo = {-6, 0, -18};
    control.RotatedPoint = rider.pivot.add_child("RotatedPoint");

    // A child of the pivot, so the box rolls with the ring. It is a trigger, so it reports touches
    // without pushing riders apart.
    Object& hit_box = rider.pivot.add_child("HitBox", rider.ring.local_position() + Vec3{0, 0.6f, 0});
    hit_box.add<Collider3D>(Cuboid{.size = {1.8f, 1.6f, 2.6f}}, as_trigger);
    hit_box.add<KillOtherPlayer>();

    // Solid, so that the flight off the end comes down on the pool's floor.
    rider.root.add<Collider3D>(
        Sphere{.radius = 0.6f, .centre = rider.ring.local_position() + Vec3{0, 0.4f, 0}});
    FinishPointTrigger& finish = rider.root.add<FinishPointTrigger>();
    finish.pivotPoint = rider.pivot;
    Object& confetti = rider.root.add_child("Confetti", Vec3{0, 4, 4});
    ParticleDef rain = kit::effects::confetti(10);
    // With autoplay off the confetti waits to be played, and real time keeps it falling even if
    // game time is slowed or stopped.
    rain.autoplay = false;
    rain.flat = false;
    rain.real_time = true;
    finish.confettiParticles = confetti.add<Particles>(rain, Sorting{kit::layer::effects});
    finish.confettiParticles->billboard = true;

    // The new rider is spawned before the placeholder goes because it takes its pose from it.
    // Removing the placeholder at once moves the rider down to index 2, where the model is
    // expected.
    spawn(rider_model(true), rider.ring.child(2).position(), rider.ring.child(2).rotation(), &rider.ring);
    rider.ring.child(2).destroy_now();
    race.player = rider.root;
    race.player_ring = rider.ring;
    race.state.SplineFollowerObject = rider.root;
}

void add_ai_riders(Speedway& race) {
    const SlideLevel& level = race.level;
    for (int i = 0; i < level.riders; ++i) {
        // A place before the start of the spline is held at 0 below, so -0.01 becomes 0; riders
        // clamped this way share one spot.
        const double percent = level.grid_start + i * level.grid_step;
        // Speeds repeat in turn when there are more riders than speeds. The list must not be
        // empty, as the remainder would then divide by zero.
        const float speed = level.ai_speeds.at(i % level.ai_speeds.size());
        SpeedRider rider = add_rider(level, fmt::format("Rider{}", i + 1), std::max(0.0, percent), speed,
                                     ring_colours[(i + 1) % ring_colours.size()], "PlayerAi");
        rider.root.tag = "Ai";
        // Spreads the riders over three lanes: i = 0, 1, 2 give -25, 0 and 25 degrees, then the
        // pattern repeats. All lie within the player's roll limit of 60.
        rider.pivot.set_local_euler({0, 0, (i % 3 - 1) * 25.0f});
        rider.root.add<Collider3D>(
            Cuboid{.size = {1.3f, 1.2f, 1.3f}, .centre = rider.ring.local_position() + Vec3{0, 0.5f, 0}});
        rider.root.add<FinishPointTrigger>();
        AiBehaviour& ai = rider.root.add<AiBehaviour>();
        // No model is spawned here; the ring keeps its placeholder, and AiBehaviour is handed both
        // templates to choose from.
        ai.Women = rider_model(true);
        ai.Man = rider_model(false);
    }
}

void add_camera_rig(Speedway& race, Camera& camera) {
    // The rig follows the ring, not the middle of the slide, so that a rider rolled far up the wall is
    // still in the picture; it stands where the rider's root does while the rider sits upright.
    Object& ring = *race.player_ring;
    // The ring's local y is negative, so negating it gives the height back up to the root: -3
    // would give 3. The same height serves as Yoffset, so the rig starts at the spot it follows.
    const Vec3 above_ring{0, -ring.local_position().y, 0};
    Object& rig = add_object("CameraRig", ring.position() + above_ring);
    CameraFollow_newFly& follow = rig.add<CameraFollow_newFly>();
    follow.FollowedObject = ring;
    follow.Yoffset = above_ring.y;
    // A quarter of the remaining way each frame leaves 0.75^4, about a third of a gap, after four
    // frames.
    follow.Smoothness = 0.25f;
    // On the menu, beside the rider and above the rim, looking down into the slide. From there the
    // swing round behind the rider at the start turns as it passes it and keeps it in the picture: from
    // in front the camera would pass over the rider looking away from it, and from lower down it would
    // look at the slide's wall.
    camera.object().set_parent(&rig);
    // Local to the rig, so the parent has to be set first. A yaw of 270 looks along -x, back at
    // the rider from 4 units to its side.
    camera.object().set_local_position({4, 1.5f, 0});
    camera.object().set_local_euler({42, 270, 0});
    camera.field_of_view = 55;
    // An empty object that marks the camera's pose for the race: 3 up and 9.5 behind, pitched 18
    // degrees down.
    Object& race_pose = rig.add_child("NewCamPos", Vec3{0, 3, -9.5f});
    race_pose.set_local_euler({18, 0, 0});
    race.state.newCamPos = race_pose;
}

void add_menu(Object& canvas, Speedway& race) {
    Global_newFly& state = race.state;
    Object& menu = kit::add_page(canvas, "UiObject");
    state.UiObject = menu;
    kit::add_back_button(menu, "BaMainUI").on_click(race.service, &Service::ReturnToHub);
    kit::add_label(menu, "Title", "男女竞速", kit::outlined(96, kit::orange.base), {{0, 470}})
        .object()
        .add<kit::PopIn>();

    Label& name = kit::add_label(menu, "OurPlayerName", "", kit::outlined(52, kit::yellow.base), {{0, 350}});
    name.object().add<SetNameAsText>();
    name.object().add<kit::JumpOnChange>();
    state.OurPlayerName = name;
    TextField& field = kit::add_text_field(menu, "NameField", "写下你的昵称", {420, 84}, {{-60, 250}});
    field.most_characters = 8;
    // The handlers capture the state component and the field themselves, not `race`, so they stay
    // valid after this function returns.
    field.on_end_edit = [&state](const std::string& text) { state.GetInput(text); };
    kit::add_icon_button(menu, "GetInputName", "dice", kit::violet, {{250, 250}}).on_click([&state, &field] {
        field.set_text("");
        state.GetInputName();
    });
    state.nameP = kit::add_label(menu, "NameP", "", kit::outlined(28), {{0, 180}});

    // Returns the video icon, not the button. Btn1 and Btn2 are therefore the icons, and hiding
    // one leaves its button in place and clickable.
    const auto add_swap = [&](const char* button, const char* text, Paint paint, float x,
                              void (Global_newFly::*swap)()) -> Object& {
        Button& swap_button =
            kit::add_button(menu, button, {.text = text, .paint = paint, .size = {190, 96}}, {{x, -250}});
        swap_button.on_click(state, swap);
        return kit::add_image(swap_button.object(), "Video", "kit/icons/video", 44,
                              {{-10, -10}, anchor::top_right})
            .object();
    };
    state.Btn1 = add_swap("SwitchToWomen", "女孩", kit::pink, -230, &Global_newFly::SwitchToWomen);
    state.Btn2 = add_swap("SwitchToMan", "男孩", kit::blue, 230, &Global_newFly::SwitchToMan);
    kit::add_pill(menu, "HowTo", "左右拖动滚到滑道边，撞飞其他选手！", {640, 64}, {{0, -350}});
    kit::add_button(menu, "StartTheGame",
                    {.text = "出发", .icon = "kit/icons/play", .paint = kit::red, .size = {420, 130}},
                    {{0, -470}})
        .on_click(state, &Global_newFly::StartTheGame);
}

void add_race_hud(Object& canvas, Speedway& race) {
    Global_newFly& state = race.state;
    // Spans the screen, so that the way back keeps to its corner on any shape.
    Object& panel = kit::add_page(canvas, "KillText");
    Object& counter = kit::add_box(panel, "Counter", {300, 70}, {{0, -80}, anchor::top});
    kit::add_pill(counter, "Pill", "击败 : 0", {300, 70});
    kit::add_back_button(panel, "LeaveRace").on_click(race.service, &Service::ReturnToHub);
    // Hidden together with its back button; until it is shown, the menu's own back button is the
    // way out.
    panel.hide();
    state.KillText = panel;

    // Above the middle, so that the rider in the pool, which the camera keeps low in the picture, stays
    // in sight below it.
    Object& finished = kit::add_page(canvas, "mam");
    kit::add_ribbon(finished, "Banner", "到终点啦！", {420, 100}, kit::green, {{0, 400}});
    kit::add_button(finished, "mm", {.text = "再来一次", .icon = "kit/icons/restart", .paint = kit::green},
                    {{-150, 110}})
        .on_click(state, &Global_newFly::mm);
    kit::add_button(finished, "ReturnToHub",
                    {.text = "回大厅", .icon = "kit/icons/home", .paint = kit::orange}, {{150, 110}})
        .on_click(race.service, &Service::ReturnToHub);
    finished.hide();
    state.mam = finished;

    // A panel of its own beside `mam`, so that the place and the finish buttons can be shown at
    // different moments.
    Object& result = kit::add_panel(canvas, "FinishedPos", {460, 150}, {{0, 260}});
    kit::add_label(result, "Place", "", kit::outlined(72, kit::yellow.base));
    result.add<YouAre>();
    result.add<kit::PopIn>();
    result.hide();
    state.FinishedPos = result;
}

}  // namespace

void build_speed_race() {
    const SlideLevel level = load_slide_level("NewFlyBoyGirl");
    Service& service = shell::add_service_camera();
    Camera& camera = service.object().get<Camera>();
    camera.perspective = true;
    camera.far_plane = 900;
    Global_newFly& state = service.object().add<Global_newFly>();
    service.object().add<SpeedSounds>();
    state.Women = rider_model(true);
    state.Man = rider_model(false);
    state.BuoyColor = ring_colours;

    Object& world = add_slide_world(level, camera);
    // The arch stands 6 units short of the spline's end, at 294 on a slide of 300, so riders pass
    // it before they run out of slide.
    add_arch(world, level, level.spline->length() - 6, "终点", kit::red);
    Speedway race{level, state, service};
    add_player(race);
    add_ai_riders(race);
    add_camera_rig(race, camera);
    Object& canvas = add_canvas();
    add_menu(canvas, race);
    add_race_hud(canvas, race);
    kit::add_music("slide_races/speed");
}

}  // namespace slide_races
