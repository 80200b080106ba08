// The buttons between the title and the run, the way back to the hub, and the older back-key router.
#pragma once

#include "shell/service.h"

namespace toss {

/// Swells and shrinks between two scales for ever.
class Pulse : public host::Component {
protected:
    Pulse(float small, float large) : small_(small), large_(large) {}
    void on_start() override { start(grow()); }

private:
    host::Routine grow();
    float small_;
    float large_;
};

/// The title's play button: fades the title out and starts a run.
class PlayButtonScript : public Pulse {
public:
    PlayButtonScript() : Pulse(0.8f, 1) {}
    void on_pointer_down() override;

private:
    host::Routine fadeandchange();
};

/// Made at the end of a run: a new run.
class RetryBbutton : public Pulse {
public:
    RetryBbutton() : Pulse(0.4f, 0.5f) {}
    void on_pointer_down() override;
};

/// Made at the end of a run: back to the title.
class MainMenuButton : public host::Component {
public:
    void on_pointer_down() override { host::load_scene("Main_QX"); }
};

/// The title's way home.
class BackButton : public host::Component {
public:
    host::Ref<host::Button> Back_Btn;
    host::Ref<shell::Service> service;

    void on_start() override;
    void Back();
};

/// The back key under the toss game's older scene names.
class BackMainScene : public host::Component {
public:
    void GameExit();
    void on_message(std::string_view callback, std::string_view text) override;
};

}  // namespace toss
