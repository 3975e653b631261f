/*
 * Runs the pepper pick on screen while a `Round` keeps its rules and result. Entering deals the
 * round and puts its hidden items in place; a timer then lays the peppers and another opens the
 * touches. A tap finds its slot and goes to `pickSlot`, which asks the round first and then brings
 * labels and nodes into line with it. The ending pick shuts the touches and starts two timers, one
 * to show the rest, one to hand the result to the screen and remove the popup.
 */
#include "themes/ruvudarav/RuvudAravFsChoice.h"

#include "engine/scene/Label.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/ruvudarav/RuvudAravChoiceItem.h"
#include "themes/ruvudarav/RuvudAravChoiceLayerTitle.h"
#include "themes/ruvudarav/RuvudAravGameLayer.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

namespace {

// Seconds. The first two run one after the other, so touches open 2.3 s after entry; the last two
// both count from the ending pick, which leaves the other items 2.5 s on show.
constexpr float kPeppersAfter = 1.8f;
constexpr float kTouchesAfter = 0.5f;
constexpr float kRevealAfter = 2.0f;
constexpr float kResultAfter = 4.5f;
/// The banner's count: the scatters that a free spin may show.
constexpr int kScattersShown = 2;
/// The fifth pepper faces the other way.
constexpr int kMirroredPepper = 4;

void setText(engine::Label* label, int value) {
    if (label) {
        label->setText(fmt::format("{}", value));
    }
}

} // namespace

void RuvudAravFsChoice::setMainLayer(RuvudAravGameLayer* screen) {
    m_screen = screen;
}

void RuvudAravFsChoice::bind(engine::LayoutBinder& layout) {
    layout.member("choice_node", m_choiceNode);
    layout.member("nodeShow", m_nodeShow);
    layout.member("node_rewardTip", m_rewardTip);
    layout.member("node_lajiao", m_nodeLajiao);
    layout.member("lab_fs", m_spinsLabel);
    layout.member("lab_winX2", m_multiplierLabel);
}

void RuvudAravFsChoice::onEnter() {
    BaseUtil::scaleToWidth({m_choiceNode.get(), m_nodeShow.get(), m_nodeLajiao.get()});
    Popup::onEnter();
    // Entering again keeps the round under way: a new deal would drop its picks and add a second
    // set of items to the holders.
    if (m_round) {
        return;
    }
    createItemInfo();
    setText(m_spinsLabel, RuvudAravRules::kPickBaseSpins);
    setText(m_multiplierLabel, 1);
    after(kPeppersAfter, [this] { addLajiaoSp(); });
}

RuvudAravChoiceItem* RuvudAravFsChoice::item(int slot) const {
    return slot >= 0 && slot < RuvudAravPick::kItems ? m_items[slot].get() : nullptr;
}

void RuvudAravFsChoice::createItemInfo() {
    m_round.emplace(RuvudAravPick::deal(Draw::source()));
    for (int slot = 0; slot < RuvudAravPick::kItems; ++slot) {
        engine::Node* holder = m_choiceNode ? m_choiceNode->childAt(slot) : nullptr;
        RuvudAravChoiceItem* item = holder ? RuvudAravChoiceItem::create(m_round->item(slot)) : nullptr;
        if (item) {
            item->setVisible(false);
            holder->addChild(item);
        }
        // A slot without a holder stays null here, and the touch and reveal code passes over it.
        m_items[slot] = item;
    }
}

void RuvudAravFsChoice::addLajiaoSp() {
    for (int slot = 0; slot < RuvudAravPick::kItems; ++slot) {
        engine::Node* holder = m_nodeShow ? m_nodeShow->childAt(slot) : nullptr;
        if (!holder) {
            continue;
        }
        SymbolSpriteUnit* pepper = SymbolSpriteUnit::create(
            SymbolInfoTag::named(fmt::format("RuvudAravLajiao{}", kPepperColours[slot])));
        holder->addChild(pepper);
        pepper->runAnimation(ANIM_ACTION);
        if (slot == kMirroredPepper) {
            pepper->setScaleX(-1);
        }
    }
    after(kTouchesAfter, [this] { m_touchable = true; });
}

bool RuvudAravFsChoice::onTouchBegan(const engine::Touch& touch) {
    if (!m_touchable) {
        return true;
    }
    for (int slot = 0; slot < RuvudAravPick::kItems; ++slot) {
        RuvudAravChoiceItem* shown = item(slot);
        // The hit area is the hidden item's, not the pepper's, so both parents must keep their
        // children in the same slot order.
        if (shown && !m_round->picked(slot) && isContainsTouchPoint(shown->hitArea(), touch)) {
            pickSlot(slot);
            break;
        }
    }
    return true;
}

void RuvudAravFsChoice::pickSlot(int slot) {
    // The touch flag is tested first, as `pick` changes the round when it accepts a slot.
    if (!m_touchable || !m_round->pick(slot)) {
        return;
    }
    sound().playEffectSound("ruvudarav_bonus_item_touch.mp3");
    reveal(slot, &RuvudAravChoiceItem::playPickAnima);
    setText(m_spinsLabel, m_round->freeSpins());
    // The kind is tested before the exchange, so other items leave the banner's flag down.
    if (m_round->item(slot).kind == CHOICE_ITEM_SCATTER && !std::exchange(m_bannerShown, true) &&
        m_rewardTip) {
        if (RuvudAravChoiceLayerTitle* banner = RuvudAravChoiceLayerTitle::create()) {
            m_rewardTip->addChild(banner);
            banner->playShowAnima();
            banner->addSetFsCountLab(kScattersShown);
        }
    }
    if (m_round->ended()) {
        fsChoiceOver();
    }
}

void RuvudAravFsChoice::fsChoiceOver() {
    m_touchable = false;
    if (m_round->doubling()) {
        setText(m_multiplierLabel, 2);
    }
    after(kRevealAfter, [this] { playItemOverAnima(); });
    after(kResultAfter, [this] { delayCallBack(); });
}

void RuvudAravFsChoice::playItemOverAnima() {
    for (int slot = 0; slot < RuvudAravPick::kItems; ++slot) {
        if (!m_round->picked(slot)) {
            reveal(slot, &RuvudAravChoiceItem::playOverAnima);
        }
    }
}

/// An item shows itself in place of its pepper.
void RuvudAravFsChoice::reveal(int slot, void (RuvudAravChoiceItem::*show)()) {
    // Hiding the whole holder takes the pepper away; the item hangs under the other parent and is
    // not hidden with it.
    if (engine::Node* holder = m_nodeShow ? m_nodeShow->childAt(slot) : nullptr) {
        holder->setVisible(false);
    }
    if (RuvudAravChoiceItem* shown = item(slot)) {
        (shown->*show)();
    }
}

void RuvudAravFsChoice::delayCallBack() {
    // The extra spins go out without the base five, which the screen adds itself. Removal comes
    // last because the result is read from this layer's round.
    if (m_screen) {
        m_screen->setFsChoicePlayer(m_round->kinds(), m_round->extraSpins(), m_round->doubling());
    }
    remove();
}
