#pragma once

#include "machine/setpieces/SetPiece.h"

#include <optional>

/// The fixed big wild that pounds the ground, so that a shower falls on the second to fifth reel. Where a
/// piece of it lands on a to-wild cell, that cell turns wild.
class BigWildDropPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void setBigWildUnit();

private:
    static constexpr int kFirstReel = 1;
    static constexpr int kReels = 4;
    static constexpr int kWaves = 3;
    template <class T>
    using PerUnit = std::array<std::array<T, kWaves>, kReels>;

    void hideBigWildInCopy();
    void playBigWildAnimation();
    void createDropUnit();
    PerUnit<std::optional<MatrixPos>> dealTargets() const;
    void dropUnitCreate();
    /// Returns the time of its fall.
    float drop(SymbolSpriteUnit& unit, int reel, float wait, std::optional<MatrixPos> target);
    void dropChangeToWild(engine::Node* stopped);
    void playChangeWildSound();
    void playMeatDropSound();
    void stopMeatDropSound();

    PerUnit<engine::WeakPtr<SymbolSpriteUnit>> m_units;
    int m_dropSound = 0;
};
