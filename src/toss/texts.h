// The toss game's start overlay, its height texts and its video button.
#pragma once

#include "shell/service.h"

namespace toss {

/// Blinks until it is tapped; the tap starts the run and sweeps the tutorial away.
class TapTostart : public host::Component {
public:
    static inline host::Static<bool> affichscore{false};  ///< the run has been started from the overlay
    host::Ref<host::Sprite> sp;

    void on_create() override;
    void on_start() override;
    void on_pointer_down() override { start(gamestart()); }

private:
    host::Routine fade();
    host::Routine gamestart();
};

/// "12.34m".
std::string metres(float height);

/// The live height.
class ScoreTextScript : public host::Component {
public:
    host::Ref<host::Label> Score;
    void on_start() override { Score = object().get<host::Label>(); }
    void on_frame() override;
};

/// The run's best height, at the end.
class LastScore : public host::Component {
public:
    host::Ref<host::Label> BestScore;
    void on_start() override { BestScore = object().get<host::Label>(); }
    void on_frame() override;
};

/// The saved best height, at the end of a run.
class HighScoreOnPellovarscene : public host::Component {
public:
    host::Ref<host::Label> BestScore;
    void on_start() override { BestScore = object().get<host::Label>(); }
    void on_frame() override;
};

/// The saved best height, on the title.
class BestScoreScript : public host::Component {
public:
    host::Ref<host::Label> BestScore;
    void on_start() override { BestScore = object().get<host::Label>(); }
    void on_frame() override;
};

/// Offers a video after a run, while videos are offered.
class VideoBtn : public host::Component {
public:
    host::Ref<host::Button> videoBtn;
    host::Ref<shell::Service> service;

    void on_start() override;
    void on_frame() override;
};

}  // namespace toss
