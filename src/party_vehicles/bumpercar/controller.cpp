/*
 * Runs the match: launches balls on a timer, takes a life for a goal, puts out sides without lives
 * and awards the points. `Goal` only lowers counts, and `EliminateOne` acts on them in a later
 * frame step. In a tournament the names are noted as sides go out, and `Decide` turns that order
 * into points.
 */
#include "party_vehicles/bumpercar/controller.h"

#include "party/options.h"

namespace party_vehicles {

using namespace host;
using party::Colour;

namespace {

constexpr float first_timer = 1.5f;    // seconds: the first ball comes 0.8 s into play
constexpr float launch_period = 2.3f;  // seconds

}  // namespace

void BumperCarGameController::on_create() {
    EliminationGameController::on_create();
    NeedBot = party::saved::NeedBot;
    seating.bots_wanted = NeedBot != 0;
}

void BumperCarGameController::on_start() {
    Source->volume = 0.8f;
    EliminationGameController::on_start();
    timer = first_timer;
}

void BumperCarGameController::Seat() {
    GameController::Seat();
    for (const Colour side : party::all_colours) {
        const bool seated = seating.is_seated(side);
        // The lives plates were laid out by the party's own seating, which asks for bots only with a 1.
        CountText[side]->object().parent()->set_active(seated);
        PlayerLines[side]->set_active(seated);
        WallLines[side]->set_active(!seated);
    }
}

void BumperCarGameController::Goal(Colour side) {
    BallCount = std::max(BallCount - 1, 0);
    // Stopping at 0 matters: two goals between frames against a side with one life would otherwise
    // leave -1, which `EliminateOne` does not look for.
    Lives[side] = std::max(Lives[side] - 1, 0);
}

void BumperCarGameController::on_frame() {
    for (const Colour side : party::all_colours)
        CountText[side]->set_number(Lives[side]);
    if (IsStart) {
        LaunchBalls();
        EliminationGameController::on_frame();
    }
    EliminateOne();
}

void BumperCarGameController::LaunchBalls() {
    // The timer runs on while four balls are out, so after a long rally the next ball comes in the
    // first frame after a goal.
    timer += frame_time();
    if (timer < launch_period || BallCount >= most_balls)
        return;
    spawn_at(BallPrefab, *dice().pick(BallTransform));
    timer = 0;
    ++BallCount;
}

void BumperCarGameController::EliminateOne() {
    // Takes one side a frame. Two sides that reach 0 together go out in successive frames, in the
    // order of `all_colours`, so each gets its own place.
    const auto side = std::ranges::find_if(
        party::all_colours, [&](Colour colour) { return Lives[colour] == 0 && !IsOut[colour]; });
    if (side == party::all_colours.end())
        return;
    const std::string name = party::player_name(*side);
    for (const Ref<Object>& paddle : Players) {
        if (!paddle || paddle->name != name)
            continue;
        if (party::in_tournament())
            AddName(name);
        spawn(ExplosionPrefab, paddle->position());
        paddle->destroy();
        party::haptic_vibrate();
    }
    CloseGoal(*side);
    JoystickObject[*side]->hide();
    IsOut[*side] = true;
}

void BumperCarGameController::CloseGoal(Colour side) {
    PlayerLines[side]->hide();
    WallLines[side]->show();
}

party::Result BumperCarGameController::Decide() {
    // With the goal triggers off, balls still rolling cost nobody a life.
    for (const Ref<Object>& collider : Colliders)
        collider->hide();
    remove_dead(Players);
    if (Players.empty())
        return party::Result::all_square();
    party::Result result;
    if (const auto winner = party::colour_of_player(Players.front()->name)) {
        result.winners.push_back(*winner);
        result.points[*winner] = party::winner_points;
    }
    // The first out gets 0, the next 1, the next 2, whatever the number of entrants. Bots that a
    // "NeedBot" other than 1 seated take no place: then only the humans' first places count.
    const int humans = seating.humans;
    const bool four_entrants = humans == 1 || humans == 4 || NeedBot == 1;
    // With two humans and `NeedBot` 0, only the first name out is looked at; with three humans,
    // the first two; with four, three.
    const int places = four_entrants ? 3 : humans - 1;
    for (int place = 0; place < std::min<int>(std::ssize(Names), places); ++place) {
        const std::optional<Colour> colour = party::colour_of_player(Names[place]);
        if (four_entrants || (colour && seating.is_human(*colour)))
            result.award(Names[place], place);
    }
    return result;
}

}  // namespace party_vehicles
