/*
 * Holds the behaviour that the event's popups and nodes inherit, and helpers for reports, labels
 * and scroll views. A layout's menu sends its presses through one callback, which asks the owner
 * whether it takes the press, plays the sound and hands on the button's tag. Report fields gather
 * in the shared analyser until `reportClick` sends them.
 */
#include "snakeladder/SnakeLadderPopup.h"

#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "net/UserBehaviorAnalyze.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "state/DataCenter.h"
#include "util/SoundEffectControl.h"

void SnakeLadderButtons::bindButtons(engine::LayoutBinder& layout) {
    layout.member("pmenu", m_menu);
    layout.callback("buttonClicked", [this](engine::Node* button) {
        if (takesPresses()) {
            if (soundsEveryPress()) {
                playPressSound();
            }
            // The tag is cast unchecked, so tags that SnakeButton does not name arrive too; the
            // forced rolls after RollOne depend on this.
            buttonClicked(static_cast<SnakeButton>(button->tag()));
        }
    });
}

void SnakeLadderButtons::playPressSound() {
    sound().playEffectMusic("snakeladder_button.mp3");
}

void SnakeLadderPopup::bind(engine::LayoutBinder& layout) {
    // Must come first: it registers the member that fills `m_menu`, which the next line passes on.
    bindButtons(layout);
    addControl(m_menu);
}

void SnakeLadderPopup::onEnter() {
    CustomerLayer::onEnter();
    if (const char* file = entrySound()) {
        sound().playEffectMusic(file);
    }
}

void SnakeLadderNode::onEnter() {
    CustomerLayer::giveNextPriority(m_menu);
}

namespace snake {

void noteClick(Fields fields) {
    for (const auto& [key, value] : fields) {
        DataCenter::SharedDataCenter()->getUserBehaviorAnalyze()->insertSnakeClickInfo(key, value);
    }
}

// Fields left earlier by `noteClick` are still with the analyser and go out with this report.
void reportClick(Fields fields) {
    noteClick(fields);
    DataCenter::SharedDataCenter()->getUserBehaviorAnalyze()->sendSnakeClick();
}

void reportClose(const char* screen) {
    // Sent before the session id is cleared, so the closing report still belongs to the session it
    // ends.
    reportClick({{"Close", screen}});
    DataCenter::SharedDataCenter()->behaviorSessionId.clear();
}

bool showsDiagnostics() {
    return engine::Settings::shared().getBool("is_show_my_customer_log");
}

void setText(engine::Label* label, const std::string& text) {
    if (label) {
        label->setText(text);
    }
}

std::string coinsText(std::int64_t coins) {
    return DataCenter::changeNumToString(coins) + " COINS";
}

// The timer keeps the bare label pointer, so the label has to live as long as `owner` runs the
// schedule; callers pass a label they hold as a member.
void showTimeLeft(engine::Node& owner, engine::Label* label) {
    const auto updateTimeCountDown = [label] { setText(label, sectimeTostring()); };
    updateTimeCountDown();
    owner.schedule("time left", 1.0f, updateTimeCountDown);
}

// Does not return null: without an area the view has no size and no parent, but callers can still
// fill it.
engine::ScrollView* addScrollView(engine::Node* area, bool vertical) {
    using Direction = engine::ScrollView::Direction;
    constexpr int kViewTag = 1;
    auto* view = engine::create<engine::ScrollView>(area ? area->size() : engine::Size(),
                                                    vertical ? Direction::Vertical : Direction::Horizontal);
    CustomerLayer::giveNextPriority(view);
    if (area) {
        // Drops the view of an earlier call, so repeated calls do not stack views. Tag 1 within
        // `area` is reserved for this.
        area->removeChildByTag(kViewTag);
        area->addChild(view, 0, kViewTag);
    }
    return view;
}

} // namespace snake
