/*
 * Gives the tournament lists their shared buttons and polls two things by timer: whether prizes
 * wait, and whether the results opened over the list are still there.
 */
#include "tournaments/TournamentListLayer.h"

#include "engine/ui/Menu.h"
#include "tournaments/TournamentManager.h"
#include "tournaments/TournamentResultScene.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

void TournamentListLayer::bindList(engine::LayoutBinder& layout, std::string_view frame) {
    bindControl(layout, "menu", m_menu);
    layout.member(frame, m_frame);
    layout.member("spr_red", m_sign);
    layout.member("lab_results", m_resultsCaption);
    layout.callback("btn_home", this, &TournamentListLayer::clickAndRemove);
    layout.callback("btn_result", this, &TournamentListLayer::onPressResult);
    // Capped at 1: a scale of 0.8 shrinks the frame, 1.2 leaves it at full size.
    m_frame->setScale(std::min(BaseUtil::aspectScale(), 1.0f));
}

void TournamentListLayer::onEnter() {
    constexpr float kSignInterval = 0.1f;
    CustomerLayer::onEnter();
    updateTournamentSymbol();
    schedule(&TournamentListLayer::updateTournamentSymbol, kSignInterval);
}

void TournamentListLayer::hideResults() {
    constexpr int kResultsButton = 2;
    // The flag matters beyond this call, because the timer from onEnter would otherwise show the
    // sign again.
    m_offersResults = false;
    m_menu->item(kResultsButton)->setVisible(false);
    m_resultsCaption->setVisible(false);
    updateTournamentSymbol();
}

void TournamentListLayer::onPressResult() {
    constexpr float kCheckInterval = 0.1f;
    m_results = TournamentResultScene::open(this);
    playClickSound();
    // Called once directly, so the frame hides without waiting for the timer.
    stepBehindResults();
    schedule(&TournamentListLayer::stepBehindResults, kCheckInterval);
}

void TournamentListLayer::stepBehindResults() {
    m_frame->setVisible(!m_results);
    // The weak pointer empties when the results are gone; the frame is then back and polling
    // stops.
    if (!m_results) {
        unschedule(&TournamentListLayer::stepBehindResults);
    }
}

void TournamentListLayer::updateTournamentSymbol() {
    // The flag is tested first, which spares the database query when results are not offered.
    m_sign->setVisible(m_offersResults && TournamentManager::instance()->getTournamentRewardListSize() > 0);
}
