/*
 * Runs a pick through rows of covers, from the layout to the final win. `setUp` puts an item at
 * each cover; a press is then counted by `m_round` first, and the labels, animations and win are
 * read back from it. The presentation runs on timers, with the menus off from a counted press
 * until the next row's turn, so that picks do not overlap. Once the round is over, `gameOver` adds
 * the win and leads on to the result.
 */
#include "bonus/covers/CoverPickGame.h"

#include "bonus/BonusEffects.h"
#include "dialogs/NodeSetters.h"
#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "machine/freespins/pick/CoinScoreItem.h"
#include "util/Draw.h"

#include <numeric>

namespace {

constexpr int kTagsPerRow = 10;
constexpr int kZEndPanel = 100;
constexpr int kZFlyCoin = 20;

// Counted from the press, the row is revealed at 0.4 s, the coin effect plays at 1 s and the next
// menu opens at 1.5 s, when the last row's covers are already gone.
constexpr float kRevealDelay = 0.4f;
constexpr float kFlyCoinDelay = 1;
constexpr float kNextRowDelay = 1.5f;
constexpr float kResultDelay = 2;
constexpr float kGrowSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.3f;
/// What the covers that were passed by in a row hid, shown darker, so that the pick stands out for the rest
/// of the game.
constexpr engine::Color kPassedBy{105, 105, 105};

} // namespace

CoverPickGame::CoverPickGame(const Row& row) : BonusGameFrame(row.frame), m_round(row.rules), m_row(row) {
    // The sheet goes into the cache before `setUp` gives the items their pictures by name.
    if (row.sheet) {
        engine::FrameCache::get().addSheet(row.sheet);
    }
}

void CoverPickGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.members("ccmenu_{}", m_menus, 1);
    layout.members("cover_spr_{}", m_coverSprites, 1);
    layout.callback("button", this, &CoverPickGame::onPressButton);
    // A compact layout has one label for both amounts, so the win that `gameOver` writes to
    // `getCoin` lands in "total_num".
    if (m_row.isCompact) {
        layout.member("total_num", m_panel.totalNum);
        layout.member("main_node", m_mainNode);
        m_panel.getCoin = m_panel.totalNum;
        return;
    }
    m_panel.bind(layout, "_1");
    if (m_row.usesEndPanel) {
        layout.member("node_over", m_endPanel);
    }
}

bool CoverPickGame::setUp() {
    fitNarrowScreen(m_mainNode);
    for (int row = 0; row < CoverRules::kRows; ++row) {
        // Has to pass before `addItem` reads the menu's children by index.
        if (markersOf(m_menus[row], CoverRules::kCovers).empty()) {
            return false;
        }
        for (int cover = 0; cover < CoverRules::kCovers; ++cover) {
            if (!addItem(row, cover)) {
                return false;
            }
        }
    }
    if (m_endPanel) {
        m_endPanel->setZOrder(kZEndPanel);
    }
    // The first row, too, opens only after `kNextRowDelay`.
    setMenuEnabledFalse();
    m_panel.showBet(stake().betPerLine, m_row.betScales);
    updataLabel();
    return true;
}

bool CoverPickGame::addItem(int row, int cover) {
    CoinScoreItem* item = m_row.makeItem();
    if (!item || !item->getCoinSprite()) {
        return false;
    }
    const int value = m_round.value(row, cover);
    const bool isFail = value == CoverRules::kFail;
    // The item becomes a child of the game, not of the menu, so the cover's position has to be
    // converted. In return it stays visible when `showRow` hides the menu.
    engine::Vec2 position = m_menus[row]->childAt(cover)->positionIn(this);
    if (m_row.raisesAbove && (isFail || value > *m_row.raisesAbove)) {
        position.y += item->getCoinSprite()->height() / 3;
    }
    item->setPosition(position);
    item->setScale(m_mainNode ? m_mainNode->scale() : m_row.itemScale);
    addChild(item);
    // Counted in line bets: a value of 3 on 20 lines reads 60.
    item->setLabelScoreNum(value * stake().lines);
    const Pictures& pictures = m_row.pictures;
    item->setSprTypeName(isFail ? pictures.fail : m_round.isTop(row, cover) ? pictures.top : pictures.normal);
    m_rowItems[row][cover] = item;
    return true;
}

void CoverPickGame::disableMenus() {
    for (engine::Menu* menu : m_menus) {
        menu->setEnabled(false);
    }
}

void CoverPickGame::setMenuEnabledFalse() {
    disableMenus();
    scheduleOnce(&CoverPickGame::setMenuEnable, kNextRowDelay);
}

// `pickCount` doubles as the index of the row to play next. It is read when the timer fires, after
// the press has been counted.
void CoverPickGame::setMenuEnable() {
    if (!m_round.isOver()) {
        m_menus[m_round.pickCount()]->setEnabled(true);
    }
}

void CoverPickGame::onPressButton(Node* sender) {
    // Tag 23 gives row 1 and cover 2. Tag 5 gives row -1, which passes the row without a pick,
    // while tag 20 gives cover -1 and is ignored.
    const int row = sender->tag() / kTagsPerRow - 1;
    const int cover = sender->tag() % kTagsPerRow - 1;
    if (m_round.isOver()) {
        return;
    }
    if (row < 0 || row >= CoverRules::kRows) {
        bonus::playSound(m_row.pressSound);
        m_round.passRow();
    } else if (row == m_round.pickCount() && cover >= 0 && cover < CoverRules::kCovers) {
        m_round.pick(cover);
        showPick(row, cover);
    } else {
        return;
    }
    // Kept before the animations have run, so the win so far does not depend on the reveal.
    keepWinSoFar(totalWin());
    if (m_round.isOver()) {
        scheduleOnce(&CoverPickGame::gameOver, 0);
    } else {
        setMenuEnabledFalse();
    }
}

void CoverPickGame::showPick(int row, int cover) {
    bonus::playSound(m_row.pressSound);
    if (row == 0) {
        showIf(m_coverSprites.front(), true);
    } else if (m_coverSprites.front()) {
        m_coverSprites.front()->setOpacity(0);
    }
    const bool isFail = m_round.value(row, cover) == CoverRules::kFail;
    spriteScale(kRevealDelay, *m_rowItems[row][cover], isFail);
    // After a fail there is no next row to lead to and no coin effect to play.
    if (!isFail) {
        leaveRow(row);
        after(kFlyCoinDelay, [=, this] { runFlyCoinAction(row, cover); });
    }
    if (m_row.totalScales) {
        m_row.totalScales->apply(m_panel.totalNum, totalWin());
    }
    after(kRevealDelay, [=, this] { showRow(row, cover); });
}

void CoverPickGame::leaveRow(int row) {
    constexpr std::array kTimelines{"spriteOne", "spriteTwo", "spriteThr", "spriteFou"};
    playTimeline(kTimelines[row]);
}

// A fail waits for the delay, swells to `failPulse` in 0.5 s and is back at 1 after 0.3 s more;
// other items go straight to 1.
void CoverPickGame::spriteScale(float delay, CoinScoreItem& item, bool isFail) {
    item.getCoinSprite()->run(
        act::after(delay, isFail ? act::sequence(act::scaleTo(kGrowSeconds, m_row.failPulse),
                                                 act::scaleTo(kShrinkSeconds, 1))
                                 : act::scaleTo(kGrowSeconds, 1)));
}

void CoverPickGame::showRow(int row, int pickedCover) {
    m_menus[row]->setVisible(false);
    // Where the top cover collects its row, what the others hid is won too, and only a fail is passed by.
    const bool collectsRow = m_row.rules.topCollectsRow && m_round.isTop(row, pickedCover);
    for (int cover = 0; cover < CoverRules::kCovers; ++cover) {
        if (cover != pickedCover) {
            spriteScale(0, *m_rowItems[row][cover], false);
            if (!collectsRow || m_round.value(row, cover) == CoverRules::kFail) {
                m_rowItems[row][cover]->setColor(kPassedBy);
            }
        }
    }
    // The prize changes here, not at the press, so that it does not give the value away before the
    // row is revealed.
    updataLabel();
}

void CoverPickGame::updataLabel() {
    if (m_row.totalScales) {
        m_row.totalScales->apply(m_panel.totalNum, totalWin());
    }
    // The 64-bit operand keeps the product wide: 20 lines and 12 total bets hand over 240 line
    // bets.
    m_panel.showPrize(std::int64_t{stake().lines} * m_round.totalBets(), stake().betPerLine);
}

void CoverPickGame::runFlyCoinAction(int row, int cover) {
    constexpr engine::Vec2 kFirstRowScale{0.5f, 1.2f};
    constexpr engine::Vec2 kScale{0.6f, 1.2f};
    bonus::playSound(bonus::kSafeSound);
    bonus::addCoinEffect(*m_rowItems[row][cover], row == 0 ? kFirstRowScale : kScale, kZFlyCoin);
}

void CoverPickGame::gameOver() {
    disableMenus();
    if (m_row.usesEndPanel) {
        bonus::showGrouped(m_panel.getCoin, totalWin());
    }
    // The win is added at once; just the effect that presents it waits for `kResultDelay`.
    addWin(totalWin());
    after(kResultDelay, [this] { showGameOverEffect(); });
    playEndSound();
}

void CoverPickGame::playEndSound() {
    if (!m_round.noFail()) {
        bonus::playSound(bonus::kFailSound);
    }
}

void CoverPickGame::spriteFindIn(Node* sprite) {
    sprite->run(act::fadeIn(kGrowSeconds));
}

// With a count of 5 and 2 to keep, drawing places 1, 3 and 0 takes out 1, 4 and 0, and leaves 2
// and 3. A negative count gives an empty list, and a `keep` of `count` or more leaves the numbers
// as they are.
std::vector<int> CoverPickGame::getRandomVector(int count, int keep) {
    std::vector<int> kept(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(kept.begin(), kept.end(), 0);
    // The bound is at least zero, so a place is drawn only from a list that still has a number in
    // it.
    while (std::ssize(kept) > std::max(keep, 0)) {
        kept.erase(kept.begin() + Draw::below(std::ssize(kept)));
    }
    return kept;
}
