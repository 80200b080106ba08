// Street traffic of the carry-home games: cars sent down lanes, their horns, and avatars knocked over.
#pragma once

#include "host/host.h"

namespace party_arena {

/// Sends cars of random models down its lane, at random gaps, for as long as the scene lives.
class CarSpawner : public host::Component {
public:
    std::vector<host::Template> Car;  ///< the models
    std::vector<host::Template> Cars;
    float startWait = 0;               ///< seconds before the first car
    float MinValue = 0, MaxValue = 0;  ///< bounds of the random gap after each car, seconds
    float waveWait = 0;                ///< a fixed extra gap after each car, seconds
    float spawnWait = 0;               ///< the gap drawn last
    int PlayerNumers = 0;

    void on_create() override;
    void on_start() override { start(SpawnWaves()); }

private:
    host::Routine SpawnWaves();
};

/// Drives straight along its up axis.
class StreetCarScript : public host::Component {
public:
    float Speed = 4;  ///< units a second

    void on_frame() override { object().move(object().up() * (Speed * host::frame_time())); }
};

/// Honks once, the first time a player comes near; one car in four stays silent.
class CarHorn : public host::Component {
public:
    host::Ref<host::AudioSource> Source;
    host::Clip HornSound, HornSound2, HornSound3;
    bool IsHorn = false;

    void on_start() override { Source = object().find<host::AudioSource>(); }
    void on_trigger_enter(host::Collider2D& other) override;
};

/// Knocks an avatar over: its figure lies where it stood for a while, then it gets up again.
class HitController : public host::Component {
public:
    host::Ref<host::Object> Player;
    host::Ref<host::Object> StickmanPrefab;  ///< inactive until a knock-over
    host::Ref<host::AudioSource> Source;
    host::Clip HitSound, CarHitSound;

    void StickmanHit() { KnockOver(HitSound); }          ///< Of an avatar that carried nothing.
    void StickmanHitMoney() { KnockOver(CarHitSound); }  ///< Of an avatar that lost its item.
    void PlayerActive();

    void on_start() override { Source = object().find<host::AudioSource>(); }

private:
    void KnockOver(host::Clip sound);
};

}  // namespace party_arena
