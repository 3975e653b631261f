#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/ResultPanel.h"
#include "bonus/pick/BombItem.h"
#include "bonus/rules/PickRound.h"

/// The player opens items, whose values add up, until the second bomb (in one game, the first).
class PickUntilBombGame : public BonusGameFrame {
public:
    /// What an item's place on the board changes about it.
    struct ItemLook {
        std::string idleTimeline;
        float scale = 1;
        std::string ownLayout; ///< Both the class name and the file, in place of the row's.
    };

    struct Row {
        BonusFrameRow frame;
        PickRules rules;
        BombItem::Row item;
        ItemLook (*look)(int index) = nullptr;
        float pickDelay = 0.2f; ///< From the touch to its evaluation.
        float endDelay = 1;     ///< From the last evaluation to the result.
        /// When set, the opened item asks for its evaluation by posting this.
        const char* itemNotification = nullptr;
        const char* endSound = nullptr;
        bool fitsNarrowScreen = false;
        bool hasResultPanel = false;
        /// Whether the win label shows the total bet that a game of only bombs pays; the popup always does.
        bool showsConsolation = true;
    };

    void bind(engine::LayoutBinder& layout) override;

protected:
    explicit PickUntilBombGame(const Row& row);

private:
    bool setUp() override;
    void observeItems() override;
    void onPicked(int index) override;
    bool addItem(int index, engine::Vec2 position);
    void judgeIsFail();
    void gameOver();

    const Row& m_row;
    PickRound m_round;
    std::optional<int> m_pendingItem;
    engine::RefPtr<engine::Node> m_itemLayer;
    engine::RefPtr<engine::Node> m_mainNode;
    engine::RefPtr<engine::Label> m_winLabel;
    ResultPanel m_panel;
};
