#pragma once

#include "engine/core/Payload.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>

namespace engine {
class BitmapLabel;
class Label;
class Progress;
class Sprite;
} // namespace engine

/// The quest level's tasks in the corner of its machine, with a bar each that moves as they are counted. It
/// folds away by a tap, and by itself a while after the level's introduction is closed.
class QuestShowNode : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr int kRows = 3;
    /// Posted when the introduction closes.
    static constexpr const char* kMsgHideTip = "hide_task_tip";

    static QuestShowNode* create(engine::Node* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    /// Keeps the open panel, whose origin is its top-left corner, within `room` of its parent's points: where
    /// its usual scale would overflow that, it shrinks to fit.
    void fitInto(engine::Size room);
    /// The open panel's width at the least scale its words read at, in its parent's points.
    float leastReadableWidth() const;

    void updateShowNum(const engine::Payload& taskIndex);
    void hideTip();
    bool isFolded() const { return m_isFolded; }

private:
    struct Row {
        engine::RefPtr<engine::Label> number;
        /// Its lines break at its width, where a longer text would shrink.
        engine::RefPtr<engine::BitmapLabel> description;
        engine::RefPtr<engine::Sprite> numberBackground, wordBackground, finish;
        engine::RefPtr<engine::Node> holder, effect;
        engine::RefPtr<engine::Progress> bar;
        float shown = 0;
        float step = 0;
        float target = 0;

        /// What a row shows while it has a task; its finish mark shows only once the task is met.
        std::array<engine::Node*, 5> parts() const;
    };

    void onPress();
    void showTask(int index, bool withEffect);
    void updateProgress();
    void progressAnimation();
    void closeTip();
    void applyScale();
    void fitFaceToRows(int shown);

    std::array<Row, kRows> m_rows;
    engine::RefPtr<engine::Node> m_face;
    std::optional<engine::Size> m_room;
    int m_ticks = 0;
    bool m_isFolded = false;
};
