// The end of a round, the stars of the match, and the coins that a solo win pays.
#pragma once

#include "host/host.h"

namespace duel {

/// On a part of a fighter two levels below its root: when it touches the ground, the other fighter takes
/// the round.
class GameOverDetect : public host::Component {
public:
    host::Template Ps;  ///< made where it touched
    bool Done = false;

    void on_contact_begin(const host::Contact2D& contact) override;
};

/// The match score, on the main camera of each arena. The stars are saved, so a match outlives its rounds.
class ScoringSystem : public host::Component {
public:
    host::Ref<host::Object> GetReward;
    host::Ref<host::Object> ButtonPlayerOne;
    host::Ref<host::Object> ButtonPlayerTwo;
    std::vector<host::Ref<host::Object>> ScoreStarsPlayerOne;
    std::vector<host::Ref<host::Object>> ScoreStarsPlayerTwo;
    host::Art BlueStars;
    host::Art RedStars;
    host::Ref<host::Object> P1Won;
    host::Ref<host::Object> P2Won;
    host::Ref<host::Object> ContinueButton;
    host::Ref<host::Object> CoinSystemOnParty;  ///< its child 0 counts the coins up
    bool OverWin = false;
    host::Clip StarSound;

    static constexpr int win_coins = 100;
    static constexpr float next_round_size = 3;   ///< the camera closes in on the fall
    static constexpr float next_round_delay = 2;  ///< real seconds

    void PlayerOneWinRound();
    void PlayerTwoWinRound();
    void NP() { start(NewParty()); }
    void GameEnd();
    void CallShowAds() { host::call_activity("show_Inter_Ad"); }

    void on_start() override;

    /// What differs between the two fighters' wins.
    struct Side;

private:
    void win_round(const Side& side);
    host::Routine NewParty();
};

/// Pops a star when it is earned.
class StarsBehaviour : public host::Component {
public:
    void GrowTrig() { start(G()); }

private:
    host::Routine G();
};

/// Counts a text up to the duel's balance.
class IncreaseToCoinNumber : public host::Component {
public:
    float Number = 0;
    bool icrease = false;

    void StartIncreasing() { icrease = true; }
    void on_frame() override;
};

}  // namespace duel
