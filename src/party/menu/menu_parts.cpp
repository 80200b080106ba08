/*
 * Draws the party backdrop and builds the cards and pages that the menu is assembled from. A Card
 * is plain data, made from the scene list by card_of or one of the family functions, and add_card
 * turns it into a button, dimmed if its scene is not there. Click handlers are left to the caller,
 * which gets the Button back.
 */
#include "party/menu/menu_parts.h"

#include "kit/kit.h"
#include "party/catalogue.h"

namespace party {

using namespace host;

namespace {

// Only the first map decides whether the whole family is playable, so `maps` must hold at least
// one name.
Card family_card(std::string title, Art picture, const std::vector<std::string>& maps) {
    return {std::move(title), picture, scene_list().find(maps.front()) != nullptr};
}

void add_bunting(Object& canvas) {
    kit::add_box(canvas, "Bunting", {0, 80}, {{0, -38}, anchor::top}).add<Sprite>("party/bunting").tile = {
        320, 80};
}

void add_balloons(Object& canvas) {
    kit::add_page(canvas, "Balloons").add<Sketch>([balloon = Art{"party/balloon"}](Painter& painter) {
        constexpr int count = 7;
        const Area seen = painter.visible_area();
        // The wrap at 1e5 happens in double, before the cast, so the float keeps enough precision
        // for smooth motion.
        const float time = static_cast<float>(std::fmod(real_time(), 1e5));
        for (int i = 0; i < count; ++i) {
            // Each balloon starts 0.41 of a climb after its neighbour and has one of three speeds,
            // so they don't rise in a row.
            const float risen = repeat(i * 0.41f + time * (0.03f + 0.006f * (i % 3)), 1);
            // Stretches 0..1 to -0.2..1.2 of the visible height, so a balloon jumps from top to
            // bottom while outside it.
            const Vec2 at = seen.at({(i + 0.5f) / count, risen * 1.4f - 0.2f});
            painter.picture(balloon.painted(card_paint(i)), at, balloon.size(), 8 * std::sin(time + i),
                            kit::white.with_alpha(0.55f));
        }
    });
}

}  // namespace

void add_party_backdrop(Object& canvas, Rgba top, Rgba bottom) {
    kit::add_sunburst(canvas, top, bottom);
    add_balloons(canvas);
    add_bunting(canvas);
}

Object& add_menu_page(Object& canvas, std::string name, std::string_view heading) {
    Object& page = kit::add_page(canvas, std::move(name));
    page.hide();
    page.add<kit::PopIn>();
    kit::add_label(page, "Heading", heading, kit::outlined(60), {{0, -60}, anchor::top});
    return page;
}

Card card_of(std::string_view scene) {
    const SceneDef* def = scene_list().find(scene);
    // An unknown scene still gets a card, and `playable` false makes add_card dim it.
    return def ? Card{def->title.text(), def->picture()} : Card{"敬请期待", "party/menu/unknown", false};
}

Card run_card() {
    return family_card("重力跑酷", "party/menu/run", run_maps);
}

Card tank_card() {
    return family_card("坦克大战", "party/menu/tanks", tank_maps);
}

Card race_card() {
    return family_card("疯狂赛车", "party/menu/race", race_maps);
}

Button& add_card(Object& parent, std::string name, const Card& card, Paint paint, Vec2 at, float scale) {
    Button& button = kit::add_button(parent, std::move(name),
                                     {.paint = paint, .size = card_size * scale, .silent = true}, {at});
    Object& picture = kit::add_box(button.object(), "Picture", picture_size * scale, {{0, 19 * scale}});
    picture.add<Sprite>(card.picture);
    // The frame hides the picture's square corners.
    Sprite& frame = kit::add_box(picture, "Frame", picture_size * scale + 8.0f)
                        .add<Sprite>(Art{"party/menu/frame"}.painted(paint));
    frame.border = 22;
    frame.hollow = true;
    TextStyle style = kit::outlined(std::max(24.0f, 29 * scale));
    style.max_width = picture_size.x * scale;
    kit::add_label(button.object(), "Caption", card.title, style, {{0, -62 * scale}});
    if (!card.playable)
        dim(button);
    return button;
}

Paint card_paint(int index) {
    constexpr std::array paints{kit::red,  kit::blue,   kit::green, kit::orange,
                                kit::cyan, kit::yellow, kit::violet};
    // Index 7 starts again at red. The index must not be negative, as the remainder is taken
    // unsigned.
    return paints[index % paints.size()];
}

void dim(Button& button) {
    button.interactable = false;
    button.object().add<CanvasGroup>().alpha = 0.5f;
}

}  // namespace party
