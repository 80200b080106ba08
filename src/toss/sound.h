// The toss game's music and its sound player.
#pragma once

#include "shell/sub_games.h"

namespace toss {

/// The title's music, which plays on into the run. The way back to the hub removes it.
class BGMusic : public shell::KeptForSubGame {
public:
    static inline host::Ref<BGMusic> instance;

    BGMusic() : KeptForSubGame(shell::SubGame::toss) {}

    void on_create() override;
};

/// Plays one of the run's clips at a time: 0 the end, 1 and 2 shots, 3 and 4 the turn into the fall.
class PelloGameMusic : public host::Component {
public:
    static inline host::Ref<PelloGameMusic> _instance;
    std::vector<host::Clip> GameMusic;
    host::Ref<host::AudioSource> audioMusic;

    void Music(int i);

    void on_create() override;
};

}  // namespace toss
