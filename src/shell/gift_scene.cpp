/*
 * Builds the daily gift's button and its popup, and hands references to the finished widgets to
 * two controllers, GiftButton and GiftPopup. Movement comes from functions of a clip's phase, and
 * named triggers on the animators switch between clips. Both halves are built first, then the
 * manager is linked to the popup and the two are given one shared audio source.
 */
#include "shell/gift_scene.h"

#include "kit/kit.h"

namespace shell {

using namespace host;

namespace {

void add_gift_button(Object& page, kit::Place place, GiftButton& manager) {
    Object& button = kit::add_box(page, "GrabDailyReward", {150, 140}, place);
    button.add<kit::PressFeedback>();
    button.add<Button>().on_click(manager, &GiftButton::GrabDailyReward);
    Sprite& box = kit::add_image(button, "Box", "kit/gift", 92, {{0, 18}});

    // The keys are phases of the 1.4-second "Ready" clip: the box leans to 12 at phase 0.6, which
    // is 0.84 s in. The first and last keys are both 0, so the loop repeats without a jump.
    const auto wiggle = [&box](float phase) {
        box.colour = kit::white;
        box.object().set_local_angle(
            sample({{0.5f, 0}, {0.6f, 12}, {0.7f, -12}, {0.8f, 8}, {0.9f, -5}, {1, 0}}, phase));
    };
    // "deactivate" can cut a wiggle off in mid-swing, so the angle is set back here as well as the
    // colour.
    const auto rest = [&box](float) {
        box.colour = kit::grey.base;
        box.object().set_local_angle(0);
    };
    Animator& animator = button.add<Animator>();
    animator.add("Ready", {1.4f, true, wiggle}).add("Waiting", {1, false, rest}).play("Ready");
    animator.on_trigger("activate", "Ready").on_trigger("deactivate", "Waiting");

    manager.dailyRewardBtn = button;
    manager.dailyRewardBtnText = kit::add_label(button, "Text", "", kit::outlined(25), {{0, -48}});
}

void add_reward(GiftPopup& popup) {
    Object& reward = kit::add_box(popup.object(), "Reward", Vec2{300});
    kit::add_image(reward, "Coin", "kit/coin", 190, {{0, 50}});
    popup.rewardText = kit::add_label(reward, "Text", "0", kit::outlined(110, kit::yellow.base), {{0, -115}});
    const auto swell = [&reward](float phase) {
        reward.set_local_scale(sample({{0, 1}, {0.3f, 1.3f}, {0.6f, 0.95f}, {1, 1}}, phase));
    };
    Animator& animator = reward.add<Animator>();
    // "Swell" ends at scale 1 and falls back to "Idle", which touches nothing, so the reward keeps
    // its normal size.
    animator.add("Idle", {1, false, [](float) {}}).add("Swell", {0.6f, false, swell, "Idle"});
    animator.on_trigger("Reward", "Swell");
    popup.reward = reward;
}

void fill_popup(GiftPopup& popup) {
    Object& veil = popup.object();
    veil.hide();
    popup.sunburst = kit::add_rays(veil, "Sunburst", 620, kit::yellow.base.with_alpha(0.8f), {{0, 50}});
    Object& confetti = popup.sunburst->add_child("Confetti", Vec2{0, 480});
    confetti.set_local_scale(120);
    confetti.add<Particles>(kit::effects::confetti());

    Sprite& box = kit::add_image(veil, "GiftBox", "kit/gift", 260);
    box.detail = 1.2f;
    popup.animatedGiftBox = box.object();
    // Added after the gift box, so that the coin and its number lie over it.
    add_reward(popup);
    popup.congratsText =
        kit::add_label(veil, "Congrats", "恭喜获得金币！", kit::outlined(72), {{0, 270}}).object();
    popup.congratsText->add<kit::PopIn>();

    Button& close = kit::add_button(veil, "Close", {.text = "收下", .size = {300, 110}}, {{0, -300}});
    close.on_click(popup, &GiftPopup::Close);
    popup.closeButton = close.object();
    popup.tick = "kit/tick";
    popup.rewarded = "kit/reward";
}

}  // namespace

void add_gift_parts(Object& page, kit::Place place, GiftButton& manager, GiftPopup& popup) {
    add_gift_button(page, place, manager);
    fill_popup(popup);
    manager.rewardUI = popup.object();
    manager.button = "kit/click";
    // The source sits on the manager's object, so hiding the popup does not disable it.
    manager.audioSource = popup.audioSource = manager.object().add<AudioSource>();
}

}  // namespace shell
