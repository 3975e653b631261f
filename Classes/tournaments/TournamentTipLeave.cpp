#include "tournaments/TournamentTipLeave.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "state/DataCenter.h"
#include "tournaments/TournamentManager.h"
#include "util/BaseUtil.h"
#include "util/GlobalSchedule.h"

TournamentTipLeave* TournamentTipLeave::create(engine::Node* owner, int id) {
    TournamentTipLeave* popup = Popup::create(owner);
    if (popup) {
        popup->m_id = id;
        popup->showPlace();
        // The robots go on playing while the player makes up their mind: the box beneath counts their spins
        // on this notice, and the place that the popup names is the box's.
        popup->observe(GlobalSchedule::kMsgTournamentGameUi, &TournamentTipLeave::followPlace);
    }
    return popup;
}

void TournamentTipLeave::showPlace() {
    TournamentManager* tournaments = TournamentManager::instance();
    const int place = tournaments->getPlayerRank(m_id);
    m_prize->setText(DataCenter::changeNumToString(tournaments->getTournamentReward(m_id, place)));
    m_place->setText(BaseUtil::GetRankstrEnd(place, true));
}

void TournamentTipLeave::followPlace() {
    if (!m_following) {
        return;
    }
    TournamentManager* tournaments = TournamentManager::instance();
    if (tournaments->getTournamentReward(m_id, tournaments->getPlayerRank(m_id)) <= 0) {
        // The field has passed the player out of the prizes, or the cycle has ended, while the question
        // stood. The question stays until the player answers it, as a finger may already be on LEAVE: it
        // keeps the last place that held a prize rather than offer a prize of 0 to stay for.
        m_following = false;
        return;
    }
    showPlace();
}

void TournamentTipLeave::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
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
