/*
 * Turns a press on an item into one pick of the owner's round. The press locks the board and
 * reveals the value that is next in the owner's list; when the reveal's timeline ends, the item
 * reports its tag and has the owner take that value off.
 */
#include "themes/dodozader/BonusRewardDodozadER.h"

#include "dialogs/CustomerLayer.h"
#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "util/SoundEffectControl.h"

BonusRewardDodozadER* BonusRewardDodozadER::createReward(engine::Node* owner, std::string_view layoutFile) {
    auto* item = load<BonusRewardDodozadER>(layoutFile);
    if (item) {
        item->m_owner = owner;
    }
    return item;
}

void BonusRewardDodozadER::bind(engine::LayoutBinder& layout) {
    PickItem::bind(layout);
    layout.member("multipleLab", m_multiplierLabel);
    layout.member("menu", m_menu);
    layout.callback("button", this, &BonusRewardDodozadER::buttonClick);
}

void BonusRewardDodozadER::onEnter() {
    CustomerLayer::giveNextPriority(m_menu);
}

void BonusRewardDodozadER::reveal(int value, std::string_view timeline) {
    setLabel(m_multiplierLabel, fmt::format("x{}", value));
    runAnimationByName(timeline);
}

void BonusRewardDodozadER::showOtherMultiple(int value, bool alternate) {
    reveal(value, alternate ? "down1" : "down");
}

void BonusRewardDodozadER::buttonClick() {
    if (!getCantouch() || !m_clickable || !game()) {
        return;
    }
    setCantouch(false);
    m_clickable = false;
    game()->setAllSymbolCanTouch(false);
    const std::vector<int> pending = game()->getReelResultSymbolVec();
    if (pending.empty()) {
        return;
    }
    sound().playEffectMusic("music_dodozader_bouns_click_shoes.mp3");
    // The value is shown here but stays in the owner's list until buttonClickAniEnd; the locked
    // board keeps a second item from showing the same one. The last value has its own timeline.
    reveal(pending.front(), pending.size() == 1 ? "actionframe" : "actionframe1");
    onTimelineEnd([this] { buttonClickAniEnd(); });
}

void BonusRewardDodozadER::buttonClickAniEnd() {
    // A later timeline must not report the pick again.
    onTimelineEnd(nullptr);
    // The owner is held weakly, so it may have gone while the reveal played.
    if (game()) {
        game()->setClickReward(m_itemTag);
        game()->updateResultVec();
    }
}
