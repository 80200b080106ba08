/*
 * Counts one delivery: adds a point to the bank's own colour on the controller, with a sound and a
 * coin burst if present.
 */
#include "party_arena/bank/controller.h"

namespace party_arena {

using namespace host;

void AddMoneyCountScript::on_create() {
    Source = object().find<AudioSource>();
    Controller = main_camera().get<BankgameController>();
}

void AddMoneyCountScript::CreateChikken() {
    if (Source)
        Source->play_once(ChikkenSound);
    Controller->ColorCount[Count] += 1;
    if (CoinBurst)
        spawn_at(CoinBurst, object());
}

}  // namespace party_arena
