// The shop on the menu's carousel, and the wallet labels. Caps and goggles cost energy drinks,
// characters coins.
#pragma once

#include "runner/service_water.h"
#include "runner/wallet.h"

namespace runner {

/// What a paid item costs and where its price comes from.
struct Price {
    int amount;
    SavedInt wallet;
    SavedFlag flag;
    float tip_seconds;
};

/// The view of a paid item: a badge once owned, a price and a buy button until then. It acts while
/// its item is on show.
class PaidItemView : public host::Component {
public:
    host::Ref<host::Object> Select;   ///< marks the item as chosen
    host::Ref<host::Object> BuyText;  ///< the price
    host::Ref<host::Object> Buy;
    host::Ref<host::Object> tip;                       ///< "not enough", for a moment
    std::vector<host::Ref<host::Object>> othersPrice;  ///< the other item's price and button
    host::Ref<host::AudioSource> sound;
    host::Clip bought;
    host::Clip refused;

    const Price price;

    void HideTips() { tip->hide(); }

    void on_frame() override;

protected:
    explicit PaidItemView(Price price) : price(price) {}
    void Purchase();
};

class buycab2 : public PaidItemView {
public:
    buycab2() : PaidItemView({20, wallet::bottle, owned::cap2, 0.5f}) {}
    void BuyCab2() { Purchase(); }
};

class buycab3 : public PaidItemView {
public:
    buycab3() : PaidItemView({40, wallet::bottle, owned::cap3, 0.5f}) {}
    void BuyCab2() { Purchase(); }
};

class buygoogle2 : public PaidItemView {
public:
    buygoogle2() : PaidItemView({40, wallet::bottle, owned::goggles2, 0.5f}) {}
    void BuyGoogle2() { Purchase(); }
};

class buytorvin : public PaidItemView {
public:
    buytorvin() : PaidItemView({4000, wallet::coins, owned::torvin, 1}) {}
    void BuyTorvinCharachter() { Purchase(); }
};

class BuyMalise : public PaidItemView {
public:
    BuyMalise() : PaidItemView({2000, wallet::coins, owned::malise, 1}) {}
    void BuyMaliseCharachter() { Purchase(); }
};

/// The view of a free item: always chosen.
class FreeItemView : public host::Component {
public:
    host::Ref<host::Object> Select;
    std::vector<host::Ref<host::Object>> othersPrice;

    void on_frame() override;
};

class SelectIrsa : public FreeItemView {};
class activecab1select : public FreeItemView {};
class activegoogle1select : public FreeItemView {};

/// The coin label, and the buttons that add to the wallet.
class TotalCoins : public host::Component {
public:
    static inline host::Ref<TotalCoins> instance;
    static constexpr int key_gift = 100;

    host::Ref<host::Label> totalcoins;
    host::Ref<Service_water> service;

    void GetCoins() { service->CallVideo(Service_water::video_for_coins); }
    void GetEnergyDrinks() { service->CallVideo(Service_water::video_for_drinks); }
    void GetKey() { wallet::keys += key_gift; }
    void Refresh() { totalcoins->set_number(wallet::coins); }

    void on_start() override;
    void on_frame() override { Refresh(); }
};

class TotalKeys : public host::Component {
public:
    host::Ref<host::Label> keys;
    void on_frame() override { keys->set_number(wallet::keys); }
};

class Totalbottles : public host::Component {
public:
    host::Ref<host::Label> bottles;
    void on_frame() override { bottles->set_number(wallet::bottle); }
};

}  // namespace runner
