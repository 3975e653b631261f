#pragma once

#include "reels/window/ReelWindow.h"

/// Wilds and shots laid over single rows, and the layer on which a wild walks down its reel. A row holds one
/// overlay of each kind; asking again animates the one that is there.
class RowOverlays {
public:
    RowOverlays(ReelStrip& strip, ReelWindow& window) : m_strip(strip), m_window(window) {}

    void addWildPlayAnima(int row);
    /// The plain wild, playing one of its action timelines.
    void addWildPlayAnimaAction(int row, SymbolAnim timeline);
    void addWildPlayAnimaIdle(int row);
    void addGunPlayAnima(int row);
    void addFadeInWild(int row);
    /// An explosion, which removes itself.
    void addBoomPlayAnima(int row);
    void setChangeSmallMultiWild(int row, int multiple);
    /// Sets the badge of a multiplier wild.
    static void showMultiplier(const SymbolSpriteUnit& wild, int multiple);

    void addCopyMoveLayer();
    void addCopyMoveSymbolToLayer(int row, bool moving);
    engine::Node* copyMoveLayer() const { return m_window.layer().child(ReelTag::kCopyMoveLayer); }

private:
    SymbolSpriteUnit& overlay(ReelWindow::Slot slot, int row, std::string layout, int z);
    SymbolSpriteUnit& wildCover(int row, const char* layout);

    ReelStrip& m_strip;
    ReelWindow& m_window;
};
