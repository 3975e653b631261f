// What every classic bonus game is built on: a scene of its own over the machine's, a board of items that are
// picked one at a time, and the end: the win goes to the game state once, the result popup credits it, and
// the scene is popped once. A game that cannot be set up wins nothing and returns to the machine. The coins
// that a game has shown on its way are kept for the next launch, which pays them should the game end before
// its result does.
//
// A family derives from the frame and has a `Row` of what its games differ in; a game is a `NamedBonusGame`.
#pragma once

#include "bonus/BonusItem.h"
#include "bonus/rules/BonusStake.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TouchTargets.h"

namespace engine {
class Scene;
}

struct BonusFrameRow {
    /// Every game leaves when its result popup is closed. Most also leave when the popup has played out.
    enum class Close { Completion, Notification };

    BonusLayout layout;
    const char* music = nullptr; ///< Played as the game opens; none keeps what was playing.
    Close close = Close::Completion;
    bool clicksOnClose = false;
    bool stopsMusic = true;
    BonusStake::LineBet lineBet = BonusStake::LineBet::Listed;
};

class BonusGameFrame : public engine::Layer, public engine::LayoutOwner, public engine::TouchTargets {
public:
    /// A new scene with the game in it, set up; without one, or when that fails, a scene that pops itself.
    static engine::Scene* sceneWith(BonusGameFrame* game);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    /// Opens the item under the touch and locks the board. While it is locked no touch is claimed.
    bool onTouchBegan(const engine::Touch& touch) override;
    std::vector<engine::Node*> touchTargets() const override;

    /// Returns to the machine.
    void onPressOK();
    /// Showers coins from the member "particle".
    void addParticle();

protected:
    /// The depth of items that lie among their markers.
    static constexpr int kZItem = 100;

    explicit BonusGameFrame(const BonusFrameRow& row);

    /// Lays the board out, after the layout has loaded. False when the layout does not serve.
    virtual bool setUp() = 0;
    /// On entering; the frame removes every observer on leaving.
    virtual void observeItems() {}
    virtual void takeTouches();
    /// The item at that index of the board has been opened.
    virtual void onPicked(int /*index*/) {}

    /// The positions of a node's children; none, and a content fault, when there are fewer than `needed`.
    std::vector<engine::Vec2> markersOf(const engine::Node* parent, int needed) const;
    /// Puts an item on the board; false for null.
    bool place(BonusItem* item, engine::Node& parent, engine::Vec2 position, int z = 0);
    void clearBoard();
    template <class Item = BonusItem>
    Item& itemAt(int index) const {
        return static_cast<Item&>(*m_items[index]);
    }
    template <class Item = BonusItem>
    std::vector<Item*> items() const {
        std::vector<Item*> typed;
        for (BonusItem* item : m_items) {
            typed.push_back(static_cast<Item*>(item));
        }
        return typed;
    }
    void setCanTouch(bool canTouch) { m_canTouch = canTouch; }

    const BonusStake& stake() const { return m_stake; }
    /// Shrinks a node on a window that is narrower than the design.
    static void fitNarrowScreen(engine::Node* node);

    /// The win so far, as the game reveals it: each change is kept for the next launch to pay, should the
    /// game end before its result. It may fall, where a later pick takes a share of it. The final win, once
    /// added, replaces it.
    void keepWinSoFar(std::int64_t win);
    /// The end in one step, and in its two halves for games that wait between them. Each counts once.
    void finish(std::int64_t win);
    void addWin(std::int64_t win);
    void showGameOverEffect();
    /// Returns to the machine with nothing, when an item that is needed in play cannot be read.
    void abandon();

    engine::RefPtr<engine::Node> m_particle;

private:
    const BonusFrameRow& m_frame;
    const BonusStake m_stake;
    std::vector<engine::RefPtr<BonusItem>> m_items;
    std::optional<std::int64_t> m_win;
    std::int64_t m_winSoFar = 0;
    bool m_canTouch = true;
    bool m_resultShown = false;
    bool m_hasLeft = false;
};

/// Makes a game of a family and a row:
///
///     struct BonusArabGame : NamedBonusGame<BonusArabGame, PickUntilBombGame> {
///         static const Row kRow;
///     };
template <class Game, class Family>
class NamedBonusGame : public Family {
public:
    NamedBonusGame() : Family(Game::kRow) {}

    static engine::Scene* scene() {
        return BonusGameFrame::sceneWith(Game::kRow.frame.layout.template load<Game>());
    }
};
