/*
 * Lays out the Bank game and registers it as a scene. build makes the match first, since the HUD,
 * money and seats all use its controller, then adds the town, the money spots, a bank and carrier
 * for each colour, and two lanes of cars. The layout depends on shared sizes: banks, starting
 * places and money spots all keep off the road, which lies along y = 0. Money boxes, bags and cars
 * are templates, whose builders fill in each new object.
 */
#include "party_arena/bank/scene.h"

#include "kit/kit.h"
#include "party/catalogue.h"
#include "party/hud.h"
#include "party/props/props.h"
#include "party_arena/bank/controller.h"
#include "party_arena/carry/look.h"
#include "party_arena/common/arena.h"

namespace party_arena {

using namespace host;
using party::Colour;

namespace {

// World units. A street crosses the town from side to side; the banks stand in the corners.
const Vec2 town_size{13.2f, 8.8f};  ///< clear of the clock at the top
const Vec2 bank_size{2.8f, 2.3f};
constexpr float road_width = 2.0f;
constexpr float lane_offset = 0.48f;   ///< of each lane from the road's middle
constexpr float lane_start = 8.6f;     ///< where cars come in, beyond the edge of the screen
constexpr float car_speed_low = 2.6f;  ///< units a second
constexpr float car_speed_high = 3.6f;

// For a corner of (1, 1) this is (5.2, 3.25), which puts the yard's outer edges exactly on the
// town's.
Vec2 bank_centre(Colour colour) {
    return party::corner_of(colour) * (town_size - bank_size) / 2.0f;
}

// At 3.2 by 2.2 from the middle, a player starts off the road, whose half-width is 1, and short of
// the bank's yard, which begins at x = 3.8.
Vec2 start_of(Colour colour) {
    return party::corner_of(colour) * Vec2{3.2f, 2.2f};
}

void add_town() {
    const Arena arena = add_arena("Town", {.size = town_size,
                                           .ground = "bank/lawn",
                                           .floor = "bank/pavement",
                                           .floor_tile = 1.6f,
                                           .border = kit::grey});
    Object& city = arena.around;
    Object& town = arena.floor;
    Object& road = town.add_child("Road");
    // As wide as the ground rather than the town, so the road isn't cut off at the pavement's
    // edge. Layers 2, 3 and 4 above the floor stack road, crossings and bank yards in that order.
    kit::add_floor(road, "bank/road", {party::ground_size.x, road_width}, road_width,
                   kit::above(kit::layer::floor, 2));
    for (const float x : {-2.2f, 2.2f})
        kit::add_sprite(road, "Crossing", "bank/crossing", {x, 0}, road_width,
                        kit::above(kit::layer::floor, 3));
    for (const float side : {-1.0f, 1.0f}) {
        Object& beside = add_beside(arena, side);
        kit::add_prop(beside, "bank/house", {0, 1.3f}, 3.1f);
        kit::add_prop(beside, "bank/shop", {0, -4.9f}, 2.4f);
    }
    // None under the clock.
    for (const float x : {2.2f, 4.1f, 6.0f}) {
        for (const float side : {-1.0f, 1.0f})
            kit::add_prop(city, "kit/bush", {side * x, 4.75f}, 1.0f);
    }
    // Flat things on the pavement.
    for (const Vec2 at : {Vec2{0, 2.7f}, Vec2{0, -2.7f}})
        kit::add_sprite(town, "Fountain", "bank/plaza", at, 1.8f, kit::above(kit::layer::floor, 2));
}

void add_bank(party::Match<BankgameController>& match, Colour colour) {
    Object& bank = add_object("Bank" + party::name_of(colour), bank_centre(colour));
    bank.tag = "Finish";
    // The trigger is 0.4 smaller than the yard in both directions, so a carrier must be a little
    // way in before touching it.
    bank.add<Collider2D>(Box{bank_size - 0.4f}, as_trigger);
    // Comes before the AddMoneyCountScript below, whose on_create looks for an audio source.
    bank.add<AudioSource>();
    kit::add_sprite(bank, "Yard", Art{"bank/forecourt"}.painted(party::paint_of(colour)), {}, 0,
                    kit::above(kit::layer::floor, 4))
        .size = bank_size;
    // Gives (0.5, 0.95) for a corner of (1, 1). The x moves the building towards the town's outer
    // side; the y is used only for its sign, to choose the height for an upper or a lower bank.
    const Vec2 back = party::corner_of(colour) * (bank_size / 2.0f - Vec2{0.9f, 0.2f});
    Sprite& building = kit::add_prop(bank, Art{"bank/bank"}.painted(party::paint_of(colour)),
                                     Vec2{back.x, back.y > 0 ? 0.15f : -1.05f}, 1.9f);
    building.flip_x = back.x > 0;

    AddMoneyCountScript& home = bank.add<AddMoneyCountScript>();
    home.Count = colour;
    home.ChikkenSound = "bank/deposit";
    home.CoinBurst = kit::effects::sparkle(1.6f, kit::yellow.base);
    bank.hide();
    match.controller.HomeObject[colour] = bank;
}

Template carried_bag() {
    Template item = carried_item("Bag", "bank/bag", 0.7f);
    // The capture copies the old builder before the assignment replaces it; calling item.build
    // from inside would make the new builder call itself.
    item.build = [build = item.build](Object& bag) {
        build(bag);
        bag.add<MyMoneyScript>();
    };
    return item;
}

void add_seat(party::Match<BankgameController>& match, Colour colour) {
    // Must come first: it sets the HomeObject entry that is read for HomeTransform below.
    add_bank(match, colour);
    ChikkenPlayer& carrier = add_carrier({.colour = colour,
                                          .start = start_of(colour),
                                          .bank = true,
                                          .carried = carried_bag(),
                                          .pick_up = "kit/coin"});
    carrier.HomeTransform = match.controller.HomeObject[colour];
    add_knock_over(carrier);
    match.controller.Player[colour] = carrier.object();
}

Template money_box() {
    return {"MoneyBox", [](Object& box) {
                box.tag = "Chikken";
                box.layer = catchable_layer;
                box.add<Collider2D>(Box{{0.6f, 0.5f}, {0, 0.2f}});
                box.add<SortGroup>(kit::layer::pieces, true);
                // The sway is on a child, so the box's collider stays still while the picture
                // bobs.
                Object& bob = box.add_child("Bob");
                bob.add<kit::Sway>(kit::SwayDef{.move = {0, 0.05f}, .seconds = 0.8f});
                Sprite& sprite = kit::add_sprite(bob, "Box", "bank/money", {}, 0.7f);
                sprite.pivot = {0.5f, 0.1f};
                sprite.object().add<kit::PopIn>();
                spawn(kit::effects::puff(0.8f), box.position());
            }};
}

void add_money(BankgameController& controller) {
    MoneySpawner& spawner = controller.object().add<MoneySpawner>();
    spawner.MoneyBox = money_box();
    Object& points = add_object("MoneyPoints");
    // Six spots on each side of the road, all at least 1.9 from its middle and outside the bank
    // yards.
    const std::array spots{Vec2{-3.6f, 3.3f},  Vec2{-1.2f, 2.0f}, Vec2{1.4f, 3.6f},   Vec2{3.5f, 1.95f},
                           Vec2{-5.2f, 1.9f},  Vec2{5.3f, 2.0f},  Vec2{-3.4f, -2.0f}, Vec2{-1.3f, -3.6f},
                           Vec2{1.2f, -1.95f}, Vec2{3.7f, -3.4f}, Vec2{-5.3f, -2.0f}, Vec2{5.2f, -1.9f}};
    for (size_t i = 0; i < spots.size(); ++i)
        spawner.pool.SpawnPoints.push_back(points.add_child(fmt::format("Spot{}", i), spots[i]));
}

/// A car model: a picture of its own, seen from the side, with the body and horn every car has.
Template car_model(std::string art, Vec2 size, float speed) {
    return {"Car", [art = std::move(art), size, speed](Object& car) {
                car.tag = "car";
                car.add<Body2D>(Body2DDef{.kinematic = true});
                // A car points along its own up axis, so its length goes in y: a size of 1.7 by
                // 0.95 gives a box 0.57 wide and 1.7 long.
                car.add<Collider2D>(Box{{size.y * 0.6f, size.x}});
                car.add<AudioSource>();
                car.add<StreetCarScript>().Speed = speed;
                car.add<CarHorn>();
                CarHorn& horn = car.get<CarHorn>();
                horn.HornSound = "carry/horn1";
                horn.HornSound2 = "carry/horn2";
                horn.HornSound3 = "carry/horn3";
                // The time to cover 17.2 units, from the start to the same distance beyond the
                // middle: about 4.8 seconds at speed 3.6.
                car.add<party::DestroyByTime>(2 * lane_start / speed);
                car.add_child("Near").add<Collider2D>(Circle{size.x * 0.9f}, as_trigger);
                Object& upright = car.add_child("Upright");
                upright.add<kit::Upright>();
                upright.add<SortGroup>(kit::layer::pieces, true);
                Sprite& picture = kit::add_sprite(upright, "Picture", art, {0, -size.y * 0.25f}, size.y);
                picture.pivot = {0.5f, 0.15f};
                // The picture doesn't turn with the car, so mirroring has to show its direction.
                // This is read once, at build time, and needs the car's rotation to be set by
                // then.
                picture.flip_x = car.up().x < 0;
            }};
}

/// All the cars of a lane go at its speed, so that none drives into another.
std::vector<Template> car_models(float speed) {
    return {car_model("bank/car", {1.7f, 0.95f}, speed), car_model("bank/taxi", {1.7f, 0.95f}, speed),
            car_model("bank/van", {2.0f, 1.2f}, speed), car_model("bank/bus", {2.8f, 1.35f}, speed)};
}

void add_traffic() {
    for (const float side : {-1.0f, 1.0f}) {
        // For side -1 this is (-8.6, 0.48), and the angle of -90 points the lane right; for side 1
        // it is (8.6, -0.48), pointing left.
        Object& lane =
            add_object(side < 0 ? "LaneEast" : "LaneWest", Vec2{side * lane_start, -side * lane_offset});
        lane.set_angle(side < 0 ? -90 : 90);
        CarSpawner& spawner = lane.add<CarSpawner>();
        spawner.Car = car_models(side < 0 ? car_speed_high : car_speed_low);
        spawner.startWait = side < 0 ? 0.5f : 2.2f;
        spawner.MinValue = 1.6f;
        spawner.MaxValue = 4.2f;
        spawner.waveWait = 0.6f;
    }
}

void build() {
    auto match =
        party::add_match<BankgameController>({"捡起钱袋，穿过马路存进自己颜色的银行，小心车辆", "bank/tune"});
    match.controller.Source->volume = 0.8f;
    party::add_clock(match.hud, match.controller);
    party::add_scores(match.hud, match.controller, "bank/icon");
    party::add_sticks(match.hud, match.controller);
    add_town();
    add_money(match.controller);
    for (const Colour colour : party::all_colours)
        add_seat(match, colour);
    add_traffic();
}

}  // namespace

void add_bank_game(SceneList& scenes) {
    scenes.add(party::game_scene("BankGame", build, "存钱大作战", "bank/picture"));
}

}  // namespace party_arena
