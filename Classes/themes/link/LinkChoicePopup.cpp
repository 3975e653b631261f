/*
 * Offers free spins or a round, then carries out the answer after a delay. `LinkChoiceFlow::open`
 * creates the popup, which reports the touched side to `displayChooseView`; that sets the game
 * state at once and leaves the start of play to `carryOut`. If the popup cannot be used, the same
 * path runs as though free spins had been chosen.
 */
#include "themes/link/LinkChoicePopup.h"

#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "state/DataCenter.h"
#include "themes/link/LinkRules.h"
#include "util/SoundEffectControl.h"

#include <string>

// Set only while `create` reads a layout, because `bind` runs inside that call, before `create`
// has a popup to give the look to.
const LinkChoicePopup::Look* LinkChoicePopup::s_reading = nullptr;

LinkChoicePopup* LinkChoicePopup::create(LinkChoiceOwner& owner, const Look& look, int offeredFreeSpins) {
    // The layout binds its members as it is read: they are named by the look.
    s_reading = &look;
    auto* popup = engine::loadLayoutAs<LinkChoicePopup>(look.className, look.layout);
    s_reading = nullptr;
    if (popup) {
        popup->m_owner = &owner;
        popup->m_offer = offeredFreeSpins;
    }
    return popup;
}

void LinkChoicePopup::bind(engine::LayoutBinder& layout) {
    if (s_reading) {
        m_look = *s_reading;
    }
    TwoWayChoice::bind(layout);
    if (!m_look.offerLabel.empty()) {
        layout.member(m_look.offerLabel, m_offerLabel);
    }
}

void LinkChoicePopup::onEnter() {
    TwoWayChoice::onEnter();
    // The offer is stored after the layout is read, so the label is filled here and not in `bind`.
    // It is null when the look names none.
    if (m_offerLabel) {
        m_offerLabel->setText(std::to_string(m_offer));
    }
}

TwoWayChoice::Sides LinkChoicePopup::sides() const {
    return {.firstArea = m_look.freeSpinArea,
            .secondArea = m_look.roundArea,
            .firstTimeline = m_look.freeSpinTimeline,
            .secondTimeline = m_look.roundTimeline,
            .passesMisses = m_look.passesMisses,
            .passesAfterAnswer = m_look.passesAfterAnswer};
}

void LinkChoicePopup::answered(Side side) {
    // `sides` lists the free spins first; the two must keep the same order.
    const bool freeSpins = side == Side::First;
    const std::string_view effect = freeSpins ? m_look.freeSpinSound : m_look.roundSound;
    if (!effect.empty()) {
        sound().playEffectMusic(std::string(effect));
    }
    if (m_owner) {
        m_owner->displayChooseView(freeSpins ? LinkChoice::FreeSpins : LinkChoice::Round);
    }
}

void LinkChoiceFlow::open(int offeredFreeSpins) {
    m_popup = LinkChoicePopup::create(*this, m_look, offeredFreeSpins);
    // A popup lacking a picture could not offer both answers, so it is dropped before it reaches
    // the screen.
    if (m_popup && !m_popup->offersBothSides()) {
        engine::log::fault("The choice between free spins and a round lacks one of its pictures");
        m_popup = nullptr;
    }
    if (m_popup) {
        machine::rootLayer().addChild(m_popup, 200);
    } else {
        displayChooseView(LinkChoice::FreeSpins);
    }
}

void LinkChoiceFlow::displayChooseView(LinkChoice choice) {
    // Kept for `carryOut`, which runs later and takes no argument.
    m_choice = choice;
    DataCenter& state = machine::gameState();
    state.freeSpin.isInFreeSpin = choice == LinkChoice::FreeSpins;
    if (choice == LinkChoice::FreeSpins && m_look.marksFirstFreeSpin) {
        state.freeSpin.isFirstFreeSpin = true;
    }
    if (choice == LinkChoice::Round) {
        m_rules.forceRound();
    }
    // Told after the state is set, so the listener already finds the chosen mode in it.
    if (m_heard) {
        m_heard(choice);
    }
    m_screen.after(m_answerDelay, [this] { carryOut(); });
}

void LinkChoiceFlow::carryOut() {
    if (m_choice == LinkChoice::FreeSpins) {
        m_screen.playFreeSpinEffect();
    } else if (m_choice == LinkChoice::Round) {
        // Set before the queue moves, so that the spin it leads to is already marked as granted.
        machine::gameState().spin.featureGrantedSpin = true;
        m_screen.showNewAllEffect();
    }
    // Forgotten once carried out, so the same answer cannot start play twice. The popup may be
    // null here, when `open` answered by itself.
    m_choice = LinkChoice::None;
    if (m_popup) {
        m_popup->removeFromParent();
        m_popup = nullptr;
    }
}
