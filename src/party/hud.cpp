/*
 * Builds the canvas of a party match and hands the controller references to the parts it switches
 * on later. The camera comes first, then `add_hud`, and a game then adds its own clock, scores and
 * controls to the page that `add_hud` returns. The countdown, the game-over panel with its banners
 * and buttons, the players and the controls all start hidden. Scores and player markers read the
 * seating from the store when they are made, so it has to be saved before that. The view queries
 * find the camera by name and need it to exist.
 */
#include "party/hud.h"

#include "kit/kit.h"
#include "party/ads.h"
#include "party/options.h"
#include "shell/sub_games.h"

namespace party {

using namespace host;

namespace {

// Half the height of the view in world units: 5.4 shows 10.8 from bottom to top.
constexpr float camera_size = 5.4f;
constexpr float hint_seconds = 5;

// The game-over panel, in canvas units: the heading clear of the clock, the banners of the winners
// under it, and the buttons under them.
constexpr float heading_y = 250;
const Vec2 banner_size{270, 330};
constexpr float banner_spacing = 290;
constexpr float banner_row_y = 30;
constexpr float banner_clearance = 12;  ///< from the seats' columns
constexpr float buttons_y = -225;

/// Sets the winners' banners side by side, however many there are, between the seats' columns, so that
/// the counts there can still be read.
class BannerRow : public Component {
public:
    // Copies the references as they stand, so the banners have to exist before the row is added.
    explicit BannerRow(const PerColour<Ref<Object>>& banners) : banners_(banners.begin(), banners.end()) {}

    // Lays the row out afresh each frame, so it follows banners being switched on and changes in
    // the panel's width.
    void on_late_frame() override {
        // The filter works on a copy: a banner that is hidden now must stay in `banners_` to be
        // found once it is shown.
        std::vector<Ref<Object>> shown = banners_;
        std::erase_if(shown, [](const Ref<Object>& banner) { return !banner->active_self(); });
        const auto count = std::ssize(shown);
        // Four banners need 3 * 290 + 270 = 1140 units. With none shown this gives -20 and a
        // meaningless scale, but the loop below then has nothing to place.
        const float width = static_cast<float>(count - 1) * banner_spacing + banner_size.x;
        // Both side columns and their clearance come off the panel's width, 374 units in all. A
        // panel 1280 wide leaves 906, so four banners shrink to about 0.79, while three need 850
        // and keep their full size.
        const float room = object().get<Rect>().size().x - 2 * (side_column + banner_clearance);
        const float scale = std::min(1.0f, room / width);
        for (int i = 0; i < count; ++i) {
            // The spacing shrinks by the same factor as the banners, which keeps the gaps in
            // proportion.
            shown[i]->set_local_position(kit::grid_cell(i, count, 4, {banner_spacing * scale, 0}) +
                                         Vec2{0, banner_row_y});
            shown[i]->set_local_scale(scale);
        }
    }

private:
    std::vector<Ref<Object>> banners_;
};

// Turns a corner with coordinates of -1 or 1 into an anchor and an offset pointing inward. For the
// corner (-1, 1) and an inset of (92, 96), the anchor is (0, 1) and the offset (92, -96).
kit::Place in_corner(Colour colour, Vec2 inset) {
    return {-corner_of(colour) * inset, (corner_of(colour) + 1.0f) / 2.0f};
}

// Returns the label hidden. Showing it is what starts "Ready", which leads on to "Go".
Object& add_countdown(Object& canvas, const kit::Place& place, float size) {
    Label& label = kit::add_label(canvas, "TimerAnimation", "", kit::outlined(size), place);
    label.detail = 1;
    const auto word = [&label](const char* text, Rgba colour, float leaves_at) {
        // The text, colour and time are captured by value because the animation calls this long
        // after `word` has returned. The label is captured by reference and has to live as long as
        // its animation.
        return [=, &label](float phase) {
            label.set_text(text);
            // Opaque until `leaves_at`, then fading out by the end: with 0.6, a phase of 0.8 gives
            // an alpha of 0.5.
            label.colour = colour.with_alpha(1 - inverse_lerp(leaves_at, 1, phase));
            // Three times the phase, so the word has reached full size after a third of its time.
            label.object().set_local_scale(ease(Ease::out_back, phase * 3));
        };
    };
    Animation& animation = label.object().add<Animation>();
    animation.add("Ready", {0.7f, false, word("准备", kit::white, 1), "Go"})
        .add("Go", {0.7f, false, word("开始！", kit::yellow.base, 0.6f)});
    animation.play_when_shown("Ready");
    label.object().hide();
    return label.object();
}

void add_hint(Object& canvas, std::string_view text) {
    Label& label = kit::add_pill(canvas, "Hint", text, {860, 52}, {{0, 38}, anchor::bottom});
    Object& pill = *label.object().parent();
    // The pill is made at its widest and then shrunk to its text, with 30 units to spare at each
    // end: a text 400 wide gives a pill of 460. Text over the label's limit counts as that limit.
    pill.get<Rect>().set_size({std::min(label.width(), label.max_width) + 60, 52});
    CanvasGroup& group = pill.add<CanvasGroup>();
    // Stays for `hint_seconds`, then fades within half a second. The group takes the pill and its
    // text together.
    tween::number(group, group.alpha, 0, 0.5f).delay(hint_seconds);
}

/// A card that pops in, in a frame that the row places and scales. Returns the card.
Object& add_banner(Object& panel, std::string name, std::string_view text, Paint paint) {
    Object& frame = kit::add_box(panel, std::move(name), banner_size, {{0, banner_row_y}});
    // The frame carries the on and off state and the row's placing, which leaves the card's own
    // transform to the pop-in.
    frame.hide();
    Object& card = kit::add_panel(frame, "Card", banner_size);
    kit::add_ribbon(card, "Title", text, {250, 88}, paint, {{0, 34}, anchor::bottom});
    card.add<kit::PopIn>();
    return card;
}

Object& add_win_banner(Object& panel, Colour colour) {
    Object& card = add_banner(panel, name_of(colour) + "Win", title_of(colour) + "获胜", paint_of(colour));
    kit::Figure& figure = kit::add_figure(card, paint_of(colour), 170, {0, -78});
    figure.headgear = "party/winner_crown";
    kit::perform(figure, kit::moves::dances[slot_of(colour)]);
    Object& confetti = card.add_child("Confetti", Vec2{0, 290});
    confetti.set_local_scale(90);
    confetti.add<Particles>(kit::effects::confetti(5));
    // The frame goes back, not the card: the row asks the frame whether it is active, and the
    // controller has to switch that same object.
    return *card.parent();
}

Object& add_tie_banner(Object& panel) {
    Object& card = add_banner(panel, "Tie", "平局", kit::violet);
    // The two figures stand at -55 and 55, either side of the card's middle.
    for (const int side : {0, 1})
        kit::perform(kit::add_figure(card, kit::grey, 160, {side * 110 - 55, -78}), kit::moves::sulks[side]);
    return *card.parent();
}

void add_game_over(Object& canvas, GameController& controller, Object& edge_button) {
    Object& panel = kit::add_page(canvas, "GameOverPanel");
    panel.add<Sprite>().colour = kit::ink.with_alpha(0.5f);
    panel.add<ShowVideoBtn>();
    panel.hide();
    kit::add_label(panel, "Heading", "游戏结束", kit::outlined(68), {{0, heading_y}})
        .object()
        .add<kit::PopIn>();
    for (const Colour colour : all_colours)
        controller.WinObject[colour] = add_win_banner(panel, colour);
    // Added after the loop because the row copies `WinObject` when it is constructed.
    panel.add<BannerRow>(controller.WinObject);
    // The tie banner is not part of the row, so it keeps its central place and full size.
    controller.GameOverTie = add_tie_banner(panel);
    controller.GameOverPanel = panel;

    Object& buttons = kit::add_box(panel, "Button", {560, 110}, {{0, buttons_y}});
    buttons.add<kit::PopIn>();
    // Hidden separately from the panel, so showing the panel does not yet show the buttons. The
    // controller reaches them through `GameOverButtons`.
    buttons.hide();
    kit::add_button(buttons, "RestartButton", {.text = "再来", .icon = "kit/icons/restart", .silent = true},
                    {{-142, 0}})
        .on_click(controller, &GameController::RestartButton);
    kit::add_button(buttons, "MainMenuButton",
                    {.text = "菜单", .icon = "kit/icons/home", .paint = kit::orange, .silent = true},
                    {{142, 0}})
        .on_click(controller, &GameController::MainMenuButton);
    buttons.add<kit::InPlaceOf>(edge_button);
    controller.GameOverButtons = buttons;
}

}  // namespace

Camera& add_party_camera() {
    // The hub's party button has done this already, unless a tool loaded the scene directly.
    shell::use_party_settings(true);
    // Added only while no instance is registered, whereas each call adds an `AdsControl`.
    if (!OptionsIntro::Instance)
        add_object("OptionsIntro").add<OptionsIntro>();
    add_object("AdsControl").add<AdsControl>();
    Camera& camera = add_main_camera(camera_size);
    camera.object().add<ShowAds>();
    return camera;
}

Object& add_hud(GameController& controller, const MatchDef& def) {
    controller.Source = controller.object().add<AudioSource>();
    controller.ButtonSound = "kit/click";
    controller.SoundGo = "party/go";
    controller.WinSound = "kit/win";
    controller.BGMusic = kit::add_music(def.tune, "BGMusic").object();

    Object& canvas = add_canvas();
    Object& hud = kit::add_page(canvas, "Hud");
    add_hint(canvas, def.hint);
    controller.TimerAnimation = add_countdown(canvas, def.countdown, def.countdown_size);
    // This page takes its place among the canvas's children before the home button, but is filled
    // after it, because the game-over buttons need a reference to that button.
    Object& results = kit::add_page(canvas, "Results");
    Button& menu = kit::add_button(
        canvas, "MainMenuButton",
        {.icon = "kit/icons/home", .paint = kit::grey, .size = Vec2{kit::least_touch_size}, .silent = true},
        {{46, 0}, anchor::left});
    menu.on_click(controller, &GameController::MainMenuButton);
    add_game_over(results, controller, menu.object());
    return hud;
}

Object& add_player(Colour colour, Vec2 position) {
    Object& player = add_object(player_name(colour), position);
    player.tag = "Player";
    player.hide();
    return player;
}

kit::Place control_place(Colour colour) {
    return in_corner(colour, {92, 96});
}

// In the same column as the control and 126 units further from the corner's horizontal edge, so
// the two do not share a spot.
kit::Place score_place(Colour colour) {
    return in_corner(colour, {92, 222});
}

// The first text comes from `controller.time` at this moment, so a game with its own time limit
// sets it before the call.
void add_clock(Object& hud, TimedGameController& controller) {
    controller.TimerText.emplace_back(
        kit::add_pill(hud, "Clock", clock_text(controller.time), clock_size, clock_place));
    controller.TimerSound = "party/time_up";
}

Label& add_score(Object& hud, Colour colour, Art icon) {
    Label& count = kit::add_ribbon(hud, "Score" + name_of(colour), "0", {150, 72}, paint_of(colour),
                                   score_place(colour));
    count.size = 44;
    count.max_width = 76;
    // Count and icon share the ribbon: the count sits right of the middle, the icon left of it.
    count.object().set_local_position(Vec2{22, 5});
    count.object().add<kit::JumpOnChange>();
    Object& plate = *count.object().parent();
    kit::add_image(plate, "Icon", icon, 44, {{-40, 5}});
    // Only the plate is switched off for an empty seat. The label is still returned, so callers
    // can write to all four counts without asking who plays.
    plate.set_active(Seating::from_store().is_seated(colour));
    return count;
}

void add_scores(Object& hud, TimedGameController& controller, Art icon) {
    for (const Colour colour : all_colours)
        controller.ColorText[colour] = add_score(hud, colour, icon);
}

// Measures from the middle of the screen to its far corner, so the camera's position cancels out:
// a middle at (3, 0) and a corner at (12.6, 5.4) give (9.6, 5.4).
Vec2 view_half_size() {
    const Camera& camera = find_object("Main Camera")->get<Camera>();
    const Vec2 screen_size = screen::size();
    return camera.to_world(screen_size) - camera.to_world(screen_size / 2.0f);
}

// Compares everything in canvas units, since `margin` is given in them. The answer holds for the
// present screen size only.
bool under_hud(Object& hud, Area world, float margin) {
    const Camera& camera = find_object("Main Camera")->get<Camera>();
    const Vec2 corner_a = screen_to_canvas(camera.to_screen(Vec3{world.low, 0}));
    const Vec2 corner_b = screen_to_canvas(camera.to_screen(Vec3{world.high, 0}));
    // Sorted by coordinate, so the area is valid whichever way round the corners come out.
    const Area seen{glm::min(corner_a, corner_b), glm::max(corner_a, corner_b)};
    const Vec2 screen = canvas_size();
    std::vector<Object*> pieces = hud.children();
    // The home button and the hint are children of the canvas, not of the game's page, so both
    // levels are searched. Deeper descendants are not looked at.
    if (Object* canvas = hud.parent())
        pieces.insert(pieces.end(), canvas->children().begin(), canvas->children().end());
    // Nothing here asks whether a piece is active, so a control that is still hidden counts as
    // well.
    for (const Object* piece : pieces) {
        const Rect* rect = piece->find<Rect>();
        // Both sides have to reach half the canvas for a piece to be skipped. A wide but slim pill
        // is therefore still tested.
        if (!rect || (rect->size().x >= screen.x / 2 && rect->size().y >= screen.y / 2))
            continue;  // a page over the screen, not a piece at its side or a line along its edge
        const Area on_screen = screen_area_of(*piece);
        const Area at{screen_to_canvas(on_screen.low), screen_to_canvas(on_screen.high)};
        const Area padded{glm::min(at.low, at.high) - margin, glm::max(at.low, at.high) + margin};
        if (seen.overlaps(padded))
            return true;
    }
    return false;
}

// Makes a stick for each colour whether or not the seat is taken. They stay hidden until something
// shows them through `JoystickObject`.
void add_sticks(Object& hud, GameController& controller) {
    for (const Colour colour : all_colours) {
        Stick& stick = kit::add_stick(hud, "Joystick_" + name_of(colour), slot_of(colour), paint_of(colour),
                                      control_place(colour));
        stick.horizontal_axis = horizontal_axis(colour);
        stick.vertical_axis = vertical_axis(colour);
        stick.object().hide();
        controller.JoystickObject[colour] = stick.object();
    }
}

Button& add_seat_button(Object& hud, GameController& controller, Colour colour, std::string_view operation,
                        Art icon) {
    Button& button = kit::add_seat_button(hud, fmt::format("{}_{}", operation, name_of(colour)),
                                          slot_of(colour), paint_of(colour), control_place(colour), icon);
    button.object().hide();
    // A seat has one entry here, so adding a button after a stick replaces the reference to the
    // stick.
    controller.JoystickObject[colour] = button.object();
    return button;
}

// Does nothing for bots and empty seats.
void add_you_marker(Object& player, Colour colour, float height) {
    if (!Seating::from_store().is_human(colour))
        return;
    Object& marker = player.add_child("YouMarker");
    marker.add<kit::Upright>();
    // Cancels the player's size, so `height` works in world units: a player at scale 0.5 gets a
    // marker at 2, which shows at 1. The scale is read once, so it has to be set before the call.
    marker.set_local_scale(1.0f / glm::abs(player.scale()));
    marker.destroy_after(hint_seconds);
    Object& bubble = kit::add_sprite(marker, "Bubble", Art{"party/you"}.painted(paint_of(colour)),
                                     {0, height + 0.5f}, 0, kit::layer::labels)
                         .object();
    bubble.add<kit::Sway>(kit::SwayDef{.move = {0, 0.08f}, .seconds = 0.7f});
    bubble.add_child("Text", Vec2{0, 0.1f})
        .add<Label>(fmt::format("{}P", slot_of(colour) + 1), kit::outlined(0.42f),
                    kit::above(kit::layer::labels));
}

}  // namespace party
