/*
 * Holds the tank games to their rules, from the map files up to shots, flags and controls. The map
 * tests need no running game: they parse the files, turn walls, crates, turrets and the rim into
 * plain boxes and circles, and measure gaps and lines of fire between them. The play tests build a
 * game on one map, set a tank's state or position by hand, let a little time pass and read the
 * result from the tank or the controller. A helper spawns two shots at once, since several rules
 * are about hits that land in the same step.
 */
#include "party/catalogue.h"
#include "party_vehicles/tanks/bullet.h"
#include "party_vehicles/tanks/classic.h"
#include "party_vehicles/tanks/deathmatch.h"
#include "party_vehicles/tanks/flag.h"
#include "party_vehicles/tanks/map.h"
#include "party_vehicles/tanks/tank.h"
#include "support/game.h"

namespace {

using namespace host;
using namespace party_vehicles;
using party::Colour;

/// A tank map with this many humans and no bots, up to the moment the gates open.
class TankGame : public test::Game {
public:
    // The seating is stored before the load. The wait comes last, so a test begins when presses
    // are already taken.
    TankGame(std::string_view map, int humans, bool bots = false) {
        store().set_int("PlayerNumers", humans);
        store().set_int("NeedBot", bots ? 1 : 0);
        load(map);
        wait(1.3);
    }

    static TankScript& tank(std::string_view name) { return find_object(name)->get<TankScript>(); }

    /// Two shots, from `shooter`'s gun, that reach `target` in the same step.
    void two_shots_at(std::string_view shooter, std::string_view target) {
        // The shots are spawned from the shooter's template right at the target, 0.3 to its left
        // and 0.15 to either side of its middle. No aiming is involved, and neither shot gets
        // there before the other. Each is given the shooter's name by hand.
        const Template& bullet = tank(shooter).BulletPrefab;
        const Vec3 at = find_object(target)->position();
        for (const float side : {-0.15f, 0.15f})
            spawn(bullet, at + Vec3{-0.3f, side, 0}).name = shooter;
        wait(0.1);
    }
};

TEST(TankMapFile, AMistakeNamesTheFileAndLine) {
    struct Case {
        std::string text;
        const char* reason;
    };
    const std::string corners = R"(spawn = [{at = [-5, -3]}, {at = [5, 3]}, {at = [-5, 3]}, {at = [5, -3]}])";
    const std::string plane = "\n[plane]\neast = 1.0\nwest = -1.0\ndrops = [0.0]\n";
    // Some texts have more than one thing amiss, and the reason tells which must be reported. The
    // first has a bad theme and no spawns, yet must be refused for the theme: theme and mode are
    // judged before the spawns, and the spawns before the plane.
    const Case cases[]{
        {"title = \"x\"\nmode = \"classic\"\ntheme = \"jungle\"\n", "no theme"},
        {"title = \"x\"\nmode = \"race\"\ntheme = \"snow\"\n", "no mode"},
        {"title = \"x\"\nmode = \"deathmatch\"\ntheme = \"snow\"\nspawn = [{at = [0, 0]}]\n",
         "needs 4 spawns"},
        {"title = \"x\"\nmode = \"flag\"\ntheme = \"snow\"\nspawn = [{at = [0, 0]}]\n", "needs 6 spawns"},
        {"title = \"x\"\nmode = \"classic\"\ntheme = \"snow\"\n", "\"spawn\" is missing"},
        {"title = \"x\"\nmode = \"classic\"\ntheme = \"snow\"\n" + corners + "\n", "\"plane\" is missing"},
    };
    for (const Case& bad : cases) {
        // The call is wrapped in a lambda because the matcher has to run it itself to catch what
        // it throws. The message must hold both the file's name and the reason.
        EXPECT_THAT([&] { parse_tank_map("Bad", parse_level(bad.text, "tanks/Bad.toml")); },
                    testing::ThrowsMessage<Problem>(
                        testing::AllOf(testing::HasSubstr("tanks/Bad.toml"), testing::HasSubstr(bad.reason))))
            << bad.text;
    }
    // Everything here is in order except the mover, whose path has a single point.
    const std::string far_mover = "title = \"x\"\nmode = \"classic\"\ntheme = \"snow\"\n" + corners + plane +
                                  "[[mover]]\npath = [[0.0, 0.0]]\n";
    EXPECT_THAT([&] { parse_tank_map("Bad", parse_level(far_mover, "tanks/Bad.toml")); },
                testing::ThrowsMessage<Problem>(testing::HasSubstr("two points")));
    // The same text without the mover has to parse, which shows that the case above was refused
    // for its path alone.
    EXPECT_NO_THROW(parse_tank_map(
        "Good", parse_level("title = \"x\"\nmode = \"classic\"\ntheme = \"snow\"\n" + corners + plane,
                            "tanks/Good.toml")));
}

TEST(TankMapFile, EveryMapIsReadAndListedInTheMenu) {
    std::vector<std::string> listed = party::tank_maps;
    listed.insert(listed.end(), party::deathmatch_maps.begin(), party::deathmatch_maps.end());
    listed.insert(listed.end(), party::team_games.begin() + 1, party::team_games.end());
    std::vector<std::string> files = tank_map_scenes();
    // Only the menu's list is sorted, so the scenes have to come back in order by themselves. As
    // whole vectors are compared, a map listed twice fails just like one left out.
    std::ranges::sort(listed);
    EXPECT_EQ(files, listed);
    for (const std::string& scene : files)
        EXPECT_FALSE(map_picture_svg(read_tank_map(scene)).empty());
}

/// A fixed obstacle of a map, seen from above: a box's corners, or a circle.
struct Solid {
    // Used only to name the solid in a failure.
    std::string what;
    // In counter-clockwise order, which inside() depends on. Empty means that the solid is the
    // circle given by the two fields below.
    std::vector<Vec2> corners;
    Vec2 centre{};
    float radius = 0;
};

// Turns a block's middle, size and angle into corners. A block at (2, 1) of size (4, 2) with angle
// 0 gets (0, 0), (4, 0), (4, 2) and (0, 2). Turning it keeps the counter-clockwise order.
Solid solid_of(const std::string& what, const Block& block) {
    Solid solid{what};
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
        solid.corners.push_back(block.at + rotated(corner * block.size / 2.0f, block.angle));
    return solid;
}

// Projects the point onto the line and clamps the result to the segment. For (3, 1) and the
// segment from (0, 0) to (2, 0), the share along is 6/4, clamped to 1, so the distance is taken to
// the end (2, 0) and is about 1.41. The two ends must differ, or this divides by zero.
float to_segment(Vec2 point, Vec2 a, Vec2 b) {
    const float along = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
    return glm::distance(point, a + (b - a) * along);
}

// Holds for convex shapes with counter-clockwise corners: the point must not lie to the right of
// any edge. A point on the border counts as inside. An empty list gives true, so circles have to
// be sorted out before the call.
bool inside(Vec2 point, const std::vector<Vec2>& corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const Vec2 to = point - corners[i];
        if (edge.x * to.y - edge.y * to.x < 0)
            return false;
    }
    return true;
}

/// From a point to a solid's border, 0 inside.
float to_solid(Vec2 point, const Solid& solid) {
    // A circle needs only its centre and radius; a point within it would give a negative distance,
    // which is raised to 0.
    if (solid.corners.empty())
        return std::max(0.0f, glm::distance(point, solid.centre) - solid.radius);
    if (inside(point, solid.corners))
        return 0;
    float nearest = 1e9f;
    // The 4 fits the corners of a box, the only shape with corners that is built here.
    for (size_t i = 0; i < solid.corners.size(); ++i)
        nearest = std::min(nearest, to_segment(point, solid.corners[i], solid.corners[(i + 1) % 4]));
    return nearest;
}

/// The gap between two solids, 0 where they touch or overlap.
float gap(const Solid& a, const Solid& b) {
    if (a.corners.empty() && b.corners.empty())
        return std::max(0.0f, glm::distance(a.centre, b.centre) - a.radius - b.radius);
    // Swapped so that the box comes first. The call goes one level deep at most, because the new
    // first solid has corners.
    if (a.corners.empty())
        return gap(b, a);
    if (b.corners.empty())
        return std::max(0.0f, to_solid(b.centre, a) - b.radius);
    // Between two boxes that stand apart, the shortest way always starts at a corner of one of
    // them. Both sets are needed: where a small crate faces the middle of a long wall, the wall's
    // corners are far off and only the crate's give the true gap.
    float nearest = 1e9f;
    for (const Vec2 corner : a.corners)
        nearest = std::min(nearest, to_solid(corner, b));
    for (const Vec2 corner : b.corners)
        nearest = std::min(nearest, to_solid(corner, a));
    return nearest;
}

TEST(TankMapFile, FixedObstaclesTouchOrLeaveRoomForAHull) {
    // A hull is 0.8 wide. A narrower gap stops it, while a bot's ray still looks through and sees an
    // open lane: the bot would push into it for ever.
    constexpr float hull_room = 0.99f;
    for (const std::string& scene : tank_map_scenes()) {
        const TankMap map = read_tank_map(scene);
        std::vector<Solid> solids;
        for (const Block& wall : map.walls)
            solids.push_back(solid_of(fmt::format("wall at ({}, {})", wall.at.x, wall.at.y), wall));
        for (const Block& crate : map.crates)
            solids.push_back(solid_of(fmt::format("crate at ({}, {})", crate.at.x, crate.at.y), crate));
        for (const TurretPlace& turret : map.turrets)
            solids.push_back({fmt::format("turret at ({}, {})", turret.spot.at.x, turret.spot.at.y),
                              {},
                              turret.spot.at,
                              0.45f});
        // Counted before the rim is added, so that the loops below can tell the obstacles from the
        // four sides of the rim.
        const size_t inner = solids.size();
        const Vec2 half = map.size / 2.0f;
        // Each side of the rim is a box 2 thick whose middle lies 1 beyond the map's edge, so its
        // inner face is the edge itself. With a width of 12, the right side is centred on x = 7
        // and spans 6 to 8. The extra 4 in length closes the corners.
        for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            const Vec2 along = side.x != 0 ? Vec2{2, map.size.y + 4} : Vec2{map.size.x + 4, 2};
            solids.push_back(solid_of("the rim", Block{side * (half + 1.0f), along}));
        }
        // The first index stops before the rim: its sides overlap at the corners and need no check
        // against each other. The second runs on through the rim, so each obstacle is measured
        // against the edge too.
        for (size_t i = 0; i < inner; ++i) {
            for (size_t j = i + 1; j < solids.size(); ++j) {
                const float between = gap(solids[i], solids[j]);
                // A gap of 0 passes as touching and 1.2 as a lane; 0.5 is neither and fails.
                EXPECT_TRUE(between < 0.01f || between > hull_room)
                    << scene << ": " << solids[i].what << " and " << solids[j].what << " leave " << between;
            }
        }
    }
}

// Each segment must have the other's ends on opposite sides, which makes both products negative.
// For (0, 0) to (2, 0) and (1, -1) to (1, 1), both products are -4 and they cross. Segments that
// merely touch, or lie on one line, give 0 and do not count.
bool segments_cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
        const Vec2 edge = to - from, off = point - from;
        return edge.x * off.y - edge.y * off.x;
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

/// Whether a shot from `a` to `b` would end on the solid.
bool blocks(const Solid& solid, Vec2 a, Vec2 b) {
    if (solid.corners.empty())
        return to_segment(solid.centre, a, b) < solid.radius;
    // Asked before the sides are tried, since a shot that lies wholly inside the box crosses none
    // of them.
    if (inside(a, solid.corners) || inside(b, solid.corners))
        return true;
    for (size_t i = 0; i < solid.corners.size(); ++i) {
        if (segments_cross(a, b, solid.corners[i], solid.corners[(i + 1) % solid.corners.size()]))
            return true;
    }
    return false;
}

TEST(TankMapFile, NoCornerSeatStartsInALineOfFire) {
    // Every tank turns from the first frame, and a bot fires the moment its gun finds a tank: a seat
    // that another seat, or an aiming turret, can see from where it starts is hit before its player has
    // found the button. Each shot is tried along the middle and both sides of a hull.
    constexpr float half_hull = 0.4f;
    constexpr float turret_sight = 6.5f;
    // Only the classic and deathmatch maps are tried; the flag maps are not part of this rule.
    std::vector<std::string> maps = party::tank_maps;
    maps.insert(maps.end(), party::deathmatch_maps.begin(), party::deathmatch_maps.end());
    for (const std::string& scene : maps) {
        const TankMap map = read_tank_map(scene);
        std::vector<Solid> cover;  // crates break at a shot, and movers move: walls and turrets stand
        for (const Block& wall : map.walls)
            cover.push_back(solid_of("wall", wall));
        for (const TurretPlace& turret : map.turrets)
            cover.push_back({"turret", {}, turret.spot.at, 0.45f});
        // Tries three parallel lines and reports a view if even one of them is clear. From (0, 0)
        // to (4, 0) with a spread of 0.4 they run at y = -0.4, 0 and 0.4. The two points must
        // differ, as the direction between them is normalised.
        const auto seen = [&](Vec2 from, Vec2 to, float spread) {
            const Vec2 across = normalized(rotated(to - from, 90)) * spread;
            for (const float side : {-1.0f, 0.0f, 1.0f}) {
                const Vec2 a = from + across * side, b = to + across * side;
                if (std::ranges::none_of(cover, [&](const Solid& solid) { return blocks(solid, a, b); }))
                    return true;
            }
            return false;
        };
        for (size_t i = 0; i < map.spawns.size(); ++i) {
            const Vec2 seat = map.spawns[i].at;
            // Each pair is tried once, because the same cover stands between them from either end.
            for (size_t j = i + 1; j < map.spawns.size(); ++j)
                EXPECT_FALSE(seen(seat, map.spawns[j].at, half_hull))
                    << scene << ": seats " << i << " and " << j;
            for (const TurretPlace& turret : map.turrets) {
                // The turret's own body is no cover against its shots.
                const Vec2 muzzle = turret.spot.at + normalized(seat - turret.spot.at) * 0.5f;
                // Turrets that do not aim are passed over. The distance is measured to the seat's
                // middle, so half a hull is added: a tank 6.8 away still has its near side within
                // the 6.5. The muzzle, 0.5 from the turret's middle, already lies outside its
                // circle of 0.45.
                if (turret.aim && glm::distance(seat, turret.spot.at) < turret_sight + half_hull) {
                    EXPECT_FALSE(seen(muzzle, seat, half_hull)) << scene << ": seat " << i << " and a turret";
                }
            }
        }
    }
}

TEST(TankFlag, EveryTankComesBackThroughItsOwnTeamsDoorUnderEverySeating) {
    struct Seats {
        int humans;
        bool bots;
        size_t tanks;
    };
    // With bots, or with a single human, the map has six tanks; otherwise it has as many as there
    // are humans. One human gets the full six even with bots switched off.
    for (const Seats seats : {Seats{1, false, 6},
                              {2, true, 6},
                              {3, true, 6},
                              {4, true, 6},
                              {2, false, 2},
                              {3, false, 3},
                              {4, false, 4}}) {
        TankGame game("TankFlag1", seats.humans, seats.bots);
        const auto& controller = test::the<FlagGameController>();
        ASSERT_EQ(controller.ActivePlayers.size(), seats.tanks) << seats.humans << " humans";
        std::set<int> doors;
        for (int entry = 0; entry < std::ssize(controller.ActivePlayers); ++entry) {
            const Object& tank = *controller.ActivePlayers[entry];
            // The door follows from the entry and the tank's name together, and an empty result
            // means that the tank would have nowhere to come back.
            const std::optional<int> door = FlagGameController::DoorOf(entry, tank.name);
            ASSERT_TRUE(door) << tank.name << " at entry " << entry << " with " << seats.humans << " humans";
            // Inserting fails if the door was already given out, so two tanks can't share one.
            EXPECT_TRUE(doors.insert(*door).second) << tank.name;
            // Red's doors are the first three.
            EXPECT_EQ(tank.tag, *door < 3 ? "PlayerRed" : "PlayerBlue") << tank.name;
            EXPECT_EQ(tank.tag, tank.get<TankScript>().StartTag) << tank.name;
        }
    }
}

TEST(TankFlag, TheFirstCaptureDecidesTheGame) {
    TankGame game("TankFlag1", 2);
    auto& controller = test::the<FlagGameController>();
    // The flag is handed over by hand instead of being fetched. The stop in the middle takes the
    // tank off the base, so the second blue capture below arrives anew and does not simply stand
    // there.
    const auto capture = [&](std::string_view name, std::string_view base) {
        TankScript& tank = TankGame::tank(name);
        tank.IsGetFlag = true;
        tank.object().set_position(Vec2{0, 0});
        game.wait(0.1);
        tank.object().set_position(find_object(base)->position());
        game.wait(0.1);
    };
    capture("PlayerRed", "RedBase");
    EXPECT_TRUE(controller.IsGameOver);
    EXPECT_TRUE(controller.WinObject[Colour::red]->active());

    // The game is already decided, so two more captures by the other side must leave red's sign up
    // and blue's hidden.
    capture("PlayerBlue", "BlueBase");
    capture("PlayerBlue", "BlueBase");
    EXPECT_TRUE(controller.WinObject[Colour::red]->active());
    EXPECT_FALSE(controller.WinObject[Colour::blue]->active());
}

TEST(TankFlag, AHitCarrierDropsTheFlagBackOnItsStand) {
    TankGame game("TankFlag1", 2);
    auto& controller = test::the<FlagGameController>();
    TankScript& red = TankGame::tank("PlayerRed");
    // Standing on the flag is enough to take it: the tank is marked as carrying and the flag's
    // object disappears from its stand.
    red.object().set_position(controller.Flag[1]->position());
    game.wait(0.2);
    ASSERT_TRUE(red.IsGetFlag);
    EXPECT_FALSE(controller.Flag[1]->active());
    game.two_shots_at("PlayerBlue", "PlayerRed");
    EXPECT_FALSE(red.object().active_self());
    EXPECT_TRUE(controller.Flag[1]->active());
    // The helper has already let 0.1 seconds pass since the hit, which gives the respawn that much
    // room.
    game.wait(FlagGameController::respawn_after);
    EXPECT_TRUE(red.object().active_self());
    EXPECT_FALSE(red.IsGetFlag);
    // This is the flag shown on the tank itself, not the one on the stand; it must not come back
    // with the tank.
    EXPECT_FALSE(red.Flag->active_self());
}

// Each game has its own block, so the first is gone before the second is built. The deathmatch is
// judged by the kill count, which would be 2 if both shots scored; the classic game by its list of
// the fallen and by the single wreck left behind.
TEST(TankShots, TwoShotsInOneStepCountOnce) {
    {
        TankGame game("TankDeathmatch1", 4);
        game.two_shots_at("PlayerBlue", "PlayerRed");
        EXPECT_FALSE(find_object("PlayerRed"));
        EXPECT_EQ(test::the<TankDeathmatchController>().ColorCount[Colour::blue], 1);
    }
    {
        TankGame game("TankMap1", 4);
        store().set_int("IsCups", 1);
        game.two_shots_at("PlayerBlue", "PlayerRed");
        EXPECT_EQ(test::the<TankGameController>().Names, std::vector<std::string>{"PlayerRed"});
        EXPECT_EQ(std::ranges::count_if(root_objects(), [](Object* o) { return o->name == "Wreck"; }), 1);
    }
}

TEST(TankShots, PassThroughTheirShooterAndBreakOnAShield) {
    TankGame game("TankMap1", 4);
    // The shots carry red's own name and are spawned on top of red, which must survive both.
    game.two_shots_at("PlayerRed", "PlayerRed");
    ASSERT_TRUE(find_object("PlayerRed"));

    TankScript& blue = TankGame::tank("PlayerBlue");
    // The shield is put on piece by piece, with the bonus, its picture and the changed tag,
    // because no bonus is picked up here.
    blue.RandomBonus = TankScript::shield;
    blue.IsBonus = true;
    blue.Shield->show();
    blue.object().tag = "Untagged";
    game.two_shots_at("PlayerRed", "PlayerBlue");
    EXPECT_TRUE(blue.object().active());
    // By now the bonus must have run out, with the tag set back and the picture hidden.
    game.wait(10);
    EXPECT_EQ(blue.object().tag, "Player");
    EXPECT_FALSE(blue.Shield->active_self());
}

TEST(TankShots, AHoleFadesOutBeforeItGoes) {
    TankGame game("TankMap1", 4);
    // Spawned far below the arena just to reach its hole template, and destroyed again before a
    // frame runs.
    Object& bullet = spawn(TankGame::tank("PlayerRed").BulletPrefab, Vec3{0, -20, 0});
    const Ref<Sprite> hole = spawn(bullet.get<BooletScript>().HolePrefab).get<Sprite>();
    bullet.destroy();
    // Starts fully visible, so a hole that was gone before the first look would fail the last
    // check.
    float last_seen = 1;
    for (int frame = 0; hole && frame < 120 * 60; ++frame) {
        // Read before the frame is run, because the hole may not outlive it. What remains at the
        // end is the value from the last frame the hole was there for. The frame limit keeps a
        // hole that never goes from hanging the test.
        last_seen = hole->colour.a;
        game.run_frames(1);
    }
    EXPECT_FALSE(hole) << "it goes in the end";
    EXPECT_LT(last_seen, 0.01f) << "and by then nothing of it shows";
}

TEST(TankControl, TheMagazineRefillsAndAnEmptyTapOnlyTurnsTheOtherWay) {
    TankGame game("TankMap1", 4);
    TankScript& red = TankGame::tank("PlayerRed");
    // Emptied by hand, so the tap that follows has nothing to fire and can only change the sense.
    red.BulletCount = 0;
    const int sense = red.RandomSpeed;
    game.tap("PlayerButton_Red");
    game.wait(0.1);
    EXPECT_NE(red.RandomSpeed, sense);
    EXPECT_EQ(red.BulletCount, 0);
    EXPECT_FALSE(find_object("Bullet"));
    EXPECT_FALSE(red.Bullet[0]->active_self());
    // Long enough for the whole magazine: the count is back at its full size and the fifth bullet
    // shows again.
    game.wait(7.5);
    EXPECT_EQ(red.BulletCount, TankScript::magazine_size);
    EXPECT_TRUE(red.Bullet[4]->active_self());

    game.tap("PlayerButton_Red");
    game.wait(0.1);
    // One tap costs exactly one bullet, and no refill has come in between.
    EXPECT_EQ(red.BulletCount, TankScript::magazine_size - 1);
}

TEST(TankControl, HoldingDrivesAlongTheGunAndAPressBeforeTheStartIsIgnored) {
    test::Game game;
    store().set_int("PlayerNumers", 4);
    game.load("TankMap1");
    TankScript& red = TankGame::tank("PlayerRed");
    red.PressButton();
    EXPECT_TRUE(red.IsRotation);
    game.wait(1.3);
    // Set to a known angle and read at once, because the tank goes on turning until the button is
    // held; the facing taken here is the one it must drive along.
    red.object().set_angle(0);
    const Vec2 from = red.object().position2d();
    const Vec2 facing = xy(red.object().right());
    // The press goes through the middle of the button on the screen, so the touch handling is
    // tested along with the tank.
    const Vec2 pixel = playtest::find_control("PlayerButton_Red")->screen_area().centre();
    game.down(1, pixel);
    game.wait(0.5);
    game.up(1);
    game.run_frames(1);
    const Vec2 moved = red.object().position2d() - from;
    // Half a second at full speed, with some room for the start and the stop. The direction check
    // below allows about 8 degrees.
    EXPECT_NEAR(glm::length(moved), 0.5f * red.Movespeed, 0.15f);
    EXPECT_GT(glm::dot(glm::normalize(moved), facing), 0.99f);
    EXPECT_TRUE(red.IsRotation);
}

TEST(TankControl, AHullThatMeetsAWallEndWithItsSideSlidesPastIt) {
    // A bot's ray runs down the middle of its hull, so this wall end is out of its sight: the hull must
    // not catch on it, or the bot would push at it for ever.
    TankGame game("TankMap4", 2);
    TankScript& blue = TankGame::tank("PlayerBlue");
    const Object& wall = *find_object("Wall5");
    const Vec2 end = wall.position2d() + Vec2{0.25f, 1};  // the top right corner of the wall
    // The hull's middle is 0.12 to the right of the wall's side. Half a hull is 0.4, so 0.28 of it
    // overlaps the wall's end, while the middle has a free way down.
    blue.object().set_position(end + Vec2{0.12f, 0.6f});
    blue.object().set_angle(270);
    // Never released, so the tank keeps driving downwards for the whole wait.
    blue.PressButton();
    game.wait(1.5);
    // Being below the wall's middle means that the hull has got past the corner and at least 1
    // further down.
    EXPECT_LT(blue.object().position2d().y, wall.position2d().y);
}

}  // namespace
