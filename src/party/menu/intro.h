// The party's intro, and the labels that follow the saved language.
#pragma once

#include "host/host.h"

namespace party {

/// Loads the menu after a moment.
class Intro : public host::Component {
public:
    void on_start() override;
};

/// Fixes the language to simplified Chinese.
class IntroLanguage : public host::Component {
public:
    host::Ref<host::Label> LogoText, LoadingText;

    void on_create() override;
};

/// Gives the label on its object the text for the saved language.
class InTextLanguage : public host::Component {
public:
    std::string Russian, English, Spanish, Portuguese, Turkish, Japan, Korean, Deutsch, French, ChinaS,
        ChinaT;

    void on_start() override;
};

/// Enables one of three labels by the saved locale: "ru_RU", "en_US" or "cn_CN".
class GameLanguage : public host::Component {
public:
    std::array<host::Ref<host::Label>, 3> LoadingText;

    void on_start() override;
};

}  // namespace party
