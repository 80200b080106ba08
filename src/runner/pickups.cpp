/*
 * Turns contacts with tagged objects into pickups: a handler checks the tag and that the object is
 * still active, hides it, raises the counters and starts the effects. The magnet and the
 * skateboard also set a flag, at once or after a delay, and their step handlers time it and clear
 * it. Short effects are ended by delayed calls. The remaining components show or swap track
 * objects and scenery.
 */
#include "runner/pickups.h"

#include "runner/wallet.h"

namespace runner {

using namespace host;

bool take(Collider3D& other, std::string_view tag) {
    if (!other.has_tag(tag) || !other.object().active())
        return false;
    other.object().hide();
    return true;
}

void PlayerTrigger::on_trigger_enter_3d(Collider3D& other) {
    if (!take(other, "coins"))
        return;
    wallet::coins += 1;
    this_run::coins += 1;
    Coin->set_number(this_run::coins);
    coinaudio->play_once(coinaudio->clip);
}

void bottletrigger::on_trigger_enter_3d(Collider3D& other) {
    if (!other.has_tag("bottle") || !other.object().active())
        return;
    bottlemagic->show();
    other.object().hide();
    wallet::bottle += 1;
    this_run::bottle += 1;
    bottles->set_number(this_run::bottle);
    bottlesound->play_once(bottlesound->clip);
    after(1, &bottletrigger::setmagicfalse);
}

// The run's count alone goes back to zero; wallet::keys keeps its total.
void key::on_start() {
    this_run::keys = 0;
}

void key::on_frame() {
    keys->set_number(this_run::keys);
}

void key::on_trigger_enter_3d(Collider3D& other) {
    if (!take(other, "key"))
        return;
    wallet::keys += 1;
    this_run::keys += 1;
    keysound->play_once(keysound->clip);
}

void Magnet::on_start() {
    COINS = find_all_tagged("coins");
    handmagnet = find_tagged("hand");
}

// Looks the hand up again on each call and keeps the last one found when the lookup gives none.
// Its model is enabled just while the magnet is carried.
void Magnet::FindHand() {
    if (Object* hand = find_tagged("hand"))
        handmagnet = hand;
    if (handmagnet)
        handmagnet->get<Model>().set_enabled(magnetCarry);
}

void Magnet::on_trigger_enter_3d(Collider3D& other) {
    if (!other.has_tag("Magnet") || !other.object().active())
        return;
    if (magnetimage->active_self()) {
        magnetimage->hide();
        // The image is captured by value and tested, since it may be gone when the delayed call
        // runs.
        after(0, [image = magnetimage] {
            if (image)
                image->show();
        });
    }
    other.object().hide();
    magnetaudio->play_once(magnetaudio->clip);
    magnetCarry = true;
    FindHand();
    magneteffect->show();
    taken::magnets += 1;
}

void Magnet::on_frame() {
    // Rebuilt while the magnet is carried, so coins tagged since the start are pulled too; on_step
    // works from this list.
    if (magnetCarry)
        COINS = find_all_tagged("coins");
    FindHand();
    magnetimage->set_active(magnetCarry);
}

void Magnet::on_step() {
    if (!magnetCarry)
        return;
    time += frame_time();
    if (time >= seconds_active) {
        magnetCarry = false;
        time = 0;
        magneteffect->hide();
    }
    const Vec3 hand = handmagnet->position();
    for (const Ref<Object>& coin : COINS) {
        if (!coin || !coin->active())
            continue;
        const Vec3 to_hand = hand - coin->position();
        // With a frame time of 0.02 s, a coin closer than 4.5 m moves 15 * 0.02 = 0.3 m toward the
        // hand.
        if (length(to_hand) < reach)
            coin->move(normalize(to_hand) * pull * frame_time());
    }
}

void skateboard::on_trigger_enter_3d(Collider3D& other) {
    if (!take(other, "SkateBoard"))
        return;
    CabPlayer->hide();
    magic->show();
    magicsound->play();
    if (SkateBoardImage->active_self())
        SkateBoardImage->hide();
    SkateBoardImage->show();
    after(switch_seconds, &skateboard::ActiveSkateboard);
    taken::skateboards += 1;
}

void skateboard::ActiveSkateboard() {
    magic->hide();
    skateboardcarry = true;
    SkateBoardPlayer->show();
}

void skateboard::on_step() {
    if (!skateboardcarry)
        return;
    // Counting begins once ActiveSkateboard has set the flag, 0.7 s after the pickup, so the
    // switch takes nothing from the ten seconds.
    time = time + frame_time();
    if (time < ride_seconds)
        return;
    skateboardcarry = false;
    magic->show();
    SkateBoardPlayer->hide();
    magicsound->play();
    time = 0;
    SkateBoardImage->hide();
    after(switch_seconds, &skateboard::magicfalse);
}

void skateboard::magicfalse() {
    magic->hide();
    CabPlayer->show();
}

void Bucket::on_trigger_enter_3d(Collider3D& other) {
    if (!take(other, "Bucket"))
        return;
    waterdroplets->show();
    splash->play_once(splash->clip);
    after(2, &Bucket::WaterDropsFalse);
}

void RandomPickup::show_sometimes(Object& pickup) {
    if (dice().between(0, sides - 1) == lucky)
        pickup.show();
}

void activenextarray::on_trigger_enter_3d(Collider3D& other) {
    if (other.has_tag("Player"))
        NextCoinarray->show();
}

void activenextchar::on_trigger_enter_3d(Collider3D& other) {
    if (!other.has_tag("Player"))
        return;
    NextChar->show();
    thisChar->hide();
    // With daily1 and daily2 at 1 but daily3 not, i is stored under charunlock2; day 1 uses plain
    // charunlock. If all eight are 1, nothing is stored.
    for (int day = 1; day <= 8; ++day) {
        if (store().get_int(fmt::format("daily{}", day)) != 1) {
            store().set_int(day == 1 ? std::string{"charunlock"} : fmt::format("charunlock{}", day - 1), i);
            return;
        }
    }
}

void ActivePark::on_start() {
    Park->show();
    L1->show();
}

}  // namespace runner
