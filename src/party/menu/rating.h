// Asks for a rating once the party has been visited a few times.
#pragma once

#include "host/host.h"

namespace party {

/// Counts visits, up to the one at which the prompt is due.
class CheckRate : public host::Component {
public:
    int RateCount = 0;

    void on_create() override;
    void on_start() override;
};

/// The prompt. The first offers "later"; the one after that offers "no".
class RateScript : public host::Component {
public:
    int RateCount = 0;
    int RandomCount = 0;  ///< 1 once the prompt has been shown

    std::vector<host::Ref<host::Object>> Text1, Text2;
    host::Ref<host::Object> LaterButton, NoButton;
    host::Clip ButtonSound, ButtonBack, OpenPanelSound;

    void Later();
    void RateNow() { AnswerForGood(ButtonSound); }
    void NoThanks() { AnswerForGood(ButtonBack); }

    void on_create() override;
    void on_start() override;

private:
    void AnswerForGood(host::Clip sound);
};

}  // namespace party
