#pragma once

#include "bonus/BonusGameFrame.h"
#include "themes/rivavavo/RivavAvoBonusRules.h"

#include <array>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class BonusRivavAvoGame;

/// One pot of Jungle Stomp's pot pick: it hides a multiplier and opens once.
class RivavAvoReward : public BonusItem {
public:
    static RivavAvoReward* create(BonusRivavAvoGame* owner);

    void bind(engine::LayoutBinder& layout) override;

    bool isAllowTouch() const { return canTurn(); }
    void setIsAllowTouch(bool allows) { setCanTurn(allows); }
    bool isPlayAlready() const { return m_played; }
    int getSymbolType() const { return m_kind; }
    /// Also sets the multiplier; a kind outside the five leaves it as it was.
    void setSymbolType(int kind);
    int getScoreNum() const { return m_multiplier; }
    void setScoreNum(int multiplier) { m_multiplier = multiplier; }

    /// Shows what a pot hid that the player did not open.
    void playOverAnima();

private:
    void open() override;
    void showScoreSp();
    void backGame();

    engine::WeakPtr<BonusRivavAvoGame> m_owner;
    /// Tagged with their multipliers.
    std::array<engine::RefPtr<engine::Sprite>, RivavAvoBonusRules::kMultipliers.size()> m_pictures;
    bool m_played = false;
    int m_kind = 0;
    int m_multiplier = 0;
    engine::Vec2 m_openedAt;
};

/// Jungle Stomp's pot pick, which no spin of the machine opens: fifteen pots hide five multipliers, three of
/// each. Every opened pot sends a spark to its multiplier's counter, and the first multiplier found three
/// times pays that many total bets (a line's bet shared out of the total bet on a gem machine).
class BonusRivavAvoGame : public BonusGameFrame {
public:
    static constexpr int kMostPots = 15;

    static engine::Scene* scene();

    BonusRivavAvoGame();

    void bind(engine::LayoutBinder& layout) override;

    /// A pot has been opened; it hid `kind`.
    void touchRewardBack(int kind, int multiplier, engine::Vec2 point);
    /// Holds every touch while an opened pot's spark flies.
    void addSwallowTouchLayer();
    /// Ends the game at once, paying what has been won; no step of the game needs it.
    void addScoreReduceStep();

private:
    static constexpr int kKinds = static_cast<int>(RivavAvoBonusRules::kMultipliers.size());

    bool setUp() override;
    bool createChoiceSymbol();
    void setChoiceSymbolInfo();
    void playAnimation();
    void updateTouchNum(engine::Node* spark);
    void checkIsSelectOver();
    void stopPicking();
    void gameOver();

    engine::RefPtr<engine::Node> m_potLayer;
    engine::RefPtr<engine::Node> m_scoreNode;
    std::array<engine::RefPtr<engine::Label>, kKinds> m_counters;
    std::array<engine::RefPtr<engine::Sprite>, kKinds> m_multiplierPictures;
    std::array<int, kKinds> m_opened{};
    int m_wonMultiplier = 0;
    int m_wonKind = -1;
    bool m_ending = false;
};
