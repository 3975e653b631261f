#pragma once

#include "dialogs/CustomerLayer.h"

class GameMainLayer;

namespace engine {
class Label;
class Menu;
} // namespace engine

/// A theme's own result of a free-spin round, without a count-up or a repeat. Half a second after its button
/// it pays the round's win and hands the queue back.
class CustomFreeSpinOverLayer : public CustomerLayer {
public:
    static constexpr const char* kClassName = "CustomFreeSpinOverLayer";

    static CustomFreeSpinOverLayer* create(GameMainLayer* owner, std::string_view layoutFile,
                                           std::string_view nodeName = kClassName);

    void setFreeSpinTotalCount(int count);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    static bool getIsAnimationNewNameLevel();
    void scaleLabel();
    void pressStart();
    void removeLayer();

    std::int64_t m_win = 0;
    bool m_pressed = false;
    engine::WeakPtr<GameMainLayer> m_owner;
    engine::RefPtr<engine::Label> m_countLabel;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Node> m_range;
    engine::RefPtr<engine::Menu> m_menu;
};
