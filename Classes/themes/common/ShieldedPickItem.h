#pragma once

#include "machine/freespins/pick/PickItem.h"

#include <string_view>

/// The board of a pick game whose items are `ShieldedPickItem`s: it keeps a shield that the picking tap
/// raises, and lowers it when the board is ready for the next pick.
class PickShield {
public:
    explicit PickShield(engine::Node& board) : m_board(board) {}

    /// Blocks the board: no item is picked and no touch reaches anything under the shield until `lower`.
    /// Raising it again changes nothing.
    void raise();
    void lower();
    bool isUp() const { return m_up; }

private:
    engine::Node& m_board;
    bool m_up = false;
};

/// What a board of shielded items answers to them. The game is a node that also derives from this.
class ShieldedPickBoard {
public:
    virtual ~ShieldedPickBoard() = default;

    virtual PickShield& pickShield() = 0;
    /// An item was picked: the shield is up already. The board takes the item's result here.
    virtual void itemPicked(class ShieldedPickItem& item) = 0;
    /// The item's reveal has played; the board counts the pick.
    virtual void itemRevealed(ShieldedPickItem& item) = 0;
};

/// A pick item of a game whose board blocks while a pick reveals itself. The tap that picks it raises the
/// board's shield at once, before the reveal plays, so that taps in that gap (and after the game has ended)
/// pick nothing: each item is picked once, and each pick is counted once.
///
/// The board names the item's result (`itemPicked`), the item plays the reveal timeline the subclass chooses,
/// and tells the board `revealDelay` seconds later (`itemRevealed`).
class ShieldedPickItem : public PickItem {
public:
    bool getHavetouch() const { return m_picked; }
    /// Marks an item that the board reveals itself at the end, so that no tap picks it.
    void setHavetouch(bool picked) { m_picked = picked; }
    int value() const { return m_value; }
    void setValue(int value) { m_value = value; }

    bool getCantouch() const override;

protected:
    /// Loads an item of the board `owner` (a node and a `ShieldedPickBoard`), untouchable until the board
    /// opens its items. Null without the layout.
    template <class T>
    static T* loadFor(engine::Node* owner, std::string_view layoutFile) {
        T* item = load<T>(layoutFile);
        if (item) {
            item->setOwner(owner);
            item->setCantouch(false);
        }
        return item;
    }
    /// `owner` is the board, a node and a `ShieldedPickBoard`.
    void setOwner(engine::Node* owner) { m_owner = owner; }
    ShieldedPickBoard* board() const { return dynamic_cast<ShieldedPickBoard*>(m_owner.get()); }

    /// The timeline that shows the item's result, asked once the board has named it.
    virtual std::string_view revealTimeline() const = 0;
    /// Seconds from the tap to `itemRevealed`.
    virtual float revealDelay() const = 0;
    /// A sound or a flourish of the item's own, at the tap.
    virtual void onTapped() {}

private:
    void onPicked() final;
    void backToParent();

    engine::WeakPtr<engine::Node> m_owner;
    bool m_picked = false;
    int m_value = 0;
};
