/*
 * Takes an item from pick-up to delivery or loss. An avatar that touches one swaps it for a
 * carried copy at its carrying point, and from then on the copy's own collisions, or the avatar's
 * with a car, settle its fate. IsHaveChikken ties the two together: PickUp sets it, delivery and
 * loss clear it, and while it is set nothing else is picked up.
 */
#include "party_arena/carry/carrier.h"

#include "party_arena/carry/money.h"

namespace party_arena {

using namespace host;

namespace {

constexpr float side_ray_turn = 30;  ///< degrees

bool is_car(const std::optional<RayHit2D>& hit) {
    return hit && hit->has_tag("car");
}

}  // namespace

void ChikkenPlayer::on_start() {
    StickWalker::on_start();
    if (isBankGame) {
        if (IsAIPlayer)
            CheckTarget = object().find<party::GameObjectSens>();
        if (HitControllerObject)
            HitController = HitControllerObject->find<party_arena::HitController>();
    }
}

void ChikkenPlayer::BotStep() {
    Puck = CheckTarget ? CheckTarget->Puck : Ref<Object>{};
    // True means that a car is in sight, so a bot with an item goes home only while this is false.
    // SeesCar has by then already stopped it.
    CanMove = SeesCar();
    if (!IsHaveChikken) {
        if (!Puck) {
            Stop();
            return;
        }
        if (isBankGame && CanMove)
            Walking();
        else
            Seek(Puck->position2d(), seek_pace());
        return;
    }
    if (!CanMove && HomeTransform)
        Seek(HomeTransform->position2d(), home_pace());
}

bool ChikkenPlayer::SeesCar() {
    const Vec2 right = xy(object().right());
    const Vec2 up = xy(object().up());
    const Vec2 origin = object().position2d() + right * frontSensorPos.x + up * frontSensorPos.y;
    // The middle ray has no length limit. The side rays start 0.2 to either side and fan out by 30
    // degrees: with the default values they end about 0.66 ahead of the avatar and 0.53 to the
    // side.
    const std::array hits{
        physics2d::raycast(origin, right, physics2d::no_limit, layerMask),
        physics2d::raycast(origin + up * FrontSideSensorPosition, rotated(right, side_ray_turn), SensorLenght,
                           layerMask),
        physics2d::raycast(origin - up * FrontSideSensorPosition, rotated(right, -side_ray_turn),
                           SensorLenght, layerMask),
    };
    bool seen = false;
    for (const auto& hit : hits) {
        if (!is_car(hit))
            continue;
        seen = true;
        Stop();
        rb->set_velocity({});
    }
    return seen;
}

void ChikkenPlayer::on_contact_begin(const Contact2D& contact) {
    if (contact.object().tag == "Player") {
        // Normalised, so the push is equally strong at any distance: a contact straight to the
        // right gives {-3, 0} with the default force.
        rb->add_force(-normalized(contact.point - object().position2d()) * force);
    } else if (contact.has_tag("Chikken")) {
        // An item already taken in this step is doomed but can still report a contact; the check
        // keeps it from being picked up twice.
        if (!IsHaveChikken && !contact.object().doomed())
            PickUp(contact.object());
    } else if (contact.object().tag == "car") {
        if (IsHaveChikken) {
            if (Prefab)
                Prefab->destroy();
            HitMoney();
        } else if (HitController) {
            HitController->StickmanHit();
        }
    }
}

void ChikkenPlayer::PickUp(Object& item) {
    play_sound(ChickenSound);
    IsHaveChikken = true;
    spawn_at(Hit, *ChikkenTransform);
    // Made as a child of the carrying point, because the carried item finds its carrier through
    // its parents.
    Prefab = spawn(ChikkenObject, ChikkenTransform->position(), ChikkenTransform->rotation(),
                   ChikkenTransform.get());
    // The item's name and place are still read below, so this relies on destroy() dooming the
    // object and not freeing it at once.
    item.destroy();
    if (!isBankGame)
        return;
    MoneySpawner& spawner = main_camera().get<MoneySpawner>();
    spawner.SpawnTimer = 0;
    spawner.SpawnCount.take();
    spawner.AddName = item.name;
    spawner.AddPoint();
    spawn_at(SparkPrefab, item);
}

void ChikkenPlayer::HitMoney() {
    // The avatar and its bag can both meet the car in one step: the loss counts once.
    if (!std::exchange(IsHaveChikken, false))
        return;
    spawn_at(Hit, *ChikkenTransform);
    if (HitController)
        HitController->StickmanHitMoney();
}

void MyChikkenScript::on_trigger_enter(Collider2D& other) {
    // The doomed check lets an item score once, even if it enters two homes in the same step.
    if (other.object().tag != "Finish" || object().doomed())
        return;
    if (Home* home = other.object().find<Home>())
        home->CreateChikken();
    if (ChikkenPlayer* player = carrier())
        player->IsHaveChikken = false;
    object().destroy();
}

void MyMoneyScript::on_trigger_enter(Collider2D& other) {
    if (other.object().tag == "car")
        HitByCar();
    else
        MyChikkenScript::on_trigger_enter(other);
}

void MyMoneyScript::on_contact_begin(const Contact2D& contact) {
    if (contact.object().tag == "car")
        HitByCar();
}

void MyMoneyScript::HitByCar() {
    // A car can reach the bag as a trigger and as a contact, and the avatar may have destroyed the
    // bag already; only the first of these counts.
    if (object().doomed())
        return;
    if (ChikkenPlayer* player = carrier())
        player->HitMoney();
    object().destroy();
}

}  // namespace party_arena
