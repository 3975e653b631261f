/*
 * Fills the VIP view once, when its layout has loaded, from the stored level and points and the
 * level table; afterwards it only switches tabs, scrolls and closes. The level drives both halves:
 * fillColumns lights one column of bonuses and scrolls it into view, and fillHead shows the
 * progress to the next level. m_tab is the state that the rest shares: it picks the list that
 * receives touches and the closing timeline. The lists are sized before the columns are filled,
 * since the scrolling relies on their content size.
 */
#include "lobby/VipShow.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "lobby/LobbyServices.h"
#include "lobby/VipCards.h"
#include "state/AmountText.h"
#include "store/CoinStoreLayer.h"
#include "tables/VipInfoManager.h"
#include "util/BaseUtil.h"

#include <fmt/format.h>

namespace {

constexpr engine::Color kChosenText = engine::kWhite;
constexpr int kChosenZOrder = 100;

const VipInfoManager& table() {
    return *VipInfoManager::getInstance();
}

// The fraction is cut off, not rounded: a bonus of 12.9 reads "12%".
std::string percent(float bonus) {
    return fmt::format("{}%", static_cast<int>(bonus));
}

void setCard(engine::Sprite* sprite, const std::string& picture) {
    if (sprite) {
        sprite->setTexture(picture);
    }
}

} // namespace

VipShow* VipShow::Instance() {
    return lobby::onStage<VipShow>();
}

void VipShow::bind(engine::LayoutBinder& layout) {
    layout.member("menu_btn_quit", m_quitMenu);
    layout.member("menu_btn_bonus", m_bonusMenu);
    layout.member("vip_info", m_benefits);
    layout.member("vip_faq", m_faq);
    layout.member("spr_faq", m_faqTab);
    layout.member("spr_benefits", m_benefitsTab);
    layout.member("now_vipcard", m_card);
    layout.member("next_vipcard", m_nextCard);
    layout.member("now_viplevel", m_levelTitle);
    layout.member("next_viplevel", m_nextTitle);
    layout.member("spr_exp", m_pointsBar);
    layout.member("label_exp", m_points);
    layout.callback("button", this, &VipShow::onButtonClicked);
    // After the view's own priority, so that the buttons are served before it.
    addControl(m_quitMenu);
    addControl(m_bonusMenu);
}

void VipShow::onNodeLoaded() {
    // Each list is as large as the one node that it scrolls.
    for (engine::ScrollView* list : {m_benefits.get(), m_faq.get()}) {
        engine::Node* content = list ? list->container()->childAt(0) : nullptr;
        if (content && list->container()->childCount() == 1 && content->size().width > 0) {
            list->setContentSize(content->size());
        }
    }
    if (m_faq) {
        m_faq->setOffset(m_faq->minOffset());
    }
    // m_columns stays null unless the list holds exactly one node, and fillColumns then leaves the
    // layout's texts as they are.
    if (m_benefits && m_benefits->container()->childCount() == 1) {
        m_columns = m_benefits->container()->childAt(0);
    }
    const int level = VipCards::playerLevel();
    fillColumns(level);
    fillHead(level, VipCards::playerPoints());
    VipShowType(eShowTag::Benefits);
}

void VipShow::fillColumns(int level) {
    if (!m_columns) {
        return;
    }
    // A stored level beyond the table counts as the highest.
    const int chosen = std::min(level, table().getVipLevelSize());
    // Levels count from 1 and children from 0, so level 3 is filled into child 2. A level of 0
    // matches no column, and none is lit.
    for (int i = 1; i <= kColumns; ++i) {
        engine::Node* column = m_columns->child(i - 1);
        if (!column) {
            continue;
        }
        setLabel(column->child<engine::Label>(ColumnTag::CoinBonus),
                 percent(table().getVipLevelCoinBonus(i)));
        setLabel(column->child<engine::Label>(ColumnTag::GemBonus),
                 percent(table().getVipLevelDiamondBonus(i)));
        setLabel(column->child<engine::Label>(ColumnTag::LoginBonus),
                 percent(table().getVipLevelLoginBonus(i)));
        if (i == chosen) {
            highlightColumn(*column);
        }
    }
}

void VipShow::highlightColumn(engine::Node& column) {
    if (auto* background = column.child<engine::Sprite>(ColumnTag::Background)) {
        background->setTexture("Orchard_vipshop_level_bg1.png");
    }
    for (const ColumnTag tag : {ColumnTag::CoinBonus, ColumnTag::GemBonus, ColumnTag::LoginBonus}) {
        if (auto* label = column.child(tag)) {
            label->setColor(kChosenText);
        }
    }
    auto* chosen = engine::create<engine::Sprite>("Orchard_vipshop_level_choose.png");
    chosen->setAnchor({0.5f, 0.5f});
    // The frame is a child of the list's content, not of the column, so it is placed in the space
    // the columns stand in: a column at x 300 and 120 wide puts the frame's centre at x 360.
    chosen->setPosition(column.position() + engine::Vec2{column.size().width, column.size().height} * 0.5f);
    m_columns->addChild(chosen, kChosenZOrder, kChosenTag);

    // Bring the column into view: the start or the end of the list when it lies near them.
    const float x = column.position().x;
    // With a window 800 wide and content 3000 wide, half is 400: a column at x 300 shows the
    // start, one at 2700 (beyond 2600) shows the end, and one at 1000 gives an offset of 400 -
    // 1000 = -600, which brings its left edge to the middle.
    const float half = m_benefits->size().width / 2;
    const engine::Vec2 offset = m_benefits->offset();
    if (x < half) {
        m_benefits->setOffset(m_benefits->maxOffset());
    } else if (x > m_benefits->contentSize().width - half) {
        m_benefits->setOffset({m_benefits->minOffset().x, offset.y});
    } else {
        m_benefits->setOffset({half - x, offset.y});
    }
}

// Titles take the level itself, cards an index one lower: at level 3 the titles are for 3 and 4,
// the cards are 2 and 3.
void VipShow::fillHead(int level, int points) {
    const int levels = table().getVipLevelSize();
    if (level < levels) {
        const int needed = table().getVipLevelPoints(level);
        // Whole numbers, grouped by thousands as every other amount the player reads.
        setLabel(m_points, fmt::format("{}/{}", AmountText::changeNumToString(points),
                                       AmountText::changeNumToString(needed)));
        if (m_pointsBar) {
            // The cast comes before the division, so that 250 of 1000 points gives 0.25 and not an
            // integer 0. Points above the need stop at a full bar, and a need of 0 counts as full
            // instead of dividing by it.
            const float fraction = needed > 0 ? std::min(1.0f, static_cast<float>(points) / needed) : 1.0f;
            BaseUtil::SetSpriteDrawPercent(m_pointsBar, fraction, DrawPercentDir::Left);
        }
        setLabel(m_levelTitle, VipCards::titled(level));
        setLabel(m_nextTitle, VipCards::titled(level + 1));
        setCard(m_card, VipCards::cardPicture(level - 1));
        setCard(m_nextCard, VipCards::cardPicture(level));
        return;
    }
    // The top of the ladder has no next level.
    setLabel(m_points, AmountText::changeNumToString(points));
    if (m_pointsBar) {
        BaseUtil::SetSpriteDrawPercent(m_pointsBar, 1.0f, DrawPercentDir::Left);
    }
    setLabel(m_levelTitle, VipCards::titled(levels));
    setLabel(m_nextTitle, VipCards::kComingSoonTitle);
    // With an empty table the index would be -1; max holds it at 0.
    setCard(m_card, VipCards::cardPicture(std::max(levels - 1, 0)));
    setCard(m_nextCard, VipCards::kComingSoonCard);
}

void VipShow::onEnter() {
    CustomerLayer::onEnter();
    lobby::onStage<VipShow>() = this;
}

void VipShow::onExit() {
    onTimelineEnd(nullptr);
    lobby::leaveStage(this);
}

void VipShow::VipShowType(eShowTag tab) {
    m_tab = tab;
    if (tab == eShowTag::Benefits || tab == eShowTag::Faq) {
        showIf(m_faqTab, tab == eShowTag::Faq);
        showIf(m_benefitsTab, tab == eShowTag::Benefits);
    }
}

engine::ScrollView* VipShow::frontList() const {
    return m_tab == eShowTag::Faq ? m_faq.get() : m_tab == eShowTag::Benefits ? m_benefits.get() : nullptr;
}

bool VipShow::onTouchBegan(const engine::Touch& touch) {
    // The view holds every touch, and lets the list in front scroll with it.
    if (engine::ScrollView* list = frontList()) {
        list->onTouchBegan(touch);
    }
    return true;
}

void VipShow::onTouchMoved(const engine::Touch& touch) {
    if (engine::ScrollView* list = frontList()) {
        list->onTouchMoved(touch);
    }
}

// The list in front gets the end of the touch before the tab can change, so the one that was
// scrolling also finishes. The hit tests have to work on a hidden picture too, since VipShowType
// hides that of the tab behind.
void VipShow::onTouchEnded(const engine::Touch& touch) {
    if (engine::ScrollView* list = frontList()) {
        list->onTouchEnded(touch);
    }
    if (isContainsTouchPoint(m_faqTab, touch)) {
        playClickSound();
        playTimeline("faq");
        VipShowType(eShowTag::Faq);
    } else if (isContainsTouchPoint(m_benefitsTab, touch)) {
        playClickSound();
        playTimeline("benefits");
        VipShowType(eShowTag::Benefits);
    }
}

// Tags 1 to 4 play timelines numbered from 0, so tag 3 plays "bonus tip2"; Close follows them as
// tag 5.
void VipShow::onButtonClicked(engine::Node* button) {
    const int tag = button->tag();
    if (tag >= 1 && tag <= 4) {
        playClickSound();
        playTimeline(fmt::format("bonus tip{}", tag - 1));
    } else if (tag == static_cast<int>(Button::Close)) {
        playClickSound();
        DataCenter& game = *DataCenter::SharedDataCenter();
        // The reset matters for the next opening: if the flag stayed set, closing the view over
        // the coin store would take this branch and leave the store in its VIP look.
        if (game.popups.storeOpenedForVip) {
            game.popups.storeOpenedForVip = false;
        } else if (CoinStoreLayer* store = CoinStoreLayer::Instance()) {
            store->setStoreVipInfo(false);
            store->playTimeline("backstore");
        }
        actionDisappear();
    }
}

void VipShow::actionAppear() {
    playTimeline("act_show");
}

// The menus go off first, so that a second press during the closing timeline cannot run the close
// again. The timeline depends on the tab in front at that moment.
void VipShow::actionDisappear() {
    if (m_quitMenu) {
        m_quitMenu->setEnabled(false);
    }
    if (m_bonusMenu) {
        m_bonusMenu->setEnabled(false);
    }
    // Without its closing timeline the view leaves at once, since its buttons are off by now.
    removeAfter(m_tab == eShowTag::Faq ? "act_hide2" : "act_hide1");
}
