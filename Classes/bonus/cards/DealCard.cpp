/*
 * Shows a card whose picture changes in the middle of a two-part turn. openCard runs one sequence:
 * first half, objectReset to swap the picture, second half, trunOver to finish. Both callbacks
 * read m_isOpen, which trunOver sets when the first turn ends, so the same sequence opens a closed
 * card and later turns it back. The card posts its number after that first turn and not after
 * later ones.
 */
#include "bonus/cards/DealCard.h"

#include "bonus/BonusEffects.h"
#include "bonus/rules/CardDealRound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"

DealCard* DealCard::create(const Row& row, int cardType, int value) {
    return engine::create<DealCard>(&row, cardType, value, false);
}

DealCard* DealCard::createGameTwo(const Row& row, int multiple) {
    return engine::create<DealCard>(&row, multiple, 0, true);
}

// The row is kept by reference, so it must outlive the card.
DealCard::DealCard(const Row* row, int number, int value, bool isMultiCard)
    : m_row(*row), m_number(number), m_value(value), m_isMultiCard(isMultiCard),
      m_face(add<engine::Sprite>()) {
    m_touchArea = m_face.get();
    showPicture(isMultiCard ? m_row.multiplierBack : "back");
}

void DealCard::playCardSound() {
    bonus::playSound("sound_zeus_bonus_game_card.mp3");
}

void DealCard::showPicture(std::string_view suffix) {
    m_face->reset(fmt::format("{}{}.png", m_row.pictures, suffix));
}

void DealCard::open() {
    // Raising the card belongs to this path; a direct call of openCard leaves the z-order as it
    // is.
    setZOrder(kZPicked);
    openCard();
}

void DealCard::openCard() {
    playCardSound();
    const Turn& turn = m_row.turn;
    // With the default turn the face goes from 0 to 90 degrees, where it is edge-on, and continues
    // from 270 to 360. The swap between the halves is therefore not seen.
    m_face->run(act::sequence(act::cardTurn(turn.firstSeconds, 0, turn.firstBy),
                              act::call(this, &DealCard::objectReset),
                              act::cardTurn(turn.secondSeconds, turn.secondFrom, turn.secondBy),
                              act::call(this, &DealCard::trunOver)));
}

void DealCard::objectReset() {
    // Tested before m_isOpen, so a multiplier shows its number on later turns too: 3 gives the
    // suffix "x3".
    if (m_isMultiCard) {
        showPicture(fmt::format("x{}", m_number));
        m_face->setScaleX(m_row.mirrorsNumbers ? -1 : 1);
    } else if (m_isOpen) {
        showPicture("back");
        // The corner numbers are children of the face and would otherwise stay visible on the
        // back.
        m_face->removeAllChildren();
    } else {
        showPicture(std::to_string(m_number));
        initNum();
    }
}

void DealCard::initNum() {
    constexpr int kFirstTypeNumberedTopLeft = 4;
    // Types up to and including kNextDeal get no corner numbers.
    if (m_number <= CardDealRules::kNextDeal) {
        return;
    }
    for (const bool onTop : {true, false}) {
        auto* label = m_face->add<engine::BitmapLabel>(std::to_string(m_value), "gold_font_42pt.fnt");
        const engine::Vec2 inset = label->size().center();
        // Type 5 gets its numbers top left and bottom right, type 3 top right and bottom left.
        const bool onLeft = onTop == (m_number >= kFirstTypeNumberedTopLeft);
        label->setPosition(onLeft ? inset.x : m_face->width() - inset.x,
                           onTop ? m_face->height() - inset.y : inset.y);
        hangInward(*label, onLeft, onTop);
    }
}

void DealCard::hangInward(engine::Node& label, bool onLeft, bool onTop) const {
    // Flush in its corner a number lies across the face's rounded rim, its outline past the card's edge. Held
    // by its outer corner on that point instead, and a little smaller, it stands on the face inside the rim,
    // clear of the picture in the middle. A mirrored number is held by its other side.
    constexpr float kScale = 0.75f;
    // A negative x-scale makes the text run to the other side of its anchor. In a left corner a
    // mirrored number is thus held at 1.0, and still extends towards the middle.
    const bool heldOnItsLeft = onLeft != m_row.mirrorsNumbers;
    label.setAnchor({heldOnItsLeft ? 0.0f : 1.0f, onTop ? 1.0f : 0.0f});
    label.setScale(m_row.mirrorsNumbers ? -kScale : kScale, kScale);
}

void DealCard::trunOver() {
    constexpr float kPulseSeconds = 0.2f;
    constexpr float kPulseScale = 1.2f;
    constexpr int kPulses = 3;
    // Marks the card open and reads the former state in one step; a later turn stops here.
    if (std::exchange(m_isOpen, true)) {
        return;
    }
    // These cards post at once. The others first pulse three times, 0.4 seconds each, so their
    // message comes 1.2 seconds later.
    if (m_isMultiCard || m_number > CardDealRules::kNextDeal) {
        postNotification();
        return;
    }
    bonus::playSound(bonus::kSelectSound);
    auto pulse = act::sequence(act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1));
    run(act::sequence(act::repeat(std::move(pulse), kPulses), act::call(this, &DealCard::postNotification)));
}

void DealCard::postNotification() {
    engine::post(kTurned, m_number);
}
