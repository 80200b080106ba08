// The avatar of the carry-home games: it catches one item at a time and carries it into a home.
#pragma once

#include "party/arena/stick_walker.h"
#include "party/sensors.h"
#include "party_arena/carry/traffic.h"

namespace party_arena {

/// Catches chickens (or grabs money boxes, `isBankGame`) and scores where it carries them.
/// A bot seeks the nearest item its sensor finds and takes it to its own home; it halts for cars ahead.
class ChikkenPlayer : public party::StickWalker {
public:
    bool isBankGame = false;
    bool IsHaveChikken = false;                ///< carrying an item
    host::Template ChikkenObject;              ///< the item as carried
    host::Ref<host::Object> ChikkenTransform;  ///< the carrying point
    host::Ref<host::Object> Prefab;            ///< the item carried now
    host::Template Hit;                        ///< at the carrying point on pick-up and loss
    host::Template SparkPrefab;                ///< where a money box was taken
    host::Clip ChickenSound;
    host::Ref<host::Object> HomeTransform;  ///< where a bot carries its item
    float force = 3;                        ///< of the recoil from another player
    host::Ref<host::Object> HitControllerObject;
    host::Ref<party_arena::HitController> HitController;
    host::Ref<party::GameObjectSens> CheckTarget;

    // The bot's car rays.
    host::LayerMask layerMask = host::raycast_layers;
    host::Vec2 frontSensorPos{0.1f, 0};
    float FrontSideSensorPosition = 0.2f;
    float SensorLenght = 0.65f;
    bool CanMove = false;  ///< a ray of this step sees a car

    ChikkenPlayer() { walk_clip = "PlayerMoveChikkenAnimation"; }

    /// Loses the carried item.
    void HitMoney();

    void on_start() override;
    void on_contact_begin(const host::Contact2D& contact) override;

protected:
    void BotStep() override;

private:
    bool SeesCar();
    void PickUp(host::Object& item);
    Pace seek_pace() const { return isBankGame ? Pace{0.85f, 1.0f} : Pace{0.6f, 0.75f}; }
    Pace home_pace() const { return isBankGame ? Pace{0.85f, 0.95f} : Pace{0.6f, 0.75f}; }
};

/// A home: what a carried item scores when it enters. The chicken pen and the bank provide it.
class Home : public host::Component {
public:
    virtual void CreateChikken() = 0;  ///< One delivery.
};

/// The carried chicken: it scores in the first pen it enters.
class MyChikkenScript : public host::Component {
public:
    void on_trigger_enter(host::Collider2D& other) override;

protected:
    ChikkenPlayer* carrier() const { return object().find_in_parents<ChikkenPlayer>(); }
};

/// The carried money bag: it scores in the first bank it enters, and is lost to a car.
class MyMoneyScript : public MyChikkenScript {
public:
    void on_trigger_enter(host::Collider2D& other) override;
    void on_contact_begin(const host::Contact2D& contact) override;

private:
    void HitByCar();
};

}  // namespace party_arena
