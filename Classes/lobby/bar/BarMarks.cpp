/*
 * Keeps the small marks of the lobby in step with the state behind them: each update reads its
 * source afresh and shows or hides nodes that belong to the lobby's layout. enter ties the updates
 * to notifications, polls the tournament rewards by timer and counts the mails once. The review
 * button and the version prompt also depend on flags in the game state's popups, which are cleared
 * here when they are used up. The version prompt and the promoted apps' button both compare a
 * table's version with a stored one, but in opposite senses.
 */
#include "lobby/bar/BarMarks.h"

#include "dialogs/NewVersionLayer.h"
#include "dialogs/TouchWatch.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyGreetings.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "rewards/ExciteLayer.h"
#include "rewards/RewardMessages.h"
#include "social/InboxMode.h"
#include "store/CoinStoreLayer.h"
#include "store/PiggyRules.h"
#include "store/StoreMessages.h"
#include "tables/CsvUtil.h"
#include "tables/DownloadRecords.h"
#include "tournaments/TournamentManager.h"

namespace {

constexpr float kTournamentCheckSeconds = 0.5f;
constexpr int kMostInboxShown = 9;
constexpr const char* kPiggyFullEffect = "Orchard_PiggyFullEffcet";
constexpr const char* kReviewEffect = "Orchard_NewReivewAnima";
constexpr const char* kReviewSound = "Orchard_NewReview_show.mp3";
constexpr const char* kExciteIntroducedKey = "first_click_ok_btn";
constexpr const char* kMsgEnableVersion = "enable_version_btn";
// What the version keys read before anything was stored: no version, not even a table's version 0.
constexpr int kNoStoredVersion = -1;

// The pattern arrives as a parameter, so fmt cannot check it while compiling and needs
// fmt::runtime. It must hold one placeholder: "installed_app_name_{}" with the app "abc" gives
// "installed_app_name_abc".
std::string appKey(const char* pattern, const std::string& app) {
    return fmt::format(fmt::runtime(pattern), app);
}

} // namespace

void BarMarks::enter() {
    m_lobby.observe(InboxMode::kMsgCountChanged, this, &BarMarks::updateInboxNum);
    m_lobby.observe(kEnableExciteBtnNotification, this, &BarMarks::enableExciteBtn);
    m_lobby.observe(kMsgEnableVersion, this, &BarMarks::enableNewVersion);
    m_lobby.observe(RewardMessage::kExciteRewardsTaken, this, &BarMarks::disappearRedNode);
    m_lobby.observe(StoreMessage::kShowDailyRate, this, &BarMarks::addDailyRate);
    m_lobby.observe(StoreMessage::kFreeGiftTaken, this, &BarMarks::updateGiftIcon);
    m_lobby.schedule(this, &BarMarks::updateTournamentSymbol, kTournamentCheckSeconds);
    // The list may have changed while the lobby was off stage, or built but not yet entered: the scene reads
    // the mail store after its bars, and the server's reply can land before they listen.
    updateInboxNum();
}

void BarMarks::updateInboxNum() {
    const auto& m = m_lobby.members();
    if (!m.inboxCount) {
        return;
    }
    const int mails = static_cast<int>(InboxMode::SharedInboxMode()->getInboxData().size());
    engine::log::debug("inboxNum = {}", mails);
    showIf(m.inboxCount, mails > 0);
    showIf(m.inboxTip, mails > 0);
    if (mails > 0) {
        // Nine mails read "9" and ten read "9+". With none the text is left alone, since the label
        // is hidden.
        m.inboxCount->setText(mails > kMostInboxShown ? "9+" : std::to_string(mails));
    }
}

void BarMarks::updateTournamentSymbol() {
    showIf(m_lobby.members().tourReward, TournamentManager::instance()->getTournamentRewardListSize() > 0);
}

void BarMarks::updateGiftIcon() {
    showIf(m_lobby.members().gift, !lobby::settings().getBool(CoinStoreLayer::kFreeGiftKey));
}

// Updates the mark and returns nothing. The tag tells whether the effect is already there, so
// repeated calls do not stack a second one.
void BarMarks::isPiggyFull() {
    engine::Node* holder = m_lobby.members().piggyEffect;
    if (!holder) {
        return;
    }
    // The bank's own reading of its saved coins, so that a damaged figure marks it no fuller than it sells.
    if (!PiggyRules::isFull()) {
        holder->removeChildByTag(kPiggyFullTag);
    } else if (!holder->child(kPiggyFullTag)) {
        if (engine::Node* effect = engine::loadLayout(kPiggyFullEffect)) {
            holder->addChild(effect, 0, kPiggyFullTag);
        }
    }
}

void BarMarks::addDailyRate() {
    if (m_isRateShown) {
        return;
    }
    const auto& m = m_lobby.members();
    const bool offered = lobby::gameState().popups.reviewRewardOffered;
    showIf(m.newReviewHolder, offered);
    showIf(m.newReview, offered);
    // m_isRateShown is still false here, so a later notification can show the button once a reward
    // is on offer.
    if (!offered) {
        return;
    }
    m_isRateShown = true;
    if (engine::Node* effect = engine::loadLayout(kReviewEffect)) {
        m.newReviewHolder->addChild(effect);
    }
    sound().playEffectMusic(kReviewSound);
}

void BarMarks::takeClaimedReview() {
    PopupFields& popups = lobby::gameState().popups;
    if (!popups.reviewRewardClaimed) {
        return;
    }
    showIf(m_lobby.members().newReviewHolder, false);
    showIf(m_lobby.members().newReview, false);
    // These are reset together: a claim left set would hide the next offer, and m_isRateShown left
    // set would keep that offer from being shown at all.
    popups.reviewRewardClaimed = false;
    popups.reviewRewardOffered = false;
    m_isRateShown = false;
}

void BarMarks::displayExciteStatus() {
    const auto& m = m_lobby.members();
    CsvUtil& tables = *CsvUtil::sharedCsvUtil();
    tables.updateDownExciteInfo();
    const DownloadCsvInfoTag excite = tables.getExciteInfo();
    bool rewardWaits = false;
    for (std::size_t app = 0; app < excite.appNames.size(); ++app) {
        // The bits may be fewer than the names; a name without a bit counts as not installed.
        const bool installed = app < excite.installedBits.size() && excite.installedBits[app];
        if (installed &&
            lobby::settings().getBool(appKey("click_excite_download_{}", excite.appNames[app]))) {
            rewardWaits = true;
            break;
        }
    }
    showIf(m.exciteRedDot, rewardWaits);
    // The red dot is settled by now, whatever the version. Unless the flag is 1 and the table's
    // version equals the stored one, the button keeps the visibility it had.
    if (excite.flag != 1 || excite.version != lobby::settings().getInt(kExciteMd5Key, kNoStoredVersion)) {
        return;
    }
    const auto installed = std::ranges::count_if(excite.appNames, [](const std::string& app) {
        return lobby::settings().getBool(appKey("installed_app_name_{}", app));
    });
    // With three apps, two of them marked as installed, 2 < 3 shows the button; with all three
    // marked it shows only for a waiting reward. An empty list hides it, as 0 < 0 is false.
    showIf(m.excite, installed < std::ssize(excite.appNames) || rewardWaits);
}

void BarMarks::enableExciteBtn() {
    displayExciteStatus();
    const auto& excite = m_lobby.members().excite;
    // The button's visibility, as displayExciteStatus has just left it, decides whether the layer
    // opens.
    if (excite && excite->isVisible()) {
        lobby::storeFlag(kExciteIntroducedKey, false);
        ExciteLayer::open(&m_lobby);
    }
}

// The payload works as a switch: an empty one hides only the red dot, any other hides the button
// as well.
void BarMarks::disappearRedNode(const engine::Payload& all) {
    showIf(m_lobby.members().exciteRedDot, false);
    if (!all.isEmpty()) {
        showIf(m_lobby.members().excite, false);
    }
}

// The prompt is due when the stored version differs from the table's, so storing the table's
// version ends it until the table brings another.
bool BarMarks::isNewVersionDue() const {
    const DownloadCsvInfoTag control = CsvUtil::sharedCsvUtil()->getControlInfo();
    return control.isStageOn(ControlStage::Version) &&
           control.stageVersion(ControlStage::Version) !=
               lobby::settings().getInt(kVersionMd5Key, kNoStoredVersion) &&
           lobby::gameState().popups.newVersionPrompt;
}

void BarMarks::displayNewVersion() {
    // Not the loading scene's flag, which it clears as it reads the table.
    if (CsvUtil::sharedCsvUtil()->getControlInfo().count == 0) {
        return;
    }
    // It comes by itself a moment after the lobby, and waits as the greetings do for the player's hands.
    if (isNewVersionDue() && m_lobby.greetings().playerIsBusy()) {
        // The check repeats at each wait step until the player's hands are free. enableNewVersion
        // then tests again whether the prompt is due, since a notification may have shown it in
        // the meantime.
        m_lobby.scheduleOnce(this, &BarMarks::displayNewVersion, TouchWatch::kWaitStep);
        return;
    }
    enableNewVersion();
}

void BarMarks::enableNewVersion() {
    if (!isNewVersionDue()) {
        return;
    }
    // The version is stored and flushed before the prompt opens, so leaving the app while it is up
    // does not bring the same version's prompt back.
    lobby::settings().setInt(kVersionMd5Key,
                             CsvUtil::sharedCsvUtil()->getControlInfo().stageVersion(ControlStage::Version));
    lobby::settings().flush();
    lobby::gameState().popups.newVersionPrompt = false;
    NewVersionLayer::open(&m_lobby);
}
