// The splash and the top hub.
#pragma once

#include "kit/figure.h"
#include "shell/service.h"

namespace shell {

/// The splash: one of four tips, and after three seconds the hub.
class changeText : public host::Component {
public:
    host::Ref<host::Label> a, b, c, d;

    void on_enable() override;
    void on_start() override;
};

class MainUIManager : public host::Component {
public:
    static inline host::Ref<MainUIManager> instance;

    host::Ref<Service> service;
    /// The previews of the entries "game_1" to "game_6".
    host::Ref<host::Object> flyBoy, Voman, StickMan, SkyMan, newBoy, game5;
    host::Ref<host::Object> Game3Lock;
    host::Ref<host::Label> title;
    host::Ref<host::Label> CoinText;
    std::string sceneName;  ///< what the start button loads, if anything

    struct Entry {
        std::string_view object_name;
        std::string_view title;
        std::string_view scene;
        host::Ref<host::Object> MainUIManager::*figure;
    };
    static const std::array<Entry, 6> entries;

    void OnClick(const host::Object& sender);
    void GameBtn_Start();
    void TurnMoreGame();  ///< To the party.
    void GameBtn_1Selected() { host::load_scene("Fly3"); }
    void GameBtn_2Selected() { host::load_scene("NewFlyBoyGirl"); }
    void GameBtn_3Selected() {}
    void GameBtn_4Selected() {}

    void on_start() override;
    void on_frame() override;

private:
    void Select(const Entry& entry);
};

/// Gives the figure on its object, and its bubbles, a new paint every second and a half.
class ChangeColor : public host::Component {
public:
    std::array<host::Paint, 9> cubeMaterial;
    host::Ref<host::Object> Soap;

    void on_enable() override { start(Cycle()); }

private:
    host::Routine Cycle();
};

/// The hub's tune. It outlives its scene, but keeps quiet outside the splash and the hubs.
class ZelvoraMusicManager : public host::Component {
public:
    static inline host::Ref<ZelvoraMusicManager> instance;

    void on_start() override { host::keep_first(instance, *this); }
    void on_gui() override;
};

}  // namespace shell
