// Nine missions in a chain, tested and paid whenever the menu opens.
#pragma once

#include <array>

#include "runner/wallet.h"

namespace runner {

/// The number of missions done, 0..9.
inline constexpr SavedInt missioncompleted{"missioncompleted"};

struct Mission {
    int coins;  ///< at least this many in the wallet now
    int bottles = 0;
    int magnets = 0;
    int skateboards = 0;
    std::vector<SavedFlag> owns;  ///< items that must be owned
    SavedInt reward_key;
    int reward;
    std::string text;   ///< what the panel asks for
    std::string prize;  ///< what it pays

    /// The row's own conditions, whatever the chain says.
    bool met(int coins_threshold) const;
};

const std::vector<Mission>& missions();

/// Pays every mission whose turn it is and whose conditions hold, in order, then shows the next.
class ManageMissionSets : public host::Component {
public:
    static inline host::Static<int> mission{0};  ///< 1 once a mission was paid in this pass

    std::vector<host::Ref<host::Object>> MissionSets;  ///< index = missions done; the last: all done

    void on_start() override;
};

/// Marks each mission whose conditions hold; pays nothing.
class ManageMissionSets1 : public host::Component {
public:
    static inline host::Static<int> mission{0};

    void MissionAgainZero() { mission = 0; }

    void on_start() override { mission = 0; }
    void on_frame() override;
};

}  // namespace runner
