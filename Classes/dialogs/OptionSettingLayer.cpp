/*
 * Runs the settings panel. Loading fills in the labels and marks, and a press arrives in act once
 * OptionsPopup has dealt with the buttons it handles itself. Purchases and social logins are
 * answered later by notifications, observed from entry to exit, which bring the buttons up to
 * date. Saving, restoring and gift codes hand over to another layer and take this one away.
 */
#include "dialogs/OptionSettingLayer.h"

#include "dialogs/InputIDLayer.h"
#include "dialogs/NodeSetters.h"
#include "dialogs/SaveProgressLayer.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/screen/ScreenMessages.h"
#include "net/DataUploadAndDownload.h"
#include "rewards/PromCodeLayer.h"
#include "state/DataCenter.h"
#include "store/RemoveADSBuy.h"
#include "util/BuyKind.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"

void OptionSettingLayer::bind(engine::LayoutBinder& layout) {
    bindMenu(layout, "menu_sound_music");
    layout.member("spr_sound_off", m_soundOffMark);
    layout.member("spr_music_off", m_musicOffMark);
    layout.member("lab_version", m_version);
    layout.member("lab_udid", m_saveId);
}

void OptionSettingLayer::onNodeLoaded() {
    showSwitches();
    setLabel(m_version, "version:" + JniGameForAndroidNS::getVersionName());
    setLabel(m_saveId, DataUploadAndDownload::getInstance()->ownSaveGameId);
    // Sets the button from the current login state, since the notifications tell only of later
    // changes.
    updateBtnFBStatus(JniGameForAndroidNS::getFbLoginStatus());
    fitNarrowScreen();
}

void OptionSettingLayer::onEnter() {
    CustomerLayer::onEnter();
    observe(purchaseNotification(BuyKind::RemoveAds), &OptionSettingLayer::removeADSCallback);
    observe(JniGameForAndroidNS::kMsgFbLoginStatus, &OptionSettingLayer::updateFbLogStatus);
    observe(JniGameForAndroidNS::kMsgFbLogout, &OptionSettingLayer::updateFbLogStatus);
}

// Close goes through disappear, while the buttons that lead to another layer remove the panel at
// once.
void OptionSettingLayer::act(Button button) {
    switch (button) {
    case Button::Close:
        disappear();
        break;
    case Button::Music:
        toggleSwitch(SoundEffectControl::kMusicOffKey);
        sound().switchBackgroudMusic();
        break;
    case Button::Sound:
        // Only the stored flag changes; unlike the music, effects get no call to switch them here.
        toggleSwitch(SoundEffectControl::kEffectsOffKey);
        break;
    case Button::RemoveAds:
        RemoveADSBuy::open(this);
        break;
    case Button::SaveProgress:
        // Opened on the parent, so that it stays when this panel is removed below.
        SaveProgressLayer::open(parent());
        DataUploadAndDownload::getInstance()->uploadUserData();
        remove();
        break;
    case Button::RestoreProgress:
        replaceWith(InputIDLayer::create(this));
        break;
    case Button::GiftCode:
        PromCodeLayer::open(parent());
        remove();
        break;
    case Button::Privacy:
        JniGameForAndroidNS::openPrivacyPlicyUrl();
        break;
    case Button::Social:
        // The state is asked for at the press, so the same button logs out or in according to what
        // holds now.
        if (JniGameForAndroidNS::getFbLoginStatus()) {
            JniGameForAndroidNS::fbLogOut();
        } else {
            JniGameForAndroidNS::fbLoginOrInvite();
        }
        break;
    // A tag without a case here does nothing beyond the click sound.
    default:
        break;
    }
}

void OptionSettingLayer::toggleSwitch(const char* key) {
    auto& settings = engine::Settings::shared();
    settings.setBool(key, !settings.getBool(key));
    settings.flush();
    // Comes after the change, because the marks show the state at the moment of the call.
    showSwitches();
}

void OptionSettingLayer::showSwitches() {
    // A mark is visible while its kind of sound is off.
    showIf(m_musicOffMark, SoundEffectControl::isMusicOff());
    showIf(m_soundOffMark, SoundEffectControl::areEffectsOff());
}

void OptionSettingLayer::updateBtnFBStatus(bool loggedIn) {
    // Without a menu or without this item there is nothing to repaint, and the call does nothing.
    if (engine::MenuItem* button = m_menu ? m_menu->item(Button::Social) : nullptr) {
        button->setPicture(loggedIn ? "btn_fb_logout_up.png" : "btn_fb_connect_up.png");
        button->setPressedPicture(loggedIn ? "btn_fb_logout_down.png" : "btn_fb_connect_down.png");
    }
}

void OptionSettingLayer::updateFbLogStatus() {
    // The answers say only whether a login or logout worked; the host knows where that leaves the player.
    updateBtnFBStatus(JniGameForAndroidNS::getFbLoginStatus());
}

void OptionSettingLayer::removeADSCallback(const engine::Payload& bought) {
    // Lifted before the early return, so an empty answer also frees the panel.
    removeSwallow();
    auto& settings = engine::Settings::shared();
    // An empty payload records nothing, and a purchase already recorded is not written again.
    if (bought.isEmpty() || settings.getBool(kRemoveAdsBoughtKey)) {
        return;
    }
    if (engine::MenuItem* button = m_menu ? m_menu->item(Button::RemoveAds) : nullptr) {
        button->setEnabled(false);
    }
    settings.setBool(kRemoveAdsBoughtKey, true);
    settings.flush();
}

// Adds and saves both sums first, then posts, so listeners find the new balances in place.
void OptionSettingLayer::addcoin() {
    constexpr int64_t kCoins = 100'000'000;
    constexpr int64_t kGems = 1'000'000;
    DataCenter& data = *DataCenter::SharedDataCenter();
    data.addTotalCoinNum(kCoins);
    data.saveTotalCoinNumToXml();
    data.addTotalDiamondNum(kGems);
    data.saveTotalDiamondNumToXml();

    // The scene decides which notifications go out. In a scene not named below the sums are saved
    // but nothing is posted.
    const SCENE_TYPE scene = data.getSceneType();
    if (scene == SCENE_TYPE::Machine) {
        engine::post(ScreenMessage::kBalanceGained);
    } else if (scene == SCENE_TYPE::Lobby || scene == SCENE_TYPE::VipRoom) {
        engine::post("update_coin_diamond_effect");
        engine::post("update_coin_or_diamond_anima");
    }
}
