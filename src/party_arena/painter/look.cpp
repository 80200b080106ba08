/*
 * Builds a painter's avatar in code: a seat's player object gets a body, a collider, a ColorPlayer
 * filled in from the seat's colour, and a figure. A sensor is added just for a painter that seeks
 * something; without one, a bot wanders. The stun stars are a separate template, built when
 * spawned.
 */
#include "party_arena/painter/look.h"

#include "party/arena/walker_look.h"
#include "party/hud.h"

namespace party_arena {

using namespace host;

namespace {

constexpr float feet_radius = 0.3f;
// Has to equal the constant of the same name in painter.cpp, which times the stun itself, or the
// stars end before or after it.
constexpr float stun_seconds = 3;
constexpr Body2DDef avatar_body{.drag = 6, .gravity_scale = 0, .freeze_rotation = true};

}  // namespace

ColorPlayer& add_painter(const PainterDef& def) {
    Object& object = party::add_player(def.colour, def.start);
    object.add<Body2D>(avatar_body);
    object.add<Collider2D>(Circle{feet_radius});
    if (def.seeks)
        object.add<party::GameObjectSens>(def.sensor_radius, def.seeks);
    ColorPlayer& painter = object.add<ColorPlayer>();
    const host::Paint paint = party::paint_of(def.colour);
    painter.i = def.colour;
    painter.HorizontalAxys = party::horizontal_axis(def.colour);
    painter.VertivcalAxys = party::vertical_axis(def.colour);
    painter.MoveSpeed = def.speed;
    painter.MyColor = lerp(paint.base, kit::white, 0.25f);
    painter.BlockColor = paint.shade;
    // Tiles are claimed by this name: ColorPlayer writes it on a tile it paints and later counts
    // the tiles that still bear it, so seats must not share one.
    painter.BlockName = party::name_of(def.colour) + "Block";
    painter.footsteps = {"kit/step1", "kit/step2"};
    painter.SparkPrefab = kit::effects::sparkle(1.3f, paint.base);
    painter.CountTextPrefab = kit::effects::floating_text(0.7f, kit::white);

    // The heading callback runs after this function has returned, so it holds a Ref instead of the
    // local reference.
    const Ref<ColorPlayer> self = painter;
    party::add_walker_look(
        object,
        {.paint = paint,
         .height = painter_height,
         .clips = {{"PlayerStopAnimation", kit::moves::stand}, {"PlayerMoveAnimation", kit::moves::run}},
         .heading = [self] { return party::heading_of(self->object(), self->IsAIPlayer); }});
    party::add_you_marker(object, def.colour, painter_height);
    return painter;
}

Template stun_stars() {
    return {"DizzyStars", [](Object& stars) {
                stars.add<kit::Upright>();
                kit::effects::dizzy_stars(0.8f, stun_seconds)
                    .build(stars.add_child("Stars", Vec2{0, painter_height + 0.1f}));
                stars.destroy_after(stun_seconds);
            }};
}

}  // namespace party_arena
