#pragma once

#include "dialogs/CountUp.h"
#include "dialogs/CustomerLayer.h"

class GameMainLayer;

namespace engine {
class Label;
class Menu;
} // namespace engine

/// A theme's result of a respin round. It counts the win up and pays nothing; its button calls the screen's
/// `removeCustomRespinOverLayer`.
class CustomRespinOverLayer : public CustomerLayer {
public:
    /// Reads the layout of the machine in play.
    static CustomRespinOverLayer* create(GameMainLayer* owner);
    /// Reads a layout of the machine's own.
    static CustomRespinOverLayer* create(GameMainLayer* owner, const std::string& layout);

    /// Within the frame that adds the layer.
    void setWinCoin(std::int64_t win);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    /// Ends the count-up, or the pause before it.
    bool onTouchBegan(const engine::Touch&) override;

private:
    void startGrowNum();
    void growNum(std::int64_t shown);
    void showWin(std::int64_t shown);
    void setButtonEnabled(bool enabled);
    void endCount();
    void pressStart();
    void removeSelf();

    std::int64_t m_win = 0;
    CountUp m_countUp{*this};
    bool m_counted = false;
    engine::WeakPtr<GameMainLayer> m_owner;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Node> m_range;
};
