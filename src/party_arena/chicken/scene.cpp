/*
 * Builds the chicken match: the farm, a pen and a carrier for each colour, and the flock. The
 * match is made first, because the clock, scores, sticks and seats all attach to its HUD or
 * controller. add_farm then returns the yard object that the chickens become children of. A seat's
 * pen and carrier are joined through the controller's HomeObject and share the pen's nest, where
 * delivered hens are spawned. Yard, pens, flock grid and roaming area are sized to fit each other,
 * so a change to one calls for checking the rest.
 */
#include "party_arena/chicken/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party_arena/carry/look.h"
#include "party_arena/chicken/controller.h"
#include "party_arena/common/arena.h"

namespace party_arena {

using namespace host;
using party::Colour;

namespace {

// World units. The yard is the playfield; each pen fills a corner of it.
const Vec2 yard_size{13.2f, 8.8f};  ///< clear of the clock at the top
const Vec2 pen_size{3.0f, 2.5f};
constexpr float chicken_height = 0.62f;
// The flock: as many chickens as end the game, so that a match lasts until the yard is empty. They
// start and wander in the middle, away from the pens, and run from a catcher a little faster than it
// walks, until they tire.
constexpr int flock_columns = 5;
constexpr int flock_rows = 4;
static_assert(flock_columns * flock_rows == ChickenGameController::chickens_to_end);
const Vec2 flock_gap{1.2f, 1.1f};
// Goals lie within 3.0 of the middle sideways, and the pens begin at 6.6 - 3.0 = 3.6, so a
// wandering chicken does not head into a pen by itself.
const Vec2 roam_half{3.0f, 2.0f};
constexpr float flee_speed = 3.6f;
constexpr float flee_distance = 2.0f;
constexpr float flee_puff = 2.0f;

// Half the difference in size puts the pen's outer edges on the yard's. For the corner (1, 1) the
// centre is (5.1, 3.15), and adding half a pen gives (6.6, 4.4), the yard's own corner.
Vec2 pen_centre(Colour colour) {
    return party::corner_of(colour) * (yard_size - pen_size) / 2.0f;
}

Vec2 start_of(Colour colour) {
    return party::corner_of(colour) * Vec2{3.3f, 1.7f};
}

Object& add_farm() {
    const Arena arena = add_arena(
        "Yard",
        {.size = yard_size, .ground = "chicken/grass", .floor = "chicken/dirt", .border = kit::orange});
    Object& farm = arena.around;
    Object& yard = arena.floor;
    for (const float side : {-1.0f, 1.0f}) {
        Object& beside = add_beside(arena, side);
        kit::add_prop(beside, "chicken/barn", {0, 0.2f}, 3.1f);
        kit::add_prop(beside, "chicken/hay", {-side * 0.5f, -2.9f}, 1.1f);
        kit::add_prop(beside, "kit/bush", {side * 0.6f, 3.5f}, 1.3f);
        kit::add_prop(beside, "kit/bush", {0, -4.9f}, 1.3f);
    }
    // A gap under the clock, for the gate.
    for (int i = -6; i <= 6; ++i) {
        // Leaves out -1, 0 and 1, so the fence stops at x = -2.2 and goes on at x = 2.2.
        if (std::abs(i) > 1)
            kit::add_prop(farm, "chicken/fence", {i * 1.1f, 5.05f}, 0.9f);
    }
    // Flat things on the ground, which nobody trips over.
    Dice looks{7};
    // The scatter draws from a local Dice, so it uses up no numbers of the shared dice() that
    // steers play.
    for (int i = 0; i < 14; ++i) {
        const Vec2 at{looks.range(-4.2f, 4.2f), looks.range(-2.8f, 2.8f)};
        kit::add_sprite(yard, "Seeds", "chicken/seeds", at, 0.5f, kit::above(kit::layer::floor));
    }
    kit::add_sprite(yard, "Puddle", "chicken/puddle", {-1.6f, -0.9f}, 1.1f, kit::above(kit::layer::floor));
    kit::add_sprite(yard, "Puddle", "chicken/puddle", {2.3f, 1.4f}, 0.8f, kit::above(kit::layer::floor));
    return yard;
}

/// A chicken that has been delivered: it sits in the pen and pecks.
Template settled_chicken(Colour colour) {
    // The counter lives in the closure and carries over from one chicken to the next. Each
    // colour's template has its own, and a copy of a template would go on counting separately.
    return {
        "PenChicken", [colour, placed = 0](Object& chicken) mutable {
            // Hens settle in an ellipse of 1.02 by 0.85 around the nest, inside the pen's half
            // size of 1.5 by 1.25.
            const Vec2 spread = pen_size * 0.34f;
            // This is the golden angle in radians, about 137.5 degrees, so successive hens do not
            // line up. The increment happens here, and the lines below see the raised count.
            const float turn = 2.39996f * static_cast<float>(placed++);  // spreads them evenly
            // The square root evens out the crowding between middle and rim. The first hen gets
            // sqrt(0.13), about 0.36 of the ellipse; the eighth wraps from 1.04 to 0.04 and lands
            // at 0.2, near the middle again.
            chicken.move(Vec2{std::cos(turn), std::sin(turn)} * spread *
                         std::sqrt(repeat(0.13f * placed, 1.0f)));
            chicken.set_rotation({});
            chicken.add<SortGroup>(kit::layer::pieces, true);
            Sprite& sprite = kit::add_sprite(chicken, "Hen", "chicken/hen_sit", {}, chicken_height * 0.8f);
            sprite.pivot = {0.5f, 0.1f};
            sprite.flip_x = party::corner_of(colour).x > 0;
            sprite.object().add<kit::Sway>(kit::SwayDef{.turn = 8, .seconds = 0.9f, .phase = 0.3f * placed});
            spawn(kit::effects::sparkle(0.9f, party::paint_of(colour).base), chicken.position());
        }};
}

void add_pen(party::Match<ChickenGameController>& match, Colour colour) {
    Object& pen = add_object("Pen" + party::name_of(colour), pen_centre(colour));
    pen.tag = "Finish";
    // The trigger is 0.3 smaller than the straw each way, so brushing the edge of the pen does not
    // yet count as entering it.
    pen.add<Collider2D>(Box{pen_size - 0.3f}, as_trigger);
    pen.add<AudioSource>();
    kit::add_floor(pen, "chicken/straw", pen_size, 1.2f, kit::above(kit::layer::floor, 2));
    kit::add_sprite(pen, "Rim", Art{"chicken/pen_rim"}.painted(party::paint_of(colour)), {}, pen_size.y,
                    kit::above(kit::layer::floor, 3))
        .size = pen_size;
    // Points from the pen's centre toward the yard's corner, (1.15, 0.9) for the corner (1, 1).
    // The coop stands there, and the nest below is shifted slightly the opposite way to leave it
    // room.
    const Vec2 outer = party::corner_of(colour) * (pen_size / 2.0f - 0.35f);
    kit::add_prop(pen, Art{"chicken/coop"}.painted(party::paint_of(colour)), outer + Vec2{0, -0.2f}, 1.5f);

    ChikkenCreator& creator = pen.add<ChikkenCreator>();
    creator.Count = colour;
    creator.ChikkenTransform = pen.add_child("Nest", -outer * 0.15f);
    creator.ChikkenPrefab = settled_chicken(colour);
    creator.ChikkenSound = "chicken/pen";
    pen.hide();
    // add_seat reads this entry to find the nest, so the pen must be registered before the carrier
    // is wired up.
    match.controller.HomeObject[colour] = pen;
}

Template carried_chicken() {
    Template item = carried_item("Chicken", "chicken/hen_held", chicken_height * 1.1f);
    // The earlier build function is moved into the new closure's own copy. Calling item.build from
    // inside would call this same lambda again without end.
    item.build = [build = item.build](Object& chicken) {
        build(chicken);
        chicken.add<MyChikkenScript>();
    };
    return item;
}

void add_seat(party::Match<ChickenGameController>& match, Colour colour) {
    add_pen(match, colour);
    // Bots walk at 4.2 and can run down a hen that flees at 3.6. A human at 3.2 cannot catch up in
    // a straight chase until the hen tires.
    ChikkenPlayer& carrier = add_carrier({.colour = colour,
                                          .start = start_of(colour),
                                          .carried = carried_chicken(),
                                          .pick_up = "chicken/cluck",
                                          .bot_speed = 4.2f});
    carrier.HomeTransform = match.controller.HomeObject[colour]->child("Nest");
    match.controller.Player[colour] = carrier.object();
}

void add_chicken(Object& yard, Vec2 at, Dice& looks) {
    // The number is the yard's child count before the hen is added, so it is unique as long as no
    // child is removed, though it need not start at 0.
    Object& chicken = yard.add_child(fmt::format("Hen{}", yard.children().size()), at);
    chicken.tag = "Chikken";
    // Carrier sensors are masked to this layer, so a hen on another one would go unnoticed by
    // them.
    chicken.layer = catchable_layer;
    chicken.add<Body2D>(Body2DDef{.drag = 2, .gravity_scale = 0, .freeze_rotation = true});
    chicken.add<Collider2D>(Circle{0.24f, {0, 0.12f}});
    chicken.add<SortGroup>(kit::layer::pieces, true);
    ChickenRoam& roam = chicken.add<ChickenRoam>();
    // These bounds limit the goals a hen picks, not its position: while fleeing it may run outside
    // them.
    roam.yard_low = -roam_half;
    roam.yard_high = roam_half;
    roam.speed = looks.range(0.8f, 1.3f);
    roam.flee_speed = flee_speed;
    roam.flee_distance = flee_distance;
    roam.puff = flee_puff;

    Sprite& sprite = kit::add_sprite(chicken, "Hen", "chicken/hen", {}, chicken_height);
    sprite.pivot = {0.5f, 0.08f};
    const Ref<Body2D> body = chicken.get<Body2D>();
    const Ref<Sprite> picture = sprite;
    // A phase offset for each hen keeps the flock from hopping in unison.
    const float offset = looks.value();
    chicken.add<Animation>()
        .add("Strut",
             {0.36f, true,
              [body, picture, offset](float phase) {
                  const Vec2 velocity = body->velocity();
                  // Below this speed the hen keeps the way it last faced, so tiny drifts do not
                  // make it flicker from side to side.
                  if (std::abs(velocity.x) > 0.05f)
                      picture->flip_x = velocity.x < 0;
                  // Blends from standing to walking: 0 at rest, 0.5 at 0.3 units a second, and 1
                  // from 0.6 upward.
                  const float moving = clamp01(glm::length(velocity) / 0.6f);
                  const float hop = std::abs(std::sin(pi * repeat(phase + offset, 1)));
                  picture->object().set_local_position(Vec2{0, 0.06f * hop * moving});
                  // A standing hen tips by up to 10 degrees and back once per loop, and the tilt
                  // fades out as it moves. The sine is 0 at both ends of the phase, so the loop
                  // has no jump.
                  picture->object().set_local_angle((1 - moving) * 10 * std::sin(tau * phase * 0.5f));
              }})
        .play("Strut");
}

void add_flock(Object& yard) {
    Dice looks{11};
    // The grid's middle is (2, 1.5), so columns reach 2.4 and rows 1.65 to either side. With the
    // largest jitter that makes 2.75 and 1.95, still within roam_half.
    const Vec2 middle = Vec2{flock_columns - 1, flock_rows - 1} / 2.0f;
    for (int row = 0; row < flock_rows; ++row) {
        for (int column = 0; column < flock_columns; ++column) {
            const Vec2 jitter{looks.range(-0.35f, 0.35f), looks.range(-0.3f, 0.3f)};
            add_chicken(yard, (Vec2{column, row} - middle) * flock_gap + jitter, looks);
        }
    }
}

void build() {
    auto match = party::add_match<ChickenGameController>(
        {"抓住一只鸡，带回自己颜色的鸡舍，抓得最多的赢", "chicken/tune"});
    match.controller.Source->volume = 0.8f;
    party::add_clock(match.hud, match.controller);
    party::add_scores(match.hud, match.controller, "chicken/icon");
    party::add_sticks(match.hud, match.controller);
    Object& yard = add_farm();
    for (const Colour colour : party::all_colours)
        add_seat(match, colour);
    add_flock(yard);
}

}  // namespace

void add_chicken_game(SceneList& scenes) {
    scenes.add(party::game_scene("ChikkenGame", build, "抓鸡大赛", "chicken/picture"));
}

}  // namespace party_arena
