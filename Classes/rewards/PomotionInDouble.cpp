/*
 * Shows one of two variants of a coin promotion, picked by doublePromotionKind, and leads to the
 * store or closes. PomotionControl opens it on the running scene once its count is high enough.
 */
#include "rewards/PomotionInDouble.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "rewards/RewardServices.h"
#include "store/CoinStoreLayer.h"

using namespace rewards;

void PomotionInDouble::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu300", m_normalMenu);
    bindControl(layout, "menu500", m_limitMenu);
    layout.member("normal", m_normal);
    layout.member("limit", m_limit);
    layout.callback("buy", this, &PomotionInDouble::onPressBuy);
    layout.callback("close", this, &PomotionInDouble::clickAndRemove);
}

void PomotionInDouble::onNodeLoaded() {
    const bool isLimited = gameState().popups.doublePromotionKind != 0;
    showIf(m_limit, isLimited);
    showIf(m_normal, !isLimited);
}

void PomotionInDouble::onPressBuy() {
    // The popup goes first, so the store is opened on the running scene and not on a layer that is
    // leaving.
    clickAndRemove();
    CoinStoreLayer::openOn(Currency::Coins, engine::director().runningScene());
}

PomotionControl* PomotionControl::SharedPomotionControl() {
    return &engine::Registry::get<PomotionControl>();
}

void PomotionControl::addPomotion() {
    constexpr int kCountsPerInvitation = 15;
    // At 14 nothing happens; at 15 or more the count returns to 0 and one invitation opens.
    if (m_count >= kCountsPerInvitation) {
        m_count = 0;
        PomotionInDouble::open(engine::director().runningScene());
    }
}
