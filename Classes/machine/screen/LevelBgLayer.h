#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

class GameSceneBottomUI;
class GameSceneTopUI;

/// Tags of the root layer's children that more than one class looks for.
namespace RootTag {
inline constexpr int kReconnectTip = 133;
inline constexpr int kGuideCover = 136;
inline constexpr int kScratchCardButton = 139;
inline constexpr int kScratchCardPopup = 140;
inline constexpr int kTournamentResult = 1001;
inline constexpr int kTournamentLeave = 1002;
inline constexpr int kTournamentNoRank = 1003;
/// The multiplier wheel that a prize of the tournament was taken to, in the prize's place.
inline constexpr int kTournamentWheel = 1004;
inline constexpr int kCollectCounter = 1243;
inline constexpr int kCoinShower = 2222;
inline constexpr int kLevelUp = 10007;
// These go when the next effect starts, as do 10001 to 10003.
inline constexpr int kFiveOfKind = 10004;
inline constexpr int kFeatureBanner = 10005;
inline constexpr int kBigWin = 10006;
inline constexpr int kFreeSpinResult = 10009;
inline constexpr int kPrompt = 10014;
/// The z-order of what goes under `kFeatureBanner`.
inline constexpr int kFeatureBannerZOrder = 10003;
} // namespace RootTag

/// The top layer of the machine scene. It holds the two bars, fitted to the window's width, and hosts every
/// popup, banner and overlay of the machine.
class LevelBgLayer : public engine::Layer {
public:
    /// The layer made last, for as long as it lives.
    static LevelBgLayer* Instance();

    LevelBgLayer();
    ~LevelBgLayer() override;
    bool init() override;

    /// The layouts of the bars, for a machine that bets in coins or in gems.
    static std::string topBarLayout(bool inGems);
    static std::string bottomBarLayout(bool inGems);

    GameSceneTopUI* topUI() const { return m_topUI; }
    GameSceneBottomUI* bottomUI() const { return m_bottomUI; }
    /// The free area between the bars: how far its centre is above the window's, and its height.
    float machinePosY() const { return m_fMachinePosY; }
    float machineAreaHeight() const { return m_fMachineAreaHeight; }
    /// The width of the top bar's room at the design size.
    float topBarWidth() const { return m_fTopBarWidth; }

    /// Passes a press on either bar to the machine screen.
    void onButtonClicked(engine::Node* sender);

    /// Scales `target` from the design size to the window's, by width, by height or by both.
    static void ScaleToScreenSize(const engine::Node* node, engine::Node* target, bool scaleX, bool scaleY);

private:
    template <class Bar>
    Bar* BrintleBuilderLoaderUI(const std::string& file, const char* className, engine::Loader<Bar> loader);

    engine::RefPtr<GameSceneTopUI> m_topUI;
    engine::RefPtr<GameSceneBottomUI> m_bottomUI;
    float m_fMachinePosY = 0;
    float m_fMachineAreaHeight = 0;
    float m_fTopBarWidth = 0;
};
