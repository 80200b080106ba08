/*
 * Builds the paint match: a floor of separate tiles, obstacles, two kinds of box and a painter for
 * each colour. The match comes first, because the HUD parts, box templates and seats are all
 * handed its controller. Boxes and rockets are templates, so the functions that make them only
 * describe what to build, and their lambdas run once for each spawn. Tiles, boxes and rockets are
 * told apart by tags and layers set here, which have to stay in step with whatever looks for them.
 */
#include "party_arena/color/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party_arena/color/controller.h"
#include "party_arena/common/arena.h"
#include "party_arena/painter/look.h"

namespace party_arena {

using namespace host;
using party::Colour;

namespace {

// World units.
const Vec2 floor_size{13.2f, 8.8f};  ///< clear of the clock at the top
constexpr int columns = 16;
constexpr int rows = 11;
constexpr int box_layer = first_game_layer;
constexpr float colour_box_life = 7;  ///< seconds
constexpr float rocket_box_life = 6;
constexpr float rocket_speed = 7.5f;   ///< units a second
// With a collider radius of 0.22, a rocket's near edge starts 0.53 from the shooter's origin.
constexpr float rocket_start = 0.75f;  ///< from the shooter's feet, outside its collider

const Rgba tile_light = rgb(0xfff7e6);
const Rgba tile_dark = rgb(0xf1e6d2);

Vec2 start_of(Colour colour) {
    return party::corner_of(colour) * Vec2{5.2f, 3.3f};
}

void add_tiles(Object& studio) {
    Object& tiles = studio.add_child("Tiles");
    // Tiles are 13.2 / 16 = 0.825 wide and 8.8 / 11 = 0.8 high, so they are not quite square.
    // Changing the counts resizes them but still fills the floor.
    const Vec2 cell = floor_size / Vec2{columns, rows};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Adding 0.5 addresses the middle of a cell, and taking off half the floor centres the
            // grid. Column 0, row 0 lands at (-6.1875, -4.0), half a tile in from the corner.
            const Vec2 at = (Vec2{column, row} + 0.5f) * cell - floor_size / 2.0f;
            Object& tile = tiles.add_child("Tile", at);
            tile.tag = "ColorBlock";
            // The trigger covers 90% of the cell each way, which leaves a narrow gap between
            // neighbours so that their triggers never touch.
            tile.add<Collider2D>(Box{cell * 0.9f}, as_trigger);
            Sprite& sprite = tile.add<Sprite>(Art{"color/tile"}, kit::above(kit::layer::floor, 2));
            sprite.size = cell;
            // Row plus column changes parity with every step sideways or up, which gives a
            // checkerboard.
            sprite.colour = (row + column) % 2 ? tile_dark : tile_light;
        }
    }
}

/// Paint pots and low walls: things to run around, placed the same on both sides.
void add_obstacles(Object& studio) {
    for (const Vec2 at : {Vec2{-3.3f, 1.9f}, Vec2{3.3f, -1.9f}, Vec2{3.3f, 1.9f}, Vec2{-3.3f, -1.9f}}) {
        Object& pot = studio.add_child("Pot", at);
        pot.add<Collider2D>(Circle{0.45f, {0, 0.2f}});
        kit::add_prop(pot, "color/pot", {0, -0.15f}, 1.2f);
    }
    for (const float y : {3.0f, -3.0f}) {
        Object& wall = studio.add_child("Bench", Vec2{0, y});
        wall.add<Collider2D>(Box{{2.2f, 0.45f}, {0, 0.1f}});
        kit::add_prop(wall, "color/bench", {0, -0.25f}, 0.9f);
    }
    // The easel's collider goes on the prop's own object, whereas pots and benches have a parent
    // that holds the collider beside the picture.
    kit::add_prop(studio, "color/easel", {0, -0.2f}, 1.6f).object().add<Collider2D>(Circle{0.35f, {0, 0.3f}});
}

void add_studio() {
    const Arena arena = add_arena(
        "Studio", {.size = floor_size, .ground = "color/wood", .ground_tile = 2.2f, .border = kit::violet});
    Object& studio = arena.floor;
    Object& around = arena.around;
    add_tiles(studio);
    add_obstacles(studio);
    for (const float side : {-1.0f, 1.0f}) {
        Object& beside = add_beside(arena, side);
        kit::add_prop(beside, "color/shelf", {0, 0.8f}, 2.8f);
        kit::add_prop(beside, "color/pot", {-0.7f, -3.6f}, 1.0f);
        kit::add_prop(beside, "color/pot", {0.7f, -4.3f}, 0.9f);
    }
    // None under the clock.
    for (int i = -3; i <= 3; ++i) {
        // Skips the middle splat. Adding 3 keeps the colour index from going negative: -3 becomes
        // 0, and 3 becomes 6 % 4 = 2.
        if (i != 0)
            kit::add_sprite(around, "Splat",
                            Art{"color/splat"}.painted(party::paint_of(party::all_colours[(i + 3) % 4])),
                            {i * 1.9f, 4.95f}, 0.7f, kit::above(kit::layer::distance));
    }
}

Template pickup(std::string name, const char* tag, Art art, float life, bool rocket) {
    // Everything is captured by value, since the lambda runs after pickup has returned. For the
    // tag that copies only the pointer, so callers must pass a string that lives on, such as a
    // literal.
    return {std::move(name), [=](Object& box) {
                box.tag = tag;
                box.layer = box_layer;
                // This collider is solid, unlike those of the tiles and rockets, which are
                // triggers.
                box.add<Collider2D>(Box{{0.65f, 0.55f}, {0, 0.22f}});
                box.add<SortGroup>(kit::layer::pieces, true);
                BoxLifeTime& expiry = box.add<BoxLifeTime>();
                expiry.LifeTime = life;
                expiry.StarObject = kit::effects::puff(0.9f, kit::grey.base);
                expiry.isColorGame = true;
                // The tag and this flag are passed separately but describe the same kind of box,
                // so each caller has to keep them in agreement.
                expiry.isRocketBox = rocket;
                // The sway moves this child and not the box, so the collider stays still. PopIn
                // goes on the sprite's object below it, which lets the two effects work on
                // separate transforms.
                Object& bob = box.add_child("Bob");
                bob.add<kit::Sway>(kit::SwayDef{.move = {0, 0.05f}, .grow = 0.04f, .seconds = 0.9f});
                Sprite& sprite = kit::add_sprite(bob, "Picture", art, {}, 1.0f);
                sprite.pivot = {0.5f, 0.1f};
                sprite.object().add<kit::PopIn>();
            }};
}

/// Four rockets round the shooter, pointing away from it.
Template rockets() {
    return {"Rockets", [](Object& salvo) {
                for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
                    // The same angle sets place and heading, so each rocket leaves along the line
                    // from the shooter: at 45 degrees it starts near (0.53, 0.53).
                    Object& rocket = salvo.add_child("Rocket", direction(angle) * rocket_start);
                    rocket.set_local_angle(angle);
                    // A kinematic body is not pushed about by forces or collisions, which leaves
                    // its motion to code.
                    rocket.add<Body2D>(Body2DDef{.kinematic = true});
                    rocket.add<Collider2D>(Circle{0.22f}, as_trigger);
                    RocketScript& script = rocket.add<RocketScript>();
                    script.Speed = rocket_speed;
                    script.DizzyStars = stun_stars();
                    script.SmallExplosion = kit::effects::explosion(1.1f);
                    kit::add_sprite(rocket, "Picture", "color/rocket", {}, 0.42f, kit::layer::effects);
                    // The trail is a child of the turned rocket, so -0.3 along its x axis is
                    // behind the tail at any of the four angles.
                    Object& trail = rocket.add_child("Trail", Vec2{-0.3f, 0});
                    Particles& smoke =
                        trail.add<Particles>(ParticleDef{.colours = {kit::white, rgb(0xffcf3f)},
                                                         .rate = 40,
                                                         .life = {0.2f, 0.35f},
                                                         .speed = {0.2f, 0.6f},
                                                         .size = {0.08f, 0.16f},
                                                         .end_scale = 0.3f,
                                                         .direction = {-1, 0, 0},
                                                         .spread = 25});
                    smoke.sorting = kit::layer::effects;
                }
                // Stands outside the loop, so a salvo makes one launch sound and not four.
                play_sound("color/launch");
            }};
}

void add_boxes(ColorGameController& controller) {
    controller.ColorBox = pickup("ColorBox", "Finish", "color/bucket", colour_box_life, false);
    controller.RocketBox = pickup("RocketBox", "Rocket", "color/rocket_box", rocket_box_life, true);
    controller.pool.SpawnSound = "kit/pop";
    Object& points = add_object("BoxPoints");
    // Twelve spots serve at most 2 + 3 = 5 boxes at a time, so the pool has room to choose. All of
    // them keep clear of the pots, benches and easel, and a new spot should too, since boxes and
    // obstacles both have solid colliders.
    const std::array spots{Vec2{-1.6f, 2.2f}, Vec2{1.6f, 2.2f},  Vec2{-1.6f, -2.2f}, Vec2{1.6f, -2.2f},
                           Vec2{-5.0f, 0.0f}, Vec2{5.0f, 0.0f},  Vec2{-1.8f, 0.0f},  Vec2{1.8f, 0.0f},
                           Vec2{-5.2f, 3.6f}, Vec2{5.2f, -3.6f}, Vec2{-5.2f, -3.6f}, Vec2{5.2f, 3.6f}};
    // Points are given back by name, so each needs a name of its own.
    for (size_t i = 0; i < spots.size(); ++i)
        controller.pool.SpawnPoints.push_back(points.add_child(fmt::format("Spot{}", i), spots[i]));
}

void add_seat(ColorGameController& controller, Colour colour) {
    // The painter seeks the layer that pickup puts both kinds of box on; if the two differed, it
    // would be looking for boxes where there are none.
    ColorPlayer& painter =
        add_painter({.colour = colour, .start = start_of(colour), .seeks = layer_mask(box_layer)});
    painter.GetColor = "color/cash";
    painter.RocketPrefabPrefab = rockets();
    controller.Player[colour] = painter.object();
}

void build() {
    auto match = party::add_match<ColorGameController>(
        {"走过的地砖染上你的颜色，捡到油漆桶就把它们换成分数", "color/tune"});
    match.controller.Source->volume = 0.8f;
    party::add_clock(match.hud, match.controller);
    party::add_scores(match.hud, match.controller, "color/icon");
    party::add_sticks(match.hud, match.controller);
    add_studio();
    // The templates and spawn points must be in place before play starts, because the controller
    // spawns its first box two seconds into the game.
    add_boxes(match.controller);
    for (const Colour colour : party::all_colours)
        add_seat(match.controller, colour);
}

}  // namespace

void add_color_game(SceneList& scenes) {
    scenes.add(party::game_scene("ColorDash", build, "涂色冲冲冲", "color/picture"));
}

}  // namespace party_arena
