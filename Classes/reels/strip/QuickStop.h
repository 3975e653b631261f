#pragma once

#include "reels/strip/ReelStrip.h"

class ReelWindow;
class StripFeed;
class StripFill;

/// Stops a reel early: picks a cell that is still out of sight and moves the result there.
class QuickStop {
public:
    QuickStop(ReelStrip& strip, StripFill& fill, StripFeed& feed, ReelWindow& window)
        : m_strip(strip), m_fill(fill), m_feed(feed), m_window(window) {}

    /// Picks the stop cell for a reel that has moved down so far (less than 0 during its start hop), and
    /// tells whether that cell comes before the result block.
    bool getReelIsStop(float moved);
    void stopQuickly();
    float getStopDistance() const;
    /// The strip cell that becomes the bottom row.
    int stopSymbolIdx() const { return m_stopSymbolIdx; }

    bool isStopInRun = false; ///< The reel is on its way to the stop cell.
    bool isQuickStop = false; ///< It has arrived there.

private:
    bool getIsStopInRunSmallSymbolMode(float moved);
    bool getIsStopInRunBigSymbolMode(float moved);
    void stopQuicklySmallSymbolMode();
    void stopQuicklyBigSymbolMode();
    void copyFromResult(int offset);
    void makeSmall(int index);
    void dressBorders(TAG_SYMBOL_TYPE spared);
    void rememberBlockAbove();

    ReelStrip& m_strip;
    StripFill& m_fill;
    StripFeed& m_feed;
    ReelWindow& m_window;
    int m_stopSymbolIdx = 0;
};
