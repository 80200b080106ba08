/*
 * Nine missions form a chain, and a saved count of finished ones decides whose turn it is. One
 * component walks the table when it starts, pays each mission that is due and met, and shows the
 * panel for the new count. The other tests the same table on every frame and records in the store
 * that a mission's conditions hold. Both share one condition test, which spends nothing.
 */
#include "runner/missions.h"

#include "runner/menu.h"

namespace runner {

using namespace host;

namespace {

/// The notice side looks for ten times the coins of the paying side in the sixth mission.
constexpr int notice_coins_of_sixth = 100000;

}  // namespace

bool Mission::met(int coins_threshold) const {
    return wallet::coins >= coins_threshold && wallet::bottle >= bottles && taken::magnets >= magnets &&
           taken::skateboards >= skateboards &&
           std::ranges::all_of(owns, [](SavedFlag flag) { return static_cast<bool>(flag); });
}

// Row n - 1 holds mission n, and the saved count refers to these positions, so reordering or
// inserting rows changes what an existing save has finished.
const std::vector<Mission>& missions() {
    static const std::vector<Mission> all{
        {250, 2, 1, 0, {}, wallet::coins, 500, "存够 250 金币\n收集 2 瓶饮料\n拿到 1 个磁铁", "500 金币"},
        {750, 0, 4, 2, {}, wallet::bottle, 2, "存够 750 金币\n拿到 4 个磁铁\n踩上 2 次滑板", "2 瓶饮料"},
        {1000,
         4,
         0,
         12,
         {owned::malise},
         wallet::keys,
         3,
         "存够 1000 金币 · 4 瓶饮料\n踩上 12 次滑板\n买下玛丽丝",
         "3 把钥匙"},
        {2500,
         6,
         0,
         0,
         {owned::torvin, owned::cap2},
         wallet::coins,
         1000,
         "存够 2500 金币 · 6 瓶饮料\n买下托尔文\n买下二号帽子",
         "1000 金币"},
        {5000, 10, 0, 0, {}, wallet::bottle, 5, "存够 5000 金币\n收集 10 瓶饮料", "5 瓶饮料"},
        {10000, 0, 0, 0, {}, wallet::coins, 5000, "存够 10000 金币", "5000 金币"},
        {50000, 0, 0, 0, {owned::cap3}, wallet::coins, 10000, "存够 50000 金币\n买下三号帽子", "10000 金币"},
        {1000000,
         0,
         0,
         0,
         {owned::goggles2},
         wallet::coins,
         20000,
         "存够 1000000 金币\n买下二号泳镜",
         "20000 金币"},
        {5000000, 50, 0, 0, {}, wallet::coins, 25000, "存够 5000000 金币\n收集 50 瓶饮料", "25000 金币"},
    };
    return all;
}

void ManageMissionSets::on_start() {
    mission = 0;
    for (int n = 1; n <= static_cast<int>(missions().size()); ++n) {
        const Mission& row = missions()[n - 1];
        // The count and wallet are read anew for each row, so one payout can open the next: 300
        // coins with mission 1 met become 800, which covers the 750 of mission 2.
        if (missioncompleted != n - 1 || !row.met(row.coins))
            continue;
        missioncompleted = n;
        mission = 1;
        row.reward_key += row.reward;
    }
    show_only(MissionSets, missioncompleted);
}

void ManageMissionSets1::on_frame() {
    for (int n = 1; n <= static_cast<int>(missions().size()); ++n) {
        const Mission& row = missions()[n - 1];
        const int coins = n == 6 ? notice_coins_of_sixth : row.coins;
        const std::string notice = fmt::format("showed{}", n);
        // The stored 1 keeps a mission from being marked again on later frames.
        if (missioncompleted == n - 1 && row.met(coins) && store().get_int(notice) != 1) {
            mission = 1;
            store().set_int(notice, 1);
            mission = 0;
        }
    }
}

}  // namespace runner
