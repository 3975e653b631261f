#pragma once

#include "themes/ruvudarav/RapidCountedWin.h"

class RuvudAravGameLayer;

/// A ladder win counted up from 0 in twenty steps, beside the rapid symbols that won it. The win is paid when
/// the ladder pays it; collect (ready after the first step) closes the popup and hands the queue back to the
/// screen half a second later.
class RuvudAravJackPotWinLayer : public Popup<RuvudAravJackPotWinLayer, RapidCountedWin> {
public:
    static constexpr PopupLayout kLayout{"RuvudAravJackPotWinLayer", "RuvudAravJackPotWinLayer"};

    void setMainLayer(RuvudAravGameLayer* screen);

    void onEnter() override;

private:
    std::string_view closingTimeline() const override { return "remove"; }
    void onCollect() override;
    void close() override;

    engine::WeakPtr<RuvudAravGameLayer> m_screen;
};
