/*
 * Redraws each paid item's view from its saved flag every frame, so a purchase needs only to set
 * the flag and charge the wallet.
 */
#include "runner/shop.h"

namespace runner {

using namespace host;

void PaidItemView::on_frame() {
    const bool have = price.flag;
    Select->set_active(have);
    BuyText->set_active(!have);
    Buy->set_active(!have);
    for (const Ref<Object>& other : othersPrice)
        other->hide();
}

void PaidItemView::Purchase() {
    if (price.flag)
        return;
    // The exact price is enough: 40 drinks buy a 40-drink cap and leave 0.
    if (price.wallet < price.amount) {
        tip->show();
        sound->play_once(refused);
        after(price.tip_seconds, &PaidItemView::HideTips);
        return;
    }
    price.flag = true;
    price.wallet += -price.amount;
    sound->play_once(bought);
}

void FreeItemView::on_frame() {
    Select->show();
    for (const Ref<Object>& other : othersPrice)
        other->hide();
}

void TotalCoins::on_start() {
    instance = this;
    service = main_camera().get<Service_water>();
}

}  // namespace runner
