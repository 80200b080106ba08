/*
 * Keeps the sound and vibration settings, applies them, and takes the player out of the party.
 * OptionsIntro owns the values, saves each change and survives scene changes, while Options is the
 * panel that calls it and then redraws the switches. The haptic functions and the panel use
 * OptionsIntro::Instance unchecked, so it must exist before them.
 */
#include "party/options.h"

#include "party/ads.h"
#include "shell/global_value.h"
#include "shell/sub_games.h"

namespace party {

using namespace host;

namespace {

constexpr shell::SavedInt saved_audio{"AudioCheck"};
constexpr shell::SavedInt saved_vibration{"VibrationCheck"};

void show_switch(int check, Object& on_face, Object& off_face) {
    // Any other saved value leaves both faces as they are.
    if (check != 0 && check != 1)
        return;
    on_face.set_active(check == 0);
    off_face.set_active(check == 1);
}

}  // namespace

void OptionsIntro::on_create() {
    Instance = this;
    object().keep_across_scenes();
    AudioCheck = saved_audio;
    VibrationCheck = saved_vibration;
    // Sound has to be applied to the listener at once. Vibration needs no such step, as it is
    // checked at each use.
    ApplyAudioCheck();
}

void OptionsIntro::SetAudioCheck(int value) {
    saved_audio = AudioCheck = value;
    ApplyAudioCheck();
}

void OptionsIntro::ApplyAudioCheck() const {
    if (AudioCheck == 0)
        set_listener_volume(1);
    if (AudioCheck == 1)
        set_listener_volume(0);
}

void OptionsIntro::OffVibration() {
    saved_vibration = VibrationCheck = 1;
}

// Gives a pulse at once, so the player feels that it is back on.
void OptionsIntro::OnVibration() {
    saved_vibration = VibrationCheck = 0;
    TriggerSelection();
}

void haptic_vibrate() {
    if (OptionsIntro::Instance->VibrationCheck == 0)
        OptionsIntro::Instance->TriggerVibrate();
}

void haptic_selection() {
    if (OptionsIntro::Instance->VibrationCheck == 0)
        OptionsIntro::Instance->TriggerSelection();
}

void Options::ShowSwitches() {
    show_switch(OptionsIntro::Instance->AudioCheck, *SoundButtonOn, *SoundButtonOff);
    show_switch(OptionsIntro::Instance->VibrationCheck, *VButtonOn, *VButtonOff);
}

// Plays no click, since the volume is already 0 here.
void Options::OffAllSound() {
    OptionsIntro::Instance->OffAllSound();
    ShowSwitches();
    haptic_selection();
}

// The volume must be restored first, or the click would not be heard.
void Options::OnAllSound() {
    OptionsIntro::Instance->OnAllSound();
    ShowSwitches();
    play_sound(ButtonSound);
    haptic_selection();
}

void Options::OffVibration() {
    play_sound(ButtonSound);
    OptionsIntro::Instance->OffVibration();
    ShowSwitches();
}

void Options::OnVibration() {
    play_sound(ButtonSound);
    OptionsIntro::Instance->OnVibration();
    ShowSwitches();
}

void Options::OpenOption() {
    OptionsPanel->show();
    play_sound(ButtonSound);
    play_sound(OpenOptionsSound);
    haptic_selection();
}

void Options::CloseOptionsPanel() {
    OptionsPanel->hide();
    play_sound(ButtonBackSound);
    haptic_selection();
}

void Options::BackMainUI() {
    leave_party();
}

void leave_party() {
    // At the end of the frame, with the scene: another finger may still press a button in this one.
    if (AdsControl::Instance)
        AdsControl::Instance->object().destroy();
    if (OptionsIntro::Instance)
        OptionsIntro::Instance->object().destroy();
    load_scene("MainUI");
    shell::use_party_settings(false);
}

}  // namespace party
