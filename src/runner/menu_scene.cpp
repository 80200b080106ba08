/*
 * Builds the menu scene in one pass: camera and backdrop, the figures with their headwear, then
 * the canvas pages laid over them. The builders share one bundle of references and fill the
 * manager's lists and page references as they go, so list order is what ties views, saved flags
 * and models together. A mirror component copies the state of each shop view to its 3D model.
 * Later steps look up what earlier ones made, such as the coin counter and the menu's buttons, and
 * the order on the canvas decides what covers what.
 */
#include "runner/menu_scene.h"

#include "kit/kit.h"
#include "runner/gift.h"
#include "runner/level_def.h"
#include "runner/menu.h"
#include "runner/missions.h"
#include "runner/rider.h"
#include "runner/shop.h"
#include "runner/track.h"
#include "runner/wheel.h"
#include "shell/gift_scene.h"

namespace runner {

using namespace host;

namespace {

constexpr float display_height = 1.3f;  ///< of the figures on show, metres

/// Shows each model while its view on the canvas is shown, tab or no tab.
class ShowsWith : public Component {
public:
    // Filled by the three view builders below, one pair for each carousel item.
    std::vector<std::pair<Ref<Object>, Ref<Object>>> pairs;  ///< view, model

    // active_self is the view's own switch, whatever its parents do: a cap chosen on a tab that is
    // now closed still counts as shown, so the figure keeps wearing it while another tab is open.
    void on_late_frame() override {
        for (const auto& [view, model] : pairs)
            model->set_active(view->active_self());
    }
};

// What the builders share. It lives on the stack of build_menu_scene, so a click handler must
// capture a Ref to the object it needs and never the Menu itself.
struct Menu {
    mainmenumanager& manager;
    Object& canvas;
    Service_water& service;
    ShowsWith& mirror;
};

void add_backdrop(Camera& camera) {
    Object& world = add_object("World");
    kit::add_sea(world, {.size = 500, .level = -0.4f}, &camera);
    // Listed from near to far, with their height equal to the sea's level so that they stand on
    // the water.
    const std::array<Vec3, 4> islands{Vec3{-14, -0.4f, 30}, Vec3{16, -0.4f, 42}, Vec3{-30, -0.4f, 70},
                                      Vec3{34, -0.4f, 80}};
    // The size argument grows with the distance, 5, 6, 7, 8, and the last one cycles through 1, 2,
    // 3, 1 so that neighbours differ.
    for (int i = 0; i < std::ssize(islands); ++i)
        kit::add_island3d(world, islands[i], 5.0f + i, 1 + i % 3);
    // Built once and used for all four clouds.
    const Mesh cloud = cloud_mesh();
    for (const Vec3 at : {Vec3{-38, 12, 110}, Vec3{20, 16, 140}, Vec3{60, 11, 115}, Vec3{-85, 15, 150}}) {
        Object& puff = world.add_child("Cloud", at);
        puff.add<Model>(cloud, Material{.colour = kit::white.with_alpha(0.92f), .lit = false});
        puff.add<kit::Sway>(kit::SwayDef{.move = {3, 0}, .seconds = 14});
    }
}

// Makes the turntable on which the three characters stand. `figures` is an output: it is assigned,
// not appended to, and the caller needs it afterwards for the headwear and the character views.
Object& add_display(std::vector<Ref<kit::Figure3D>>& figures) {
    Object& display = add_object("ModeCharacter", Vec3{0, -0.1f, 0});
    display.set_local_euler({0, 200, 0});  // facing the camera, a little turned
    add_ring(display, {0, 0.3f, 0}, 2.0f);
    // The sway sits on the parent, so the ring and all the figures move as one.
    display.add<kit::Sway>(kit::SwayDef{.move = {0, 0.08f}, .turn = 3, .seconds = 2.6f});
    figures = add_characters(display, display_height);
    // Each figure gets the wave, since any of the three may become the one on show.
    for (const Ref<kit::Figure3D>& figure : figures)
        kit::perform(*figure, kit::moves::wave);
    return display;
}

/// Marks a button that asks for a video: white on a red dot.
Object& video_badge(Object& button, float size) {
    // The dot is 1.4 times the icon, which leaves a red edge around it: an icon of 36 sits on a
    // dot of 50.4.
    Object& dot =
        kit::add_image(button, "Video", "kit/burst", size * 1.4f, {{-4, -2}, anchor::top_right}).object();
    dot.get<Sprite>().colour = kit::red.base;
    kit::add_image(dot, "Icon", "kit/icons/video", size);
    return dot;
}

/// The top bar's wallet: coins, drinks and keys, with the buttons that add to them.
void add_wallet(Menu& menu, Object& page) {
    // Each counter row has its own component, and the rows lie 75 apart. The plus buttons below
    // repeat the same heights, so a row that moves must be changed in both places.
    TotalCoins& coins = page.add<TotalCoins>();
    coins.totalcoins = kit::add_counter(page, "Coins", "kit/coin", {{250, -60}, anchor::top_left});
    Totalbottles& bottles = page.add<Totalbottles>();
    bottles.bottles = kit::add_counter(page, "Drinks", "runner/drink", {{250, -135}, anchor::top_left});
    TotalKeys& keys = page.add<TotalKeys>();
    keys.keys = kit::add_counter(page, "Keys", "runner/key", {{250, -210}, anchor::top_left});
    const auto add_plus = [&](const char* name, float y) -> Button& {
        return kit::add_button(page, name, {.text = "+", .paint = kit::green, .size = {72, 72}},
                               {{392, y}, anchor::top_left});
    };
    Button& add_coin = add_plus("GetCoins", -60);
    // All three plus buttons call TotalCoins, the ones for drinks and keys too; the other two
    // components just hold their counters.
    add_coin.on_click(coins, &TotalCoins::GetCoins);
    Button& add_bottle = add_plus("GetEnergyDrinks", -135);
    add_bottle.on_click(coins, &TotalCoins::GetEnergyDrinks);
    add_plus("GetKey", -210).on_click(coins, &TotalCoins::GetKey);
    // Coins and drinks carry the video badge, and the same two go to the manager, which shows or
    // hides them with the video flag. The key button is left out of both and stays in view.
    for (Button* video : {&add_coin, &add_bottle})
        video_badge(video->object(), 36);
    menu.manager.addCoin = add_coin.object();
    menu.manager.addBottle = add_bottle.object();
}

/// A "not enough" note that flashes over the shop.
Object& add_tip(Object& view, std::string_view text) {
    // add_pill returns the label, and the pill is its parent. The animation, the hiding and the
    // returned reference therefore go to the parent; hiding the label alone would leave an empty
    // pill on screen.
    Label& tip = kit::add_pill(view, "NotEnough", text, {360, 70}, {{0, 160}});
    tip.colour = kit::yellow.base;
    tip.object().parent()->add<kit::PopIn>();
    tip.object().parent()->hide();
    return *tip.object().parent();
}

/// The name of an item and its badge; a paid one also gets its price, its buy button and its tip.
Object& add_item_view(Object& page, std::string name, std::string_view caption) {
    Object& view = kit::add_page(page, std::move(name));
    kit::add_ribbon(view, "Name", caption, {300, 70}, kit::violet, {{0, 95}});
    return view;
}

// The caption is a child of the tick, so switching the badge on or off takes both.
Object& add_badge(Object& view) {
    Object& badge = kit::add_image(view, "Select", "kit/icons/check", 60, {{-120, 20}}).object();
    kit::add_label(badge, "Text", "已拥有", kit::plain(32, kit::green.shade), {{95, 0}});
    return badge;
}

// Builds the page of an item that must be bought and wires its component. View has to offer the
// fields set below and a `price` whose amount is ready once the component is added, because the
// pill's text is made from it. `buy` is a member function of View, called by the buy button.
template <class View, class Method>
View& add_paid_view(Object& page, std::string name, std::string_view caption, Method buy,
                    std::string_view buy_name, Art currency, std::string_view short_text) {
    Object& object = add_item_view(page, std::move(name), caption);
    View& view = object.add<View>();
    view.Select = add_badge(object);
    Label& price =
        kit::add_pill(object, "BuyText", std::to_string(view.price.amount), {190, 64}, {{-100, 20}});
    kit::add_image(*price.object().parent(), "Icon", currency, 50, {{28, 0}, anchor::left});
    // Moves the number 22 to the right to make room for the currency icon at the pill's left end.
    price.object().set_local_position(Vec2{22, 0});
    // The whole pill is stored, not its label, so the currency icon goes with the price when it is
    // hidden.
    view.BuyText = price.object().parent();
    view.Buy = kit::add_button(object, std::string{buy_name},
                               {.text = "购买", .paint = kit::orange, .size = {190, 84}}, {{110, 20}})
                   .on_click(view, buy)
                   .object();
    view.tip = add_tip(object, short_text);
    view.sound = object.add<AudioSource>();
    view.bought = "runner/buy";
    view.refused = "runner/refuse";
    return view;
}

// The counterpart for an item that costs nothing: View needs no more than a `Select` badge, with
// no price, button or tip.
template <class View>
View& add_free_view(Object& page, std::string name, std::string_view caption) {
    Object& object = add_item_view(page, std::move(name), caption);
    View& view = object.add<View>();
    view.Select = add_badge(object);
    return view;
}

// Fills SelectionImages and Selections, one entry for each tab. It must run before the view
// builders, which take their page from Selections by number.
void add_tabs(Menu& menu, Object& panel) {
    constexpr std::array<std::string_view, 3> captions{"角色", "帽子", "泳镜"};
    // Runs parallel to the captions and names: entry 0 is characters, 1 caps and 2 goggles, the
    // same numbers that the handlers pass to OpenTab.
    const std::array<void (mainmenumanager::*)(), 3> opens{&mainmenumanager::Charachterselection,
                                                           &mainmenumanager::CabsSelection,
                                                           &mainmenumanager::GoggleSelection};
    const std::array<std::string_view, 3> names{"Charachterselection", "CabsSelection", "GoggleSelection"};
    for (int tab = 0; tab < 3; ++tab) {
        // Centres the three tabs at x = -200, 0 and 200.
        const kit::Place place{{-200.0f + 200 * tab, 75}, anchor::top};
        kit::add_button(panel, std::string{names[tab]},
                        {.text = std::string{captions[tab]}, .paint = kit::grey, .size = {180, 80}}, place)
            .on_click(menu.manager, opens[tab]);
        // The blue ribbon has the place and size of the grey button, so showing it marks the tab
        // as open. OpenTab switches it, hence the parent, which is the ribbon and not just its
        // text.
        Label& chosen = kit::add_ribbon(panel, "Header", captions[tab], {180, 80}, kit::blue, place);
        menu.manager.SelectionImages.emplace_back(chosen.object().parent());
        menu.manager.Selections.emplace_back(kit::add_page(panel, fmt::format("Tab{}", tab)));
    }
}

// Needs three figures in the order of `characters`, since view i is paired with figure i.
void add_character_views(Menu& menu, const std::vector<Ref<kit::Figure3D>>& figures) {
    Object& page = *menu.manager.Selections[0];
    SelectIrsa& irsa = add_free_view<SelectIrsa>(page, "Irsa", characters[0].name);
    BuyMalise& malise =
        add_paid_view<BuyMalise>(page, "Malise", characters[1].name, &BuyMalise::BuyMaliseCharachter,
                                 "BuyMaliseCharachter", "kit/coin", "金币不够啦");
    buytorvin& torvin =
        add_paid_view<buytorvin>(page, "Torvin", characters[2].name, &buytorvin::BuyTorvinCharachter,
                                 "BuyTorvinCharachter", "kit/coin", "金币不够啦");
    // Each view is given the price pills and buy buttons of the other paid items, never its own.
    // The free item therefore gets two pairs and each paid one a single pair; a new paid item has
    // to be added to all the other lists.
    irsa.othersPrice = {malise.BuyText, malise.Buy, torvin.BuyText, torvin.Buy};
    malise.othersPrice = {torvin.Buy, torvin.BuyText};
    torvin.othersPrice = {malise.BuyText, malise.Buy};
    // The position in this list is the number saved as charachternum, and SelectCharachter lists
    // its owned flags in the same order. Reordering the views alone would check the wrong flag.
    menu.manager.Players = {irsa.object(), malise.object(), torvin.object()};
    for (int i = 0; i < 3; ++i)
        menu.mirror.pairs.emplace_back(menu.manager.Players[i], figures[i]->object());
}

void add_cap_views(Menu& menu, const std::vector<Ref<Object>>& caps) {
    Object& page = *menu.manager.Selections[1];
    activecab1select& first = add_free_view<activecab1select>(page, "Cab1", cap_names[0]);
    buycab2& second = add_paid_view<buycab2>(page, "Cab2", cap_names[1], &buycab2::BuyCab2, "BuyCab2",
                                             "runner/drink", "饮料不够啦");
    // The handler is called BuyCab2 here as well, but it is the member of buycab3, so it acts on
    // the third cap's view.
    buycab3& third = add_paid_view<buycab3>(page, "Cab3", cap_names[2], &buycab3::BuyCab2, "BuyCab3",
                                            "runner/drink", "饮料不够啦");
    first.othersPrice = {second.BuyText, second.Buy, third.BuyText, third.Buy};
    second.othersPrice = {third.BuyText, third.Buy};
    third.othersPrice = {second.BuyText, second.Buy};
    // The order fixes cabnum in the same way: 0 is the free cap, 1 pairs with cap2 and 2 with
    // cap3.
    menu.manager.Cabs = {first.object(), second.object(), third.object()};
    for (int i = 0; i < 3; ++i)
        menu.mirror.pairs.emplace_back(menu.manager.Cabs[i], caps[i]);
}

void add_goggle_views(Menu& menu, const std::vector<Ref<Object>>& goggles) {
    Object& page = *menu.manager.Selections[2];
    activegoogle1select& first = add_free_view<activegoogle1select>(page, "Goggle1", goggle_names[0]);
    buygoogle2& second = add_paid_view<buygoogle2>(page, "Goggle2", goggle_names[1], &buygoogle2::BuyGoogle2,
                                                   "BuyGoogle2", "runner/drink", "饮料不够啦");
    first.othersPrice = {second.Buy, second.BuyText};
    // Two entries, which is the number that ItemCount returns for this tab. A third pair of
    // goggles would need that number, the flags in SelectCharachter and the loop below changed
    // too.
    menu.manager.Gogglles = {first.object(), second.object()};
    for (int i = 0; i < 2; ++i)
        menu.mirror.pairs.emplace_back(menu.manager.Gogglles[i], goggles[i]);
}

// Builds the shop page: tabs first, then the views on them, then the arrows and the button that
// confirms the choice.
void add_selection(Menu& menu, const std::vector<Ref<kit::Figure3D>>& figures,
                   const std::vector<Ref<Object>>& caps, const std::vector<Ref<Object>>& goggles) {
    Object& page = kit::add_page(menu.canvas, "CharachterSelectionScene");
    page.add<Control>();  // the menu's buttons lie under it
    kit::add_back_button(page, "backfromcharachterselection")
        .on_click(menu.manager, &mainmenumanager::backfromcharachterselection);
    Object& panel = kit::add_panel(page, "Shop", {690, 420}, {{0, 240}, anchor::bottom});
    add_tabs(menu, panel);
    add_character_views(menu, figures);
    add_cap_views(menu, caps);
    add_goggle_views(menu, goggles);
    // Leaves the first, free item of each carousel on show. The views are not hidden when built,
    // so without this several would be active at once, the models would overlap and the manager
    // would read the first active one as the choice.
    for (int i = 1; i < 3; ++i) {
        menu.manager.Players[i]->hide();
        menu.manager.Cabs[i]->hide();
    }
    menu.manager.Gogglles[1]->hide();
    kit::add_button(panel, "SelectCharachter",
                    {.text = "出发！", .icon = "kit/icons/play", .paint = kit::red, .size = {420, 110}},
                    {{0, 80}, anchor::bottom})
        .on_click(menu.manager, &mainmenumanager::SelectCharachter);
    kit::add_icon_button(page, "LeftClick", "back", kit::yellow, {{70, 40}, anchor::left})
        .on_click(menu.manager, &mainmenumanager::LeftClick);
    kit::add_icon_button(page, "RgihtClick", "next", kit::yellow, {{-70, 40}, anchor::right})
        .on_click(menu.manager, &mainmenumanager::RgihtClick);
    // Stays hidden until GoToMain shows it.
    page.hide();
    menu.manager.CharachterSelectionScene = page;
}

// Builds a grid of level_count buttons, each with a lock, and hands both lists to lockmanager,
// which opens the levels reached.
void add_level_select(Menu& menu) {
    Object& page = kit::add_page(menu.canvas, "LevelSElection");
    page.add<Control>();  // the menu's buttons lie under it
    kit::add_back_button(page, "backfromlevelselection")
        .on_click(menu.manager, &mainmenumanager::backfromlevelselection);
    // Kept to the bottom like the menu's other panels, so that on a tall screen it covers them all.
    Object& panel = kit::add_panel(page, "Levels", {660, 950}, {{0, 490}, anchor::bottom});
    kit::add_ribbon(panel, "Heading", "选择关卡", {360, 96}, kit::blue, {{0, -4}, anchor::top});
    lockmanager& locks = page.add<lockmanager>();
    for (int i = 0; i < level_count; ++i) {
        const int number = i + 1;
        // Three columns, shifted down by 20 to clear the heading.
        const Vec2 at = kit::grid_cell(i, level_count, 3, {190, 150}) + Vec2{0, -20};
        // The paint marks the level range: 1 to 5 green, 6 to 10 orange, the rest red.
        Button& button = kit::add_button(panel, fmt::format("SelectLevel_{}", number),
                                         {.text = std::to_string(number),
                                          .paint = i < 5    ? kit::green
                                                   : i < 10 ? kit::orange
                                                            : kit::red,
                                          .size = {160, 124}},
                                         {at});
        // `number` is copied, so each button keeps its own level, and the Ref lets a click do
        // nothing if the manager is gone.
        button.on_click([manager = Ref<mainmenumanager>{menu.manager}, number] {
            if (manager)
                manager->SelectLevel(number);
        });
        // Level 1 can be played from the outset; the others wait for lockmanager, whose loop
        // starts at entry 1 and so relies on this line for the first.
        button.interactable = number == 1;
        Object& lock = kit::add_image(panel, "Lock", "kit/lock", 70, {at + Vec2{50, -35}}).object();
        if (number == 1)
            lock.hide();
        // Both lists get an entry for each level, even the hidden lock of level 1, because
        // lockmanager uses one index for the two: entry i is level i + 1.
        locks.buttons.emplace_back(button);
        locks.locks.emplace_back(lock);
    }
    page.hide();
    menu.manager.LevelSelection = page;
}

// Puts the dialog on the canvas but its opening button on `page`, so the button comes and goes
// with the menu's other buttons while the dialog does not depend on them.
void add_mission_panel(Menu& menu, Object& page) {
    kit::Dialog dialog = kit::add_dialog(menu.canvas, "Missions", "任务", {640, 760}, kit::orange);
    // On the canvas, which is always shown: missions are paid whenever the menu opens.
    ManageMissionSets& sets = menu.canvas.add<ManageMissionSets>();
    menu.canvas.add<ManageMissionSets1>();
    // Makes one page for each mission, all hidden at first. MissionSets keeps the missions' order,
    // so mission n is entry n - 1.
    for (int n = 1; n <= std::ssize(missions()); ++n) {
        Object& set = kit::add_page(dialog.panel, fmt::format("MissionSet{}", n));
        const Mission& mission = missions()[n - 1];
        // The total in the caption is written out as 9 while the loop follows missions(), so the
        // two must change together.
        kit::add_label(set, "Number", fmt::format("第 {} / 9 个任务", n), kit::plain(36, kit::orange.shade),
                       {{0, 210}});
        kit::add_label(set, "Text", mission.text, kit::plain(38), {{0, 60}});
        kit::add_pill(set, "Prize", fmt::format("奖励：{}", mission.prize), {420, 70}, {{0, -110}});
        sets.MissionSets.emplace_back(set);
        set.hide();
    }
    // The closing page goes in after the last mission: with nine missions it is entry 9.
    Object& done = kit::add_page(dialog.panel, "MissionSet10");
    kit::add_label(done, "Text", "九个任务全部完成！\n你是水上乐园之王", kit::plain(40), {{0, 60}});
    kit::add_image(done, "Crown", "kit/crown", 120, {{0, -110}});
    done.hide();
    sets.MissionSets.emplace_back(done);

    complete1& days = dialog.panel.add<complete1>();
    kit::add_label(dialog.panel, "Days", "七日打卡", kit::plain(28, kit::grey.shade), {{0, -215}});
    // The stars are appended in day order because complete1 looks up flag dailyN for entry N - 1.
    // At steps of 65 from -195 the seventh lands at 195, which centres the row.
    for (int day = 0; day < 7; ++day) {
        days.daily.emplace_back(kit::add_image(dialog.panel, fmt::format("Day{}", day + 1), "kit/star_empty",
                                               46, {{-195.0f + 65 * day, -265}})
                                    .object());
    }
    // Hides the dialog's root rather than destroying it, so the opening button can show the same
    // dialog again.
    kit::add_icon_button(dialog.panel, "CloseMissions", "close", kit::red, {{-10, -10}, anchor::top_right})
        .on_click([root = Ref<Object>{dialog.root}] { root->hide(); });
    kit::add_button(page, "OpenMissions",
                    {.text = "任务", .icon = "kit/star", .paint = kit::orange, .size = {300, 104}},
                    {{-165, 215}, anchor::bottom})
        .on_click([root = Ref<Object>{dialog.root}] { root->show(); });
}

// Fills the veil with the wheel and hands its parts to RouletteUI_water: the rotating base, the
// templates for slices and dividers, the prizes and the reward panel. `coin_counter` is the target
// position given to the wheel along with its coin template.
void fill_wheel(Object& veil, Object& coin_counter) {
    RouletteUI_water& wheel = veil.add<RouletteUI_water>();
    // Heading, pointer, wheel and spin button stand one under the other between the wallet and the
    // menu's buttons, which a 16:9 screen leaves 780 px apart.
    kit::add_label(veil, "Heading", "幸运转盘", kit::outlined(72, kit::yellow.base), {{0, 360}});
    Object& rim = kit::add_box(veil, "Rim", {600, 600}, {{0, 20}});
    // The scale applies to everything on the rim: 600 becomes 480 on screen, and the 520 rotater
    // becomes 416.
    rim.set_local_scale(0.8f);
    rim.add<Sprite>(Art{"runner/wheel_rim"});
    // A child of the rim, beside the hub and the pointer: turning it leaves those two still.
    Object& rotater = kit::add_box(rim, "Rotater", {520, 520});
    wheel.rouletteRotaterBase = rotater;
    kit::add_image(rim, "Hub", "runner/wheel_hub", 110);
    kit::add_image(rim, "Pointer", "runner/pointer", 110, {{0, 20}, anchor::top});

    // The line is 260 long and raised by 130, so it runs from the centre of the 520 box to its
    // edge. Turning the whole box then swings it like a spoke.
    wheel.roulettePartitionPrefab = {"Divider", [](Object& divider) {
                                         divider.add<Rect>(Vec2{520, 520});
                                         kit::add_image(divider, "Line", "runner/divider", 260, {{0, 130}});
                                     }};
    // The recipe for one slice, stored with every prize below. It leaves the texts empty, as they
    // differ from prize to prize.
    const Template slice{
        "Slice", [](Object& part) {
            part.add<Rect>(Vec2{520, 520});
            RoulettePart_water& view = part.add<RoulettePart_water>();
            Sprite& base = part.add_child("Base").add<Sprite>(Art{"runner/disc"});
            base.object().add<Rect>(Vec2{520, 520});
            // A full disc drawn as a sector: the fill decides how much of it is seen, so one
            // picture serves slices of every width.
            base.fill = Sprite::Fill::clockwise;
            view.Base = base;
            // Captions hang on spokes, which the slice turns to its middle.
            const auto spoke = [&base](const char* name) -> Object& {
                return kit::add_box(base.object(), name, {520, 520});
            };
            view.message = kit::add_label(spoke("Spoke"), "Message", "", kit::outlined(48), {{0, 185}});
            view.subText = kit::add_label(spoke("SubSpoke"), "SubText", "", kit::plain(26), {{0, 140}});
            view.icon = kit::add_image(spoke("IconSpoke"), "Icon", "kit/coin", 56, {{0, 95}});
        }};
    // Probability and coins of each slice. The probabilities add up to 1: 0.62 for 100 coins, 0.30
    // for 200 and 0.08 for 300, a mean of 146 coins a spin. A change to one has to be balanced in
    // the others.
    const std::array<std::pair<float, int>, 6> prizes{
        {{0.28f, 100}, {0.16f, 200}, {0.2f, 100}, {0.08f, 300}, {0.14f, 200}, {0.14f, 100}}};
    // One colour for each prize, read with the same index, so a longer prize list needs a longer
    // colour list.
    const std::array<Rgba, 6> colours{kit::red.base,    kit::yellow.base, kit::blue.base,
                                      kit::violet.base, kit::green.base,  kit::orange.base};
    for (int i = 0; i < std::ssize(prizes); ++i) {
        const auto [probability, coins] = prizes[i];
        RouletteUI_water::RewardData data{.probability = probability,
                                          .text = std::to_string(coins),
                                          .subText = "金币",
                                          .icon = "kit/coin",
                                          .baseColor = colours[i],
                                          .textColor = kit::white,
                                          .PartBasePrefab = slice};
        // The amount picks the handler that goes with the caption. Any value other than 100 or 200
        // ends up at the third handler, so a new amount needs a case of its own.
        void (RouletteUI_water::*reward)() = coins == 100   ? &RouletteUI_water::RewardOfAddCoinsOne
                                             : coins == 200 ? &RouletteUI_water::RewardOfAddCoinsTwo
                                                            : &RouletteUI_water::RewardOfAddCoinsThree;
        // The wheel stores this action in its own list, so it keeps a Ref to the wheel and does
        // nothing if that is gone.
        data.action = [ref = Ref<RouletteUI_water>{wheel}, reward] {
            if (ref)
                (ref.get()->*reward)();
        };
        wheel.rewards.push_back(std::move(data));
    }

    Button& spin = kit::add_button(
        veil, "StartSssR",
        {.text = "转一次", .icon = "kit/icons/play", .paint = kit::red, .size = {360, 110}}, {{0, -310}});
    wheel.StartSpinButton = spin;
    wheel.BackButton = kit::add_back_button(veil, "BackButton");
    Object& view = kit::add_panel(veil, "RewardView", {420, 300}, {{0, 20}});
    view.add<kit::PopIn>();
    wheel.RewardViewBase = view;
    wheel.RewardViewIcon = kit::add_image(view, "Icon", "kit/coin", 130, {{0, 40}});
    wheel.RewardViewName = kit::add_label(view, "Name", "", kit::plain(52), {{0, -90}});
    wheel.coinsPrefab = {"FlyingCoin", [](Object& coin) {
                             coin.add<Sprite>(Art{"kit/coin"}).size = {64, 64};
                         }};
    wheel.targetPos = coin_counter;
    wheel.sound = veil.add<AudioSource>();
    wheel.tick = "kit/tick";
    wheel.won = "kit/reward";
}

/// Hides another object while its own is shown: the menu's title, whose big letters would show through
/// the wheel's veil right under the wheel's heading.
class HidesWhileShown : public Component {
public:
    // Set after the component has been added, from a lookup that may find nothing; both methods
    // therefore test it first.
    Ref<Object> other;

    void on_enable() override {
        if (other)
            other->hide();
    }
    void on_disable() override {
        if (other)
            other->show();
    }
};

// Adds the button that opens the wheel, and the template from which the first press builds it.
void add_wheel(Menu& menu, Object& page, Object& coin_counter) {
    // Built when it is first opened: most visits to the menu never spin it.
    const Template roulette{"RouletteHolder", [counter = Ref<Object>{coin_counter}](Object& holder) {
                                holder.add<Rect>();
                                Object& veil = kit::add_veil(holder, "Roulette", 0.7f);
                                fill_wheel(veil, *counter);
                                if (Object* canvas = holder.parent())
                                    veil.add<HidesWhileShown>().other = canvas->find_child("Title");
                            }};
    Button& open = kit::add_button(
        page, "OpenRoulette",
        {.text = "转盘", .icon = "runner/wheel_icon", .paint = kit::violet, .size = {300, 104}},
        {{165, 215}, anchor::bottom});
    // The first press finds no child with the template's name and spawns it. Later presses find
    // the holder and show the veil inside it, so there is never a second wheel. The lookup goes by
    // name, so no other child of the canvas may be called RouletteHolder.
    open.on_click([canvas = Ref<Object>{menu.canvas}, roulette] {
        if (Object* built = canvas->find_child(roulette.name))
            built->child("Roulette").show();
        else
            spawn_under(roulette, *canvas);
    });
    Object& badge = video_badge(open.object(), 48);
    // The manager gets the badge, not the button: with no video on offer the mark disappears but
    // the wheel can still be opened.
    menu.manager.panReward = badge;
}

// Builds the start page and sets MainMenu and menuBtns. The buttons have a page of their own so
// that they can be held back while the notice is up.
void add_main_menu(Menu& menu) {
    Object& page = kit::add_page(menu.canvas, "MainMenu");
    Object& buttons = kit::add_page(page, "MenuButtons");
    kit::add_button(buttons, "GoToMain", {.text = "开始游戏", .paint = kit::red, .size = {620, 130}},
                    {{0, 80}, anchor::bottom})
        .on_click(menu.manager, &mainmenumanager::GoToMain);
    add_mission_panel(menu, buttons);
    menu.manager.menuBtns = buttons;
    menu.manager.MainMenu = page;
    page.hide();

    // Taken until consent is saved: the buttons are hidden and the notice stands in their place.
    if (store().get_int("PrivacyPolicy") == 0) {
        buttons.hide();
        Object& notice = kit::add_panel(page, "Privacy", {620, 360}, {{0, 250}, anchor::bottom});
        kit::add_label(notice, "Text", "欢迎来到水上乐园！\n我们只在本机保存你的进度", kit::plain(34),
                       {{0, 60}});
        Button& agree =
            kit::add_button(notice, "waitforPolicy", {.text = "同意", .size = {300, 100}}, {{0, -100}});
        // Two handlers on one button: the first saves the consent and shows the buttons, the
        // second removes the notice, which the manager holds no reference to.
        agree.on_click(menu.manager, &mainmenumanager::waitforPolicy);
        agree.on_click([notice = Ref<Object>{notice}] { notice->hide(); });
    }
}

}  // namespace

void build_menu_scene() {
    Camera& camera = add_main_camera();
    // Has to sit on the main camera, because the manager fetches it from there whenever it asks
    // for the flags or leaves for the hub.
    Service_water& service = camera.object().add<Service_water>();
    camera.perspective = true;
    camera.field_of_view = 50;
    camera.object().set_position({0, 1.3f, -6.2f});
    camera.object().look_at({0, 0.2f, 0});
    add_backdrop(camera);

    mainmenumanager& manager = add_object("MainMenuManager").add<mainmenumanager>();
    add_object("Ads").add<mainmenuloadads>();
    ShowsWith& mirror = add_object("ShopMirror").add<ShowsWith>();
    std::vector<Ref<kit::Figure3D>> figures;
    Object& display = add_display(figures);
    // Needs the figures that add_display has just filled in; the returned caps and goggles are
    // later paired with their shop views.
    const auto [caps, goggles] = add_headwear(display, figures);

    Object& canvas = add_canvas("Canvas");
    // The wheel finds this label by the name "Title" to hide it, so renaming it here would leave
    // it showing through the veil.
    Object& title = kit::add_label(canvas, "Title", "Tavrinox", kit::outlined(100, kit::yellow.base),
                                   {{0, -300}, anchor::top})
                        .object();
    title.add<kit::PopIn>();
    Menu menu{manager, canvas, service, mirror};
    Object& top = kit::add_page(canvas, "TopBar");
    add_wallet(menu, top);
    // Beside the wallet, over every page: home is one press away from the selection and the levels too.
    kit::add_icon_button(top, "backMainUI", "home", kit::grey, {{-60, -60}, anchor::top_right})
        .on_click(manager, &mainmenumanager::backMainUI);
    add_main_menu(menu);
    // Depends on the two calls before it: add_main_menu sets MainMenu with its MenuButtons, and
    // add_wallet makes the Coins counter.
    add_wheel(menu, *menu.manager.MainMenu->find_child("MenuButtons"), top.child("Coins"));
    add_selection(menu, figures, caps, goggles);
    add_level_select(menu);
    menu.manager.LevelSelection->add<kit::InPlaceOf>(title);
    // On a tall screen the figure's head would stand over the levels' heading.
    menu.manager.LevelSelection->add<kit::InPlaceOf>(display);
    // The wallet stays in reach over every page, but under the missions' veil.
    top.bring_to_front();
    // Must follow the line above: the one brought forward last ends up in front.
    canvas.child("Missions").bring_to_front();

    // Added after the reordering, so it lies over the wallet and the missions as well.
    Object& loading = kit::add_veil(canvas, "Loading", 0.9f);
    kit::add_label(loading, "Text", "Tavrinox", kit::outlined(110, kit::yellow.base), {{0, 80}});
    kit::add_label(loading, "Hint", "加载中…", kit::outlined(44), {{0, -40}});
    loading.hide();
    // The manager shows this veil when it starts and again when a level is picked, so it must be
    // set by then.
    manager.Loading = loading;

    Velda::RewardUIController_water& popup =
        shell::add_daily_gift<Velda::DailyRewardController_water, RewardUIManager_water,
                              Velda::RewardUIController_water>(canvas, kit::add_page(canvas, "Gift"),
                                                               {{-90, -150}, anchor::top_right});
    // The popup gets the whole turntable rather than one figure, so it need not know which
    // character is on show.
    popup.modeCharacter = display;
    kit::add_music("runner/menu", "Audio Source");
}

}  // namespace runner
