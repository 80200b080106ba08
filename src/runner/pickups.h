// What the rider collects on the tube: coins, drinks, keys, hearts, and two power-ups. Every pickup
// goes straight into the saved wallet, so a run left early keeps what it took.
#pragma once

#include "host/host.h"

namespace runner {

/// Coins, tag "coins".
class PlayerTrigger : public host::Component {
public:
    host::Ref<host::Label> Coin;  ///< the run's coins
    host::Ref<host::AudioSource> coinaudio;

    void on_trigger_enter_3d(host::Collider3D& other) override;
};

/// Energy drinks, tag "bottle".
class bottletrigger : public host::Component {
public:
    host::Ref<host::Label> bottles;
    host::Ref<host::AudioSource> bottlesound;
    host::Ref<host::Object> bottlemagic;

    void setmagicfalse() { bottlemagic->hide(); }

    void on_trigger_enter_3d(host::Collider3D& other) override;
};

/// Keys, tag "key".
class key : public host::Component {
public:
    host::Ref<host::Label> keys;
    host::Ref<host::AudioSource> keysound;

    void on_start() override;
    void on_frame() override;
    void on_trigger_enter_3d(host::Collider3D& other) override;
};

/// For ten seconds, pulls the coins near the rider's hand to it.
class Magnet : public host::Component {
public:
    static constexpr float seconds_active = 10;
    // Sized to this tube: the lanes lie 1.6 m apart and the rider slides at 10 m/s or more, so a
    // reach of a metre and a pull slower than the ride would only ever touch coins already in the way.
    static constexpr float reach = 4.5f;  ///< metres: a coin in the next lane, a little way ahead
    static constexpr float pull = 15;     ///< metres a second, faster than the ride, so coins catch up

    bool magnetCarry = false;
    float time = 0;
    std::vector<host::Ref<host::Object>> COINS;
    host::Ref<host::Object> handmagnet;
    host::Ref<host::Object> magneteffect;
    host::Ref<host::AudioSource> magnetaudio;
    host::Ref<host::Object> magnetimage;

    void on_start() override;
    void on_frame() override;
    void on_step() override;
    void on_trigger_enter_3d(host::Collider3D& other) override;

private:
    void FindHand();
};

/// For ten seconds the rider rides a skateboard; a hit ends the ride.
class skateboard : public host::Component {
public:
    static constexpr float ride_seconds = 10;
    static constexpr float switch_seconds = 0.7f;
    static inline host::Static<float> time{0};

    bool skateboardcarry = false;
    host::Ref<host::Object> SkateBoardPlayer;
    host::Ref<host::Object> CabPlayer;  ///< the normal avatar
    host::Ref<host::Object> magic;
    host::Ref<host::AudioSource> magicsound;
    host::Ref<host::Object> SkateBoardImage;

    void ActiveSkateboard();
    void magicfalse();

    void on_start() override { time = 0; }
    void on_step() override;
    void on_trigger_enter_3d(host::Collider3D& other) override;
};

/// Buckets of water tip over the rider: tag "Bucket".
class Bucket : public host::Component {
public:
    host::Ref<host::Object> waterdroplets;
    host::Ref<host::AudioSource> splash;

    void WaterDropsFalse() { waterdroplets->hide(); }

    void on_trigger_enter_3d(host::Collider3D& other) override;
};

/// On a track piece: one time in five, its hidden pickup is there.
class RandomPickup : public host::Component {
public:
    static constexpr int sides = 5;
    static constexpr int lucky = 2;

protected:
    void show_sometimes(host::Object& pickup);
};

class heartrandom : public RandomPickup {
public:
    host::Ref<host::Object> Key;
    void on_start() override { show_sometimes(*Key); }
};

class keyrandom : public RandomPickup {
public:
    host::Ref<host::Object> Key;
    void on_start() override { show_sometimes(*Key); }
};

class keyrandom1 : public RandomPickup {
public:
    host::Ref<host::Object> Key;
    void on_start() override { show_sometimes(*Key); }
};

class keyrandom2 : public RandomPickup {
public:
    host::Ref<host::Object> heart;
    void on_start() override { show_sometimes(*heart); }
};

/// Shows the next row of coins as the rider comes near.
class activenextarray : public host::Component {
public:
    host::Ref<host::Object> NextCoinarray;

    void on_trigger_enter_3d(host::Collider3D& other) override;
};

/// Swaps a figure by the track, and notes `i` under the key of the first day not yet marked.
class activenextchar : public host::Component {
public:
    host::Ref<host::Object> NextChar;
    host::Ref<host::Object> thisChar;
    int i = 0;

    void on_trigger_enter_3d(host::Collider3D& other) override;
};

/// Shows the pool and its surroundings when the level starts.
class ActivePark : public host::Component {
public:
    host::Ref<host::Object> Park;
    host::Ref<host::Object> L1;

    void on_start() override;
};

/// A pickup's object hides once taken, so two contacts in one step count once.
bool take(host::Collider3D& other, std::string_view tag);

}  // namespace runner
