/*
 * Builds the two score screens of a tournament: four separate places, or two pairs facing each
 * other. Each public builder puts its own kind of `ScoreScreen` on the camera's object and passes
 * it to `build_scores`, which lays out the canvas. References to the parts that change later are
 * stored in the screen, mostly in tables by colour. No score is counted here: totals start at "0",
 * figures stand waiting, and beams and particles start hidden.
 */
#include "party/tournament/score_scene.h"

#include "kit/kit.h"
#include "party/hud.h"
#include "party/menu/menu_parts.h"
#include "party/tournament/score_screen.h"

namespace party {

using namespace host;

namespace {

// Height on which the figures stand. Figure, beam, podium, total, shade, stars and stage are
// placed from it and move with it; the confetti's height is separate.
constexpr float podium_top = -120;

Animation& add_dancer(Object& place, Colour colour) {
    kit::Figure& figure = kit::add_figure(place, paint_of(colour), 235, {0, podium_top});
    Animation& animation = figure.object().add<Animation>();
    // Names count from 1, so the first dance is "WinDance1". The loop follows the kit's table, so
    // a dance added there gets a clip without a change here.
    for (size_t i = 0; i < kit::moves::dances.size(); ++i)
        animation.add(fmt::format("WinDance{}", i + 1), kit::clip(figure, kit::moves::dances[i]));
    for (size_t i = 0; i < kit::moves::sulks.size(); ++i)
        animation.add(fmt::format("SadAnimation{}", i + 1), kit::clip(figure, kit::moves::sulks[i]));
    // Written out by hand because this clip also puts on the crown. The lambda holds the figure by
    // reference, which works as figure and animation sit on the same object; the crown's art is
    // made once and kept in the capture.
    animation.add("Winner", {kit::moves::cheer.seconds, true,
                             [&figure, crown = Art{"party/winner_crown"}](float phase) {
                                 figure.pose = kit::moves::cheer.pose(phase);
                                 figure.headgear = crown;
                             }});
    animation.add("Waiting", kit::clip(figure, kit::moves::stand)).play("Waiting");
    return animation;
}

Object& add_hidden_particles(Object& place, std::string name, float height, ParticleDef def) {
    Object& source = place.add_child(std::move(name), Vec2{0, height});
    // Brings the small numbers of a particle definition to the canvas's measure: a star of size
    // 0.24 counts as 24.
    source.set_local_scale(100);
    source.add<Particles>(std::move(def));
    source.hide();
    return source;
}

// Builds one colour's place, `x` from the middle of the canvas, and files its changing parts under
// that colour. Each table entry must be set here, as the screen has no other reference to these
// parts from this builder.
void add_podium(Object& canvas, ScoreScreen& screen, Colour colour, float x) {
    Object& place = kit::add_box(canvas, "Place" + name_of(colour), {270, 560}, {{x, 0}});
    Sprite& beam = kit::add_image(place, "Beam", "party/spotlight", 520, {{0, podium_top + 235}});
    // Mostly white with a tint of the colour: pure red (1, 0, 0) becomes (1, 0.65, 0.65).
    beam.colour = lerp(paint_of(colour).base, kit::white, 0.65f);
    screen.PlusObj[colour] = beam.object();
    beam.object().hide();

    // Painted for the side, not the colour, so colours that share a side get matching podiums
    // while their figures stay distinct.
    kit::add_image(place, "Podium", Art{"party/podium"}.painted(paint_of(screen.side_of(colour))), 0,
                   {{0, podium_top - 58}});
    screen.Anim[colour] = add_dancer(place, colour);
    screen.CountText[colour] = kit::add_label(place, "Total", "0", kit::outlined(84), {{0, podium_top - 86}});
    // Keeps a long total inside the place, which is 270 wide.
    screen.CountText[colour]->max_width = 190;
    screen.CountText[colour]->object().add<kit::JumpOnChange>();

    // Reaches from 165 below the podium's top to 275 above it, so the shade takes in both the
    // figure and the total. Unlike the beam, it is not hidden here.
    Sprite& cover =
        kit::add_box(place, "BlackLight", {264, 440}, {{0, podium_top + 55}}).add<Sprite>("kit/pill");
    cover.border = 31;
    cover.colour = kit::ink.with_alpha(0.62f);
    screen.BlackLight[colour] = cover.object();
    screen.Stars[colour] = add_hidden_particles(place, "Stars", podium_top + 130,
                                                {.art = "kit/star",
                                                 .burst = 9,
                                                 .rate = 2,
                                                 .life = {0.7f, 1.1f},
                                                 .speed = {1.6f, 3},
                                                 .size = {0.24f, 0.44f},
                                                 .spin = {-200, 200},
                                                 .drag = 1.8f});
    screen.Confetti[colour] = add_hidden_particles(place, "Confetti", 340, kit::effects::confetti(3));
}

void add_progress(Object& canvas, const ScoreScreen& screen) {
    // The saved count is one behind the number of games to show, so 0 gives 1. In a tournament of
    // three, 2 gives 3 and a stray 7 is held at 3. The saturating sum keeps a huge count from
    // overflowing, and the clamp needs a game count of at least 1.
    const int played = std::clamp(saturating_add(saved::TournamentLevelCount, 1), 1, screen.game_count());
    const std::string heading =
        played == screen.game_count() ? "最终成绩" : fmt::format("第 {} 局成绩", played);
    kit::add_label(canvas, "Heading", heading, kit::outlined(64), {{0, -62}, anchor::top});
    for (int game = 0; game < screen.game_count(); ++game) {
        const Vec2 at = kit::grid_cell(game, screen.game_count(), 5, {54, 0}) + Vec2{0, -130};
        // Games before `played` get a full star: after 2 of 3, indices 0 and 1 are full and 2 is
        // empty.
        kit::add_image(canvas, "Game", game < played ? "kit/star" : "kit/star_empty", 46, {at, anchor::top});
    }
}

void add_buttons(Object& canvas, ScoreScreen& screen) {
    Button& corner = kit::add_icon_button(canvas, "MainMenuButton", "home", kit::grey,
                                          {{62, -60}, anchor::top_left}, true);
    Button& big = kit::add_button(
        canvas, "MainMenuButton",
        {.text = "回到菜单", .icon = "kit/icons/home", .size = {330, 84}, .silent = true}, {{0, -314}});
    for (Button* button : {&corner, &big})
        button->on_click(screen, &ScoreScreen::MainMenuButton);
    big.object().add<kit::InPlaceOf>(corner.object());
    // Only the corner button shows at first. The screen gets a reference to the big one, and both
    // call the same handler.
    big.object().hide();
    screen.ButtonMenu = big.object();
}

// Shared by both screens. They differ here only in `places`, the horizontal position for each
// colour, and in what the screen itself answers for its game count and sides.
Object& build_scores(ScoreScreen& screen, const PerColour<float>& places) {
    kit::add_music("party/scores");
    screen.CountPlusSound = "kit/reward";
    screen.LuserSound = "kit/lose";
    screen.WinnerSound = "party/champion";
    screen.ButtonSound = "kit/click";
    screen.TextPrefab = kit::effects::floating_text(96, kit::yellow.base);

    Object& canvas = add_canvas();
    add_party_backdrop(canvas, rgb(0x2f2a7a), rgb(0xa779ff));
    // Centred 290 below the podium's top and 400 high, so its upper edge lies 90 below that top,
    // at -210.
    kit::add_box(canvas, "Stage", {0, 400}, {{0, podium_top - 290}}).add<Sprite>("party/stage").tile = {160,
                                                                                                        400};
    add_progress(canvas, screen);
    for (const Colour colour : all_colours)
        add_podium(canvas, screen, colour, places[colour]);
    add_buttons(canvas, screen);
    return canvas;
}

}  // namespace

void build_colour_scores() {
    // Centres are 290 apart and places 270 wide, which leaves gaps of 20 and a row centred on the
    // canvas.
    build_scores(add_party_camera().object().add<TournamentScript>(), {-435, -145, 145, 435});
}

void build_team_scores() {
    // The first and fourth colours stand on the left, the second and third on the right. Centres
    // in a pair are 270 apart, so their places just touch; the inner edges at -85 and 85 leave 170
    // free in the middle, the size of the burst added there.
    Object& canvas =
        build_scores(add_party_camera().object().add<TournamentScriptVS>(), {-490, 220, 490, -220});
    kit::add_image(canvas, "Clash", "kit/burst", 170);
    kit::add_label(canvas, "Versus", "对", kit::outlined(70));
}

}  // namespace party
