/*
 * Loads the menu after a fixed delay, and sets labels by the language code in the store.
 * `IntroLanguage` writes that code on creation. The other two read it once, at their start, so a
 * later change does not reach them.
 */
#include "party/menu/intro.h"

#include "party/match.h"

namespace party {

using namespace host;

namespace {

constexpr std::string_view language_key = "Language";
constexpr float intro_seconds = 3.5f;

}  // namespace

void Intro::on_start() {
    after(intro_seconds, [] {
        store().set_string("Lname", "");
        load_scene(menu_scene_index);
    });
}

void IntroLanguage::on_create() {
    store().set_string(language_key, "ChinaS");
    LogoText->set_text("Zumbalo");
    LoadingText->set_text("载入中......");
}

void InTextLanguage::on_start() {
    // The pairs refer to this component's own strings. A code that matches none leaves the label's
    // text alone.
    const std::pair<std::string_view, const std::string&> texts[]{
        {"Russian", Russian}, {"English", English}, {"Spanish", Spanish}, {"Portuguese", Portuguese},
        {"Turkish", Turkish}, {"Japan", Japan},     {"Korean", Korean},   {"Deutsch", Deutsch},
        {"French", French},   {"ChinaS", ChinaS},   {"ChinaT", ChinaT}};
    for (const auto& [code, text] : texts) {
        if (code == store().get_string(language_key))
            object().get<Label>().set_text(text);
    }
}

void GameLanguage::on_start() {
    // A code's position is also the index of its label, so both orders have to agree.
    constexpr std::array<std::string_view, 3> codes{"ru_RU", "en_US", "cn_CN"};
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == store().get_string(language_key))
            LoadingText[i]->set_enabled(true);
    }
}

}  // namespace party
