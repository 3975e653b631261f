/*
 * Shows a finished purchase from what `LottoManager` still holds of it: the product id gives the
 * number of cards and the store type the picture, so both must be set before this popup loads.
 */
#include "minigames/LottoBuyTip.h"

#include "minigames/LottoLayer.h"
#include "minigames/LottoManager.h"
#include "minigames/LottoStoreLayer.h"
#include "rewards/RewardServices.h"
#include "util/GlobalConstants.h"

#include <fmt/printf.h>

using namespace rewards;

void LottoBuyTip::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("num", m_count);
    layout.member("icon", m_icon);
    layout.callback("button", this, &LottoBuyTip::onPress);
}

void LottoBuyTip::onNodeLoaded() {
    const LottoManager& lotto = *LottoManager::getInstance();
    setLabel(m_count, fmt::sprintf("x %d", LottoStoreLayer::cardsOf(lotto.getProductID())));
    const int tier = static_cast<int>(lotto.getLottoStoreType());
    if (tier >= 0 && tier < LottoManager::kTierCount) {
        setPicture(m_icon, g_lottoTicketImages[static_cast<std::size_t>(tier)]);
    }
}

void LottoBuyTip::onEnter() {
    CustomerLayer::onEnter();
    fitNarrowScreen(kRoomyFit);
}

void LottoBuyTip::onPress() {
    // The message goes out only when the press is accepted, so a press turned down does not make
    // the lotto screen count again.
    if (clickAndRemoveAfter(m_menu, "disappear")) {
        engine::post(LottoLayer::kMsgCardsChanged);
    }
}
