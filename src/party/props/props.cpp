/*
 * Holds the longer methods of some independent scene components: timed spawners, a flying note, a
 * camera fit, a sound player and a sprite shadow. They share no state; each works on its own
 * object from the host's callbacks, and the timed ones count frame time or wait in a routine.
 */
#include "party/props/props.h"

namespace party {

using namespace host;

Routine WaterSpawner::SpawnWaves() {
    co_await seconds(startWait);
    while (true) {
        for (int i = 0; i < hazardCount; ++i) {
            spawn_at(hazard, object());
            co_await seconds(spawnWait);
        }
        co_await seconds(waveWait);
    }
}

void NoteSpawner::on_frame() {
    constexpr float seconds_per_note = 0.35f;
    Timer += frame_time();
    if (Timer < seconds_per_note)
        return;
    spawn_at(NotePrefab, *SpawnTransform);
    Timer = 0;
}

void NotesScript::on_start() {
    object().set_angle(dice().range(-50, 50));
    object().get<Body2D>().add_impulse(xy(object().right()) * speed);
}

void CameraManager::on_gui() {
    Camera::main->keeps_design_width = false;
    // Half the view's height in units. At 16:9, 1920 / 1.778 / 200 = 5.4, so the view is 10.8 high
    // and 19.2 wide.
    Camera::main->orthographic_size = horizontalResolution / screen::aspect() / 200;
}

void SoundPlayTime::on_start() {
    object().get<AudioSource>().play_on_enable = playOnAwake;
    if (playOnAwake)
        Play();
}

void SoundPlayTime::on_frame() {
    loopTime -= frame_time();
    timer += frame_time();
    // `timer` is never reset, so `waitTime` holds back only the first timed play, and `loopTime`
    // spaces the rest. When looping with waits of 1 and 3 and no play at the start, sounds come at
    // about 1, 4 and 7 seconds.
    if (timer >= waitTime && loopTime <= 0)
        Play();
}

void SoundPlayTime::Play() {
    object().get<AudioSource>().play_once(sound01);
    loopTime = loopWaitTime;
    // Without looping, the first play is the last: the component switches itself off and goes.
    if (loopCheck)
        return;
    set_enabled(false);
    remove();
}

void Spriteshadow::on_start() {
    const Sprite& caster = object().get<Sprite>();
    shadow_ = object().add_child("shadow");
    Sprite& sprite =
        shadow_->add<Sprite>(caster.art, Sorting{caster.sorting.layer, caster.sorting.order - 1});
    // Size and pivot are copied once; later changes to the caster's do not reach the shadow.
    sprite.size = caster.size;
    sprite.pivot = caster.pivot;
    sprite.colour = {0, 0, 0, 70 / 255.0f};
}

}  // namespace party
