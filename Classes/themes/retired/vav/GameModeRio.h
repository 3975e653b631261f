#pragma once

#include "engine/core/Geometry.h"
#include "outcome/RulesAdapter.h"
#include "tables/SymbolInfoTag.h"
#include "themes/retired/vav/RioRules.h"

#include <array>
#include <cstdint>
#include <string>

/// The medal kinds of Vav's bonus symbols, and the mark of an empty slot of the medal row.
enum RIO_BONUS_TYPE : std::int32_t {
    RIO_GOLD = 0,
    RIO_SILVER = 1,
    RIO_COPPER = 2,
    RIO_EMPTY = 3,
};

/// Vav's rules in play: `RioRules` over the game's spin. The wild reel of a free spin stands from its foot,
/// and the bonus schedule follows the free spins. The medal row is kept in the settings.
class GameModeRio : public GameModeWith<RioRules, &RioRules::preStoreEffectDate> {
public:
    static constexpr int kSlots = 6;
    /// The settings key of the medal row: a digit a slot, its kind.
    static constexpr const char* kRowKey = "rio_save";
    using MedalRow = std::array<int, kSlots>;

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    /// The medal's layout once it has left its cell, or while it flies and rests in the row; a descriptor of
    /// no kind keeps its layout.
    static SymbolInfoTag getReloadBonusSymbolType(SymbolInfoTag medal);
    static SymbolInfoTag getFlyBonusSymbolType(SymbolInfoTag medal);
    /// What a kind adds to the row's reward, in total bets.
    static double rewardShare(int kind);

    /// The saved row ("333333" when none is saved), a kind a slot; a missing digit reads 0.
    const MedalRow& getMedalCollectInfo();
    /// The row's kinds as they are saved.
    static std::string rowText(const MedalRow& kinds);
    /// Saves the row's kinds.
    static void saveMedalCollectInfo(const MedalRow& kinds);
    /// How long a medal flies between two points.
    static float getRunTime(engine::Vec2 /*from*/, engine::Vec2 /*to*/) { return 0.6f; }

private:
    MedalRow m_savedKinds{};
};
