/*
 * Shows this device's progress beside the restored record and carries out the player's choice
 * between them. Binding attaches the two columns' labels, which loading then fills, so it has to
 * come first. The restored column reads the remote slots that an accepted restore reply has
 * filled. Keeping the local progress only closes the popup, while taking over replaces the stored
 * record and leaves for the lobby.
 */
#include "net/ContrastDataLayer.h"

#include "dialogs/Notices.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lines/GameLineLogic.h"
#include "net/DataUploadAndDownload.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "tables/CsvUtil.h"
#include "util/SceneManage.h"
#include "util/TimeUtil.h"

namespace {

// The only tag that replaces local progress; a button with another tag just closes the popup.
constexpr int kTakeOverTag = 1;

constexpr std::array kVipTierNames = {"NULL",     "BRONZE", "SILVER", "GOLD",  "PLATINUM", "EMERALD",
                                      "SAPPHIRE", "RUBY",   "PEARL",  "AGATE", "DIAMOND",  "BLACK",
                                      "MASTER",   "NOBEL",  "ZEVI",   "KING"};

void returnToLobby() {
    DataCenter* data = DataCenter::SharedDataCenter();
    // The clearing concerns a machine in play, so from other scenes only the switch to the lobby
    // is made.
    if (SceneManage::GetSceneIdCurr() == eSceneId::Machine) {
        CsvUtil::sharedCsvUtil()->clearCsvLevelInfo();
        GameLineLogic::SharedLineInfo()->gameOverBackHomeClear();
        data->clearSprite();
        ProbabilityCtrl::SharedProbaInfo()->cleanSpecialVec();
        data->clearGameFIFO();
    }
    Config::SharedConfig()->setCurrGoScreen(TAG_SCREEN_TYPE::Lobby);
    data->setIsBackToMap(true);
    SceneManage::switchThroughTransition(eSceneId::Lobby);
}

} // namespace

// The suffix picks the column: "0" binds "coin0" for the local record, "1" binds "coin1" for the
// restored one.
void ContrastDataLayer::Column::bind(engine::LayoutBinder& layout, const std::string& suffix) {
    layout.member("time" + suffix, time);
    layout.member("coin" + suffix, coin);
    layout.member("diamond" + suffix, diamond);
    layout.member("level" + suffix, level);
    layout.member("vip_level" + suffix, vipLevel);
    layout.member("im_vip" + suffix, vipBadge);
}

void ContrastDataLayer::Column::show(const std::string& saved, const std::string& coins, std::int64_t gems,
                                     int playerLevel, int vip) const {
    time->setText(saved);
    coin->setText(DataCenter::changeNumToString(coins));
    diamond->setText(DataCenter::changeNumToString(gems));
    level->setText(DataCenter::changeNumToString(playerLevel));

    // Entry 0 stands in for levels without a tier, so 1 to 15 are valid. Level 3 gives
    // "GOLD(VIP3)" and picture 2, as pictures count from 0; level 16 gives "NULL(VIP16)" and no
    // badge.
    const bool isTier = vip >= 1 && vip < std::ssize(kVipTierNames);
    vipLevel->setText(fmt::sprintf("%s(VIP%d)", kVipTierNames[isTier ? vip : 0], vip));
    vipBadge->setVisible(isTier);
    if (isTier) {
        vipBadge->setPicture(fmt::sprintf("Orchard_vip_v_%d.png", vip - 1));
    }
}

void ContrastDataLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_x", m_closeMenu);
    bindControl(layout, "menu0", m_keepMenu);
    bindControl(layout, "menu1", m_takeOverMenu);
    m_local.bind(layout, "0");
    m_restored.bind(layout, "1");
    layout.callback("button", this, &ContrastDataLayer::onPress);
}

void ContrastDataLayer::onNodeLoaded() {
    const DataCenter* data = DataCenter::SharedDataCenter();
    const UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    // The local time is the moment of opening, not that of a save.
    m_local.show(TimeUtil::getFormatedTimeString(TimeUtil::getCurrentTime()), data->getTotalCoinNum(),
                 data->getTotalDiamondNum(), data->getCurrLevelIdx(), user->getVipLevel());
    const RemoteUserRecord& remote = user->getRemoteRecord();
    m_restored.show(remote.time, remote.coins, remote.diamond, remote.level, remote.vipLevel);
}

void ContrastDataLayer::onPress(engine::Node* button) {
    if (button->tag() != kTakeOverTag) {
        remove();
    } else if (DataUploadAndDownload::getInstance()->takeOverRemoteRecord()) {
        returnToLobby();
    } else {
        replaceWith(ReplyRefusedLayer::create());
    }
}
