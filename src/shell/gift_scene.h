// Builds the daily gift's button and popup.
#pragma once

#include "kit/ui.h"
#include "shell/daily_gift.h"

namespace shell {

/// The button goes on `page`. The popup's object, a page of the canvas, is filled and hidden.
void add_gift_parts(host::Object& page, kit::Place place, GiftButton& manager, GiftPopup& popup);

/// Call it last, so that the popup lies over everything else on the canvas.
template <class Timer, class Manager, class Popup>
Popup& add_daily_gift(host::Object& canvas, host::Object& page, kit::Place place) {
    host::add_object("DailyRewardController").add<Timer>();
    Popup& popup = kit::add_veil(canvas, "RewardUI", 0.8f).add<Popup>();
    add_gift_parts(page, place, host::add_object("RewardUIManager").add<Manager>(), popup);
    return popup;
}

}  // namespace shell
