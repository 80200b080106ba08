// Fingers: each belongs to the control it went down on, so four players never steal each other's.

#include "kit/kit.h"
#include "support/game.h"

namespace test {
namespace {

using namespace host;

// The index is both the seat and the finger used for it; the name is both the control's name and
// the ending of its axes, as in HorizontalRed.
constexpr std::array seat_names{"Red", "Blue", "Green", "Yellow"};

void add_four_sticks() {
    Object& canvas = add_canvas();
    const std::array<Vec2, 4> corners{Vec2{-200, -400}, Vec2{200, 400}, Vec2{-200, 400}, Vec2{200, -400}};
    for (int seat = 0; seat < 4; ++seat) {
        Stick& stick = kit::add_stick(canvas, seat_names[seat], seat, kit::red, {corners[seat]});
        stick.horizontal_axis = fmt::format("Horizontal{}", seat_names[seat]);
        stick.vertical_axis = fmt::format("Vertical{}", seat_names[seat]);
    }
}

// Throws on an unknown name, so a misspelt control ends the test with a message instead of a null
// dereference.
Vec2 centre_of(std::string_view control) {
    const Control* found = playtest::find_control(control);
    if (!found)
        throw std::runtime_error(fmt::format("no control {}", control));
    return found->screen_area().centre();
}

TEST(Input, FourFingersWorkFourSticksAtOnceAndKeepThem) {
    Fixture game{add_four_sticks};
    const std::array<Vec2, 4> pushes{Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}};
    for (int seat = 0; seat < 4; ++seat) {
        const Stick& stick = find_object(seat_names[seat])->get<Stick>();
        game.down(seat, centre_of(seat_names[seat]));
        game.run_frames(1);
        // The finger goes down on the centre first and moves a frame later, since a stick belongs
        // to the finger that landed on it. Earlier fingers stay down while later ones arrive.
        game.move(seat, stick.pixel_for(pushes[seat]));
    }
    game.run_frames(1);
    for (int seat = 0; seat < 4; ++seat) {
        const Vec2 read{input::axis(fmt::format("Horizontal{}", seat_names[seat])),
                        input::axis(fmt::format("Vertical{}", seat_names[seat]))};
        EXPECT_NEAR(glm::distance(read, pushes[seat]), 0, 1e-3) << seat_names[seat];
    }

    // Red's finger wanders over Blue's stick: it still steers Red's, and Blue's keeps its own.
    game.move(0, centre_of("Blue"));
    game.run_frames(1);
    // From (-200, -400) to (200, 400) the pull is (400, 800); scaled to length 1 its vertical part
    // is about 0.89.
    EXPECT_GT(input::axis("VerticalRed"), 0.8f) << "pulled far above its own stick";
    EXPECT_NEAR(input::axis("HorizontalBlue"), -1, 1e-3);

    // A released stick reads exactly zero, and losing focus lifts every finger.
    game.up(1);
    game.run_frames(1);
    EXPECT_EQ(input::axis("HorizontalBlue"), 0.0f);
    Input::get().lift_everything();
    game.run_frames(1);
    // Red, Green and Yellow were still pushed vertically until now, so zeros here show that their
    // fingers were lifted.
    for (const char* name : seat_names)
        EXPECT_EQ(input::axis(fmt::format("Vertical{}", name)), 0.0f) << name;
}

TEST(Input, APanelBlocksTheButtonUnderIt) {
    // Declared before the fixture because the click handler keeps a reference to it.
    int clicks = 0;
    Fixture game{[&] {
        Object& canvas = add_canvas();
        kit::add_button(canvas, "Under", {.text = "下面"}).on_click([&] { ++clicks; });
        // Added after the button, so it lies on top and takes the press.
        kit::add_veil(canvas, "Cover");
    }};
    game.down(0, canvas_to_screen({0, 0}));
    game.run_frames(1);
    game.up(0);
    game.run_frames(2);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace test
