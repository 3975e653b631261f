#pragma once

#include "lines/SymbolLinkType.h"
#include "machine/wins/WinPopup.h"

class GameMainLayer;

/// Counts a big or mega win up under a rain of coins; the win itself is already credited. It holds the
/// effect queue until the player goes on, or passes it to the multiplier wheel. It wears the machine's look:
/// the plate of its ribbon in the face of the machine's popups on a crest of its cabinet's shape, the
/// machine's best symbols among its coins, and its family's own shower beside them.
class BigAndMegaLayer : public WinPopup {
public:
    /// For `EFFECT_BIGWIN` or `EFFECT_MEGAWIN`, over the amount that `DataCenter` holds. Starts its music.
    static BigAndMegaLayer* create(GameMainLayer* screen, SymbolLinkTypeTag type);
    /// Has the pictures that the popup of that type shows decoded ahead of its opening.
    static void preloadPictures(SymbolLinkTypeTag type);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    /// Ends the count; later touches do nothing.
    bool onTouchBegan(const engine::Touch&) override;

private:
    void animationCallBack();
    void finishCount();
    void buttonContinue();
    void buttonClose();
    void buttonAddEnhance();
    void press();
    void resumeEffects();
    void restoreMusic();
    /// Gives the machine its music back and goes.
    void leave();
    void removeLater();

    engine::WeakPtr<GameMainLayer> m_pMainLayer;
    engine::RefPtr<engine::Node> m_showerHolder;
    engine::RefPtr<engine::Node> m_menuNode;
    engine::RefPtr<engine::Node> m_crown;
    engine::RefPtr<engine::Node> m_plate;
    engine::RefPtr<engine::Node> m_amountRim;
    engine::RefPtr<engine::Node> m_crest;
    engine::RefPtr<engine::Node> m_ownShower;
    std::int64_t m_amount = 0;
    bool m_bCountDone = false;
};
