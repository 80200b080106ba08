// The party's two switches, sound and vibration, and the way out of the party.
#pragma once

#include "host/host.h"

namespace party {

/// Holds the switches across scenes. For both, 1 means off.
class OptionsIntro : public host::Component {
public:
    static inline host::Ref<OptionsIntro> Instance;

    int AudioCheck = 0;
    int VibrationCheck = 0;

    void OffAllSound() { SetAudioCheck(1); }
    void OnAllSound() { SetAudioCheck(0); }
    void OffVibration();
    void OnVibration();

    // Where a device's haptics would be driven.
    virtual void TriggerVibrate() {}
    virtual void TriggerSelection() {}

    void on_create() override;

private:
    void SetAudioCheck(int value);
    void ApplyAudioCheck() const;
};

/// After a hit, a crash or a fall. Does nothing while vibration is off.
void haptic_vibrate();
/// After a button press, likewise.
void haptic_selection();

/// The menu's options panel.
class Options : public host::Component {
public:
    host::Ref<host::Object> SoundButtonOn, SoundButtonOff, VButtonOn, VButtonOff, OptionsPanel;
    host::Clip ButtonSound, ButtonBackSound, OpenOptionsSound;

    void OffAllSound();
    void OnAllSound();
    void OffVibration();
    void OnVibration();
    void OpenOption();
    void CloseOptionsPanel();
    void BackMainUI();

    void on_create() override { ShowSwitches(); }

private:
    void ShowSwitches();
};

/// Removes what the party kept, restores the engine's settings and loads the hub.
void leave_party();

}  // namespace party
