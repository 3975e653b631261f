/*
 * Runs the popup that picks the reel mode. Entering sets the opening's end to lift the touch
 * shield, and compares the player's highest total bet with the threshold to switch the tall button
 * on or off. A press reports the mode to the screen at once, then plays the closing timeline,
 * whose end posts the closing message and removes the popup.
 */
#include "themes/vuvavorovurura/VuvavorovUruraChooseLayer.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "state/Config.h"
#include "state/LevelMap.h"
#include "tables/CsvUtil.h"
#include "themes/vuvavorovurura/VuvavorovUruraGameLayer.h"
#include "util/SoundEffectControl.h"

using namespace machine;

namespace {

/// The opening's shield.
constexpr int kShieldTag = 678;

} // namespace

VuvavorovUruraChooseLayer* VuvavorovUruraChooseLayer::create(VuvavorovUruraGameLayer* screen) {
    auto* popup =
        engine::loadLayoutAs<VuvavorovUruraChooseLayer>("ChooseGameMode", "VuvavorovUrura_ChooseGameMode");
    if (popup) {
        popup->m_parent = screen;
    }
    return popup;
}

void VuvavorovUruraChooseLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("lab_bet", m_betLabel);
    layout.callback("button", this, &VuvavorovUruraChooseLayer::buttonClicked);
}

std::int64_t VuvavorovUruraChooseLayer::tallModeThreshold() {
    const std::vector<std::int64_t>& topBets = reelConfig().getBetCoinNum(LevelMap::getTotalLevelNum());
    // The table needs at least six bets for step 5 to exist; with fewer the threshold is 0, which
    // every player meets. A sixth bet of 1000 on 50 lines gives 50000.
    const std::int64_t bet = topBets.size() > kTallBetStep ? topBets[kTallBetStep] : 0;
    return bet * CsvUtil::sharedCsvUtil()->getLineTotalNum();
}

void VuvavorovUruraChooseLayer::onEnter() {
    CustomerLayer::onEnter();
    onTimelineEnd(this, &VuvavorovUruraChooseLayer::removeSwallowTouchLayer);
    const std::int64_t threshold = tallModeThreshold();
    // Called without a level, unlike the threshold's lookup at the top level; an empty list counts
    // as a highest bet of 0.
    const std::vector<std::int64_t>& bets = reelConfig().getBetCoinNum();
    const std::int64_t highest = bets.empty() ? 0 : bets.back() * CsvUtil::sharedCsvUtil()->getLineTotalNum();
    if (auto* tall = m_menu ? m_menu->child<engine::MenuItem>(kTallButton) : nullptr) {
        tall->setEnabled(highest >= threshold);
    }
    ResultSteps::showAmount(m_betLabel, threshold);
}

void VuvavorovUruraChooseLayer::onExit() {
    onTimelineEnd(nullptr);
    CustomerLayer::onExit();
}

void VuvavorovUruraChooseLayer::removeSwallowTouchLayer() {
    removeChildByTag(kShieldTag);
}

void VuvavorovUruraChooseLayer::buttonClicked(engine::Node* sender) {
    // Once a mode is chosen, further presses during the closing timeline are ignored.
    if (m_isChoosed || !sender) {
        return;
    }
    sound().playEffectMusic("Orchard_sound_slots_click.mp3");
    if (VuvavorovUruraGameLayer* screen = m_parent.get()) {
        screen->setChooseGameMode(sender->tag() == kTallButton ? kTallButton : kNormalButton);
    }
    m_isChoosed = true;
    onTimelineEnd(this, &VuvavorovUruraChooseLayer::removeSelf);
    // If the timeline can't start, its end would never come, so the popup is removed here.
    if (!playTimeline("hide")) {
        removeSelf();
    }
}

void VuvavorovUruraChooseLayer::removeSelf() {
    onTimelineEnd(nullptr);
    engine::post(kClosed);
    // Removal comes last, as it may release the popup.
    removeFromParent();
}
