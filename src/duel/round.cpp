/*
 * Carries a round from the fall to either the next round or the end of the match. A ground contact
 * clears Global::GameStart, credits the other fighter through the main camera's ScoringSystem and
 * starts slow motion. Both wins run through win_round, with a Side naming the score, stars and
 * banner to use. Scores are saved, so on_start lights the stars already earned when an arena
 * opens.
 */
#include "duel/round.h"

#include "duel/fighter.h"
#include "duel/keys.h"
#include "duel/menu.h"
#include "duel/slow_motion.h"
#include "shell/global_value.h"

namespace duel {

using namespace host;

/// What differs between the two fighters' wins.
struct ScoringSystem::Side {
    const shell::SavedInt& score;
    std::vector<Ref<Object>> ScoringSystem::*stars;
    Art ScoringSystem::*star_art;
    Ref<Object> ScoringSystem::*banner;
    bool pays;  ///< the human's win against the bot
};

namespace {

const ScoringSystem::Side& side_one() {
    static const ScoringSystem::Side side{keys::PlayerOneScore, &ScoringSystem::ScoreStarsPlayerOne,
                                          &ScoringSystem::BlueStars, &ScoringSystem::P1Won, true};
    return side;
}

const ScoringSystem::Side& side_two() {
    static const ScoringSystem::Side side{keys::PlayerTwoScore, &ScoringSystem::ScoreStarsPlayerTwo,
                                          &ScoringSystem::RedStars, &ScoringSystem::P2Won, false};
    return side;
}

}  // namespace

void GameOverDetect::on_contact_begin(const Contact2D& contact) {
    if (!Global::GameStart || !contact.has_tag(ground_tag) || Done)
        return;
    const Object* root = object().parent() ? object().parent()->parent() : nullptr;
    if (!root)
        return;
    // The root's name tells who fell; "One" is tested first, and a name with neither word ends no
    // round.
    const bool one_fell = root->name.find("One") != std::string::npos;
    if (!one_fell && root->name.find("Two") == std::string::npos)
        return;
    // Done marks the fallen fighter for KeepFightersInView, and clearing GameStart keeps other
    // parts' contacts from scoring the same fall again.
    Done = true;
    Global::GameStart = false;
    if (Ps)
        spawn(Ps, xyz(contact.point), object().rotation());

    Object& camera = main_camera();
    ScoringSystem& score = camera.get<ScoringSystem>();
    if (one_fell)
        score.PlayerTwoWinRound();
    else
        score.PlayerOneWinRound();
    SlowTimeHandler& slow = camera.get<SlowTimeHandler>();
    // Left true, done would block the timed hold that clears SlowMotion, and time would stay slow.
    slow.done = false;
    slow.SlowMotion = true;
}

void ScoringSystem::on_start() {
    const auto show_earned = [](const std::vector<Ref<Object>>& stars, int earned, Art art) {
        // The smaller number wins, so a saved score of 7 with five stars lights five, and 0 lights
        // none.
        for (int i = 0; i < std::min<int>(earned, std::ssize(stars)); ++i) {
            stars[i]->get<StarsBehaviour>().GrowTrig();
            stars[i]->get<Sprite>().art = art;
        }
    };
    show_earned(ScoreStarsPlayerOne, keys::PlayerOneScore, BlueStars);
    show_earned(ScoreStarsPlayerTwo, keys::PlayerTwoScore, RedStars);
    if (keys::mode == keys::against_bot)
        ButtonPlayerTwo->hide();
}

void ScoringSystem::PlayerOneWinRound() {
    win_round(side_one());
}

void ScoringSystem::PlayerTwoWinRound() {
    win_round(side_two());
}

void ScoringSystem::win_round(const Side& side) {
    side.score += 1;
    const int score = side.score;
    // A match carried on past five without a mode menu has no star left to light; it ends at once.
    const std::vector<Ref<Object>>& stars = this->*side.stars;
    if (score >= 1 && score <= std::ssize(stars)) {
        // Stars count from zero: a score of 3 lights index 2.
        Object& star = *stars[static_cast<size_t>(score - 1)];
        star.get<Sprite>().art = this->*side.star_art;
        star.get<StarsBehaviour>().GrowTrig();
        play_sound(StarSound);
    }
    if (score < keys::stars_to_win)
        return NP();
    if (side.pays && keys::mode == keys::against_bot) {
        // The balance rises before the counter starts, because the counter reads it as its goal.
        keys::CoinNumber += win_coins;
        CoinSystemOnParty->show();
        CoinSystemOnParty->child(0).get<IncreaseToCoinNumber>().StartIncreasing();
    }
    (this->*side.banner)->show();
    // This must precede GameEnd, which reads OverWin to choose what to show after a bot match.
    if (side.pays)
        OverWin = true;
    GameEnd();
}

Routine ScoringSystem::NewParty() {
    main_camera().get<CameraFollow>().CameraSize = next_round_size;
    // Real seconds, since the time scale is still lowered by the slow motion.
    co_await real_seconds(next_round_delay);
    main_camera().get<Global>().StartGameButton();
}

void ScoringSystem::GameEnd() {
    // Nothing is left to kick, and the hint for the first matches would lie under the way on.
    ButtonPlayerOne->hide();
    ButtonPlayerTwo->hide();
    if (const Ref<Object> hint = main_camera().get<Global>().GmCourse)
        hint->hide();
    if (keys::mode == keys::two_players || (keys::mode == keys::against_bot && OverWin))
        object().child(0).show();
    CallShowAds();
    GetReward->set_active(shell::GlobalValue::VideoAppear == 1 && keys::GameCourse > 2);
    ContinueButton->show();
}

Routine StarsBehaviour::G() {
    Sprite& image = object().get<Sprite>();
    tween::scale(object(), 2.8f, 0.3f).real_time();
    tween::fade(image, 1, 0.2f).real_time();
    tween::colour(image, Rgba{}, 0.2f).real_time();
    // Waits out the 0.3-second growth before shrinking the star to its normal size.
    co_await real_seconds(0.3f);
    tween::scale(object(), 1, 0.3f).real_time();
}

void IncreaseToCoinNumber::on_frame() {
    if (!icrease)
        return;
    // The goal is one above the balance because the easing only nears it and the cast drops the
    // fraction: for 300 coins, Number nears 301 and the text settles on 300, not 299.
    Number = lerp(Number, static_cast<float>(keys::CoinNumber + 1), 0.07f);
    object().get<Label>().set_text(std::to_string(static_cast<int>(Number)));
}

}  // namespace duel
