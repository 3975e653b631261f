#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "jackpots/TierNumbers.h"
#include "jackpots/ladder/LadderRules.h"

namespace engine {
class Scene;
}

/// A bonus scene of six rows of picks. Coins add up, "next" climbs a row, and "over" or a jackpot ends the
/// game. It wins the line bet times the coins (at least one total bet) plus the jackpot, and pops itself.
class JackpotLadderGame : public engine::Layer, public engine::LayoutOwner {
public:
    /// Without a layout that serves (one that cannot be read, lacks a row, or whose first row cannot be
    /// dealt), the scene wins nothing and gives the machine back at once.
    static engine::Scene* scene(const ladder::Variant& variant);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    /// Nothing to set up before the layout's members are bound; kept as the first step of loading.
    void initUi() {}
    /// False when the game cannot be played.
    bool start(const ladder::Variant& variant);
    void addNode();
    /// Places a pick on each slot of the row. False when the row has none, or a pick that could not be read
    /// or could not be touched: its picks might hold no way out.
    bool dealRow();
    void getNodeReturnData(const engine::Payload& picked);
    void updateLevelData();
    void removeSpecialChildren();
    void keepCoinsWon() const;
    /// Takes the jackpot that the last pick found from its pool, and keeps it owed with the coins until the
    /// result pays them.
    void jackpotCalculate();
    void gameOver();
    void showGameOverEffect();
    void showJackpotGameOverEffect();
    void onPressOK();
    void updateJackpotData();
    void showSum();

    const ladder::Variant* m_variant = nullptr;
    /// The children that the layout gives a row mark its slots.
    std::array<engine::RefPtr<engine::Node>, ladder::kRows> m_rows;
    TierNumbers::Holders m_tierHolders;
    TierNumbers m_tierNumbers;
    engine::RefPtr<engine::Label> m_betLabel;
    engine::RefPtr<engine::Label> m_sumLabel;
    engine::RefPtr<engine::Label> m_winLabel;

    std::size_t m_row = 0;
    std::int64_t m_sum = 0;
    std::int64_t m_jackpotWin = 0;
    int m_lastValue = ladder::kOver;
    bool m_takesPick = false;
};

/// A variant under its own name, for the table of bonus games.
template <const ladder::Variant& Variant>
struct LadderVariant {
    static engine::Scene* scene() { return JackpotLadderGame::scene(Variant); }
};

using JackpotBonusVuzodGame = LadderVariant<ladder::kVuzod>;
using JackpotBonusClassicalGame = LadderVariant<ladder::kClassical>;
using JackpotBonusPharaohGame = LadderVariant<ladder::kPharaoh>;
using JackpotBonusEagleGame = LadderVariant<ladder::kEagle>;
using BonusZororuZirovo = LadderVariant<ladder::kGoldenLamps>;
using JackpotBonusMermaidGame = LadderVariant<ladder::kMermaid>;
