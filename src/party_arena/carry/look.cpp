/*
 * Assembles the objects that make up a carrier from parts of the party and kit libraries.
 * add_carrier has to run first, because add_knock_over takes the finished carrier, reads its name
 * and hangs a hit controller under it. The lying figure is an object of its own and not a child of
 * the avatar, so one can be hidden while the other shows. The template from carried_item is meant
 * for CarrierDef::carried.
 */
#include "party_arena/carry/look.h"

#include "party/arena/walker_look.h"
#include "party/hud.h"

namespace party_arena {

using namespace host;

namespace {

constexpr float figure_height = 1.25f;
constexpr float feet_radius = 0.3f;
constexpr float walk_speed = 3.2f;   ///< units a second
constexpr float sensor_radius = 30;  ///< the whole yard
// Without gravity nothing pulls an avatar down the screen, and with rotation frozen a bump cannot
// spin it.
constexpr Body2DDef avatar_body{.drag = 6, .gravity_scale = 0, .freeze_rotation = true};

}  // namespace

ChikkenPlayer& add_carrier(const CarrierDef& def) {
    Object& object = party::add_player(def.colour, def.start);
    object.add<Body2D>(avatar_body);
    object.add<Collider2D>(Circle{feet_radius});
    object.add<party::GameObjectSens>(sensor_radius, layer_mask(catchable_layer));
    ChikkenPlayer& carrier = object.add<ChikkenPlayer>();
    carrier.isBankGame = def.bank;
    carrier.HorizontalAxys = party::horizontal_axis(def.colour);
    carrier.VertivcalAxys = party::vertical_axis(def.colour);
    // The seating is read once, while the avatar is built, and bot_speed has no effect on a seat
    // that is not a bot's.
    carrier.MoveSpeed = party::Seating::from_store().is_bot(def.colour) ? def.bot_speed : walk_speed;
    // This lookup needs the sensor added above, so the sensor must go onto the object first.
    carrier.CheckTarget = object.get<party::GameObjectSens>();
    carrier.ChikkenObject = def.carried;
    carrier.ChikkenTransform = object.add_child("Carry");
    carrier.Hit = kit::effects::puff(0.9f);
    carrier.SparkPrefab = kit::effects::sparkle(1.2f);
    carrier.ChickenSound = def.pick_up;
    carrier.footsteps = {"kit/step1", "kit/step2"};

    // The heading callback outlives this function, so it captures a Ref instead of the local
    // reference. It reads IsAIPlayer on each call rather than fixing the value now.
    const Ref<ChikkenPlayer> self = carrier;
    kit::Figure& figure = party::add_walker_look(
        object,
        {.paint = party::paint_of(def.colour),
         .height = figure_height,
         .clips = {{"PlayerStopAnimation", kit::moves::stand}, {"PlayerMoveAnimation", kit::moves::walk}},
         .heading = [self] { return party::heading_of(self->object(), self->IsAIPlayer); }});
    // The carrier's walk: arms up round what it carries, or swinging when its hands are empty.
    const Ref<kit::Figure> look = figure;
    // The pose is chosen on every phase update, so gaining or losing the item changes the arms in
    // mid-stride without restarting the clip. Both poses run on the walk's length.
    object.get<Animation>().add(
        "PlayerMoveChikkenAnimation",
        {kit::moves::walk.seconds, true, [self, look](float phase) {
             look->pose = (self->IsHaveChikken ? kit::moves::carry : kit::moves::walk).pose(phase);
         }});
    party::add_you_marker(object, def.colour, figure_height);
    return carrier;
}

HitController& add_knock_over(ChikkenPlayer& carrier) {
    Object& figure = add_object(carrier.object().name + "Down");
    figure.add<SortGroup>(kit::layer::pieces, true);
    Object& upright = figure.add_child("Upright");
    upright.add<kit::Upright>();
    // The colour is recovered from the object's name and dereferenced without a check, so the
    // carrier must still bear a name that colour_of_player recognises.
    kit::Figure& lying =
        kit::add_figure(upright, party::paint_of(*party::colour_of_player(carrier.object().name)),
                        figure_height, {-0.55f, 0.1f});
    // Only the figure's own object is turned. The stars are a child of Upright, so they keep their
    // place above the lying body.
    lying.object().set_local_angle(-90);
    lying.has_shadow = false;
    lying.pose = kit::moves::dizzy.pose(0.5f);
    kit::effects::dizzy_stars(0.7f).build(upright.add_child("Stars", Vec2{0.3f, 0.45f}));
    // Stays hidden until KnockOver shows it; PlayerActive hides it again.
    figure.hide();

    Object& holder = carrier.object().add_child("HitController");
    HitController& hit = holder.add<HitController>();
    hit.Player = carrier.object();
    hit.StickmanPrefab = figure;
    hit.HitSound = "carry/bump";
    hit.CarHitSound = "carry/crash";
    carrier.HitControllerObject = holder;
    carrier.HitController = hit;
    return hit;
}

Template carried_item(std::string name, Art art, float height) {
    return {std::move(name), [art, height](Object& item) {
                item.add<Collider2D>(Circle{0.4f}, as_trigger);
                Object& upright = item.add_child("Upright");
                upright.add<kit::Upright>();
                // The picture sits 1.25 + 0.05 = 1.3 above the item's origin, while the trigger
                // stays at the origin itself.
                kit::add_sprite(upright, "Picture", art, {0, figure_height + 0.05f}, height,
                                kit::above(kit::layer::pieces, 5));
            }};
}

}  // namespace party_arena
