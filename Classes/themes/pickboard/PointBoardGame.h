#pragma once

#include "bonus/BonusGameFrame.h"
#include "themes/pickboard/PointBoardRules.h"

#include <array>
#include <optional>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The point-board bonus of the pick-board machines, a scene of its own over the machine. Where the row has a
/// choice, the player first picks one of its holders (a turtle), which shows how many picks the game has, and
/// then the board is dealt. Each pick of a hidden prize flies to its board (the points, the multiplier or the
/// picks left) and counts when it lands; the boards show the bet, the points, the multiplier and the win,
/// points x bet x multiplier, which the result popup pays once. A machine's game is a `Row`.
///
/// The layout owes it: the prize holders as children of "choiceSymbolNode" (as many as the row has prizes),
/// the choice holders as children of "SelectBtnArr" (as many as it has choices), the four board holders, the
/// picks label "stepNum", the sprite shown while more than one pick is left, and the boards' area.
class PointBoardGame : public BonusGameFrame {
public:
    /// The four boards: the bet, the points, the multiplier and the total.
    enum Board { kBet, kPoints, kMultiplier, kTotal, kBoards };

    struct BoardRow {
        BonusLayout layout;
        const char* holder;
        const char* label;
        /// The scale that the label grows to, and shrinks back from, each time it shows a new text; 0: it
        /// does not pulse.
        float pulse = 0;
        /// Written once, as the game deals its board; a pick's landing leaves it as it stands.
        bool shownOnlyOnDeal = false;
    };

    /// What a prize or a choice item is made of and plays.
    struct ItemRow {
        BonusLayout layout;
        /// By prize kind (points, multiplier, extra picks): the timelines of the pick and of the reveal at
        /// the end.
        std::array<const char*, 3> pickTimelines{};
        std::array<const char*, 3> revealTimelines{};
        /// The kinds whose label shows "+value"; the others keep the layout's text.
        std::array<bool, 3> showsValue{true, false, false};
        /// The idle timelines, one drawn each time; it starts `idleDelay` seconds after entering (plus a draw
        /// of up to `idleSpread`), and again `idleDelay` seconds after it ends, with the spread drawn anew
        /// where `idleSpreadsEachTime`.
        std::vector<const char*> idleTimelines;
        float idleDelay = 1;
        float idleSpread = 0;
        bool idleSpreadsEachTime = false;
        /// Where above 0, the first idle waits instead for the deal, and then this many seconds for each
        /// prize dealt before this one: the board stirs prize by prize in the order in which it was dealt.
        float idleStepByDeal = 0;
        bool hasGrayLabel = true;
    };

    struct Row {
        BonusFrameRow frame;
        const PointBoard::Rules* rules;
        ItemRow prize;
        /// The choice's item; its layout is empty where the row has no choice.
        BonusLayout choice;
        std::array<BoardRow, kBoards> boards;
        const char* manyPicksMember;
        const char* boardsMember;
        /// Scenery laid into the member "Cloud" from the screen's bottom-left corner, playing "star"; none
        /// without.
        const char* backdrop = nullptr;
        /// The picks fly to their boards as this particle, for `flightSeconds`; without one they count at
        /// once. The particle sends out its bubbles for `flightEmits` (its file's time where 0) and goes
        /// when the last has faded, after it has landed; the landing's sound follows the landing.
        const char* flightParticle = nullptr;
        float flightSeconds = 1;
        float flightEmits = 0;
        /// From a landing to the next pick.
        float nextPickDelay = 0.5f;
        /// From the end of the pulse that counts a pick off to the picks row raised by its extra picks,
        /// shown at once where 0; until then the row shows the pick counted off.
        float extraPicksShownAfter = 0;
        const char* pickSound = nullptr;
        const char* choiceSound = nullptr;
        const char* landOnBoardSound = nullptr;
        const char* landOnPicksSound = nullptr;
        const char* revealAllSound = nullptr;
        /// A layout that `createBgElement` lays over the game, owned by it; none adds nothing.
        const char* background = nullptr;
    };

    void bind(engine::LayoutBinder& layout) override;

    /// The game's rules, for the driver and the tests.
    const PointBoard::Round& round() const { return m_round; }
    /// The number hidden behind each choice, in the order of their holders; empty without a choice.
    const std::vector<int>& hiddenChoices() const { return m_hidden; }

    // Kept for a game opened in steps; nothing in the game calls them.

    /// Takes a number of picks without the choice, and deals the board a moment later.
    void showChoiceNode(int picks);
    /// Lays the row's background layout over the game, if it has one.
    void createBgElement();

protected:
    explicit PointBoardGame(const Row& row);

private:
    class Panel;
    class Prize;
    class Choice;

    bool setUp() override;
    void onPicked(int index) override;

    void choose(int choice);
    void revealOtherChoices();
    void dealBoard();
    void removeChoices();
    void pickPrize(int place);
    void land(Board target);
    /// Writes the boards; a landing leaves out those shown only on the deal.
    void showBoards(bool landing = false);
    /// Pulses the picks row to the count of the moment, at once or `after` that many seconds after the
    /// count-off's pulse.
    void showPicksLeft(float pulse, float after = 0);
    void gameOver();

    int choices() const { return static_cast<int>(m_hidden.size()); }

    const Row& m_row;
    PointBoard::Round m_round;
    std::vector<int> m_hidden;
    int m_chosen = -1;
    std::array<engine::RefPtr<Panel>, kBoards> m_boards;
    std::array<engine::RefPtr<engine::Node>, kBoards> m_boardHolders;
    engine::RefPtr<engine::Node> m_prizeHolders;
    engine::RefPtr<engine::Node> m_choiceHolders;
    /// The plate that the choices stand on, where the layout has one.
    engine::RefPtr<engine::Node> m_choiceArea;
    /// The board that the prizes lie on, where the layout has one.
    engine::RefPtr<engine::Node> m_prizeBoard;
    engine::RefPtr<engine::Node> m_boardsArea;
    engine::RefPtr<engine::Node> m_backdropHolder;
    engine::RefPtr<engine::Label> m_picksLabel;
    engine::RefPtr<engine::Sprite> m_manyPicks;
};
