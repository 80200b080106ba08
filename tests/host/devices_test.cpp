// The real devices: a window under a virtual X server, and sound through OpenAL's loopback device.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "host/audio/mixer.h"
#include "support/game.h"

namespace test {
namespace {

using namespace host;
namespace fs = std::filesystem;

// Sound

float loudness(const std::vector<float>& samples) {
    double sum = 0;
    for (const float sample : samples)
        sum += double{sample} * sample;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / samples.size()));
}

/// How often the wave crosses zero: twice its pitch, for a simple tone.
int crossings(const std::vector<float>& samples) {
    int count = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        count += (samples[i - 1] < 0) != (samples[i] < 0);
    return count;
}

/// A second of the tone played at that pitch and listener volume.
std::vector<float> play_tone(float pitch, float volume) {
    Fixture game{[] { add_object("Speaker").add<AudioSource>(); }, SoundOutput::loopback};
    set_listener_volume(volume);
    AudioSource& source = the<AudioSource>();
    source.clip = Clip{"kit/tick"};
    source.loop = true;
    source.pitch = pitch;
    source.play();
    game.run_frames(1);
    std::vector<float> samples = Mixer::get().record(44'100 / 4);
    set_listener_volume(1);
    return samples;
}

TEST(Sound, ALoopbackClipIsHeardAndFollowsPitchAndListenerVolume) {
    const std::vector<float> normal = play_tone(1, 1);
    ASSERT_GT(loudness(normal), 0.01f) << "silence";
    const std::vector<float> high = play_tone(2, 1);
    EXPECT_NEAR(static_cast<float>(crossings(high)) / crossings(normal), 2.0f, 0.3f);
    const std::vector<float> quiet = play_tone(1, 0.5f);
    EXPECT_NEAR(loudness(quiet) / loudness(normal), 0.5f, 0.1f);
}

TEST(Sound, AnEffectPlaysOnWhenItsSceneIsLeftAndIsDecodedAgainInTheNext) {
    Fixture game{[] {}, SoundOutput::loopback};
    play_sound(Clip{"kit/win"});
    game.run_frames(1);
    load_scene("Other");
    game.run_frames(2);
    EXPECT_GT(loudness(Mixer::get().record(44'100 / 10)), 0.01f) << "cut off by the scene change";

    Mixer::get().record(44'100 * 2);  // to its end
    game.run_frames(1);
    load_scene("Fixture");
    game.run_frames(2);
    play_sound(Clip{"kit/win"});
    game.run_frames(1);
    EXPECT_GT(loudness(Mixer::get().record(44'100 / 10)), 0.01f) << "silent once let go of";
}

TEST(Sound, WhatStartsWhileTheDeviceOpensIsHeardOnceItIsOpenUnlessStoppedMeanwhile) {
    Fixture game{[] { add_object("Speaker").add<AudioSource>(); }, SoundOutput::loopback};
    // In the same breath as the app starts, before its device can be open.
    AudioSource& tune = the<AudioSource>();
    tune.clip = Clip{"kit/tick"};
    tune.loop = true;
    tune.play();
    tune.stop();
    play_sound(Clip{"kit/win"});
    EXPECT_GT(loudness(Mixer::get().record(44'100 / 10)), 0.01f) << "the effect was lost";
    Mixer::get().record(44'100 * 2);  // the effect to its end
    game.run_frames(1);
    EXPECT_LT(loudness(Mixer::get().record(44'100 / 4)), 0.001f) << "the stopped tune plays";
}

// The window

/// A command's standard output, or empty if it failed.
std::string output_of(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        if (pclose(pipe) != 0)
            text.clear();
    }
    return text;
}

pid_t launch(std::vector<std::string> words, const std::string& display) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        freopen("/dev/null", "w", stdout);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void end(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

/// A real X server of its own, and the app in a window on it.
class Window : public testing::Test {
protected:
    void SetUp() override {
        if (output_of("command -v Xvfb").empty() || output_of("command -v xdotool").empty())
            GTEST_SKIP() << "Xvfb and xdotool are needed";
        display_ = fmt::format(":{}", 40 + getpid() % 200);
        server_ = launch({"Xvfb", display_, "-screen", "0", "1600x1600x24", "-nolisten", "tcp"}, display_);
        const std::string socket = "/tmp/.X11-unix/X" + display_.substr(1);
        for (int i = 0; i < 100 && !fs::exists(socket); ++i)
            usleep(50'000);
        ASSERT_TRUE(fs::exists(socket)) << "no X server";

        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "zumbalo";
        app_ =
            launch({program.string(), "--save", (dir_ / "save.db").string(), "--size", "360x640"}, display_);
        window_ = xdotool("search --sync --onlyvisible --name Zumbalo");
        ASSERT_FALSE(window_.empty()) << "no window";
        window_ = window_.substr(0, window_.find('\n'));
    }

    void TearDown() override {
        if (app_)
            end(app_);
        if (server_)
            end(server_);
    }

    std::string xdotool(const std::string& words) {
        return output_of(fmt::format("DISPLAY={} timeout 20 xdotool {}", display_, words));
    }

    /// The window's size, once it has settled on one of that shape.
    glm::ivec2 size_when(bool landscape) {
        glm::ivec2 size{};
        for (int i = 0; i < 100; ++i) {
            const std::string geometry = xdotool("getwindowgeometry --shell " + window_);
            std::sscanf(geometry.c_str() + geometry.find("WIDTH="), "WIDTH=%d\nHEIGHT=%d", &size.x, &size.y);
            if ((size.x > size.y) == landscape)
                break;
            usleep(100'000);
        }
        return size;
    }

    /// A click at a point of the app's own 720 × 1280 (or 1280 × 720) layout, from the bottom left.
    void click(glm::ivec2 size, Vec2 point, Vec2 layout) {
        const int x = static_cast<int>(point.x / layout.x * size.x);
        const int y = static_cast<int>((1 - point.y / layout.y) * size.y);
        xdotool(fmt::format("mousemove --window {} {} {} click 1", window_, x, y));
    }

    TempDir dir_;
    std::string display_, window_;
    pid_t server_ = 0, app_ = 0;
};

TEST_F(Window, TakesRealClicksAndKeys) {
    const glm::ivec2 portrait = size_when(false);
    ASSERT_GT(portrait.y, portrait.x);
    sleep(4);                                  // the splash
    click(portrait, {565, 102}, {720, 1280});  // the party button
    const glm::ivec2 landscape = size_when(true);
    EXPECT_GT(landscape.x, landscape.y) << "the party menu turns the window";

    sleep(5);               // the party's intro
    xdotool("key Escape");  // the back key leaves the party
    const glm::ivec2 back = size_when(false);
    EXPECT_GT(back.y, back.x) << "home again, in portrait";
}

}  // namespace
}  // namespace test
