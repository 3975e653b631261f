#pragma once

#include "engine/scene/ColorLayer.h"

#include <array>
#include <cstdint>

namespace engine {
class TextLabel;
}

/// The hidden diagnostics overlay: the relief state, the payout tier, the odds pool and the average bet, over
/// a machine, the lobby or the quest map. Its one button forces the state that the odds pool reports.
///
/// The static operations do nothing while the overlay is switched off or has no layer.
class ShowLogLayer : public engine::ColorLayer {
public:
    /// Adds a new layer on top of `parent`.
    static void open(engine::Node* parent);
    static void showMachineLoaded();
    static void showSpinRequested();
    static void showAverageBet(std::int64_t bet);

    ShowLogLayer();
    ~ShowLogLayer() override;
    bool init() override;

    /// Steps the forced mode: none, normal, low, high.
    void menuMode();
    /// The odds state that it forces, as its button reads: "Normal", "Low", "High", or the pool's own.
    std::string forcedMode() const;
    void updateAdsData();

private:
    class PoolView;
    using Label = engine::RefPtr<engine::TextLabel>;
    /// Wide enough for the longest relief and tier texts.
    static constexpr float kTextBackingWidth = 420;

    enum PoolRow {
        Bet,
        Cycle,
        TakeRate,
        WaterLine,
        PoolTop,
        PoolBottom,
        WaterLevel,
        SpinCount,
        Odds,
        OddsSpinCount,
        Triggered,
        State,
        PublicPool,
        PoolRowCount
    };

    engine::TextLabel* addLabel(std::string_view text, float size, engine::Vec2 leftMiddle);
    /// A shade behind the texts between these heights.
    void addBacking(float bottom, float top, float width = kTextBackingWidth);
    /// A caption and its value, which it returns.
    engine::TextLabel* addRow(std::string_view caption, float size, engine::Vec2 leftMiddle, float gap,
                              bool shown = true);
    void addSpinRows();
    void addPoolBlock();
    void addModeButton();
    void addAdModeTag();
    void writeReliefRange();

    Label m_reliefRange;
    Label m_reliefHit;
    Label m_payoutTier;
    Label m_randomAd;
    Label m_playedAd;
    std::array<Label, PoolRowCount> m_poolValues;
    Label m_forcedMode;
    Label m_averageBet;
    /// Where the ad-mode tag goes: just right of the forced mode.
    engine::Vec2 m_besideMode;
};
