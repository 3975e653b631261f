#pragma once

#include "themes/common/OwnEffectsScreen.h"
#include "themes/rureru/GameModeRureru.h"

#include <array>
#include <vector>

/// Rureru's screen: each pair of reels, Rureru beside Romeo, becomes one big wild two reels wide. The frames
/// over the pair's reels light up, the two symbols reach for each other, a big wild rises over them and then
/// stands on the reels, with thunder, and the two kiss.
class RureruGameLayer : public OwnEffectsScreenWith<RureruGameLayer, GameModeRureru> {
public:
    static constexpr int kReels = 5;

    ~RureruGameLayer() override;
    /// Its own effects, each holding the spin's lines back until it has played: the pair's set piece. Lines
    /// wait only for a set piece that will show them; a pair that no line crosses shows them at once.
    static std::vector<OwnEffect> ownEffects();

    void onEnter() override;
    /// The reels lie side by side again as a spin starts.
    void showGameAnima() override;
    /// A pair that no winning line crosses plays no set piece: its cells show the wilds they pay as, and the
    /// lines show at once.
    void setDisplayVaildLine() override;

    /// The big wilds that stand on the reels after the set piece; they go at the next reel stop.
    std::vector<SymbolSpriteUnit*> reelBigWilds() const;
    SymbolSpriteUnit* choiceFrame(int reel) const;

private:
    void createChoiceFrame();
    void playPairs();
    void playSmallWildChangeToBigWild();
    /// Plays the symbol's reach for its partner.
    static void setSmallSymbolChangeToBigWild(SymbolSpriteUnit& symbol, int row);
    void addBigWildToCopyLayer();
    void playChangeBigWildRureru();
    void removeNpcBigWild(engine::Node* wild);
    /// The reel that holds a pair's Romeo reel's stopped symbols.
    engine::Node* romeoReel(const ChangeWildPair& pair) const;

    std::array<engine::WeakPtr<SymbolSpriteUnit>, kReels> m_choiceFrames;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_bigWilds;
    std::vector<ChangeWildPair> m_pairs;
    int m_iRemovedCount = 0;
};

using CCbLoaderRureruGameLayer = engine::Loader<RureruGameLayer>;
