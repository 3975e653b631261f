/*
 * Fills a popup with one machine's pools and bets, and enters that machine from the row tapped.
 * The machine's name must be found before the first refresh, which looks the pools up by it; a
 * timer then repeats the refresh. A tap stores the row's bet step at once, and the scene changes
 * after a short delay.
 */
#include "jackpots/JackpotTable.h"

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "jackpots/JackPotCenter.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr float kEnterDelay = 0.5f;
constexpr float kFadeSeconds = 0.5f;

// A step past the end of the ladder shows the ladder's last bet, as `lineBetAt` clamps it.
std::int64_t totalBetAt(int betIndex) {
    const Config& config = *Config::SharedConfig();
    return lineBetAt(config.getBetCoinNum(DataCenter::getTotalLevelNum()), betIndex) *
           config.getGameLineNum();
}

} // namespace

void JackpotTable::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_jackpot", m_rowMenu);
    bindControl(layout, "menu", m_menu);
    layout.members("lab_node{}", m_holders, 1);
    layout.members("lab_bet_{}", m_betLabels, 1);
    layout.member("tip_bet", m_baseBetLabel);
    layout.callback("button", this, &JackpotTable::onbutton);
    layout.callback("button_close", this, &JackpotTable::remove);
}

void JackpotTable::onNodeLoaded() {
    m_numbers.addTo(m_holders, TierNumbers::Glyphs::Large);
    setLabJackpotBet(DataCenter::SharedDataCenter()->machine.jackpotTileIndex);
    updateJackpotData();
    schedule(&JackpotTable::updateJackpotData, TierNumbers::kRefreshInterval);
}

void JackpotTable::setLabJackpotBet(int tile) {
    m_machine = DataCenter::SharedDataCenter()->getCsvNameByTag(tile, false);
    const std::vector<int> bets = JackPotCenter::getInstance()->getCurrentJackpotBetTables(m_machine);
    const int baseBet = JackPotCenter::getInstance()->getCurrentJackpotBaseBet(m_machine);
    m_baseBetLabel->setText(DataCenter::changeNumberToString(totalBetAt(baseBet)));

    // The shorter of the two lists sets the limit. A row without a bet keeps its layout's text and
    // a stored step of 0.
    for (std::size_t row = 0; row < std::min(bets.size(), m_rowBets.size()); ++row) {
        m_rowBets[row] = bets[row];
        m_betLabels[row]->setText(DataCenter::changeNumToString(totalBetAt(bets[row])));
        if (auto* button = m_rowMenu->child<engine::MenuItem>(row)) {
            // With a base step of 5, a row at step 4 gets picture 3 and one at step 5 gets picture
            // 1.
            const int look = bets[row] < baseBet ? 3 : 1;
            button->setPicture(fmt::format("btn_jackpot_{}_up.png", look));
            button->setPressedPicture(fmt::format("btn_jackpot_{}_down.png", look));
        }
    }
}

void JackpotTable::updateJackpotData() {
    m_numbers.showAtTopBet(m_machine);
}

void JackpotTable::onbutton(engine::Node* sender) {
    playClickSound();
    // The tag serves as the row's index. A sender with another tag leaves the bet as it was, but
    // still enters the machine.
    if (const int row = sender->tag(); row >= 0 && row < kRows) {
        DataCenter::SharedDataCenter()->setLastBetValueIdx(m_rowBets[static_cast<std::size_t>(row)]);
    }
    scheduleOnce(&JackpotTable::enterMachine, kEnterDelay);
}

void JackpotTable::enterMachine() {
    // Removal can release the popup, so the calls after it use no member.
    remove();
    // The switch below goes to the transition scene; this names the one to reach after it.
    SceneManage::SetGoSceneId(eSceneId::Machine);
    SceneManage::SWitchToScene(eSceneId::Transition, eAnimationType::Fade, kFadeSeconds);
}
