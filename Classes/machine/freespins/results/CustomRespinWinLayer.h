#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// A theme's banner for the win of a feature. It pays nothing, and posts `FeatureMessage::kRespinWinClosed`
/// as it goes.
class CustomRespinWinLayer : public CustomerLayer {
public:
    static constexpr const char* kClassName = "CustomRespinWinLayer";

    static CustomRespinWinLayer* create(engine::Node* owner, std::string_view layoutFile,
                                        std::string_view nodeName = kClassName);

    void setWinNum(std::int64_t win);
    void setAutoRemove(float seconds) { scheduleOnce(&CustomRespinWinLayer::removeSelf, seconds); }
    void showEnd() { playTimeline("actionframe"); }

    void bind(engine::LayoutBinder& layout) override;

private:
    void pressStart();
    void removeSelf();

    bool m_pressed = false;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Menu> m_menu;
};
