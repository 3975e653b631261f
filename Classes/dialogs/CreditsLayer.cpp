/*
 * Both offers open what they show on this popup's parent rather than on the popup itself, so that
 * it does not go when this one is removed. The store opens while this popup stays; the video offer
 * ends by closing it.
 */
#include "dialogs/CreditsLayer.h"

#include "engine/ui/Menu.h"
#include "rewards/NewRewardVideoControl.h"
#include "rewards/NoRewardVideo.h"
#include "state/DataCenter.h"
#include "store/CoinStoreLayer.h"
#include "tables/CsvUtil.h"
#include "util/SoundEffectControl.h"

void CreditsLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("btn_coinstore", this, &CreditsLayer::showCoinStore);
    layout.callback("btn_showVideo", this, &CreditsLayer::showRewardVideo);
    layout.callback("btn_close", this, &CreditsLayer::remove);
}

void CreditsLayer::showCoinStore() {
    constexpr int kCoinPage = 0;
    playClickSound();
    DataCenter::SharedDataCenter()->purchase.buyGoodsType = kCoinPage;
    CoinStoreLayer::open(parent());
}

// With no ads in the map table, the tap only closes the popup. `remove` comes last because
// `parent()` is still needed to hang the notice on.
void CreditsLayer::showRewardVideo() {
    playClickSound();
    if (CsvUtil::sharedCsvUtil()->getMapAdsSize() > 0) {
        auto* videos = NewRewardVideoControl::SharedNewVideoControl();
        videos->showRewardVideo();
        DataCenter::SharedDataCenter()->ads.videoFromButton = true;
        if (videos->currNoRewardVideo()) {
            NoRewardVideo::open(parent());
        }
    }
    remove();
}
