#pragma once

#include "engine/core/RefPtr.h"
#include "machine/screen/ScreenHooks.h"
#include "themes/common/ThemeScreen.h"
#include "themes/voziz/GameModeVoziz.h"

#include <array>
#include <vector>

namespace engine {
class Particles;
}

/// Voziz's screen: a shark leaps over each reel that turns wild and leaves a big wild over it, from its bonus
/// symbol (111) or, in free spins, after the reel flashes (112); the lines wait for both. Free spins bring
/// rain and a stormy sky. The sharks go as the next spin starts.
class VozizGameLayer : public ThemeScreenWith<GameModeVoziz> {
public:
    static constexpr float kBonusStagger = 0.01f;
    static constexpr float kFreeSpinFlash = 2.0f;
    static constexpr float kBonusOpening = 1.0f;
    static constexpr float kSharkLeap = 0.5f;
    static constexpr float kLinesAfterBigWild = 0.8f;
    static constexpr float kNextAfterBigWild = 1.0f;
    static constexpr float kRainScale = 0.8f;
    static constexpr int kSharkZOrder = 2;
    static constexpr int kOverlayZOrder = 1;

    /// The two effects, and the sharks' leaving as a spin starts, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    /// Also the layer over the reels ("npclayer"), whose lack the screen reports and plays on without.
    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void setDisplayVaildLine() override;
    void setFsEffectChange() override;
    void setFsOverEffectChange() override;

    /// The shark of a reel, for tests and the screen tools.
    SymbolSpriteUnit* shark(int reel) const;
    /// Whether the free-spin rain falls.
    bool rains() const { return m_rain != nullptr; }

private:
    void playBigWildReels();
    void createBonusAni();
    void playBonusAni();
    void playChangeEffectCol(int entry);
    void changeEffectCallBack(int entry);
    void addVozizBigWild(int entry);
    SymbolSpriteUnit* createAddBigWildUnit() const;
    void hideSharks();

    std::vector<MatrixPos> m_bigWildPos;
    int m_leftCount = 0;
    std::array<engine::RefPtr<SymbolSpriteUnit>, 6> m_vozizUnit{};
    engine::RefPtr<engine::Node> m_rioFan;
    engine::RefPtr<engine::Particles> m_rain;
};

using CCbLoaderVozizGameLayer = engine::Loader<VozizGameLayer>;
