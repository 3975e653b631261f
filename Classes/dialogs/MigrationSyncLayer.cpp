/*
 * Shows the transfer token with its copy button, and sends a press on another button to the other
 * game or to a link. The caller supplies the token through updateView and the two targets through
 * setAdjustUrlAndPackName. A press reads them from the members, so they must be set before the
 * player taps.
 */
#include "dialogs/MigrationSyncLayer.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MessageBox.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"

namespace {

// The lower number is served first: the menu at -143 gets a touch before the panel at -142. Both
// are fixed, not drawn from DialogManager.
constexpr int kPanelPriority = -142;
constexpr int kMenuPriority = -143;
constexpr float kLayoutHeight = 900;
constexpr int kCopyTag = 1;

} // namespace

void MigrationSyncLayer::bind(engine::LayoutBinder& layout) {
    layout.member("menu", m_menu);
    layout.member("sprIos", m_iosBadge);
    layout.member("sprAndroid", m_androidBadge);
    layout.member("labText", m_tokenLabel);
    layout.member("btnCopy", m_copyButton);
    layout.member("textNode", m_tokenBox);
    layout.callback("buttonClick", this, &MigrationSyncLayer::onButtonClick);
}

void MigrationSyncLayer::onNodeLoaded() {
    if (m_menu) {
        m_menu->setTouchPriority(kMenuPriority);
    }
}

void MigrationSyncLayer::onEnter() {
    enableTouches(kPanelPriority);
    // Fits the layout by height alone: a screen height of 1080 gives a scale of 1.2.
    setScale(BaseUtil::screenH() / kLayoutHeight);
}

void MigrationSyncLayer::setAdjustUrlAndPackName(std::string adjustUrl, std::string packageName) {
    m_adjustUrl = std::move(adjustUrl);
    m_packageName = std::move(packageName);
}

void MigrationSyncLayer::updateView(const std::string& token) {
    m_token = token;
    showIf(m_iosBadge, false);
    showIf(m_androidBadge, true);
    showIf(m_tokenBox, !token.empty());
    showIf(m_copyButton, !token.empty());
    setLabel(m_tokenLabel, token);
}

void MigrationSyncLayer::onButtonClick(engine::Node* button) {
    playClickSound();
    // What is copied is the stored token, not the label's text, so a missing label does not
    // matter.
    if (button->tag() == kCopyTag) {
        JniGameForAndroidNS::copyToClipBoard(m_token);
        engine::MessageBox::show(
            m_token, "Token copied. Please open the Marrowfen Slots and paste it in the Settings.");
    } else if (m_userExisted && JniGameForAndroidNS::adjustPromAction(m_packageName)) {
        isGoToStore(true, m_packageName, "");
    } else {
        isGoToStore(false, m_adjustUrl, "");
    }
}

// `second` is used only with `open`; the calls above pass it empty.
void MigrationSyncLayer::isGoToStore(bool open, const std::string& first, const std::string& second) {
    if (open) {
        JniGameForAndroidNS::openGamePromUrl(first, second);
    } else {
        JniGameForAndroidNS::promAction(first);
    }
}
