// Between a tournament's games: adds each side's points with a dance, and after the last crowns the winners.
#pragma once

#include "party/match.h"

namespace party {

/// A side is a colour, or on the team screen the two colours that red or blue stands for.
class ScoreScreen : public host::Component {
public:
    PerColour<host::Ref<host::Animation>> Anim;
    PerColour<host::Ref<host::Object>> BlackLight, Stars, PlusObj, Confetti;
    PerColour<host::Ref<host::Label>> CountText;
    host::Template TextPrefab;
    host::Ref<host::Object> ButtonMenu;
    host::Clip CountPlusSound, LuserSound, WinnerSound, ButtonSound;

    PerColour<int> ColorCount{};   ///< the totals, by side
    int TournamentLevelCount = 0;  ///< the number of the game just played

    void RedOn() { Step(Colour::red); }
    void BlueOn() { Step(Colour::blue); }
    void GreenOn() { Step(Colour::green); }
    void YellowOn() { Step(Colour::yellow); }
    void EndTournament();
    void GetButtons() { ButtonMenu->show(); }
    void MainMenuButton();

    /// The side that a figure dances for.
    virtual Colour side_of(Colour figure) const = 0;
    /// How many games the tournament has.
    virtual int game_count() const = 0;

    void on_create() override;
    void on_start() override { after(0.2f, &ScoreScreen::RedOn); }

protected:
    /// How many sides take part, from red upward.
    virtual int side_count() const = 0;

private:
    void Step(Colour side);
    void ShowPoints(Colour figure, int points);
    void Crown();
};

class TournamentScript : public ScoreScreen {
public:
    Colour side_of(Colour figure) const override { return figure; }
    int game_count() const override { return saved::IsBigTournament == 1 ? 5 : 3; }

protected:
    int side_count() const override { return Seating::from_store().entrants(); }
};

class TournamentScriptVS : public ScoreScreen {
public:
    Colour side_of(Colour figure) const override {
        return figure == Colour::red || figure == Colour::yellow ? Colour::red : Colour::blue;
    }
    int game_count() const override { return 3; }

protected:
    int side_count() const override { return 2; }
};

}  // namespace party
