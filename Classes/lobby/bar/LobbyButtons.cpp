/*
 * Turns a tap on a lobby button into its action. The menu item's tag becomes a LobbyButton,
 * notePress settles the reminder bubble first, and press then runs through three switches: buttons
 * that deal with the cool-down themselves, buttons that need it but play no click here, and the
 * rest, which get the click sound. The cool-down is one shared number that startCooldown sets and
 * updateBtnTime counts down. So enter must have run, or the first press that starts the cool-down
 * would block the later ones for good.
 */
#include "lobby/bar/LobbyButtons.h"

#include "dialogs/OptionsLayer.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/VipShow.h"
#include "minigames/LobbyMiniGames.h"
#include "rewards/ExciteLayer.h"
#include "rewards/NewReviewLayer.h"
#include "rewards/PromotionControl.h"
#include "social/InboxLayer.h"
#include "social/InviteLayer.h"
#include "store/CoinStoreLayer.h"
#include "store/PiggyBank.h"
#include "tournaments/NewTournamentLayer.h"
#include "tournaments/RemindBoxManager.h"
#include "tournaments/RemindBoxNode.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SceneManage.h"

namespace {

constexpr float kCooldownSeconds = 1;
constexpr const char* kFreeLottoKey = "lotto_copper_have_free";
constexpr const char* kFreeLottoTimeKey = "lotto_copper_next_time";
constexpr std::int64_t kFreeLottoSeconds = 7200;

void switchTo(eSceneId scene) {
    SceneManage::switchThroughTransition(scene);
}

} // namespace

void LobbyButtons::enter() {
    m_lobby.schedule(this, &LobbyButtons::updateBtnTime);
}

void LobbyButtons::updateBtnTime(float elapsed) {
    // The value can dip below zero for one frame: with 0.01 left and a frame of 0.016 it becomes
    // -0.006, and the next call brings it to 0. The press checks compare with exactly that 0.
    m_buttonCooldown = m_buttonCooldown > 0 ? m_buttonCooldown - elapsed : 0;
}

bool LobbyButtons::startCooldown() {
    // Exactly 0: the frame after the cool-down ran out, not the one in which it did.
    if (m_buttonCooldown != 0) {
        return false;
    }
    m_buttonCooldown = kCooldownSeconds;
    return true;
}

void LobbyButtons::press(engine::MenuItem* sender) {
    if (!sender) {
        return;
    }
    // The tag is not checked against the enum. A tag without a case below falls through each
    // switch, yet still starts the cool-down and plays the click.
    const auto button = static_cast<LobbyButton>(sender->tag());
    notePress(button);
    press(button);
}

void LobbyButtons::notePress(LobbyButton button) {
    // A target of -1 matches no button, since no LobbyButton has that value. The bubble may
    // already be gone although its target is still set, hence the test on the child.
    if (static_cast<int>(button) == m_remindTargetTag) {
        if (auto* bubble = m_lobby.child<RemindBoxNode>(kReminderTag)) {
            bubble->disappear();
        }
    }
    RemindBoxManager::getInstance()->stopShowPrecess();
}

void LobbyButtons::press(LobbyButton button) {
    using enum LobbyButton;
    DataCenter& data = lobby::gameState();
    // These cases return before the shared startCooldown below. Reaching it as well would fail,
    // because their own call has just set the cool-down to 1.
    switch (button) {
    case CoinStore:
    case Store:
        openStore();
        return;
    case Silent:
        playClickSound();
        return;
    case Inbox:
        // It starts no cool-down of its own, but waits for another's to end.
        if (m_buttonCooldown == 0) {
            playClickSound();
            InboxLayer::open(&m_lobby);
        }
        return;
    case RateUs:
        if (startCooldown()) {
            JniGameForAndroidNS::rateUsForSetting();
        }
        return;
    case Lotto:
        if (startCooldown()) {
            openLotto();
        }
        return;
    default:
        break;
    }
    if (!startCooldown()) {
        return;
    }
    // These three leave before playClickSound, so this class plays no click for them.
    switch (button) {
    case HourlyBonus:
        m_lobby.collectHourReward();
        return;
    case RewardVideo:
        m_lobby.video().press();
        return;
    case Event:
        m_lobby.events().press();
        return;
    default:
        break;
    }
    playClickSound();
    switch (button) {
    case Sale:
        m_lobby.sale().press();
        break;
    case Options:
        OptionsLayer::open(m_lobby.members().option);
        break;
    case Social:
        if (JniGameForAndroidNS::getFbLoginStatus()) {
            InviteLayer::open(&m_lobby);
        } else {
            JniGameForAndroidNS::fbLoginOrInvite();
        }
        break;
    case BonusWheel:
        SceneManage::SWitchToScene(eSceneId::MultiplierWheel, eAnimationType::Fade, 0.5f);
        break;
    case FirstPurchase:
        // The promotion must hang on the lobby before it shows its offer; when create gives null,
        // the press ends with the click alone.
        if (auto* promotion = PromotionControl::create(&m_lobby)) {
            m_lobby.addChild(promotion);
            promotion->showFirstPurchase();
        }
        break;
    case LimitPromotion:
        if (auto* promotion = PromotionControl::create(&m_lobby)) {
            m_lobby.addChild(promotion);
            promotion->showLimitPromotion();
        }
        break;
    case Excite:
        if (!m_lobby.child(kExciteTag)) {
            ExciteLayer::open(&m_lobby, kExciteTag);
        }
        break;
    case Tasks:
        m_lobby.addTaskTable();
        break;
    case Tournaments:
        NewTournamentLayer::open(&m_lobby);
        break;
    case VipView:
        // Both values are set before VipShow opens, so that they are in place for whatever it
        // reads while it is built.
        data.popups.storeOpenedForVip = true;
        data.purchase.buyGoodsType = 0;
        VipShow::open(&m_lobby);
        break;
    case VipRoom:
        switchTo(eSceneId::VipRoom);
        break;
    case PiggyBank:
        PiggyBank::open(&m_lobby);
        break;
    case ScratchCard:
        openScratchCard();
        break;
    case Review:
        NewReviewLayer::open(&m_lobby);
        break;
    default:
        break;
    }
}

void LobbyButtons::openStore() {
    // The click and the reset of buyGoodsType happen on every press, even during the cool-down;
    // only the opening of the store is held back.
    playClickSound();
    lobby::gameState().purchase.buyGoodsType = 0;
    // Made only when it opens: a store that is not shown must not report a visit.
    if (startCooldown()) {
        CoinStoreLayer::openOn(Currency::Coins, &m_lobby);
    }
}

void LobbyButtons::openScratchCard() {
    LobbyMiniGames::openScratchCards(&m_lobby);
}

void LobbyButtons::openLotto() {
    // The time is written only while the flag is unset: at a clock of 1000000 it saves 1007200,
    // two hours on. The flag is then stored under the same key that is tested here.
    if (!lobby::settings().getBool(kFreeLottoKey)) {
        lobby::settings().setInt64(kFreeLottoTimeKey, lobby::now() + kFreeLottoSeconds);
        lobby::storeFlag(kFreeLottoKey);
    }
    playClickSound();
    LobbyMiniGames::openLotto();
}
