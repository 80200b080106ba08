/*
 * A later copy destroys itself on creation, while the survivor dismisses other owners' objects and
 * sets its volume from the scene's name.
 */
#include "duel/music.h"

namespace duel {

using namespace host;

void VoGameBGM::on_create() {
    if (!keep_first(instance, *this))
        object().destroy_now();
    else
        shell::dismiss_others(owner);
}

void VoGameBGM::Music() {
    const std::string& scene = scene_name();
    const bool menu = scene == "VoMainMenu" || scene == "1PlayerModeMenu" || scene == "2PlayerModeMenu";
    object().get<AudioSource>().volume = menu ? 1.0f : 0.0f;
}

}  // namespace duel
