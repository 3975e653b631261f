/*
 * Fills a grid of three tiers by nine columns with texts from `LottoManager`. One order of columns
 * ties it together: the names in `kColumns`, the values in `setLottoInfo` and the second index of
 * `m_labels` must all change alike when a column is added or moved.
 */
#include "minigames/LottoInfoLayer.h"

#include "minigames/LottoManager.h"
#include "rewards/RewardServices.h"
#include "util/GlobalConstants.h"

#include <fmt/format.h>

using namespace rewards;

void LottoInfoLayer::setLottoInfo(stcLottoInfo& info, const std::string& tier) {
    const LottoManager& lotto = *LottoManager::getInstance();
    // Filled by position: the wheel times stand fifth because `multip` is the fifth name in
    // `kColumns`. Swapping two lines here would still build, but show the texts under the wrong
    // headings.
    info = {lotto.getLottoCoins(tier),
            lotto.getLottoDiamonds(tier),
            lotto.getLottoRespinTime(tier),
            lotto.getLottoDoubleExpTime(tier),
            std::to_string(lotto.getLottoMultiWheelTimes(tier)),
            lotto.getLottoCopperTickets(tier),
            lotto.getLottoSilverTickets(tier),
            lotto.getLottoGoldenTickets(tier),
            lotto.getLottoJackpot(tier)};
}

void LottoInfoLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    for (std::size_t tier = 0; tier < m_labels.size(); ++tier) {
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            layout.member(fmt::format("lab_{}_{}", g_lottoTicketKinds[tier], kColumns[column]),
                          m_labels[tier][column]);
        }
    }
    layout.callback("button", this, &LottoInfoLayer::onPress);
}

void LottoInfoLayer::onNodeLoaded() {
    for (std::size_t tier = 0; tier < m_labels.size(); ++tier) {
        stcLottoInfo info;
        setLottoInfo(info, g_lottoTicketKinds[tier]);
        for (std::size_t column = 0; column < info.size(); ++column) {
            setLabel(m_labels[tier][column], info[column]);
        }
    }
}

void LottoInfoLayer::onEnter() {
    CustomerLayer::onEnter();
}

void LottoInfoLayer::onExit() {
    onTimelineEnd(nullptr);
}

void LottoInfoLayer::onPress() {
    clickAndRemoveAfter(m_menu, "disappear");
}
