#pragma once

#include "machine/setpieces/SetPiece.h"
#include "reels/SymbolArt.h"

namespace engine {
class Object;
}

/// Single steps on the symbols of the reels, from which themed machines build their own set pieces.
class SymbolServices : public SetPiece {
public:
    using SetPiece::SetPiece;

    /// How long a covered symbol stays visible under its new wild.
    static constexpr float kCoveredHideDelay = 0.6f;

    /// Lays a wild over the symbol, which hides `hideAfter` seconds later. The caller registers it. A machine
    /// whose changed cells show a wild of their own names its layout.
    static SymbolSpriteUnit* changeSpiteToWild(SymbolSpriteUnit* old, const MatrixPos& cell,
                                               float hideAfter = kCoveredHideDelay,
                                               const char* layout = reels::art::kWild);
    /// Stands a big wild on the reel as a child of `parent`, and registers it for every row.
    SymbolSpriteUnit* createBigSymbol(int reel, engine::Node* parent);

    /// Lifts a symbol into the npc layer for one timeline; with `bounces` it lands like its reel.
    void playSpecialSymbolSpriteAnima(SymbolSpriteUnit* symbol, const std::string& timeline, float seconds,
                                      bool bounces);
    /// Puts it back on its reel, or drops it if the spin is over.
    void specialSymbolCallBack(engine::Node* symbol);

    // Endings for a theme's actions.

    static void setSpDisVisable(engine::Node* symbol);
    static void hideSlotReelCopyUnit(engine::Object* symbol);
    /// Has the reel show its wilds, and hides the symbol that announced them.
    static void changeAniCompletedCallBack(engine::Node* symbol, engine::Node* reel);
    static void playChangeBeforeAni(engine::Node* symbol);
    static void RemoveBoomAnima(engine::Node* explosion);

    /// Shows off the wilds that this spin placed, and hands the queue back.
    void playWildShowAni();
    /// A big wild's win sound, once, unless a larger celebration follows.
    static void playBigWildLineAnimaSound(SymbolSpriteUnit* unit);
};
