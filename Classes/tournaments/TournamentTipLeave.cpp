#include "tournaments/TournamentTipLeave.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "state/DataCenter.h"
#include "tournaments/TournamentManager.h"
#include "util/BaseUtil.h"

TournamentTipLeave* TournamentTipLeave::create(engine::Node* owner, int id) {
    TournamentTipLeave* popup = Popup::create(owner);
    if (popup) {
        TournamentManager* tournaments = TournamentManager::instance();
        const int place = tournaments->getPlayerRank(id);
        popup->m_prize->setText(DataCenter::changeNumToString(tournaments->getTournamentReward(id, place)));
        popup->m_place->setText(BaseUtil::GetRankstrEnd(place, true));
    }
    return popup;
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
