/*
 * Adapts the cover pick so that a pick is marked at once and the next row opens a little later.
 * setUp locks the rows after the first; showPick hides the chosen cover, marks its item and sets
 * two timers, one to show the rest of the row and one to unlock the next. A top cover lights up
 * what it collects, while other picks grey the numbers that were missed.
 */
#include "bonus/covers/BonusCandyGame.h"
#include "bonus/BonusRow.h"

#include "bonus/BonusEffects.h"
#include "bonus/rules/CoverBoards.h"
#include "dialogs/NodeSetters.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "machine/freespins/pick/CoinScoreItem.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"

namespace {

constexpr const char* kWonCoin = "Candy_coin.png";

constexpr float kDoorSoundDelay = 0.5f;
constexpr float kRevealDelay = 1;
// Longer than kRevealDelay, so the next row opens 0.3 seconds after the rest of this one is shown.
constexpr float kNextCoversDelay = 1.3f;

} // namespace

// makeItem creates BounsGameCoinJp items, and reloadScoreColor casts to that type. A change of
// item here must be matched there.
const CoverPickGame::Row BonusCandyGame::kRow{
    .frame = {{"candy_bonus_game_layer", "BonusGameCandy"},
              "music_candy_bonus_game_bg.mp3",
              BonusFrameRow::Close::Notification},
    .rules = CoverBoards::kCandy,
    .makeItem = []() -> CoinScoreItem* { return BounsGameCoinJp::create(); },
    .pictures = {"bonus_Cupemty_Candy0.png", "bonus_Cupfull_Candy0.png", "Candy_coinash.png"},
    .itemScale = 0.7f,
    .failPulse = 2,
    .pressSound = nullptr,
    .betScales = {0.8f, 0.5f},
    .totalScales = bonus::AmountScales{0.8f, 0.6f, 0.5f},
    .usesEndPanel = false,
};

bool BonusCandyGame::setUp() {
    if (!CoverPickGame::setUp()) {
        return false;
    }
    // Told to the round before any cover can be picked.
    if (bonusRow().withholdsConsolation) {
        m_round.withholdConsolation();
    }
    // Starts at 1, which leaves the first row open for the first pick.
    for (int row = 1; row < CoverRules::kRows; ++row) {
        enableCovers(row, false);
    }
    playTimeline("gameStart");
    after(kDoorSoundDelay, [] { bonus::playSound("sound_candy_open_door.mp3"); });
    return true;
}

void BonusCandyGame::enableCovers(int row, bool enabled) {
    for (engine::MenuItem* cover : m_menus[row]->childrenOf<engine::MenuItem>()) {
        cover->setEnabled(enabled);
    }
}

void BonusCandyGame::showPick(int row, int cover) {
    // Hides the chosen button, so the item has to be marked in the same call.
    showIf(m_menus[row]->childAt(cover), false);
    if (row == 0) {
        showIf(m_coverSprites[row], true);
    } else if (m_coverSprites[row]) {
        m_coverSprites[row]->setOpacity(0);
    }
    CoinScoreItem& item = *m_rowItems[row][cover];
    const bool isFail = m_round.value(row, cover) == CoverRules::kFail;
    spriteScale(0, item, isFail);

    if (m_round.isTop(row, cover)) {
        bonus::playSound("sound_candy_bonus_btn_all.mp3");
        reloadSprType(row);
    } else {
        bonus::playSound(isFail ? "sound_candy_bonus_btn_end.mp3" : "sound_candy_bonus_btn_narmal.mp3");
        reloadScoreColor(row, cover);
        item.setSprTypeName(isFail ? "bonus_Cupemty_Candy1.png" : kWonCoin);
    }
    if (!isFail) {
        leaveRow(row);
    }
    // A finished round has no next row to unlock, so the test also keeps row + 1 in range.
    if (!m_round.isOver()) {
        after(kNextCoversDelay, [=, this] { enableCovers(row + 1, true); });
    }
    // Takes over two of the row's scales, and anything else in AmountScales keeps its default
    // until the row is revealed. The dereference relies on kRow setting totalScales.
    const bonus::AmountScales untilRevealed{kRow.totalScales->millions, kRow.totalScales->tensOfMillions};
    untilRevealed.apply(m_panel.totalNum, totalWin());
    // Row and cover are captured by value, as the call runs after this method has returned.
    after(kRevealDelay, [=, this] { showRow(row, cover); });
}

void BonusCandyGame::reloadSprType(int row) {
    for (int cover = 0; cover < CoverRules::kCovers; ++cover) {
        // Failing covers keep their picture; the top cover gets the full one and the others the
        // won coin.
        if (m_round.value(row, cover) != CoverRules::kFail) {
            m_rowItems[row][cover]->setSprTypeName(m_round.isTop(row, cover) ? "bonus_Cupfull_Candy1.png"
                                                                             : kWonCoin);
        }
    }
}

void BonusCandyGame::reloadScoreColor(int row, int pickedCover) {
    for (int cover = 0; cover < CoverRules::kCovers; ++cover) {
        // The picked number keeps its colour.
        if (cover != pickedCover) {
            static_cast<BounsGameCoinJp&>(*m_rowItems[row][cover]).setLabelScoreColor();
        }
    }
}

void BonusCandyGame::setScaleImageNode(Node& menu) {
    for (Node* cover : menu.children()) {
        // The width alone sets the scale: a window 1.5 times as wide as the design gives 1.5,
        // whatever its height.
        cover->setScale(engine::visibleSize().width / engine::kDesignSize.width);
    }
}
