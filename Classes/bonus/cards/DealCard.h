#pragma once

#include "bonus/BonusItem.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

/// A card of the card-deal games: a card of a deal, or one of the three multipliers. When it has first been
/// turned it posts its type or its multiplier.
class DealCard : public BonusItem {
public:
    static constexpr const char* kTurned = "get_card_type";

    /// Two halves, in seconds and degrees; the face changes between them.
    struct Turn {
        float firstSeconds = 0.25f, firstBy = 90;
        float secondSeconds = 0.25f, secondFrom = 270, secondBy = 90;
    };

    struct Row {
        std::string pictures; ///< What the names of its pictures start with.
        std::string multiplierBack = "6";
        Turn turn;
        bool mirrorsNumbers = false; ///< For a card that ends its turn, or lies, mirrored.
    };

    static DealCard* create(const Row& row, int cardType, int value);
    static DealCard* createGameTwo(const Row& row, int multiple);
    DealCard(const Row* row, int number, int value, bool isMultiCard);

    static void playCardSound();

    /// Turns a closed card face up, and an open one back.
    void openCard();
    bool isOpen() const { return m_isOpen; }

private:
    void open() override;
    void showPicture(std::string_view suffix);
    void objectReset();
    void initNum();
    /// Sets a corner number's scale and anchor, so that it stands inside the face's rim.
    void hangInward(engine::Node& label, bool onLeft, bool onTop) const;
    void trunOver();
    void postNotification();

    const Row& m_row;
    int m_number; ///< The card type, or the multiplier.
    int m_value;
    bool m_isMultiCard;
    bool m_isOpen = false;
    engine::RefPtr<engine::Sprite> m_face;
};
