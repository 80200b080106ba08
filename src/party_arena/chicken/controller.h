// The Chicken game: catch the chickens that roam the yard and carry them into your pen.
#pragma once

#include "party/game_controller.h"
#include "party_arena/carry/carrier.h"

namespace party_arena {

class ChickenGameController : public party::TimedGameController {
public:
    /// Deliveries, by everyone together, that end the game early.
    static constexpr int chickens_to_end = 20;

    int ChickenCount = 0;  ///< delivered by everyone

    ChickenGameController() : TimedGameController(60) {}

    void on_frame() override;
};

/// A pen: each chicken carried into it counts for its colour, and settles down inside.
class ChikkenCreator : public Home {
public:
    party::Colour Count{};
    host::Template ChikkenPrefab;
    host::Ref<host::Object> ChikkenTransform;
    host::Clip ChikkenSound;

    void CreateChikken() override;

    void on_create() override;

private:
    host::Ref<host::AudioSource> Source;
    host::Ref<ChickenGameController> Controller;
};

/// A free chicken: it wanders over the yard, and scurries away from anyone who comes close.
class ChickenRoam : public host::Component {
public:
    host::Vec2 yard_low, yard_high;  ///< where it wanders
    float speed = 1.1f;              ///< units a second
    float flee_distance = 1.4f;
    float flee_speed = 2.7f;
    float puff = 1.6f;    ///< seconds it can flee before it must catch its breath
    float breath = 0.6f;  ///< seconds it then dawdles

    void on_start() override;
    void on_step() override;

private:
    void PickGoal();
    std::optional<host::Vec2> Nearest(std::string_view tag) const;

    host::Ref<host::Body2D> body_;
    host::Vec2 goal_;
    float rest_ = 0;     ///< seconds it stands before it walks again
    float fleeing_ = 0;  ///< seconds it has fled without a break
    float tired_ = 0;    ///< seconds of dawdling left
};

}  // namespace party_arena
