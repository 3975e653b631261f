#include "tournaments/TournamentTipLeave.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "state/DataCenter.h"
#include "tournaments/PrizeList.h"
#include "tournaments/TournamentManager.h"
#include "util/BaseUtil.h"
#include "util/GlobalSchedule.h"

namespace {

constexpr const char* kHoldTip = "Stay and hold your place to win";
constexpr const char* kClimbTip = "Stay and climb back to win";

} // namespace

TournamentTipLeave* TournamentTipLeave::create(engine::Node* owner, int id) {
    TournamentTipLeave* popup = Popup::create(owner);
    if (popup) {
        popup->m_id = id;
        popup->showPlace();
        // The robots go on playing while the player makes up their mind: the box beneath counts their spins
        // on this notice, and the place that the popup names is the box's.
        popup->observe(GlobalSchedule::kMsgTournamentGameUi, &TournamentTipLeave::showPlace);
    }
    return popup;
}

void TournamentTipLeave::showPlace() {
    TournamentManager* tournaments = TournamentManager::instance();
    const int place = tournaments->getPlayerRank(m_id);
    m_place->setText(BaseUtil::GetRankstrEnd(place, true));
    if (const std::int64_t prize = tournaments->getTournamentReward(m_id, place); prize > 0) {
        m_tip->setText(kHoldTip);
        m_prize->setText(DataCenter::changeNumToString(prize));
        return;
    }
    // The field has passed the player out of the prizes while the question stood. The question stays until
    // the player answers it, as a finger may already be on LEAVE, and offers no prize of 0 to stay for: the
    // last paid place's, which the player may still climb back to. A cycle that has ended pays no place until
    // the player joins the next, and keeps the last prize named.
    m_tip->setText(kClimbTip);
    if (const std::int64_t lastPaid = tournaments->getTournamentReward(m_id, PrizeList::kPaidPlaces - 1);
        lastPaid > 0) {
        m_prize->setText(DataCenter::changeNumToString(lastPaid));
    }
}

void TournamentTipLeave::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("lab_tip", m_tip);
    layout.member("lab_win", m_prize);
    layout.member("lab_rank", m_place);
    layout.callback("button", this, &TournamentTipLeave::buttonClick);
}

void TournamentTipLeave::buttonClick(engine::Node* button) {
    constexpr int kLeave = 0;
    if (button->tag() == kLeave && DataCenter::SharedDataCenter()->getCurrSpinMode() != SPIN_MODE::Free) {
        engine::post(kMsgLeave);
    }
    clickAndRemove();
}
