/*
 * Builds the yard, the players and the ghosts of one game and wires them to its controller. build
 * makes the match first, because the players and the yard ghost are registered with its
 * controller. Physics layers carry the rules: ghosts sense players, flee bots sense ghosts, and
 * graves stop players but not ghosts. Ghosts come from templates, so those that a catch calls for
 * are built only when they are spawned.
 */
#include "party_arena/ghost/scene.h"

#include "kit/kit.h"
#include "party/arena/walker_look.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party_arena/common/arena.h"
#include "party_arena/ghost/ghosts.h"
#include "party_arena/painter/look.h"

namespace party_arena {

using namespace host;
using party::Colour;

namespace {

// World units.
const Vec2 yard_size{13.2f, 9.2f};
constexpr int player_layer = first_game_layer;
constexpr int ghost_layer = first_game_layer + 1;
constexpr int grave_layer = first_game_layer + 2;  ///< what ghosts float through
constexpr float ghost_height = 1.2f;
constexpr float ghost_radius = 0.32f;
constexpr float hunting_radius = 30;  ///< the whole yard

Vec2 start_of(Colour colour) {
    // A corner of {1, 1} gives {5, 3.3}, which is 1.6 and 1.3 units inside the walls at 6.6 and
    // 4.6.
    return party::corner_of(colour) * Vec2{5.0f, 3.3f};
}

void add_grave(Object& yard, Art art, Vec2 foot, float height, Shape2D shape) {
    Object& grave = yard.add_child("Grave", foot);
    // The layer is what lets ghosts through, since build switches off contacts between it and
    // ghost_layer. A solid prop left on the default layer would block them.
    grave.layer = grave_layer;
    grave.add<Collider2D>(std::move(shape));
    kit::add_prop(grave, art, {}, height);
}

void add_graveyard() {
    const Arena arena = add_arena(
        "Yard",
        {.size = yard_size, .ground = "ghost/night_grass", .floor = "ghost/grass", .border = kit::violet});
    Object& around = arena.around;
    Object& yard = arena.floor;

    // The collider covers only the stone's base, well below the top of the 0.95 high picture, so a
    // player can stand behind the upper part.
    const Box stone{{0.7f, 0.3f}, {0, 0.12f}};
    for (const Vec2 at :
         {Vec2{-3.6f, 2.2f}, Vec2{-2.2f, 2.2f}, Vec2{2.2f, 2.2f}, Vec2{3.6f, 2.2f}, Vec2{-3.6f, -2.0f},
          Vec2{-2.2f, -2.0f}, Vec2{2.2f, -2.0f}, Vec2{3.6f, -2.0f}, Vec2{-5.2f, 0.1f}, Vec2{5.2f, 0.1f}})
        add_grave(yard, "ghost/tomb", at, 0.95f, stone);
    add_grave(yard, "ghost/crypt", {0, 0.9f}, 1.9f, Box{{1.7f, 0.8f}, {0, 0.35f}});
    // Off the corners, where the players start.
    for (const Vec2 at : {Vec2{-2.9f, 3.9f}, Vec2{2.9f, -4.2f}})
        add_grave(yard, "ghost/tree", at, 2.2f, Circle{0.3f, {0, 0.15f}});
    for (const Vec2 at : {Vec2{0, -2.6f}, Vec2{-0.8f, 3.8f}, Vec2{0.8f, 3.8f}})
        add_grave(yard, "ghost/cross", at, 0.9f, Box{{0.4f, 0.25f}, {0, 0.1f}});
    for (const float side : {-1.0f, 1.0f}) {
        Object& beside = add_beside(arena, side);
        // Offsets multiplied by side mirror the two groups: the tree leans to the outer side of
        // each strip and the lantern, with its minus sign, to the inner side.
        kit::add_prop(beside, "ghost/tree", {side * 0.3f, 2.6f}, 3.0f);
        kit::add_prop(beside, "ghost/lantern", {-side * 0.8f, -3.2f}, 1.6f);
        kit::add_prop(beside, "ghost/pumpkin", {side * 0.4f, -4.6f}, 0.8f);
    }
    // Thirteen pieces 1.1 apart run from -6.6 to 6.6, the full width of the yard, just above its
    // top wall at 4.6.
    for (int i = -6; i <= 6; ++i)
        kit::add_prop(around, "ghost/fence", {i * 1.1f, 5.0f}, 0.8f);
    Object& moon =
        kit::add_sprite(around, "Moon", "ghost/moon", {}, 1.6f, kit::above(kit::layer::distance, 2)).object();
    // In the top right, under the blue seat's stick.
    moon.add<InCorner>().inset = Vec2{1.4f, 3.75f};
}

/// Where someone was caught: their figure, greyed, on its back.
Template dead_figure() {
    return {"Dead", [](Object& dead) {
                // The rotation is cleared first, so that the turn of -90 degrees below lays the
                // figure flat whichever way the caught player was facing.
                dead.set_rotation({});
                dead.add<SortGroup>(kit::layer::pieces, true);
                kit::Figure& figure =
                    kit::add_figure(dead, {kit::grey.base, kit::grey.shade}, painter_height, {-0.5f, 0.1f});
                figure.object().set_local_angle(-90);
                figure.has_shadow = false;
                // One moment of the dizzy move is taken as a fixed pose, so the figure lies still.
                figure.pose = kit::moves::dizzy.pose(0.3f);
                kit::effects::puff(1.2f, rgb(0xc9c3ff)).build(dead.add_child("Puff"));
            }};
}

// The defaults describe the yard's own ghost, a bot without a colour, and add_yard_ghost relies on
// them by passing empty braces.
struct GhostDef {
    std::optional<Colour> colour;  ///< none: the yard's own ghost
    bool bot = true;
};

// Declared ahead because make_ghost and ghost_of refer to each other.
Template ghost_of(GhostDef def);

void make_ghost(Object& ghost, GhostDef def) {
    ghost.layer = ghost_layer;
    ghost.add<Body2D>(Body2DDef{.mass = 0.8f, .gravity_scale = 0, .freeze_rotation = true});
    ghost.add<Collider2D>(Circle{ghost_radius});
    ghost.add<AudioSource>();
    ghost.add<party::GameObjectSens>(hunting_radius, layer_mask(player_layer));
    GhostAiPlayer& script = ghost.add<GhostAiPlayer>();
    // A ghost without a colour is the scene's own. GhostAiPlayer::on_create skips the sensor
    // lookup when this flag is set, which is why CheckTarget is filled in by hand below.
    script.IsSceneGhost = !def.colour;
    script.IsAIPlayer = def.bot;
    script.IsSMove = true;
    if (def.colour) {
        script.HorizontalAxys = party::horizontal_axis(*def.colour);
        script.VertivcalAxys = party::vertical_axis(*def.colour);
    } else {
        script.CheckTarget = ghost.get<party::GameObjectSens>();
    }
    script.DeathStickmanPrefab = dead_figure();
    // Every ghost carries the templates for whatever its victims become. This does not recurse
    // without end, because a template only stores its GhostDef and calls make_ghost when it is
    // spawned.
    for (const Colour colour : party::all_colours) {
        script.GhostPrefab[party::slot_of(colour)] = ghost_of({colour, false});
        script.GhostPrefabAI[party::slot_of(colour)] = ghost_of({colour, true});
    }
    script.GhostLaugh = "ghost/laugh";

    // The picture hangs on a child of its own because the script turns the ghost object itself to
    // steer.
    Object& look = ghost.add_child("Look");
    look.add<kit::Upright>();
    look.add<SortGroup>(kit::layer::pieces, true);
    Object& bob = look.add_child("Bob");
    bob.add<kit::Sway>(kit::SwayDef{.move = {0, 0.1f}, .turn = 4, .seconds = 1.3f});
    const Paint paint = def.colour ? party::paint_of(*def.colour) : Paint{rgb(0xf4f1ff), rgb(0xc9c3ff)};
    Sprite& sheet = kit::add_sprite(bob, "Sheet", Art{"ghost/ghost"}.painted(paint), {0, 0.1f}, ghost_height,
                                    kit::above(kit::layer::pieces, 2));
    sheet.pivot = {0.5f, 0.1f};
    sheet.colour = kit::white.with_alpha(0.92f);
    // The shadow belongs to Look rather than Bob, so it stays on the ground while the sheet sways.
    kit::add_sprite(look, "Shadow", "ghost/shadow", {0, 0.02f}, 0.3f, kit::above(kit::layer::floor, 4));
    // The animation callback outlives this function, so it captures Refs by value and not the
    // local references.
    const Ref<Body2D> body = ghost.get<Body2D>();
    const Ref<Sprite> picture = sheet;
    look.add<Animation>()
        .add("Float", {1, true,
                       [body, picture](float) {
                           // Sideways speeds up to 0.1 keep the last facing, which stops the
                           // picture flickering when the ghost is almost still or moving straight
                           // up or down.
                           if (std::abs(body->velocity().x) > 0.1f)
                               picture->flip_x = body->velocity().x < 0;
                       }})
        .play("Float");
}

Template ghost_of(GhostDef def) {
    return {"Ghost", [def](Object& ghost) { make_ghost(ghost, def); }};
}

void add_yard_ghost(GhostGameController& controller) {
    Object& ghost = add_object("YardGhost", Vec2{0, 0.4f});
    make_ghost(ghost, {});
    // It stays hidden until GhostGameController::StartGame shows the first entry of GhostObject.
    ghost.hide();
    controller.GhostObject.push_back(ghost);
}

void add_human(GhostGameController& controller, Colour colour) {
    ColorPlayer& player = add_painter({.colour = colour, .start = start_of(colour), .speed = 3.2f});
    player.object().layer = player_layer;
    controller.Player[colour] = player.object();
}

void add_bot(GhostGameController& controller, Colour colour) {
    Object& object = party::add_player(colour, start_of(colour));
    object.layer = player_layer;
    object.add<Body2D>(Body2DDef{.drag = 1, .gravity_scale = 0, .freeze_rotation = true});
    object.add<Collider2D>(Circle{0.3f});
    // The sensor looks for ghost_layer, the mirror of a ghost's own sensor, which looks for
    // player_layer. A bot on another layer would be neither hunted nor touched.
    object.add<party::GameObjectSens>(hunting_radius, layer_mask(ghost_layer));
    SteeringBasics& steering = object.add<SteeringBasics>();
    steering.footsteps = {"kit/step1", "kit/step2"};
    object.add<Flee>();
    // FleeUnit finds the sensor, SteeringBasics and Flee on this same object when it starts, and
    // uses the last two without a check, so they must all be added here.
    object.add<FleeUnit>();
    const Ref<Object> self = object;
    party::add_walker_look(object, {.paint = party::paint_of(colour),
                                    .height = painter_height,
                                    .clips = {{"PlayerStopAnimation", kit::moves::stand},
                                              {"PlayerMoveAnimation", kit::moves::run}},
                                    .heading = [self] { return xy(self->right()); }});
    steering.Anim = object.get<Animation>();
    controller.AiPlayer[colour] = object;
}

void build() {
    auto match =
        party::add_match<GhostGameController>({"别被幽灵碰到！被抓到就变成幽灵去抓别人", "ghost/tune"});
    party::add_sticks(match.hud, match.controller);
    add_graveyard();
    for (int layer = 0; layer < 32; ++layer) {
        // Ghosts keep contact with each other, with players and with the default layer, where the
        // walls are. Every other layer, graves included, is ignored.
        if (layer != ghost_layer && layer != default_layer && layer != player_layer)
            physics2d::ignore_layers(ghost_layer, layer);
    }
    for (const Colour colour : party::all_colours) {
        add_human(match.controller, colour);
        // Red gets no bot, which agrees with GhostAiPlayer::Catch treating red as human.
        if (colour != Colour::red)
            add_bot(match.controller, colour);
    }
    add_yard_ghost(match.controller);
}

}  // namespace

void add_ghost_game(SceneList& scenes) {
    scenes.add(party::game_scene("Ghost", build, "幽灵捉迷藏", "ghost/picture"));
}

}  // namespace party_arena
