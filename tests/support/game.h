// What tests drive the app with. Any problem that the app reports fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/session.h"

namespace test {

/// The whole app, on its splash.
class Game : public playtest::Session {
public:
    explicit Game(playtest::SessionDef def = {}) : Session(std::move(def)) {}
    ~Game() override;

    /// Taps each in turn, waiting up to `patience` seconds for it to be there and at rest.
    void tap_through(std::initializer_list<std::string_view> controls, double patience = 6);
    bool wait_for_scene(std::string_view scene, double seconds);
    /// From the splash, by waiting.
    void reach_hub();
    /// The methods called on the activity since this was last asked, as "method" or "method 2".
    std::vector<std::string> take_call_texts();

    bool expects_problems = false;
};

/// An app with one small scene, which has started. "Other" is an empty second scene.
class Fixture : public Game {
public:
    explicit Fixture(std::function<void()> build, host::SoundOutput sound = host::SoundOutput::none);
};

/// Runs playtest commands in a fresh app and gives its replies, a JSON object a line. A command that
/// fails fails the test. `record` is told what a pilot did, as plain commands.
std::string play_commands(const std::string& commands, std::ostream* record = nullptr);
/// The hash of the last "state" in those replies, as `"hash":"…"`, or "" if there is none.
std::string last_hash(const std::string& replies);
/// Both at once, with a "state" at the end.
inline std::string final_hash(const std::string& commands, std::ostream* record = nullptr) {
    return last_hash(play_commands(commands + "state\n", record));
}

/// The text of the first active label whose path ends so: "Title", or "Coins/Text".
std::string text_of(std::string_view name_or_path);
/// The names of the clips that play in a loop now: the tunes.
std::vector<std::string> looping_clips();
/// Screens of 16:9, 4:3 and about 21:9, as the portrait sizes that a session is given.
inline constexpr std::array<glm::ivec2, 3> screen_shapes{{{720, 1280}, {960, 1280}, {720, 1680}}};

/// What lies over play at the sides and the top: the controls that a finger can work now, and the other
/// objects of the canvas of these names (counts, a clock).
class Hud {
public:
    explicit Hud(std::initializer_list<std::string_view> others);
    /// Whether a point of the world lies under one of them, or within `margin` pixels.
    bool covers(host::Vec2 world, float margin) const;

private:
    std::vector<host::Area> areas_;
};

inline bool can_tap(std::string_view control) {
    return playtest::find_control(control) != nullptr;
}
/// The scene's first active component of that type; a missing one throws.
template <class T>
T& the() {
    return *host::Ref<T>{host::find_first<T>()};
}

/// A folder that is removed with this object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace test
