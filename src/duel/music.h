// The music of the duel's menus, which plays on across them and is silent in the arenas.
#pragma once

#include "shell/sub_games.h"

namespace duel {

/// The first one lives on across scenes; the way back to the hub removes it.
class VoGameBGM : public shell::KeptForSubGame {
public:
    static inline host::Ref<VoGameBGM> instance;

    VoGameBGM() : KeptForSubGame(shell::SubGame::duel) {}

    /// Full volume in the three menus, silent elsewhere. The saved "allSoundPlay" belongs to the
    /// games hub's audio, which switches it on whenever it starts: the duel does not read it.
    void Music();

    void on_create() override;
};

/// An object that keeps `Keeper` and loops `tune`. The keeper comes first, so that a later copy is gone
/// before its tune could start.
template <class Keeper>
host::AudioSource& add_kept_music(std::string name, host::Clip tune, float volume = 1) {
    host::Object& music = host::add_object(std::move(name));
    music.add<Keeper>();
    host::AudioSource& source = music.add<host::AudioSource>();
    source.clip = tune;
    source.loop = true;
    source.volume = volume;
    source.play_on_enable = true;
    return source;
}

}  // namespace duel
