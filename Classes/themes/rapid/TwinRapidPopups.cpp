/*
 * Shows a ladder win or added free spins in a popup, and hands control back to the screen once the
 * player has closed it. Both popups run the same course: the opening goes over to a loop, the
 * button plays "end", and the end of that timeline calls the screen and removes the popup. The
 * screen is attached after the layout has loaded and is held weakly, so each use checks that it is
 * still there. Nothing here pays or awards; the numbers come from the caller.
 */
#include "themes/rapid/TwinRapidPopups.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "state/AmountText.h"
#include "themes/rapid/TwinRapidGameLayer.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

using namespace machine;

namespace {

/// Whether the timeline that ended is one of those that wait: the opening, or the loop itself.
bool waits(const std::string& timeline) {
    // "start" may stand anywhere in the name, so "start" and a longer name such as "start2" both
    // lead into the loop, while "await" must match whole.
    return timeline == "await" || timeline.find("start") != std::string::npos;
}

/// On the machine whose popups stand where its screen does, a popup takes the screen's scale and is moved up
/// or down with it.
void followScreen(engine::Node& popup, const TwinRapidGameLayer* screen) {
    if (!screen || !screen->theme().rouletteTakesScreenPlace) {
        return;
    }
    popup.setScale(screen->scale());
    // The offset is added to the popup's own height and x stays: a popup at y 384 under a screen
    // at y -20 goes to 364.
    popup.setPosition(popup.position().x, popup.position().y + screen->position().y);
}

/// The popup's one button: the first tap disables it and plays "end"; taps while it closes do nothing. On the
/// machine whose roulette's buttons click, it clicks first.
void closeOnce(engine::Node& popup, engine::MenuItem* button, const TwinRapidGameLayer* screen) {
    // The button's enabled state is the latch: once the first tap has cleared it, a second tap
    // returns here and cannot start "end" again.
    if (!button || !button->isEnabled()) {
        return;
    }
    if (screen && screen->theme().rouletteTakesScreenPlace) {
        sound().playEffectMusic(TwinRapidGameLayer::soundOf("_spinclicked_effect.mp3"));
    }
    button->setEnabled(false);
    popup.playTimeline("end");
}

/// After each timeline: the opening and the loop go on to the loop; "end" stops listening, tells the screen
/// (`closed`) and takes the popup away.
template <class Closed>
void afterTimeline(engine::Node& popup, Closed closed) {
    const std::string ended = popup.lastTimeline();
    if (waits(ended)) {
        popup.playTimeline("await");
    } else if (ended == "end") {
        // The listener goes first, so no timeline that the screen starts while it is told can come
        // back here. A timeline that is neither a waiting one nor "end" leaves the popup as it
        // stands.
        popup.onTimelineEnd(nullptr);
        closed();
        popup.removeFromParent();
    }
}

} // namespace

// ---- The ladder win.

RapidJackPotSettlementLayer* RapidJackPotSettlementLayer::create(TwinRapidGameLayer* screen) {
    auto* popup = engine::loadLayoutAs<RapidJackPotSettlementLayer>("RapidJackPotSettlementLayer",
                                                                    levelKey() + "_JackPot");
    if (popup) {
        popup->m_screen = screen;
    }
    return popup;
}

void RapidJackPotSettlementLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "m_pMenu", m_menu);
    layout.member("m_menuitemCollect", m_collect);
    layout.member("m_jackPotWinsLabel", m_winLabel);
    layout.member("m_jackpotTypeLabel", m_countLabel);
    layout.member("m_multipleLabel", m_multipleLabel);
    layout.member("m_jackpotSpr", m_sidePicture);
    layout.callback("collectMenuCallback", this, &RapidJackPotSettlementLayer::collectMenuCallback);
}

// `win` is the amount before the multiplier, which is applied here for the label alone: 5000 with
// a multiplier of 3 reads as 15000 with "x3" beside it. A caller that passes a multiplied win
// would show it multiplied twice.
void RapidJackPotSettlementLayer::setLayerLabel(std::int64_t win, int count, int multiplier, int side) {
    if (m_winLabel) {
        m_winLabel->setText(AmountText::changeNumToString(win * multiplier));
    }
    if (m_countLabel) {
        m_countLabel->setText(fmt::format("{}", count));
    }
    if (m_multipleLabel) {
        // A multiplier of 1 changes nothing, so its label is hidden.
        m_multipleLabel->setVisible(multiplier != 1);
        m_multipleLabel->setText(fmt::format("x{}", multiplier));
    }
    playTimeline("start");
    TwinRapidGameLayer* screen = m_screen.get();
    // Sides count from 1 and the pictures from 0, so yin takes entry 0 and yang entry 1. Another
    // side keeps the layout's own picture, and the check also keeps the index in range.
    if (screen && m_sidePicture && (side == TwinRapidGameLayer::kYin || side == TwinRapidGameLayer::kYang)) {
        m_sidePicture->reset(std::string(screen->theme().sidePictures[static_cast<std::size_t>(side - 1)]));
    }
}

void RapidJackPotSettlementLayer::onEnter() {
    CustomerLayer::onEnter();
    followScreen(*this, m_screen.get());
    onTimelineEnd([this] { animationCompleted(); });
}

void RapidJackPotSettlementLayer::onExit() {
    // The listener captures this popup, so it is dropped before the popup leaves the scene.
    onTimelineEnd(nullptr);
    CustomerLayer::onExit();
}

void RapidJackPotSettlementLayer::collectMenuCallback() {
    closeOnce(*this, m_collect.get(), m_screen.get());
}

void RapidJackPotSettlementLayer::animationCompleted() {
    afterTimeline(*this, [this] {
        if (TwinRapidGameLayer* screen = m_screen.get()) {
            screen->removeJackPotSettlementLayer();
        }
    });
}

// ---- The free spins added.

RapidFreeSpinSettlementLayer* RapidFreeSpinSettlementLayer::create(TwinRapidGameLayer* screen, Kind kind,
                                                                   bool twoLayouts) {
    // The second layout needs both conditions: spins won by the roulette use "_FreeSpin" even on a
    // machine with two layouts.
    const bool more = twoLayouts && kind == Kind::Added;
    auto* popup = engine::loadLayoutAs<RapidFreeSpinSettlementLayer>(
        "RapidFreeSpinSettlementLayer", levelKey() + (more ? "_FreeSpinMore" : "_FreeSpin"));
    if (popup) {
        popup->m_screen = screen;
        popup->m_kind = kind;
    }
    return popup;
}

void RapidFreeSpinSettlementLayer::bind(engine::LayoutBinder& layout) {
    layout.member("m_addFreeSpinNumLabel", m_countLabel);
    bindControl(layout, "m_pMenu", m_menu);
    layout.member("m_menuitemStart", m_start);
    layout.callback("startMenuCallback", this, &RapidFreeSpinSettlementLayer::startMenuCallback);
}

// Writes the count as it stands now. `setAddFreeSpinNum` changes only the number, so a change
// after the popup has entered needs this call again.
void RapidFreeSpinSettlementLayer::setAddFreeSpinNumLabel() {
    if (m_countLabel) {
        m_countLabel->setText(fmt::format("{}", m_count));
    }
}

void RapidFreeSpinSettlementLayer::onEnter() {
    CustomerLayer::onEnter();
    followScreen(*this, m_screen.get());
    onTimelineEnd([this] { animationCompleted(); });
    // The count has to be set before the popup enters the scene, since the label is filled from it
    // here.
    setAddFreeSpinNumLabel();
}

void RapidFreeSpinSettlementLayer::onExit() {
    onTimelineEnd(nullptr);
    CustomerLayer::onExit();
}

void RapidFreeSpinSettlementLayer::startMenuCallback() {
    closeOnce(*this, m_start.get(), m_screen.get());
}

void RapidFreeSpinSettlementLayer::animationCompleted() {
    afterTimeline(*this, [this] {
        if (TwinRapidGameLayer* screen = m_screen.get()) {
            screen->removeFreeSpinSettlementLayer();
        }
    });
}
