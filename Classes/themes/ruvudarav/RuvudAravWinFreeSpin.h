#pragma once

#include "themes/ruvudarav/RapidButtonPopup.h"

namespace engine {
class Label;
} // namespace engine

class RuvudAravGameLayer;

/// Free spins won again during free spins, and how many. Its button answers 0.8 s after it opens and lets the
/// screen's effects go on.
class RuvudAravWinFreeSpin : public Popup<RuvudAravWinFreeSpin, RapidButtonPopup> {
public:
    static constexpr PopupLayout kLayout{"RuvudAravWinFreeSpin", "RuvudAravWinFreeSpin"};

    void setMainLayer(RuvudAravGameLayer* screen);
    void initWinInfo(int freeSpins);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    void close() override;

    engine::RefPtr<engine::Label> m_spins;
    engine::WeakPtr<RuvudAravGameLayer> m_screen;
    int m_shown = 0;
};
