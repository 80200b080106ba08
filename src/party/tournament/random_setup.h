// The two tournaments whose three games are chosen by chance.
#pragma once

#include "host/host.h"

namespace party {

/// A slot of the random tournament.
class RandomLevel : public host::Component {
public:
    std::string LevelName;
};

/// A slot of the tank tournament. It draws a map that the slots before it do not hold, and shows it.
class RandomLevelTanks : public RandomLevel {
public:
    std::vector<host::Art> LevelSprite;  ///< a picture for each map
    int LevelNum = 0;
    /// The slots before this one: none, the first, or both.
    host::Ref<RandomLevelTanks> Level1, Level2;

    void GetNewLevel();

    void on_start() override;

private:
    void Draw();
};

/// A panel of three slots. Four seconds after it is first shown, their tournament begins.
class CaseScript : public host::Component {
public:
    host::Ref<RandomLevel> Level1, Level2, Level3;
    host::Ref<host::AudioSource> Source;
    host::Clip ScrollSound, OpenSound;

    void Sound1();
    void Sound2();
    void Sound3();
    void OpenLevel();

    void on_start() override;

    static constexpr float spin_seconds = 2.5f;
    static constexpr float seconds_per_slot = 0.5f;
};

/// Names the panel that a reel belongs to.
class ScrollScript : public host::Component {
public:
    host::Ref<CaseScript> CS;
};

}  // namespace party
