#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/scene/Label.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/OwnEffectsScreen.h"
#include "themes/dorivezi/GameModeDoriVezi.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// DoriVezi's screen: the wild frames of `GameModeDoriVezi` over the reels, the cycle's count beside them,
/// and a warning before a bet change gives the frames up. In free spins the chosen option's frames fly in
/// from outside the window, land on the cells drawn for each spin and turn them wild with a shake.
class DoriVeziGameLayer : public OwnEffectsScreenWith<DoriVeziGameLayer, GameModeDoriVezi> {
public:
    /// The symbols' z-orders, from the plain symbols up to the wild.
    static std::map<std::string, int> symbolZOrders();
    /// A frame or bonus sprite on a cell draws over those to its left and above it.
    static int cellZOrder(int layoutZOrder, const MatrixPos& cell) {
        return layoutZOrder + cell.y * 10 - cell.x;
    }
    /// The sound of the settlement's n-th frame (from 0): the first fourteen rise, the rest share the last.
    static int changeWildSound(int n) { return std::min(n + 1, 15); }
    /// The pieces (0 to 8, three rows of three, the top row first) of a settlement glow that would stand
    /// outside the window on this cell.
    static std::vector<int> hiddenGlowPieces(const MatrixPos& cell, int rows, int reels);
    /// Whether a scatter that stops on `reel` celebrates: with three or more, or when it may still lead to
    /// three (not on the last reel, and on the fourth only after one of the first two on the first three).
    static bool scatterCelebrates(const std::vector<MatrixPos>& scatters, int reel, int reels);
    /// Whether a reel that starts its long run scales up: it has not stopped, and no second scatter has
    /// landed to the left of it.
    static bool scalesInLongRun(const std::vector<MatrixPos>& scatters, int reel, int lastStopReel);
    /// Where free-spin frame i waits before its first flight, outside a window of this size: by turns above,
    /// left of, below and right of it, fanning out from the middle.
    static engine::Vec2 freeSpinFrameStart(int i, engine::Size window);

    /// Its own effects, each holding the spin's lines back until it has played.
    static std::vector<OwnEffect> ownEffects();

    DoriVeziGameLayer();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    /// Shows the cycle's count: -1 for the rules' own.
    void setCurrSpinNum(int n);
    void setSettlementSpinNum();
    /// 0 shows the feature's description above the reels, 1 hides it.
    void setTopDescribeLabel(int n);
    void setNormalWildFrameVisible(bool visible);

    void showGameAnima() override;
    void spinAfterChangeData() override;
    void actionDoneSetGameBgAnima() override;
    void reelStopEffect(int reel) override;
    /// A reel that starts its long run grows while it may still bring the third scatter.
    void showFastReelBg(int reel) override;
    /// A small win plays one of the machine's own four sounds under a shower of coins.
    void playNormalWinEffect() override;
    /// The developer's free-spin test takes the first option at once.
    void addLevelModeTestCode(SymbolLinkTypeTag effect) override;
    void symbolLinePlayWildAni() override {}
    bool betIsCanChange(BarButton button) override;
    void setBetChangeData() override;
    void showFreeSpinLayer() override;
    void setFsOverEffectChange() override;

    const DoriVeziBetGuard& betGuard() const { return m_betGuard; }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& normalWildFrames() const {
        return m_normalWildFrames;
    }
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& freeSpinWildFrames() const {
        return m_freeSpinWildFrames;
    }
    /// The free-spin option chosen last, when the level data had it.
    const std::optional<DoriVeziFreeSpinOption>& chosenOption() const { return m_chosenOption; }
    /// The cabinet with the reels, which slides off the window for the free-spin choice and back.
    engine::Node* reelPanel();

private:
    SymbolSpriteUnit* frameAt(const std::string& layout, const MatrixPos& cell, int zOrderAbove = 0);
    void initWildFrame();
    void removeNormalAllWildFrame();
    void removeTopScatter();
    void removeTopSymbol();
    void removeChangeWildEffect();
    void addChangeWildEffect(const MatrixPos& cell);

    // The bet's warning.
    void removePopUpLayer(const engine::Payload& number);
    void removePopUpLayerCancel(const engine::Payload& number);

    // Frames appear (59) and settle into wilds (69).
    void startAddNormalWildFrameSchedule();
    void addNormalWildFrameStep();
    void addNormalWildFrame(SymbolSpriteUnit* bonus, const MatrixPos& cell);
    void startNormalChageWild();
    void normalChangeWildStep();
    void normalPlayWildLoopAction();

    // Free spins: the scatters (88), the choice (89), the frames' flight and their wilds (64).
    void showScatterAction();
    void hideSlot();
    void endWinShow();
    void showChooseFSLayer();
    void addFreespinNum(const engine::Payload& index);
    void addFrameTakeOffLayer();
    void showSlot();
    void removeChooseFSLayer();
    void setLayerStyleType(int style);
    void addFreespinWildFrame();
    void removeFreespinAllWildFrame();
    void freespinWildFrameTakeOff();
    void startFreespinChageWild();
    void slotShake();
    void startLine();

    float levelFloat(const char* key) const;
    /// A time of the level data, as `levelDataSeconds` bounds it.
    float levelSeconds(const char* key) const;
    /// Scales a reel from the third on, with its long-run frame, unless it is scaling already.
    void setScaleReel(int reel, float scale, float seconds);
    /// Each frame: a grown reel shrinks back in time to stop at its own size.
    void updateReelData(float dt);

    DoriVeziBetGuard m_betGuard;
    int m_lastStopReel = -1;
    // How long each reel has run this spin, and whether it may still have to shrink back before it stops.
    static constexpr int kWatchedReels = 6;
    std::array<float, kWatchedReels> m_quickRunTime{};
    std::array<bool, kWatchedReels> m_isQuickRunWatch{};
    int m_layerStyleType = 0;
    std::size_t m_addFrameIdx = 0;
    std::size_t m_changeWildIdx = 0;
    /// The first frames of the list, those that the settling spin pays as wilds.
    std::size_t m_settlingFrames = 0;
    std::optional<DoriVeziFreeSpinOption> m_chosenOption;
    /// Where the reel panel stands while it is not away for the choice.
    std::optional<engine::Vec2> m_panelHome;
    engine::RefPtr<engine::Node> m_luoshi;
    engine::RefPtr<engine::Node> m_yanchen;
    engine::RefPtr<engine::Node> m_bottomNode;
    engine::RefPtr<engine::Node> m_topDescribe;
    engine::RefPtr<engine::Label> m_currSpinNum;
    engine::RefPtr<engine::Label> m_settlementSpinNum;
    engine::RefPtr<engine::Node> m_shuzitexiao;
    engine::RefPtr<engine::Node> m_chooseLayer;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_topScatters;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_topSymbols;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_normalWildFrames;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_freeSpinWildFrames;
    std::vector<engine::RefPtr<engine::Node>> m_landEffects;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_changeWildEffects;
};

using CCbLoaderDoriVeziGameLayer = engine::Loader<DoriVeziGameLayer>;
