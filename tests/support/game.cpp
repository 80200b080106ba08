/*
 * Drives a whole session of the app for a test and turns what it finds into plain values to
 * compare. The helpers that change scene wait for a condition, then run a frame or two before the
 * caller looks. The lookups of labels, clips and screen areas read the running app, so a Game must
 * be alive when they are called. Problems are judged once, when the Game is destroyed.
 */
#include "support/game.h"

#include <sstream>

#include "playtest/commands.h"

namespace test {

using namespace host;

namespace {

playtest::SessionDef fixture_def(std::function<void()> build, SoundOutput sound) {
    SceneList scenes;
    scenes.add({"Fixture", std::move(build)});
    scenes.add({"Other", [] {}});
    return {.scenes = std::move(scenes), .sound = sound};
}

}  // namespace

// A test that provokes problems must set expects_problems before its Game goes out of scope.
Game::~Game() {
    if (!expects_problems) {
        EXPECT_THAT(problems(), testing::IsEmpty());
    }
}

void Game::tap_through(std::initializer_list<std::string_view> controls, double patience) {
    for (const std::string_view name : controls) {
        std::optional<Vec2> last_seen;
        // At rest means that the control's upper corner is the same in two frames running. The
        // first sighting only stores the corner, and a second check within one frame does not
        // count. A missing control equals its last absence, hence the final test of seen.
        wait_until(patience, [&, frame = 0.0]() mutable {
            const Control* control = playtest::find_control(name);
            const std::optional<Vec2> seen =
                control ? std::optional{control->screen_area().high} : std::nullopt;
            const bool new_frame = std::exchange(frame, real_time()) != real_time();
            return new_frame && std::exchange(last_seen, seen) == seen && seen;
        });
        tap(name);
    }
}

bool Game::wait_for_scene(std::string_view scene, double seconds) {
    const bool reached = wait_until(seconds, [&] { return scene_name() == scene; });
    run_frames(1);
    return reached;
}

void Game::reach_hub() {
    ASSERT_TRUE(wait_until(4, [] { return can_tap("GameBtn_Start"); }));
    run_frames(2);
}

std::vector<std::string> Game::take_call_texts() {
    std::vector<std::string> texts;
    for (const auto& [method, argument] : take_calls()) {
        texts.push_back(method);
        if (const auto* number = std::get_if<int>(&argument))
            texts.back() += " " + std::to_string(*number);
        if (const auto* text = std::get_if<std::string>(&argument))
            texts.back() += " " + *text;
    }
    return texts;
}

Fixture::Fixture(std::function<void()> build, SoundOutput sound)
    : Game(fixture_def(std::move(build), sound)) {
    run_frames(1);
}

std::vector<std::string> looping_clips() {
    std::vector<std::string> clips;
    for (const Clip clip : Mixer::get().looping())
        clips.push_back(clip.name());
    return clips;
}

std::string text_of(std::string_view name_or_path) {
    // The added slash makes a path match on whole names: "Text" fits "Pill/Text" but not
    // "KillText".
    for (const Label* label : find_all<Label>()) {
        if (label->object().name == name_or_path ||
            label->object().path().ends_with("/" + std::string{name_or_path}))
            return label->text();
    }
    return "(no such label)";
}

Hud::Hud(std::initializer_list<std::string_view> others) {
    // Areas are measured once, here; controls that move or appear later are not followed.
    for (const Control* control : workable_controls())
        areas_.push_back(control->screen_area());
    for (const std::string_view name : others)
        areas_.push_back(screen_area_of(*Ref<Object>{find_object(name)}));
}

bool Hud::covers(Vec2 world, float margin) const {
    const Vec2 at = Camera::main->to_screen(xyz(world));
    return std::ranges::any_of(areas_, [&](const Area& area) {
        return Area{area.low - margin, area.high + margin}.contains(at);
    });
}

TempDir::TempDir() {
    // mkdtemp writes the folder's real name over the X's, so it needs a buffer of its own to
    // change.
    std::string pattern = std::filesystem::temp_directory_path() / "zumbalo-XXXXXX";
    path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
    std::filesystem::remove_all(path_);
}

std::string play_commands(const std::string& commands, std::ostream* record) {
    Game game;
    std::istringstream in{commands};
    std::ostringstream out;
    playtest::run_commands(game, in, out, record);
    std::istringstream replies{out.str()};
    for (std::string reply; std::getline(replies, reply);) {
        if (reply.starts_with(R"({"ok":false)"))
            ADD_FAILURE() << reply;
    }
    return out.str();
}

std::string last_hash(const std::string& replies) {
    // The 27 characters are 7 for the key and its colon and 20 for the value with its quotes.
    const size_t at = replies.rfind("\"hash\":");
    return at == std::string::npos ? "" : replies.substr(at, 27);
}

}  // namespace test
