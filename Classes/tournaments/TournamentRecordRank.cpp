/*
 * Loads a banner from its layout, writes one tournament's recorded rank into it and takes the
 * banner down when the layout fires its callback.
 */
#include "tournaments/TournamentRecordRank.h"

#include "engine/scene/Label.h"
#include "tournaments/TournamentManager.h"
#include "util/BaseUtil.h"

TournamentRecordRank* TournamentRecordRank::create(int id) {
    auto* banner =
        engine::loadLayoutAs<TournamentRecordRank>("TournamentRecordRank", "Orchard_TournamentRecordRank");
    if (banner) {
        banner->adjustRankLabel(TournamentManager::instance()->getTournamentRecordRank(id));
    }
    return banner;
}

void TournamentRecordRank::bind(engine::LayoutBinder& layout) {
    layout.member("lab_rank", m_bracket);
    layout.callback("animaback", [this] { removeFromParent(); });
}

void TournamentRecordRank::adjustRankLabel(int place) {
    constexpr int kPodiumPlaces = 3;
    if (place < 0 || place >= PrizeList::kPaidPlaces) {
        m_bracket->setText("no rank");
    } else if (place < kPodiumPlaces) {
        m_bracket->setText(BaseUtil::GetRankstrEnd(place, true));
    } else {
        // Places count from 0, but the name is asked for by the place counted from 1: place 3 asks
        // for 4 and gets "th" appended.
        m_bracket->setText(PrizeList::getPrizeListName(place + 1) + "th");
    }
}
