/*
 * Runs the splash, which shows a tip and then loads the hub, and the hub itself, where one of six
 * entries is chosen and started. The table of entries ties each button's name to a title, a scene
 * and a preview, and Select applies one row of it. The scene builder must have filled the hub's
 * references before on_start uses them. The third entry is gated: while its lock shows, it has no
 * scene to load.
 */
#include "shell/hub.h"

#include "shell/global_value.h"
#include "shell/sub_games.h"

namespace shell {

using namespace host;

const std::array<MainUIManager::Entry, 6> MainUIManager::entries{{
    {"game_1", "Marlindor", "Main_Fly", &MainUIManager::flyBoy},
    {"game_2", "Brakkadu", "VoMainMenu", &MainUIManager::Voman},
    {"game_3", "Stilvenor", "Menu_Pim", &MainUIManager::StickMan},
    {"game_4", "Yelgarin", "Main_QX", &MainUIManager::SkyMan},
    {"game_5", "Quellomar", "NewFlyBoyGirl", &MainUIManager::newBoy},
    {"game_6", "Tavrinox", "MainScene", &MainUIManager::game5},
}};

namespace {

// A reference to the table's own element, because Select compares addresses and a copy would never
// match.
const MainUIManager::Entry& gated_entry = MainUIManager::entries[2];

}  // namespace

void changeText::on_enable() {
    constexpr int draws_per_tip = 15;
    const int draw = dice().between(0, 59);
    // Draws 0, 15, 30 and 45 keep the tip that already shows. Otherwise the quotient picks one: a
    // draw of 20 gives 20 / 15 = 1, which is c.
    if (draw % draws_per_tip == 0)
        return;
    const std::array tips{d, c, a, b};
    for (const Ref<Label>& tip : tips)
        tip->object().set_active(tip == tips[draw / draws_per_tip]);
}

void changeText::on_start() {
    shell::service().CallUIType();
    after(3, load_hub);
}

void MainUIManager::on_start() {
    instance = this;
    // Some roads home pass through another sub-game's menus, whose way out does not know what the first
    // one kept: its music would play on over the hub's.
    for (const SubGame game : {SubGame::duel, SubGame::toss, SubGame::hook})
        dismiss(game);
    Select(entries.back());
    CoinText->set_number(hub_coins);
    for (const Entry& entry : entries) {
        // The button is looked up by name, so the scene must name its buttons exactly as the table
        // does.
        Object& button = *Ref<Object>{find_object(entry.object_name)};
        button.get<Button>().on_click([this, &button] { OnClick(button); });
    }
}

void MainUIManager::on_frame() {
    CoinText->set_number(hub_coins);
    Game3Lock->set_active(GlobalValue::CommentGateClosed());
}

void MainUIManager::OnClick(const Object& sender) {
    const auto entry = std::ranges::find(entries, sender.name, &Entry::object_name);
    if (entry != entries.end())
        Select(*entry);
}

void MainUIManager::Select(const Entry& entry) {
    title->set_text(entry.title);
    // An empty name means that there is nothing to start.
    sceneName = &entry == &gated_entry && Game3Lock->active_self() ? "" : entry.scene;
    for (const Entry& each : entries)
        (this->*each.figure)->set_active(&each == &entry);
}

void MainUIManager::GameBtn_Start() {
    service->CallUIType();
    if (title->text() == gated_entry.title) {
        Select(gated_entry);  // the lock may have come or gone since it was chosen
        // Still locked, so the player is asked for a comment and no scene loads.
        if (sceneName.empty())
            service->CallComment(comment_for_gate);
    }
    if (!sceneName.empty())
        load_scene(sceneName);
}

void MainUIManager::TurnMoreGame() {
    load_scene("Intro");
    use_party_settings(true);
}

Routine ChangeColor::Cycle() {
    while (true) {
        const Paint paint = dice().pick(cubeMaterial);
        object().get<kit::Figure>().paint = paint;
        Soap->get<Particles>().def.colours = {paint.base};
        co_await seconds(1.5f);
    }
}

void ZelvoraMusicManager::on_gui() {
    AudioSource& source = object().get<AudioSource>();
    const bool at_home = scene_name() == "Loading" || scene_name() == "MainUI" || scene_name() == "MainUI2";
    // Acts only when the wanted and the actual state differ, so a playing tune is not started over
    // at each call.
    if (at_home != source.is_playing())
        at_home ? source.play() : source.stop();
}

}  // namespace shell
