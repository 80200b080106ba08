/*
 * Plays the points ceremony as a chain of timed callbacks: each Step adds one side's match points
 * to ColorCount, shows them on that side's figures and schedules the next side. The last step
 * schedules EndTournament, which writes the totals back to the saved state and then loads the next
 * level or crowns the highest side. ColorCount is the working copy until then, so a screen left
 * before EndTournament has saved nothing.
 */
#include "party/tournament/score_screen.h"

#include "kit/effects.h"

namespace party {

using namespace host;

namespace {

// In seconds.
constexpr float between_steps = 2;
constexpr float after_last_step = 2.5f;
constexpr float buttons_after = 2;

}  // namespace

void ScoreScreen::on_create() {
    for (const Colour figure : all_colours) {
        const Colour side = side_of(figure);
        ColorCount[side] = saved::total_points(side);
        CountText[figure]->set_number(ColorCount[side]);
    }
    // Kept apart from the saved count until EndTournament: with 0 saved this is 1, and the next
    // scene is level 2.
    TournamentLevelCount = saturating_add(saved::TournamentLevelCount, 1);
}

void ScoreScreen::Step(Colour side) {
    const int points = saved::match_points(side);
    if (points > 0)
        ColorCount[side] = saturating_add(ColorCount[side], points);
    if (points >= 0)
        play_sound(points > 0 ? CountPlusSound : LuserSound);
    for (const Colour figure : all_colours) {
        if (side_of(figure) == side)
            ShowPoints(figure, points);
    }

    constexpr std::array steps{&ScoreScreen::RedOn, &ScoreScreen::BlueOn, &ScoreScreen::GreenOn,
                               &ScoreScreen::YellowOn};
    // With three sides, red, blue and green give 1, 2 and 3, and 3 ends the chain. Blue steps even
    // when there is a lone side; with no sides the chain stops after blue, so Crown never takes
    // the maximum of an empty span.
    const int next = slot_of(side) + 1;
    if (next < std::max(side_count(), 2))
        after(between_steps, steps[next]);
    else if (side_count() > 0)
        after(after_last_step, &ScoreScreen::EndTournament);
}

void ScoreScreen::ShowPoints(Colour figure, int points) {
    BlackLight[figure]->hide();
    if (points == 0)
        Anim[figure]->play(fmt::format("SadAnimation{}", dice().between(1, 3)));
    if (points <= 0)
        return;

    Stars[figure]->show();
    PlusObj[figure]->show();
    Label& total = *CountText[figure];
    total.set_number(ColorCount[side_of(figure)]);
    kit::effects::show_text(TextPrefab, fmt::format("+{}", points), total.object().position(),
                            total.object().parent());
    Anim[figure]->play(fmt::format("WinDance{}", dice().between(1, 5)));
}

void ScoreScreen::EndTournament() {
    for (const Colour figure : all_colours)
        saved::total_points(side_of(figure)) = ColorCount[side_of(figure)];
    if (TournamentLevelCount == game_count()) {
        Crown();
    } else if (TournamentLevelCount >= 1 && TournamentLevelCount < game_count()) {
        saved::TournamentLevelCount = TournamentLevelCount;
        load_scene(saved::level_name(TournamentLevelCount + 1));
    }
}

void ScoreScreen::Crown() {
    play_sound(WinnerSound);
    const int highest = std::ranges::max(std::span{ColorCount}.first(side_count()));
    for (const Colour figure : all_colours) {
        const Colour side = side_of(figure);
        // Ties are all crowned. The slot test keeps out a side that isn't playing but whose total
        // equals the highest.
        if (slot_of(side) >= side_count() || ColorCount[side] != highest)
            continue;
        Anim[figure]->play("Winner");
        Confetti[figure]->show();
    }
    after(buttons_after, &ScoreScreen::GetButtons);
}

void ScoreScreen::MainMenuButton() {
    play_sound(ButtonSound);
    load_scene(menu_scene_index);
}

}  // namespace party
