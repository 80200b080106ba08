#include "duel/music.h"

#include "shell/global_value.h"

namespace duel {

using namespace host;
using shell::GlobalValue;

void VoGameBGM::on_create() {
    kept_ = keep_first(instance, *this);
    if (!kept_)
        object().destroy_now();
    else
        shell::dismiss_others(owner);
}

void VoGameBGM::on_start() {
    if (kept_)
        object().get<AudioSource>().volume = GlobalValue::AllSoundPlay ? 0.0f : 1.0f;
}

void VoGameBGM::Music() {
    const std::string& scene = scene_name();
    const bool menu = scene == "VoMainMenu" || scene == "1PlayerModeMenu" || scene == "2PlayerModeMenu";
    object().get<AudioSource>().volume = menu && !GlobalValue::AllSoundPlay ? 1.0f : 0.0f;
}

}  // namespace duel
