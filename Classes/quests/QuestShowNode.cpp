/*
 * Lists the current quest level's tasks in up to three rows and moves their bars as counts come
 * in. Loading hides every row, then shows and fills those that have a task. A counted task goes
 * through updateShowNum, which has showTask rewrite the row and set its target, and then starts a
 * short run of ticks that carries the bars from shown to target. The scale is worked out on
 * entering and again when fitInto gives a room. Taps and the delayed close share m_isFolded, so it
 * must change with each fold.
 */
#include "quests/QuestShowNode.h"

#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestTexts.h"

namespace {

// Ten ticks of 0.05 seconds move a bar in half a second.
constexpr float kTick = 0.05f;
constexpr int kTicks = 10;
constexpr float kFoldDelay = 5;
constexpr float kNarrowWindow = 1136;
constexpr float kNarrowScale = 0.9f;
/// The panel's smallest letters stand 25 points high: below this scale they draw under 14.
constexpr float kLeastReadableScale = 0.56f;
constexpr float kFaceMargin = 12; // Below the last row that has a task.

void showIf(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

} // namespace

std::array<engine::Node*, 5> QuestShowNode::Row::parts() const {
    return {number.get(), description.get(), numberBackground.get(), wordBackground.get(), holder.get()};
}

QuestShowNode* QuestShowNode::create(engine::Node* /*owner*/) {
    return engine::loadLayoutAs<QuestShowNode>("QuestShowNode", "Orchard_QuestShowNode");
}

void QuestShowNode::bind(engine::LayoutBinder& layout) {
    for (int index = 0; index < kRows; ++index) {
        Row& row = m_rows[static_cast<std::size_t>(index)];
        // The layout's names count from 1: row 0 binds "task_num1", "task_desc1" and so on.
        const int number = index + 1;
        layout.member(fmt::format("task_num{}", number), row.number);
        layout.member(fmt::format("task_desc{}", number), row.description);
        layout.member(fmt::format("num_bg{}", number), row.numberBackground);
        layout.member(fmt::format("word_bg{}", number), row.wordBackground);
        layout.member(fmt::format("progress{}", number), row.holder);
        layout.member(fmt::format("finish{}", number), row.finish);
    }
    layout.optionalMember("panel_face", m_face);
    layout.callback("clickBtn", this, &QuestShowNode::onPress);
}

void QuestShowNode::onNodeLoaded() {
    for (Row& row : m_rows) {
        for (engine::Node* part : row.parts()) {
            showIf(part, false);
        }
        // The finish mark is not among the parts, so it is hidden by itself and is not shown again
        // with them below.
        showIf(row.finish, false);
        // The description's line width is the room its layout gives it: a text that would shrink to fit
        // one line there goes on two at the panel's letters instead.
        if (row.description) {
            row.description->setWrapWidth(row.description->maxWidth());
        }
    }
    const Quest_Info* level = QuestDataManager::getInstance()->currentLevel();
    if (!level) {
        return;
    }
    // Tasks past the third are left out: a level of five shows its first three.
    const int shown = std::min(kRows, static_cast<int>(level->tasks.size()));
    for (int index = 0; index < shown; ++index) {
        Row& row = m_rows[static_cast<std::size_t>(index)];
        for (engine::Node* part : row.parts()) {
            showIf(part, true);
        }
        if (row.holder) {
            row.bar = engine::create<engine::Progress>("Quest_pic_2.png", engine::Progress::Fill::Up);
            // Anchored at the middle of its lower edge, so the bar stands on the holder's origin
            // and fills upwards from there.
            row.bar->setAnchor({0.5f, 0});
            row.holder->addChild(row.bar);
        }
        showTask(index, false);
        // Starting at the target makes the panel open with its bars already in place; only later
        // counts are animated.
        row.shown = row.target;
        if (row.bar) {
            row.bar->setPercent(row.target);
        }
    }
    // Comes after the texts are set, since a description that wraps to two lines reaches lower
    // than one that does not.
    fitFaceToRows(shown);
}

// A face that stretches ends a margin below the last row that has a task, its upper edge staying where it is,
// so that a level of one or two tasks leaves no empty panel under them.
void QuestShowNode::fitFaceToRows(int shown) {
    // A missing face, or one that is not a nine-slice, gives null here and keeps its size.
    auto* face = dynamic_cast<engine::NineSlice*>(m_face.get());
    engine::Node* parent = face ? face->parent() : nullptr;
    if (!parent || shown <= 0) {
        return;
    }
    // Starts from the face's upper edge and takes the lowest lower edge of the parts, y growing
    // upwards.
    float lowest = face->worldBounds().maxY();
    for (int index = 0; index < shown; ++index) {
        for (const engine::Node* part : m_rows[static_cast<std::size_t>(index)].parts()) {
            if (part) {
                lowest = std::min(lowest, part->worldBounds().minY());
            }
        }
    }
    // The bounds are in world points, but size and position are set in the parent's, so both edges
    // are converted first.
    const float top = parent->toLocal({0, face->worldBounds().maxY()}).y;
    const float bottom = parent->toLocal({0, lowest}).y - kFaceMargin;
    // The face only ever shrinks: at 300 high it stays as it is when the rows need 320, and is cut
    // when they need 180.
    if (top - bottom >= face->size().height) {
        return;
    }
    face->setSize({face->size().width, top - bottom});
    // Places the anchor so that the upper edge stays put: with the bottom at 20 and a height of
    // 180, an anchor of 0.5 goes to 110 and the top is at 200.
    face->setPosition(face->position().x, bottom + face->size().height * face->anchor().y);
}

// Writes the texts and sets the target, but does not move the bar; the caller does that. An index
// without a row or without a task is ignored.
void QuestShowNode::showTask(int index, bool withEffect) {
    const Quest_Info* level = QuestDataManager::getInstance()->currentLevel();
    if (!level || index < 0 || index >= kRows || index >= static_cast<int>(level->tasks.size())) {
        return;
    }
    const Quest_Task_Info& task = level->tasks[static_cast<std::size_t>(index)];
    Row& row = m_rows[static_cast<std::size_t>(index)];
    if (row.number) {
        row.number->setText(QuestTexts::progress(task));
    }
    if (row.description) {
        row.description->setText(QuestTexts::description(task));
    }
    // Once the task is met the finish mark takes the place of the count.
    if (task.isMet()) {
        showIf(row.finish, true);
        showIf(row.number, false);
    }
    row.target = QuestTexts::percent(task);
    if (withEffect && row.holder) {
        // Removes the last effect first, so that counts in quick succession do not pile up effects
        // in the holder.
        if (row.effect) {
            row.effect->removeFromParent();
        }
        row.effect = engine::loadLayout("Orchard_Quest_effect");
        if (row.effect) {
            row.holder->addChild(row.effect);
            row.effect->playTimeline("show");
        }
    }
}

void QuestShowNode::onEnter() {
    engine::Node::onEnter();
    applyScale();
    observe(QuestDataManager::kMsgTaskCounted, &QuestShowNode::updateShowNum);
    observe(kMsgHideTip, &QuestShowNode::hideTip);
}

// Keeps the room, so that entering later works out the same limit again.
void QuestShowNode::fitInto(engine::Size room) {
    m_room = room;
    applyScale();
}

float QuestShowNode::leastReadableWidth() const {
    return m_face ? m_face->bounds().size.width * kLeastReadableScale : 0;
}

void QuestShowNode::applyScale() {
    // The window sets the usual scale and the room can only lower it. In a window 1000 wide, a
    // face of 400 by 300 in a room of 300 by 270 gives the least of 0.9, 0.75 and 0.9, so 0.75.
    float scale = engine::director().visibleSize().width < kNarrowWindow ? kNarrowScale : 1;
    if (m_room && m_face) {
        const engine::Size face = m_face->bounds().size;
        scale = std::min({scale, m_room->width / face.width, m_room->height / face.height});
    }
    setScale(scale);
}

void QuestShowNode::onExit() {
    unobserveAll();
    engine::Node::onExit();
}

void QuestShowNode::updateShowNum(const engine::Payload& taskIndex) {
    // A payload without a number becomes -1 and is turned away below. A row without a bar is
    // skipped too, as there is nothing to move.
    const int index = taskIndex.asInt(-1);
    if (index < 0 || index >= kRows || !m_rows[static_cast<std::size_t>(index)].bar) {
        return;
    }
    showTask(index, true);
    updateProgress();
}

void QuestShowNode::updateProgress() {
    for (Row& row : m_rows) {
        // From 20 to 50 the step is 3, so the fourth tick shows 32. Rows whose target has not
        // changed get a step of 0 and stand still.
        row.step = (row.target - row.shown) / kTicks;
    }
    m_ticks = 0;
    schedule(&QuestShowNode::progressAnimation, kTick);
}

void QuestShowNode::progressAnimation() {
    ++m_ticks;
    for (Row& row : m_rows) {
        if (row.bar) {
            // The last tick sets the target itself, so that rounding in the steps leaves no gap.
            row.bar->setPercent(m_ticks >= kTicks ? row.target
                                                  : row.shown + row.step * static_cast<float>(m_ticks));
        }
    }
    if (m_ticks >= kTicks) {
        for (Row& row : m_rows) {
            // Only now does shown move on; during the run it must stay the starting value that
            // every tick counts from.
            row.shown = row.target;
        }
        unschedule(&QuestShowNode::progressAnimation);
    }
}

void QuestShowNode::onPress() {
    playTimeline(m_isFolded ? "open" : "close");
    m_isFolded = !m_isFolded;
}

void QuestShowNode::hideTip() {
    scheduleOnce(&QuestShowNode::closeTip, kFoldDelay);
}

void QuestShowNode::closeTip() {
    // A tap may have folded the panel during the delay; playing "close" again would then repeat
    // the fold.
    if (!m_isFolded) {
        playTimeline("close");
        m_isFolded = true;
    }
}
