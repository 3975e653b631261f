#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

#include <optional>

namespace engine {
class EditBox;
class Menu;
} // namespace engine

/// The values that shape the motion of the reels.
enum RUN_INFO_CONFIG : int {
    RUN_INFO_MOVE_SPEED,
    RUN_INFO_RUN_TIMES,
    RUN_INFO_MAX_EFFECT_RUN_TIMES,
    RUN_INFO_RUN_INTERVAL,
    RUN_INFO_EFFECT_RUN_INTERVAL,
    RUN_INFO_BEGIN_INTERVAL_TIME,
    RUN_INFO_BEGIN_JUMP_TIME,
    RUN_INFO_BEGIN_JUMP_HEIGHT,
    RUN_INFO_DOWN_JUMP_TIME,
    RUN_INFO_DOWN_JUMP_HEIGHT,
    RUN_INFO_QUICK_STOP_JUMP_TIME,
    RUN_INFO_QUICK_STOP_JUMP_HEIGHT,
    RUN_INFO_COUNT
};

/// A panel that slides in from the left and edits the reel motion in `Config`, for the next spin. Nothing is
/// saved, and the next machine sets its own values. No screen of the game opens it.
class RunInfoOptionLayer : public engine::Layer, public engine::LayoutOwner {
public:
    /// The caller adds it to a screen.
    static RunInfoOptionLayer* create(engine::Node* owner = nullptr);

    /// Empty, or nothing, for an index that names no value.
    static std::string getConfigPromtStr(int index);
    static std::optional<std::string> getDefaultValue(int index);

    RunInfoOptionLayer();
    ~RunInfoOptionLayer() override;
    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    void changeLayerState();
    /// The box's tag names the value. What is no number counts as 0.
    static void editBoxEditingDidEnd(const engine::EditBox& box);

private:
    void onPress() { changeLayerState(); }
    void createEditBoxAndPromtLabel(int index);

    engine::RefPtr<engine::Menu> m_menu;
    bool m_isShown = false;
    float m_scaleFactor = 1;
};

using RunInfoOptionLayerLoader = engine::Loader<RunInfoOptionLayer>;
