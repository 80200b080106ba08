/*
 * Looks after the toss game's sound: a second title tune destroys itself, and the clip player has
 * one source for everything.
 */
#include "toss/sound.h"

namespace toss {

using namespace host;

void BGMusic::on_create() {
    if (!keep_first(instance, *this))
        object().destroy_now();
    else
        shell::dismiss_others(owner);
}

void PelloGameMusic::on_create() {
    _instance = this;
    audioMusic = object().get<AudioSource>();
}

void PelloGameMusic::Music(int i) {
    // An index outside the list throws.
    audioMusic->clip = GameMusic.at(static_cast<size_t>(i));
    audioMusic->play();
}

}  // namespace toss
