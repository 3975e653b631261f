/*
 * Shows the holiday event's state on its button and turns a press into a scene change or a
 * download. The data manager owns the download, so a button made while one is running joins it on
 * entering the scene. A repeating update then copies the progress to the ring and digits, and
 * stops itself once the manager reports the end. A second timer renews the time left and removes
 * the button when the event closes.
 */
#include "minigames/ActivityButtonNode.h"

#include "engine/scene/Director.h"
#include "engine/scene/GlyphLabel.h"
#include "engine/scene/Progress.h"
#include "lobby/LobbyMessages.h"
#include "minigames/ActivityDataManager.h"
#include "net/DownloadResourceClass.h"
#include "rewards/RewardServices.h"
#include "util/SceneManage.h"

#include <fmt/printf.h>

using namespace rewards;

namespace {

constexpr int kTouchPriority = -127;
constexpr float kFullPercent = 100;

ActivityDataManager& holiday() {
    return *DataCenter::SharedDataCenter()->getActivityDataManager();
}

bool isUnpacked() {
    return settings().getBool(ActivityDataManager::kUnpackedKey);
}

} // namespace

ActivityButtonNode* ActivityButtonNode::create(engine::Node* owner) {
    // An owner that is not a layout owner becomes null here.
    return engine::loadLayoutAs<ActivityButtonNode>("ActivityButtonNode", "HolidayMainMenu",
                                                    dynamic_cast<engine::LayoutOwner*>(owner));
}

void ActivityButtonNode::bind(engine::LayoutBinder& layout) {
    layout.member("mark_spr", m_button);
    layout.member("mark_node", m_downloadOverlay);
    layout.member("free", m_free);
    layout.member("spins", m_spins);
    layout.member("spins_bg", m_spinsBackground);
    layout.member("time", m_time);
    // The layout's own button callback does nothing; presses are handled by the touch methods
    // below.
    layout.callback("button", [] {});
}

void ActivityButtonNode::onNodeLoaded() {
    constexpr float kInFromEdge = 0.55f;
    if (m_button) {
        const engine::Size box = m_button->bounds().size;
        const float below = m_downloadOverlay ? m_downloadOverlay->position().y : 0;
        // A button 200 wide and 120 high, with its overlay at y -20, puts the node 110 from the
        // right edge and 80 up (60 + 20).
        setPosition(engine::director().visibleSize().width - kInFromEdge * box.width, box.height / 2 - below);
    }
    // All three start hidden, so with neither a free spin nor bought ones they stay so.
    showIf(m_free, false);
    showIf(m_spinsBackground, false);
    showIf(m_spins, false);
    const int spins = settings().getInt(ActivityDataManager::kSpinTimesKey);
    // The free spin comes first: bought spins are shown only once today's free one is taken.
    if (holiday().isFreeSpin()) {
        showIf(m_free, true);
        showIf(m_spinsBackground, true);
    } else if (spins > 0) {
        setLabel(m_spins, spins == 1 ? std::string("1 SPIN") : fmt::sprintf("%d SPINS", spins));
        showIf(m_spins, true);
        showIf(m_spinsBackground, true);
    }
    setLabel(m_time, holiday().getLeftTime());
    schedule(&ActivityButtonNode::updateTime, 1);
}

void ActivityButtonNode::onEnter() {
    enableTouches(kTouchPriority, true);
    if (holiday().getDownloadOngoing()) {
        showDownload();
    }
    // The button stands in the lobby's corner, over the end of the machine list, which gives it the room.
    if (m_button) {
        constexpr float kClearance = 10;
        // In a window 1000 wide with the button's left edge at 850, left is 840 and the message
        // asks for 160. Rounding up keeps a fraction from cutting into the clearance.
        const float left = m_button->worldBounds().minX() - kClearance;
        engine::post(LobbyMessage::kKeepRightEdgeClear,
                     static_cast<int>(std::ceil(engine::director().visibleSize().width - left)));
    }
}

void ActivityButtonNode::updateTime() {
    if (holiday().isActivity()) {
        setLabel(m_time, holiday().getLeftTime());
    } else {
        // Gives the room back before the button goes; without this the request made in onEnter
        // would still stand.
        engine::post(LobbyMessage::kKeepRightEdgeClear, 0);
        removeFromParent();
    }
}

bool ActivityButtonNode::isOnButton(const engine::Touch& touch) const {
    // The bounds are compared in the parent's space, so the touch is converted to it first. A
    // button without a parent cannot be hit.
    return m_button && m_button->parent() &&
           m_button->bounds().contains(m_button->parent()->toLocal(touch.location));
}

bool ActivityButtonNode::onTouchBegan(const engine::Touch& touch) {
    if (!isOnButton(touch)) {
        return false;
    }
    playClickSound();
    m_moved = false;
    return true;
}

void ActivityButtonNode::onTouchMoved(const engine::Touch& touch) {
    // Once the finger has left the button the press is lost, even if it slides back before
    // lifting.
    m_moved = m_moved || !isOnButton(touch);
}

void ActivityButtonNode::onTouchEnded(const engine::Touch& touch) {
    if (m_moved || !isOnButton(touch)) {
        return;
    }
    // An unpacked archive opens the slot. Otherwise a press starts a download only if none is
    // running, so repeated presses do not start a second one.
    if (isUnpacked()) {
        SceneManage::switchThroughTransition(eSceneId::Activity);
    } else if (!holiday().getDownloadOngoing()) {
        holiday().downloadActivitZip();
        showDownload();
    }
}

void ActivityButtonNode::showDownload() {
    constexpr engine::Size kGlyph{22, 36};
    constexpr int kDigitsZOrder = 2;
    playTimeline("download");
    showIf(m_downloadOverlay, true);
    // The ring and digits are made once and used again by later downloads. Without an overlay
    // neither is made, which is why the update checks for both.
    if (!m_ring && m_downloadOverlay) {
        m_ring =
            engine::create<engine::Progress>("Orchard_download_jindu.png", engine::Progress::Fill::Radial);
        m_downloadOverlay->addChild(m_ring);
        // The glyphs start at '0', and the colon is the character right after '9', so the text
        // "42:" uses glyphs 4, 2 and 10 of the strip.
        m_percent = engine::create<engine::GlyphLabel>("0:", "Orchard_download_num.png", kGlyph, '0');
        m_percent->setAnchor({0.5f, 0.5f});
        m_downloadOverlay->addChild(m_percent, kDigitsZOrder);
    }
    schedule(&ActivityButtonNode::updateDownload, 0);
}

void ActivityButtonNode::updateDownload() {
    const DownloadResourceClass* downloader = holiday().getDownRes();
    // The manager lets go of the downloader when the download ends, so a missing one counts as
    // full and the ring does not fall back to 0.
    const int percent = downloader ? downloader->getProgress() : static_cast<int>(kFullPercent);
    if (m_ring) {
        m_ring->setPercent(static_cast<float>(percent));
    }
    if (m_percent) {
        m_percent->setText(fmt::format("{}:", percent));
    }
    // A failed unpacking that fetches again sets the ongoing flag anew within the same call, so
    // the display stays up through the retry.
    if (isUnpacked() || !holiday().getDownloadOngoing()) {
        showIf(m_downloadOverlay, false);
        playTimeline("idle");
        unschedule(&ActivityButtonNode::updateDownload);
    }
}
