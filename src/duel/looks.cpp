/*
 * Paints the duel's pictures from one fixed table of characters. The list builders walk that table
 * in order, so index n - 1 is the same character in the body, leg and mirror lists, and fill_looks
 * puts the six lists into a CharacaterSelection. A body is composed from two drawings, while a leg
 * is one drawing repainted.
 */
#include "duel/looks.h"

#include "kit/palette.h"

namespace duel {

using namespace host;

namespace {

/// Everything between a picture's <svg> tag and its end.
std::string_view inside(std::string_view svg) {
    // The search for '>' starts at the svg tag, so an XML declaration before it is passed over.
    const size_t begin = svg.find('>', svg.find("<svg")) + 1;
    return svg.substr(begin, svg.rfind("</svg>") - begin);
}

/// Fighter two's side is red; a character in red already takes orange.
Paint mirror_paint(const CharacterLook& look) {
    // Character 2 is red and mirrors to orange; character 5 is orange and mirrors to red.
    return look.paint.base == kit::red.base ? kit::orange : kit::red;
}

/// A body with a hat drawn over it.
Art hatted(const CharacterLook& look, bool mirror = false) {
    const std::string name = fmt::format("duel/character_{}{}", look.hat, mirror ? "_mirror" : "");
    // `look` is held by reference, which stays good even if the lambda runs later, because the
    // callers pass entries of the static table.
    return Art::generated(name, [&look, mirror] {
        const std::string body = Art{"duel/body"}.painted(mirror ? mirror_paint(look) : look.paint).svg();
        const std::string hat = Art{fmt::format("duel/hats/{}", look.hat)}.svg();
        // The hat's shapes go in before the body's closing tag and so draw over it. The hat's own
        // svg tag is dropped, so its coordinates are read in the body's space.
        const size_t end = body.rfind("</svg>");
        return body.substr(0, end) + std::string{inside(hat)} + body.substr(end);
    });
}

std::vector<Art> painted_all(const Art& art, bool mirror = false) {
    std::vector<Art> all;
    for (const CharacterLook& look : characters())
        all.push_back(art.painted(mirror ? mirror_paint(look) : look.paint));
    return all;
}

}  // namespace

const std::array<CharacterLook, character_count>& characters() {
    // The order gives the characters their numbers. Saved picks and keys such as "Char3" refer to
    // it, so moving an entry would change which look a player owns.
    static const std::array<CharacterLook, character_count> all{{
        {"阿蓝", kit::blue, "headband"},
        {"小红帽", kit::red, "cap"},
        {"豆苗", kit::green, "sprout"},
        {"小国王", kit::yellow, "crown"},
        {"虎妞", kit::orange, "ears"},
        {"魔法师", kit::violet, "wizard"},
        {"机器人", kit::cyan, "antenna"},
        {"兔兔", kit::pink, "bunny"},
        {"骑士", kit::snow, "helmet"},
    }};
    return all;
}

std::vector<Art> body_pictures() {
    std::vector<Art> all;
    for (const CharacterLook& look : characters())
        all.push_back(hatted(look));
    return all;
}

std::vector<Art> upper_leg_pictures() {
    return painted_all("duel/upper_leg");
}

std::vector<Art> lower_leg_pictures() {
    return painted_all("duel/lower_leg");
}

std::vector<Art> mirror_body_pictures() {
    std::vector<Art> all;
    for (const CharacterLook& look : characters())
        all.push_back(hatted(look, true));
    return all;
}

std::vector<Art> mirror_upper_leg_pictures() {
    return painted_all("duel/upper_leg", true);
}

std::vector<Art> mirror_lower_leg_pictures() {
    return painted_all("duel/lower_leg", true);
}

void fill_looks(CharacaterSelection& looks) {
    looks.UpBody = body_pictures();
    looks.UpLeg = upper_leg_pictures();
    looks.DownLeg = lower_leg_pictures();
    looks.MirrorUpBody = mirror_body_pictures();
    looks.MirrorUpLeg = mirror_upper_leg_pictures();
    looks.MirrorDownLeg = mirror_lower_leg_pictures();
}

std::vector<Art> group_pictures() {
    return {"duel/group_snow", "duel/group_castle", "duel/group_park"};
}

std::string_view group_name(int group) {
    // Same order as group_pictures. A group outside 1..3 throws.
    constexpr std::array<std::string_view, 3> names{"冰雪山谷", "古堡城墙", "青青草地"};
    return names.at(static_cast<size_t>(group - 1));
}

}  // namespace duel
