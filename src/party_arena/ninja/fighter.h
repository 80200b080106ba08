// A ninja: a ragdoll pushed about by its head, that hurts other teams with its swinging sword.
#pragma once

#include "party/arena/spawn_pool.h"
#include "party/game_controller.h"
#include "party/sensors.h"
#include "party_arena/pickups/box_life.h"

namespace party_arena {

/// The last fighter left wins. Rocket boxes turn up at spawn points now and then.
class NinjaGameController : public party::EliminationGameController, public BoxHost {
public:
    party::PerColour<host::Ref<host::Object>> HealthLine;  ///< each filled seat's health on the screen
    party::SpawnPool pool;  ///< `pool.Points` is scene data; nothing is copied at the start
    std::string AddNewName;
    host::Template Prefab, RocketBox;
    float RocketTimer = 0;  ///< seconds
    party::OutCount RocketBoxCount;
    std::vector<host::Ref<host::Component>> Hazards;  ///< moving hazards, still until the start of play

    void AddPoint() { pool.AddPoint(AddNewName); }
    void SpawnWaves() { pool.Spawn(Prefab); }
    void BoxGone(const std::string& name, bool rocket) override;

    void StartGame() override;
    /// Back to the normal pace first, whatever slowed the fight.
    void IGameOver() override;
    void MainMenuButton() override;
    void on_start() override;
    void on_step() override;
    void on_frame() override;

protected:
    void Seat() override;

private:
    bool hazards_stopped_ = false;
};

/// The fighter, on the ragdoll's root object. Every force acts on its head. `IsAIPlayer` marks a bot.
class NinjaScript : public party::Piece {
public:
    std::string HorizontalAxys, VertivcalAxys;
    float MoveSpeed = 10;  ///< force factor
    host::Ref<host::Object> Head;
    host::Ref<host::Body3D> rb;                    ///< the head's
    std::vector<host::Ref<host::Body3D>> rbArray;  ///< every body of the ragdoll
    bool UseGravity = false;                       ///< a bot's has been switched on
    bool isReady = false;                          ///< a human has pushed its stick
    float Health = 100;
    host::Ref<host::Object> HealthBar;  ///< its x scale shows the health
    std::vector<host::Ref<host::Object>> WeaponObject;
    std::string MyTag;  ///< its weapons are tagged this + "Weapon"
    host::Template ExplosionPrefab;
    host::Ref<host::Object> TorsoObject;
    host::Clip Punch1, Punch2, WHOOSH1, WHOOSH2;
    host::Ref<party::GameObjectSens3D> CheckTarget;
    host::Ref<host::Object> Puck;
    host::Vec3 targetPosition;
    float min = -5, max = 5;  ///< of the random push
    host::Vec3 RandomVector;
    float NeedTime = 1;  ///< seconds between changes of the random push
    float ChangeDirection = 0;

    void AddDamage(float value);
    void SetHealthBar();
    void Woosh();

    void on_start() override;
    void on_frame() override;
    void on_step() override;

private:
    void Gravity(bool on);
    void DrawRandomVector();
};

/// A body part: a sword of another team, or a hazard, hurts it.
class PartScript : public host::Component {
public:
    std::string MyTag;
    float Damage = 5;
    float force = 300;                   ///< the push given back
    host::Ref<host::Object> WhiteLayer;  ///< the hit flash
    host::Template StarPrefab;

    void on_start() override;
    void on_contact_begin_3d(const host::Contact3D& contact) override;

private:
    void Flash();

    host::Ref<NinjaScript> Ninja;
};

/// A sword: when it meets another, the two clash with a star and a push.
class WooshScript : public host::Component {
public:
    std::string MyTag;  ///< its own team weapon tag
    float force = 300;
    host::Template StarPrefab;

    void on_start() override;
    void on_contact_begin_3d(const host::Contact3D& contact) override;

private:
    host::Ref<NinjaScript> Ninja;
};

/// The hand that picks up rocket boxes.
class ChildScript : public host::Component {
public:
    host::Template RocketPrefabPrefab;
    host::Template SparkPrefab;

    void on_trigger_enter_3d(host::Collider3D& other) override;
};

/// A thrown star: it flies straight and bursts on whatever it meets.
class ShurikanScript : public host::Component {
public:
    float Speed = 20;     ///< units a second
    float LifeTime = 10;  ///< seconds
    host::Template SmallExplosion;

    void on_create() override { object().set_parent(nullptr); }
    void on_start() override;
    void on_frame() override { object().set_euler({0, 0, Speed}); }
    void on_contact_begin_3d(const host::Contact3D& contact) override;
};

/// A rocket box's own timer. When it runs out nothing happens: `BoxLifeTime` takes the box away.
class NinjaBoxScript : public host::Component {
public:
    float LifeTime = 11;  ///< seconds
    host::Template StarObject;
    bool isColorGame = false;
    bool isRocketBox = true;
    host::Ref<NinjaGameController> Controller;

    void DestroyObject() {}

    void on_start() override;
};

/// Slides out and back again for ever, so that whatever rests against it is struck anew.
class Piston : public host::Component {
public:
    host::Vec3 stroke;    ///< how far out it goes
    float period = 1.6f;  ///< seconds for out and back
    float phase = 0;      ///< 0..1

    void on_start() override { rest_ = object().local_position(); }
    void on_step() override;

private:
    host::Vec3 rest_;
    float time_ = 0;
};

/// The team weapon tags, by colour.
std::string weapon_tag(party::Colour colour);
bool is_weapon_tag(std::string_view tag);

}  // namespace party_arena
