/*
 * Drives the amount, the wheel badge and the share box of a win popup. Binding comes first,
 * because loading builds the amount's label inside the holder that binding found. The share box
 * keeps no state of its own: a press flips a stored setting and redraws the box from it, and
 * sharing reads the same setting again.
 */
#include "machine/wins/WinPopup.h"

#include "engine/scene/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "rewards/Privileges.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"

using namespace machine;

namespace {

constexpr int kShareBoxTag = 100;

} // namespace

void WinPopup::fitToWindow(engine::Node& popup) {
    constexpr float kLeeway = 0.1f;
    // An aspect scale of 0.8 shows the popup at 0.9; at 1 or more the popup keeps the scale it
    // has.
    if (const float scale = BaseUtil::aspectScale(); scale < 1) {
        popup.setScale(scale + kLeeway);
    }
}

void WinPopup::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.member("lab_node", m_amountHolder);
    layout.member("spr_multi", m_wheelBadge);
    layout.member("lab_wheelnum", m_wheelSpins);
    layout.callback("buttonshare", this, &WinPopup::buttonShare);
}

void WinPopup::onNodeLoaded() {
    m_numLabel = m_amountHolder->add<engine::BitmapLabel>("0", kAmountFont);
    m_numLabel->setName("win_amount");
    showWheelSpins(Privileges::multiplierWheels());
    showShareBox();
}

void WinPopup::showAmount(std::int64_t coins) {
    m_numLabel->setText(DataCenter::changeNumToString(coins));
}

void WinPopup::showWheelSpins(int spins) {
    m_wheelSpins->setText(DataCenter::changeNumToString(spins));
    m_wheelBadge->setVisible(spins != 0);
}

engine::MenuItem* WinPopup::shareBox() const {
    return m_menu->child<engine::MenuItem>(kShareBoxTag);
}

void WinPopup::buttonShare() {
    playClickSound();
    settings().setBool(kShareKey, !settings().getBool(kShareKey));
    // Written out at once, so the choice does not wait for a later save.
    settings().flush();
    showShareBox();
}

void WinPopup::showShareBox() {
    // A menu without an item of this tag has no box to redraw.
    if (engine::MenuItem* box = shareBox()) {
        const bool ticked = settings().getBool(kShareKey);
        box->setPicture(ticked ? "share_up.png" : "share2_up.png");
        box->setPressedPicture(ticked ? "share_down.png" : "share2_down.png");
    }
}

void WinPopup::shareIfTicked(std::int64_t coins) {
    constexpr const char* kPictures[] = {"bigwin", "megawin"};
    const int kind = gameState().spin.bigOrMegaKind;
    // Kind 0 takes the first picture and 1 the second. Any other kind posts nothing, which also
    // keeps the index inside the array.
    if (!settings().getBool(kShareKey) || kind < 0 || kind >= std::ssize(kPictures)) {
        return;
    }
    const std::string path = fmt::format("/SlotNewRes/SlotOrchard/FacebookProm/{}.jpg", kPictures[kind]);
    JniGameForAndroidNS::fbShare(AppSettings::url(AppSettings::current().contentServer, path),
                                 fmt::format("Won {} Coins from a {} Coins bet .Play Rozu Duzudi now!", coins,
                                             gameState().getTotalBetNum()));
}
