/*
 * Builds a sliding panel of edit boxes over a table of Config accessors. A box carries its row
 * number as its tag; when editing ends, the tag leads back to the table entry, whose writer parses
 * the text and stores it in the shared Config. Config is read into a box only when the box is
 * created. The panel starts one scaled width to the left, and changeLayerState moves it in and out
 * by the same distance.
 */
#include "devtools/RunInfoOptionLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "state/Config.h"

#include <climits>

namespace {

constexpr int kTouchPriority = INT_MIN + 1;
constexpr const char* kFont = "Georgia-Bold";
constexpr float kFontSize = 26;

struct MotionValue {
    const char* caption;
    std::string (*read)();
    void (*write)(const std::string&);
};

// The accessors are template arguments, so the lambdas capture nothing and convert to the plain
// function pointers that MotionValue holds.
template <auto Getter, auto Setter>
constexpr MotionValue motionValue(const char* caption) {
    // The getter's return type decides both directions: whole numbers go through atoi, others
    // through strtof and are shown with two decimals, so an edit that starts from the shown text
    // loses any finer digits.
    constexpr bool kIsWhole = std::is_integral_v<std::invoke_result_t<decltype(Getter), Config&>>;
    return {caption,
            [] {
                return fmt::format(fmt::runtime(kIsWhole ? "{}" : "{:.2f}"),
                                   (Config::SharedConfig()->*Getter)());
            },
            [](const std::string& text) {
                if constexpr (kIsWhole) {
                    (Config::SharedConfig()->*Setter)(std::atoi(text.c_str()));
                } else {
                    (Config::SharedConfig()->*Setter)(std::strtof(text.c_str(), nullptr));
                }
            }};
}

using C = Config;
// Rows are found by position, so the order must follow RUN_INFO_CONFIG. An enumerator added
// without a row here would leave an entry of null pointers at the end.
constexpr std::array<MotionValue, RUN_INFO_COUNT> kValues{
    motionValue<&C::getNormalMoveSpeed, &C::setNormalMoveSpeed>("滚动速度:"),
    motionValue<&C::getNormalRunTimes, &C::setNormalRunTimes>("第一列滚动组数:"),
    motionValue<&C::getMaxEffectRunTimes, &C::setMaxEffectRunTimes>("最后一列长滚滚动动组数:"),
    motionValue<&C::getNormalRunIntervalReel, &C::setNormalRunIntervalReel>("正常滚动两列间隔组数:"),
    motionValue<&C::getEffectRunIntervalReel, &C::setEffectRunIntervalReel>("长滚两列间隔组数:"),
    motionValue<&C::getBeginRunReelIntervalTime, &C::setBeginRunReelIntervalTime>("开始滚动延迟时间:"),
    motionValue<&C::getBeginJumpTime, &C::setBeginJumpTime>("滚动前抬起时间:"),
    motionValue<&C::getBeginJumpHeight, &C::setBeginJumpHeight>("滚动前抬起高度:"),
    motionValue<&C::getDownJumpTime, &C::setDownJumpTime>("滚动结束缓冲时间:"),
    motionValue<&C::getDownJumpHeight, &C::setDownJumpHeight>("滚动结束缓冲距离:"),
    motionValue<&C::getQuickStopDownJumpTime, &C::setQuickStopDownJumpTime>("快停结束缓冲时间:"),
    motionValue<&C::getQuickStopDownJumpHeight, &C::setQuickStopDownJumpHeight>("快停结束缓冲距离:"),
};

// Null for a negative index and from RUN_INFO_COUNT upwards; the callers turn that into an empty
// caption, no value or no write.
const MotionValue* valueAt(int index) {
    return index >= 0 && index < RUN_INFO_COUNT ? &kValues[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

RunInfoOptionLayer* RunInfoOptionLayer::create(engine::Node* /*owner*/) {
    return engine::loadLayoutAs<RunInfoOptionLayer>("RunInfoOptionLayer", "Orchard_RunInfoOptionLayer.ccbi");
}

std::string RunInfoOptionLayer::getConfigPromtStr(int index) {
    return valueAt(index) ? valueAt(index)->caption : "";
}

std::optional<std::string> RunInfoOptionLayer::getDefaultValue(int index) {
    return valueAt(index) ? std::optional(valueAt(index)->read()) : std::nullopt;
}

void RunInfoOptionLayer::editBoxEditingDidEnd(const engine::EditBox& box) {
    if (const MotionValue* value = valueAt(box.tag())) {
        value->write(box.text());
    }
}

RunInfoOptionLayer::RunInfoOptionLayer() {
    // It is asked first, and declines every touch.
    enableTouches(kTouchPriority);
}

// Defined here, where Menu is a complete type; the header only declares it.
RunInfoOptionLayer::~RunInfoOptionLayer() = default;

void RunInfoOptionLayer::bind(engine::LayoutBinder& layout) {
    layout.member("menu_btn", m_menu);
    layout.callback("button", this, &RunInfoOptionLayer::onPress);
}

void RunInfoOptionLayer::onEnter() {
    m_scaleFactor = engine::visibleSize().width / engine::kDesignSize.width;
    // An open panel that enters again keeps its place; the reset below would hide it while
    // m_isShown stayed true.
    if (m_isShown) {
        return;
    }
    // At a scale of 0.5 a panel 400 wide starts at -800.
    setX(-width() / m_scaleFactor);
    // A bonus game takes the screen off stage and back.
    for (int index = 0; index < RUN_INFO_COUNT; ++index) {
        if (!child<engine::EditBox>(index)) {
            createEditBoxAndPromtLabel(index);
        }
    }
}

void RunInfoOptionLayer::changeLayerState() {
    m_isShown = !m_isShown;
    // The step equals the offset set in onEnter, so opening goes from -800 to 0 and closing goes
    // back. Before onEnter the scale is still 1 and the two would not match.
    setX(x() + (m_isShown ? width() : -width()) / m_scaleFactor);
}

void RunInfoOptionLayer::createEditBoxAndPromtLabel(int index) {
    constexpr float kFirstRow = 130;
    constexpr float kRowPitch = 55;
    constexpr float kBoxOffset = 150;
    constexpr engine::Size kBoxSize{250, 50};
    constexpr int kMaxLength = 8;
    // Rows run downwards from the top edge: row 0 lies 130 below it and row 2 lies 130 + 2 * 55 =
    // 240 below.
    const float rowY = height() - kFirstRow - kRowPitch * static_cast<float>(index);

    auto* box = add<engine::EditBox>(kBoxSize, "Orchard_invite_sousuo.png");
    // The panel is not scaled with the window, so the boxes keep to it: on a window narrower than the
    // design's, a place scaled up with the slide would put them past its edge.
    box->setPosition(width() / 2 + kBoxOffset, rowY);
    // Both the write after an edit and the check for an existing box in onEnter go by this number.
    box->setTag(index);
    box->setMaxLength(kMaxLength);
    box->setInput(engine::EditBox::Input::Decimal);
    box->setFont(kFont, kFontSize);
    box->setText(getDefaultValue(index).value_or(""));
    box->onEditEnded([box] { editBoxEditingDidEnd(*box); });

    auto* caption = add<engine::TextLabel>(getConfigPromtStr(index), kFont, kFontSize);
    caption->setColor(engine::kBlack);
    caption->setAnchor({0, 0.5f});
    caption->setPosition(0, rowY);
}
