/*
 * Runs a climb of four rows in which one box is opened per row. setUp shuffles the stage cards
 * into boxes, onPressButton opens the box whose tag equals the pressed button's tag, and payBox or
 * the end case adds to m_win. Tags count the boxes row by row from 0, so buttons, m_boxes and
 * firstTagOf must keep the same numbering. The steps between rows are timed with scheduleOnce,
 * with the menu of the current row disabled first. Each showWin also hands the running win to the
 * frame, and gameOver closes with finish.
 */
#include "themes/sun/BonusSunGame.h"

#include "bonus/BonusEffects.h"
#include "bonus/ResultPanel.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "themes/sun/SunBonusRules.h"
#include "util/BaseUtil.h"
#include "util/Draw.h"

namespace {

constexpr const char* kOpenDoorSound = "sound_sun_open_door.mp3";
constexpr const char* kNextSound = "sound_sun_bonus_next.mp3";
constexpr const char* kCoinSound = "sound_sun_bonus_show_coin.mp3";
constexpr const char* kOverSound = "sound_sun_bonus_over.mp3";
constexpr const char* kChestSound = "sound_sun_bonus_show_bigwin_coin.mp3";

// The stage tables set the number of boxes: 5, 4, 3 and 2 cards make 14, which must equal kBoxes
// because initRewardUnit indexes m_boxes with a running count.
int slotsOf(int row) {
    return static_cast<int>(SunBonusRules::kStages[static_cast<std::size_t>(row)].size());
}

// Turns a box back into a card so that pointsFor prices it. An end box comes back with
// kEndBoxValue instead of the table's 0, which does no harm because pointsFor ignores the value of
// an end card.
SunBonusRules::Card cardOf(const SunReward& box) {
    return {.kind = static_cast<int>(box.getRewardType()), .value = box.getRewardScore()};
}

void showIfThere(engine::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

} // namespace

const BonusFrameRow BonusSunGame::kRow{
    // key-literal: a layout
    .layout = {"SunGameLayer", "BonusGameSun"},
    .music = "sun_bonus_bg.mp3",
    .close = BonusFrameRow::Close::Notification,
    .clicksOnClose = true,
    .stopsMusic = false,
};

engine::Scene* BonusSunGame::scene() {
    return sceneWith(kRow.layout.load<BonusSunGame>());
}

BonusSunGame::BonusSunGame() : BonusGameFrame(kRow) {}

void BonusSunGame::bind(engine::LayoutBinder& layout) {
    BonusGameFrame::bind(layout);
    layout.member("win_label", m_winLabel);
    layout.member("reward_label", m_chestLabel);
    layout.members("reward_node{}", m_rowNodes, 1);
    layout.members("menu_node{}", m_rowMenus, 1);
    layout.member("choiceLayer", m_choiceLayer);
    layout.callback("button", this, &BonusSunGame::onPressButton);
}

bool BonusSunGame::setUp() {
    m_currentRow = 0;
    for (int row = 0; row < kRows; ++row) {
        showIfThere(m_rowNodes[static_cast<std::size_t>(row)], row == 0);
        showIfThere(m_rowMenus[static_cast<std::size_t>(row)], row == 0);
    }
    m_win = 0;
    showWin();
    // The four entries of kChests are equal, so the multiplier is 400 whichever one is drawn.
    m_chestMultiplier =
        SunBonusRules::kChests[static_cast<std::size_t>(Draw::below(SunBonusRules::kChests.size()))];
    bonus::showGrouped(m_chestLabel, m_chestMultiplier);
    // The board is read, chest and all, before the boxes are dealt.
    if (!initRewardUnit()) {
        return false;
    }
    playTimeline("opendoor");
    bonus::playSound(kOpenDoorSound);
    return true;
}

// Returns false as soon as a row has no markers or a box cannot be made, which leaves the
// remaining entries of m_boxes null.
bool BonusSunGame::initRewardUnit() {
    int index = 0;
    for (int row = 0; row < kRows; ++row) {
        // A copy, because each drawn card is erased from it: the row shows every card of its stage
        // exactly once, in random order.
        std::vector<SunBonusRules::Card> left = SunBonusRules::kStages[static_cast<std::size_t>(row)];
        const std::vector<engine::Vec2> slots =
            markersOf(m_rowNodes[static_cast<std::size_t>(row)], slotsOf(row));
        if (slots.empty()) {
            return false;
        }
        for (int slot = 0; slot < slotsOf(row); ++slot, ++index) {
            const auto drawn = left.begin() + Draw::below(std::ssize(left));
            const SunBonusRules::Card card = *drawn;
            left.erase(drawn);
            const auto kind = static_cast<REWARDTYPE>(card.kind);
            SunReward* box = SunReward::create(kind, kind == REWARDTYPE::End ? kEndBoxValue : card.value);
            if (!box) {
                return false;
            }
            // The index runs on across rows, so the tags are 0 to 4, 5 to 8, 9 to 11, and 12 and
            // 13.
            box->setTag(index);
            m_rowNodes[static_cast<std::size_t>(row)]->children()[static_cast<std::size_t>(slot)]->addChild(
                box);
            // Plain pointers that own nothing; the box lives in the scene as a child of its
            // marker.
            m_boxes[static_cast<std::size_t>(index)] = box;
        }
    }
    return true;
}

void BonusSunGame::onEnter() {
    BonusGameFrame::onEnter();
    setChoiceLayerAdapt();
}

void BonusSunGame::setChoiceLayerAdapt() {
    if (m_choiceLayer) {
        m_choiceLayer->setScale(BaseUtil::widthScale());
    }
}

// Null entries are skipped, and a tag that no box carries gives null.
SunReward* BonusSunGame::getRewardByTag(int tag) const {
    const auto found =
        std::ranges::find_if(m_boxes, [tag](const SunReward* box) { return box && box->tag() == tag; });
    return found == m_boxes.end() ? nullptr : *found;
}

// Sums the rows below: 0, 5, 9 and 12. Row 4 is a valid argument and gives 14, the end bound that
// the reveal loop needs in the top row.
int BonusSunGame::firstTagOf(int row) {
    int first = 0;
    for (int below = 0; below < row; ++below) {
        first += slotsOf(below);
    }
    return first;
}

void BonusSunGame::onPressButton(engine::MenuItem* sender) {
    if (!sender) {
        return;
    }
    // The first press closes the tips, even when it opens no box.
    if (!std::exchange(m_tipsClosed, true)) {
        playTimeline("tipsClose");
    }
    const int tag = sender->tag();
    SunReward* box = getRewardByTag(tag);
    // A box opens once; a second press on its button stops here, before anything is paid.
    if (!isTouchBtn(tag) || !box) {
        return;
    }
    sender->run(act::fadeOut(kButtonFade));
    m_openedTags.push_back(tag);
    box->playAni();
    engine::Menu* menu = m_rowMenus[static_cast<std::size_t>(m_currentRow)];
    switch (box->getRewardType()) {
    case REWARDTYPE::Reveal:
        // Walks the tags of this row only, 5 to 8 in the second row for example. The pressed box
        // is left out because its reveal is already playing, and the neighbours are shown but not
        // paid.
        for (int other = firstTagOf(m_currentRow); other < firstTagOf(m_currentRow + 1); ++other) {
            if (SunReward* neighbour = getRewardByTag(other); neighbour && other != tag) {
                neighbour->playAni();
            }
        }
        bonus::playSound(kNextSound);
        payBox(*box);
        break;
    case REWARDTYPE::Coin:
        payBox(*box);
        break;
    case REWARDTYPE::End:
        bonus::playSound(kOverSound);
        if (menu) {
            menu->setEnabled(false);
        }
        // After a win this adds 0: a 40 in the first row and an end box in the second leave 40
        // bets per line.
        m_win += stake().betPerLine * SunBonusRules::pointsFor(cardOf(*box), m_win != 0);
        showWin();
        scheduleOnce(&BonusSunGame::gameOver, kEndGameOverDelay);
        break;
    }
}

void BonusSunGame::payBox(const SunReward& box) {
    bonus::playSound(kCoinSound);
    m_win += stake().betPerLine * SunBonusRules::pointsFor(cardOf(box), m_win != 0);
    showWin();
    engine::Menu* menu = m_rowMenus[static_cast<std::size_t>(m_currentRow)];
    if (menu) {
        // Disabled before the delay starts, so that a second box of the row cannot be opened while
        // the next step is pending.
        menu->setEnabled(false);
    }
    // The top row must not schedule openNextRow, which would move m_currentRow past the row
    // arrays. The chest comes at 1.5 seconds and the end at 4, so m_win holds the chest when
    // finish reads it.
    if (m_currentRow == kRows - 1) {
        showIfThere(menu, false);
        scheduleOnce(&BonusSunGame::rewardAdd, kChestDelay);
        scheduleOnce(&BonusSunGame::gameOver, kChestGameOverDelay);
        return;
    }
    scheduleOnce(&BonusSunGame::openNextRow, kNextRowDelay);
    if (menu) {
        for (engine::Node* button : menu->children()) {
            // The opened button is already fading. The others wait one second and fade for one,
            // which ends just before openNextRow hides the menu at 2.1 seconds.
            if (isTouchBtn(button->tag())) {
                button->run(act::after(kButtonFade, act::fadeOut(kButtonFade)));
            }
        }
    }
}

void BonusSunGame::openNextRow() {
    showIfThere(m_rowMenus[static_cast<std::size_t>(m_currentRow)], false);
    ++m_currentRow;
    showIfThere(m_rowNodes[static_cast<std::size_t>(m_currentRow)], true);
    showIfThere(m_rowMenus[static_cast<std::size_t>(m_currentRow)], true);
}

// Adds the chest to the climb: rows of 190, 140, 150 and 220 make 700, and the chest brings that
// to 1100 bets per line.
void BonusSunGame::rewardAdd() {
    playTimeline("openbox");
    bonus::playSound(kChestSound);
    m_win += stake().betPerLine * m_chestMultiplier;
    showWin();
}

void BonusSunGame::showWin() {
    keepWinSoFar(m_win);
    bonus::showGrouped(m_winLabel, m_win);
}

void BonusSunGame::gameOver() {
    for (SunReward* box : m_boxes) {
        if (box) {
            box->stopAllActions();
        }
    }
    finish(m_win);
}
