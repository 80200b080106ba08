#pragma once

#include <deque>

#include "party/game_controller.h"
#include "playtest/pilots/pilots.h"

namespace playtest {

/// What a player has seen: a person acts on a sight only a reaction time after it came, so a pilot that
/// plays as one looks at the scene through this.
template <class Sight>
class Hindsight {
public:
    explicit Hindsight(float reaction_seconds) : reaction_(reaction_seconds) {}

    /// Takes what is on show now, and gives what was on show a reaction time ago: nothing, a `Sight{}`,
    /// until the first look is that old.
    const Sight& see(Sight now) {
        const float time = host::game_time();
        seen_.push_back({time, std::move(now)});
        while (seen_.size() > 1 && seen_[1].time <= time - reaction_)
            seen_.pop_front();
        return seen_.front().time <= time - reaction_ ? seen_.front().sight : nothing_;
    }

private:
    struct Seen {
        float time;
        Sight sight;
    };

    float reaction_;
    std::deque<Seen> seen_;
    Sight nothing_{};
};

/// Base of the party games' pilots: plays each human seat that is still in, until game over.
template <class Controller>
class PartyPilot : public Pilot {
public:
    explicit PartyPilot(Controller& controller) : game(controller) {}

    void play(Hands& hands) final {
        look();
        for (const party::Colour colour : party::all_colours) {
            if (game.seating.is_human(colour) && game.IsStart)
                play_seat(Seat{hands, game, colour});
        }
    }

    bool game_has_ended() const final { return game.IsGameOver; }

protected:
    /// One human's finger, on that seat's control.
    struct Seat {
        Hands& hands;
        Controller& game;
        party::Colour colour;

        /// Empty once it is out.
        const host::Ref<host::Object>& player() const { return game.Player[colour]; }
        void hold() const { hands.hold(party::slot_of(colour), game.JoystickObject[colour]); }
        void tap() const { hands.tap(party::slot_of(colour), game.JoystickObject[colour]); }
        void steer(host::Vec2 push) const {
            hands.steer(party::slot_of(colour), game.JoystickObject[colour], push);
        }
    };

    /// Once a frame, before the seats play: what they all see.
    virtual void look() {}
    virtual void play_seat(const Seat& seat) = 0;

    /// Seats that all play well can hold each other off for ever in a game that only a last survivor
    /// ends. True while a bot is still in, or for the first human still in.
    bool leads_the_humans(party::Colour colour) const {
        std::optional<party::Colour> first_human;
        for (const party::Colour each : party::all_colours) {
            if (!game.Player[each])
                continue;
            if (game.seating.is_bot(each))
                return true;
            if (!first_human && game.seating.is_human(each))
                first_human = each;
        }
        return first_human == colour;
    }

    Controller& game;
};

}  // namespace playtest
