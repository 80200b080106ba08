// The Bank game: grab the money that turns up around town and carry it across the street into your bank.
#pragma once

#include "party/game_controller.h"
#include "party_arena/carry/carrier.h"
#include "party_arena/carry/money.h"

namespace party_arena {

class BankgameController : public party::TimedGameController {
public:
    BankgameController() : TimedGameController(85) {}
};

/// A bank: each bag carried into it counts for its colour.
class AddMoneyCountScript : public Home {
public:
    party::Colour Count{};
    host::Clip ChikkenSound;
    host::Template CoinBurst;  ///< shown at the door on each delivery

    void CreateChikken() override;

    void on_create() override;

private:
    host::Ref<host::AudioSource> Source;
    host::Ref<BankgameController> Controller;
};

}  // namespace party_arena
