#include "party_arena/bomb/scene.h"

#include "kit/kit.h"
#include "party/arena/walker_look.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party_arena/bomb/controller.h"
#include "party_arena/bomb/waves.h"
#include "party_arena/common/arena.h"

namespace party_arena {

using namespace host;
using party::Colour;

namespace {

// World units. The arena is a grid of cells, one unit each, that the waves are drawn on.
constexpr int columns = 13;
constexpr int rows = 9;
const Vec2 arena_size{columns, rows};
const Vec2 arena_middle{0, -0.1f};            ///< a little low, clear of the wave's count at the top
constexpr int spot_layer = first_game_layer;  ///< safe spots: seen by the bots' sensors, touched by nothing
constexpr float figure_height = 1.2f;
constexpr float blast_seconds = 0.35f;
constexpr float scorch_seconds = 2.5f;
/// A bot is pushed, not placed: with this much drag and its push it runs at under 6 units a second,
/// less than twice a human's pace, and stops within a fifth of a unit once the push ends, inside its safe
/// cell rather than past it.
constexpr Body2DDef avatar_body{.drag = 20, .gravity_scale = 0, .freeze_rotation = true};

Vec2 cell_centre(int column, int row) {
    return {column - (columns - 1) / 2.0f, (rows - 1) / 2.0f - row};  // from the arena's middle
}

Vec2 start_of(Colour colour) {
    return arena_middle + party::corner_of(colour) * Vec2{3.5f, 2.0f};
}

/// What a cell leaves when it goes off: a blast that knocks out whoever is in it.
Template blast() {
    return {"Blast", [](Object& blast) {
                blast.tag = "Box";
                blast.add<Collider2D>(Box{{0.8f, 0.8f}}, as_trigger);
                blast.destroy_after(blast_seconds);
                kit::effects::hit(1.5f).build(blast.add_child("Flash"));
                kit::effects::puff(1.1f, rgb(0xffb36b)).build(blast.add_child("Smoke"));
                Object& scorch = kit::add_sprite(blast, "Scorch", "bomb/scorch", {}, 1.0f,
                                                 kit::above(kit::layer::floor, 3))
                                     .object();
                scorch.set_parent(nullptr);
                scorch.destroy_after(scorch_seconds);
            }};
}

void add_cell(Object& wave, HazardGroupScript& group, Vec2 at) {
    Object& cell = wave.add_child("Cell", at);
    kit::add_sprite(cell, "Warning", "bomb/warning", {}, 0.96f, kit::above(kit::layer::floor, 2));
    Sprite& bomb = kit::add_sprite(cell, "Bomb", "bomb/bomb", {}, 0.8f, kit::layer::pieces);
    const Ref<Object> picture = bomb.object();
    const Ref<Sprite> warning = cell.child("Warning").get<Sprite>();
    cell.add<Animation>()
        .add("HazardAnimation",
             {0.4f, false,
              [picture, warning](float phase) {
                  picture->set_local_position(Vec2{0, 1.5f * (1 - ease(Ease::out_bounce, phase))});
                  picture->set_local_scale(lerp(0.4f, 1.0f, phase));
                  warning->colour = kit::white.with_alpha(phase);
              }})
        .add("HazardLoopAnimation", {0.3f, true, [picture, warning](float phase) {
                                         const float pulse = 0.5f + 0.5f * std::sin(tau * phase);
                                         picture->set_local_scale(1 + 0.12f * pulse);
                                         warning->colour = lerp(kit::white, rgb(0xff8a8d), pulse);
                                     }});
    HazardAnimationScript& script = cell.add<HazardAnimationScript>();
    script.ExplosionPrefab = blast();
    group.Hazard.emplace_back(script);
}

void add_spot(Object& wave, Vec2 at) {
    Object& spot = wave.add_child("SafeSpot", at);
    spot.layer = spot_layer;
    spot.add<Collider2D>(Circle{0.1f});
    kit::add_sprite(spot, "Ring", "bomb/safe", {}, 0.7f, kit::above(kit::layer::floor, 2));
}

Template wave_of(const LevelData& wave) {
    const std::vector<std::string> grid = wave.get_list<std::string>("rows");
    if (std::ssize(grid) != rows)
        wave["rows"].fail(fmt::format("a wave has {} rows", rows));
    for (const std::string& row : grid) {
        if (std::ssize(row) != columns || row.find_first_not_of("Xo.") != std::string::npos)
            wave["rows"].fail(fmt::format("each row is {} cells of X, o or .", columns));
    }
    return {"Wave", [grid](Object& wave) {
                wave.add<AudioSource>();
                HazardGroupScript& group = wave.add<HazardGroupScript>();
                group.WarningSound = "bomb/warning";
                group.ExplosionSound = "bomb/bang";
                for (int row = 0; row < rows; ++row) {
                    for (int column = 0; column < columns; ++column) {
                        const char cell = grid[row][column];
                        if (cell == 'X')
                            add_cell(wave, group, cell_centre(column, row));
                        else if (cell == 'o')
                            add_spot(wave, cell_centre(column, row));
                    }
                }
            }};
}

void add_waves(BombGameController& controller) {
    const std::vector<LevelData> waves = load_level("bomb/waves").list("wave");
    controller.hazard0 = wave_of(waves.front());
    for (size_t i = 1; i < waves.size(); ++i)
        controller.Hazards.push_back(wave_of(waves[i]));
    controller.SpawnPosition = add_object("SpawnPosition", arena_middle);
    controller.startWait = 1;
    // A short breather. A bot that stands in its cell waits out its pause before each run over and over,
    // so that when the next wave lands it is often part of the way through one: late waves, which
    // leave no time for a whole pause, then take bots and humans more alike.
    controller.waveWait = 0.3f;
    for (int layer = 0; layer < 32; ++layer)
        physics2d::ignore_layers(spot_layer, layer);
}

void add_quarry() {
    const Arena arena = add_arena("Arena", {.size = arena_size,
                                            .ground = "bomb/sand",
                                            .floor = "bomb/floor",
                                            .floor_tile = 2,
                                            .border = kit::orange});
    arena.floor.set_position(arena_middle);
    for (const float side : {-1.0f, 1.0f}) {
        Object& beside = add_beside(arena, side);
        kit::add_prop(beside, "bomb/crates", {0, 1.6f}, 2.0f);
        kit::add_prop(beside, "bomb/barrel", {-0.6f, -3.2f}, 1.1f);
        kit::add_prop(beside, "bomb/barrel", {0.6f, -3.8f}, 1.0f);
        kit::add_prop(beside, "bomb/rock", {side * 0.3f, 4.2f}, 1.0f);
    }
    // None under the wave's count.
    for (int i = -5; i <= 5; ++i) {
        if (std::abs(i) > 1)
            kit::add_prop(arena.around, i % 2 ? "bomb/rock" : "bomb/cactus", {i * 1.25f, 4.75f},
                          i % 2 ? 0.6f : 0.9f);
    }
}

/// Where a player was knocked out: a puff and a small stone in their colour.
Template knocked_out(Colour colour) {
    return {"Out", [colour](Object& out) {
                out.set_rotation({});
                kit::effects::explosion(1.4f).build(out.add_child("Bang"));
                out.add<SortGroup>(kit::layer::pieces, true);
                Sprite& stone = kit::add_sprite(out, "Stone",
                                                Art{"bomb/stone"}.painted(party::paint_of(colour)), {}, 0.7f);
                stone.pivot = {0.5f, 0.1f};
                stone.object().add<kit::PopIn>(0.3f);
            }};
}

void add_seat(BombGameController& controller, Colour colour) {
    Object& object = party::add_player(colour, start_of(colour));
    object.add<Body2D>(avatar_body);
    object.add<Collider2D>(Circle{0.25f});
    BombPlayer& player = object.add<BombPlayer>();
    player.Sence = object.add<party::GameObjectSens>(30.0f, layer_mask(spot_layer));
    player.HorizontalAxys = party::horizontal_axis(colour);
    player.VertivcalAxys = party::vertical_axis(colour);
    player.MoveSpeed = 3.2f;
    // Against the drag above: a bot runs quicker than a human walks, which makes up for its pause.
    player.speed = 105;
    player.footsteps = {"kit/step1", "kit/step2"};
    player.DiePrefab = knocked_out(colour);
    const Ref<BombPlayer> self = player;
    party::add_walker_look(
        object,
        {.paint = party::paint_of(colour),
         .height = figure_height,
         .clips = {{"PlayerStopAnimation", kit::moves::stand}, {"PlayerMoveAnimation", kit::moves::run}},
         .heading = [self] { return party::heading_of(self->object(), self->IsAIPlayer); }});
    party::add_you_marker(object, colour, figure_height);
    controller.Player[colour] = object;
}

/// "第 3 波": the wave on the arena, or the first one before it comes.
class WaveCounter : public Component {
public:
    Ref<BombGameController> controller;
    Ref<Label> label;

    void on_frame() override {
        label->set_text(fmt::format("第 {} 波", std::max(controller->waves_placed, 1)));
    }
};

void build() {
    auto match =
        party::add_match<BombGameController>({"炸弹落下前跑到安全的地方，坚持到最后的人获胜", "bomb/tune"});
    party::add_sticks(match.hud, match.controller);
    WaveCounter& counter = match.hud.add<WaveCounter>();
    counter.controller = match.controller;
    counter.label = kit::add_pill(match.hud, "Wave", "第 1 波", party::clock_size, party::clock_place);
    add_quarry();
    add_waves(match.controller);
    for (const Colour colour : party::all_colours)
        add_seat(match.controller, colour);
}

}  // namespace

void add_bomb_game(SceneList& scenes) {
    scenes.add(party::game_scene("BomberGame", build, "炸弹躲避战", "bomb/picture"));
}

}  // namespace party_arena
