#include <queue>

#include "party_vehicles/tanks/classic.h"
#include "party_vehicles/tanks/deathmatch.h"
#include "party_vehicles/tanks/flag.h"
#include "party_vehicles/tanks/layers.h"
#include "party_vehicles/tanks/tank.h"
#include "playtest/pilots/party_pilot.h"

namespace playtest {
namespace {

using namespace host;
using namespace party_vehicles;

/// Something solid that does not roll: a wall, a crate, a turret, a moving block.
struct Obstacle {
    Ref<Object> object;
    Shape2D shape;
};

/// Read from the objects themselves, with their shapes.
std::vector<Obstacle> obstacles_in_scene() {
    std::vector<Obstacle> all;
    for_each_active([&](Object& object) {
        const Collider2D* collider = object.find<Collider2D>();
        if (collider && !collider->is_trigger() && object.layer == default_layer &&
            (!collider->body() || collider->body()->def().kinematic))
            all.push_back({object, collider->shape()});
    });
    return all;
}

/// Within `margin` of an obstacle.
bool blocked(const std::vector<Obstacle>& obstacles, Vec2 point, float margin) {
    return std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
        if (!obstacle.object)
            return false;
        const Vec2 local = xy(obstacle.object->to_local(xyz(point)));
        if (const auto* box = std::get_if<Box>(&obstacle.shape)) {
            const Vec2 off = glm::abs(local - box->centre) - box->size / 2.0f;
            return off.x < margin && off.y < margin;
        }
        if (const auto* circle = std::get_if<Circle>(&obstacle.shape))
            return glm::distance(local, circle->centre) < circle->radius + margin;
        return false;
    });
}

/// Where a tank can roll: a grid over the arena, with the cells too near a wall or a crate left out.
class Roads {
public:
    static constexpr float cell = 0.25f;       // units
    static constexpr float clearance = 0.45f;  // units from the middle of a tank to a wall

    void survey(const std::vector<Obstacle>& obstacles) {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x)
                open_[y * columns + x] = !blocked(obstacles, centre(x, y), clearance);
        }
    }

    /// The next point on a shortest way from `from` to `to`, some cells ahead; `to` if none is found.
    Vec2 next_step(Vec2 from, Vec2 to) const {
        const int goal = nearest_open(index_of(to));
        const int start = index_of(from);
        if (goal < 0 || start < 0)
            return to;
        std::vector<int> back(open_.size(), -1);
        std::queue<int> frontier;
        frontier.push(goal);
        back[goal] = goal;
        while (!frontier.empty() && back[start] < 0) {
            const int here = frontier.front();
            frontier.pop();
            for (const int next : neighbours(here)) {
                if (back[next] < 0 && (open_[next] || next == start)) {
                    back[next] = here;
                    frontier.push(next);
                }
            }
        }
        if (back[start] < 0)
            return to;
        int step = start;
        for (int ahead = 0; ahead < 7 && step != goal; ++ahead)
            step = back[step];
        return centre(step % columns, step / columns);
    }

private:
    static constexpr int columns = 56;
    static constexpr int rows = 40;

    static Vec2 centre(int x, int y) {
        return {(x - columns / 2.0f + 0.5f) * cell, (y - rows / 2.0f + 0.5f) * cell};
    }

    static int index_of(Vec2 point) {
        const int x = static_cast<int>(std::floor(point.x / cell)) + columns / 2;
        const int y = static_cast<int>(std::floor(point.y / cell)) + rows / 2;
        return x < 0 || y < 0 || x >= columns || y >= rows ? -1 : y * columns + x;
    }

    int nearest_open(int index) const {
        if (index < 0)
            return -1;
        for (int radius = 0; radius < 6; ++radius) {
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int x = index % columns + dx, y = index / columns + dy;
                    if (x >= 0 && y >= 0 && x < columns && y < rows && open_[y * columns + x])
                        return y * columns + x;
                }
            }
        }
        return index;
    }

    static std::vector<int> neighbours(int index) {
        std::vector<int> all;
        const int x = index % columns, y = index / columns;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx || dy) && x + dx >= 0 && y + dy >= 0 && x + dx < columns && y + dy < rows)
                    all.push_back(index + dy * columns + dx);
            }
        }
        return all;
    }

    std::vector<bool> open_ = std::vector<bool>(columns * rows, false);
};

/// Signed degrees from the way the tank faces to `point`, counter-clockwise positive.
float bearing(const Object& tank, Vec2 point) {
    const Vec2 to = point - tank.position2d();
    return repeat(degrees(std::atan2(to.y, to.x)) - tank.angle() + 180, 360) - 180;
}

/// A shot from the muzzle would reach the target: nothing solid lies within a shot's width of the line.
bool in_sight(const TankScript& tank, const Object& target, const std::vector<Obstacle>& obstacles) {
    constexpr float shot_width = 0.12f;  // units to each side
    const Vec2 from = tank.BulletTransform->position2d();
    const Vec2 to = target.position2d();
    const int samples = static_cast<int>(glm::distance(from, to) / 0.1f);
    for (int i = 0; i < samples; ++i) {
        if (blocked(obstacles, lerp(from, to, static_cast<float>(i) / static_cast<float>(samples)),
                    shot_width))
            return false;
    }
    return true;
}

/// Plays each human tank: it hunts the nearest enemy it can reach, fires when it is lined up, and in
/// capture the flag carries the enemy flag home.
template <class Controller>
class TankPilot : public PartyPilot<Controller> {
    using Base = PartyPilot<Controller>;
    using typename Base::Seat;

public:
    using Base::Base;

private:
    struct Driver {
        float since_tap = 1;  // seconds
        float held_for = 0;   // seconds
        float rest = 0;       // seconds without the button
        Vec2 last_place{1000};
        Roads roads;
        double surveyed_at = -1;
        Vec2 anchor{1000};         // where it was when `anchored_at` began
        double anchored_at = 0;    // game seconds
        double escape_until = -1;  // game seconds: till then it makes for the middle of the arena
    };

    /// A tank that has stayed within a small circle for a while is caught in a corner: it makes for the
    /// middle of the arena for a moment, and hunts again from there.
    static bool caught(Driver& driver, Vec2 place) {
        constexpr float circle = 0.6f;  // units
        constexpr double patience = 6;  // game seconds
        constexpr double escape = 2.5;  // game seconds
        if (glm::distance(place, driver.anchor) > circle) {
            driver.anchor = place;
            driver.anchored_at = game_time();
        } else if (game_time() - driver.anchored_at > patience) {
            driver.escape_until = game_time() + escape;
            driver.anchored_at = game_time();
        }
        return game_time() < driver.escape_until;
    }

    void play_seat(const Seat& seat) override {
        const Ref<Object>& player = seat.player();
        if (!player || !player->active())
            return;
        TankScript& tank = player->get<TankScript>();
        Driver& driver = drivers_[party::slot_of(seat.colour)];
        // Crates break, blocks and tanks move: look again now and then.
        if (game_time() - driver.surveyed_at > 0.5) {
            obstacles_ = obstacles_in_scene();
            std::vector<Obstacle> in_the_way = obstacles_;
            for (const Ref<Object>& other : other_tanks(*player))
                in_the_way.push_back({other, Circle{0.45f}});
            driver.roads.survey(in_the_way);
            driver.surveyed_at = game_time();
        }
        driver.since_tap += real_frame_time;

        Object* enemy = nearest_enemy(*player);
        // On the way to a flag only a near enemy is worth the turn that a shot costs.
        const bool worth_it =
            enemy && (!flag_game() || glm::distance(enemy->position2d(), player->position2d()) < 5);
        const bool sighted = worth_it && in_sight(tank, *enemy, obstacles_);
        // Two of its seats never shoot together: shots that cross would destroy both in one step, a tie.
        if (sighted && std::abs(bearing(*player, enemy->position2d())) < 6 && tank.BulletCount > 0 &&
            driver.since_tap > 0.35f && game_time() - last_shot_at_ > 0.3) {
            tap(seat, driver);
            last_shot_at_ = game_time();
            return;
        }
        if (caught(driver, player->position2d())) {
            drive_to(seat, driver, tank, Vec2{0}, false);
            return;
        }
        const std::optional<Vec2> goal = goal_of(tank, enemy);
        if (goal)
            drive_to(seat, driver, tank, *goal, sighted && !flag_game());
    }

    static constexpr bool flag_game() { return std::same_as<Controller, FlagGameController>; }

    void tap(const Seat& seat, Driver& driver) {
        seat.tap();
        driver.since_tap = 0;
    }

    std::optional<Vec2> goal_of(const TankScript& tank, Object* enemy) const {
        if constexpr (flag_game()) {
            const int own = tank.isRed ? 0 : 1;
            if (tank.IsGetFlag)
                return find_object(tank.isRed ? "RedBase" : "BlueBase")->position2d();
            const Ref<Object>& flag = this->game.Flag[1 - own];
            if (flag->active())
                return flag->position2d();
        }
        if (enemy)
            return enemy->position2d();
        return std::nullopt;
    }

    /// Turns to the next point of the way and rolls there; with the enemy in sight it only turns.
    void drive_to(const Seat& seat, Driver& driver, const TankScript& tank, Vec2 goal, bool aim_only) {
        const Object& body = tank.object();
        const Vec2 step = aim_only ? goal : driver.roads.next_step(body.position2d(), goal);
        const float error = bearing(body, step);
        const bool holding = seat.hands.is_down(party::slot_of(seat.colour));
        // Rolling without getting anywhere, against a wall or a crate: shoot ahead, and turn a while.
        driver.held_for = holding ? driver.held_for + real_frame_time : 0;
        if (driver.held_for > 1) {
            if (glm::distance(body.position2d(), driver.last_place) < 0.4f) {
                tap(seat, driver);
                driver.rest = 0.5f;
            }
            driver.held_for = 0;
            driver.last_place = body.position2d();
        }
        if (!holding)
            driver.last_place = body.position2d();
        if (driver.rest > 0) {
            driver.rest -= real_frame_time;
            return;
        }
        const float near = glm::distance(body.position2d(), goal);
        const bool wants_to_roll = !aim_only && near > 0.3f;
        if (wants_to_roll && std::abs(error) < (holding ? 20.0f : 8.0f)) {
            seat.hold();
            return;
        }
        // Turning the long way round: reverse, which also fires, so not while lining up a shot.
        // Straight behind, either way will do.
        const bool wrong_way = (error > 0) != (tank.curSpeed > 0);
        if (!aim_only && wrong_way && std::abs(error) > 30 && std::abs(error) < 150 &&
            driver.since_tap > 0.4f)
            tap(seat, driver);
    }

    Object* nearest_enemy(const Object& self) const {
        const std::string hunted = flag_game() ? enemy_team(self) : std::string{"Player"};
        Object* nearest = nullptr;
        float best = 1e9f;
        for (const Ref<Object>& other : find_all_tagged(hunted)) {
            const float distance = glm::distance(other->position2d(), self.position2d());
            if (other.get() != &self && distance < best) {
                best = distance;
                nearest = other.get();
            }
        }
        return nearest;
    }

    static std::vector<Ref<Object>> other_tanks(const Object& self) {
        std::vector<Ref<Object>> all;
        for (const char* tag : {"Player", "PlayerRed", "PlayerBlue", "Untagged"}) {
            for (const Ref<Object>& other : find_all_tagged(tag)) {
                if (other.get() != &self && other->find<TankScript>())
                    all.push_back(other);
            }
        }
        return all;
    }

    static std::string enemy_team(const Object& self) {
        return self.get<TankScript>().isRed ? "PlayerBlue" : "PlayerRed";
    }

    std::vector<Obstacle> obstacles_;
    double last_shot_at_ = -1;
    std::array<Driver, 4> drivers_{};
};

}  // namespace

std::unique_ptr<Pilot> tank_pilot() {
    if (auto pilot = pilot_if_present<TankPilot<TankGameController>, TankGameController>())
        return pilot;
    if (auto pilot = pilot_if_present<TankPilot<TankDeathmatchController>, TankDeathmatchController>())
        return pilot;
    return pilot_if_present<TankPilot<FlagGameController>, FlagGameController>();
}

}  // namespace playtest
