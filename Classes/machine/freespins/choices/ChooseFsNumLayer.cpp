/*
 * Builds a choice dialog from a text list of options and reports the player's pick by message. The
 * list is parsed in the constructor, so that binding, which comes later, can attach the numbered
 * layout nodes to options that exist already. Touches stay refused until the "auto" timeline ends.
 * A touch then locks the dialog, starts the option's own timeline and posts its index, and the end
 * of that timeline posts the closing message.
 */
#include "machine/freespins/choices/ChooseFsNumLayer.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "outcome/GameMode.h"
#include "util/StringUtil.h"

using namespace machine;

ChooseFsNumLayer* ChooseFsNumLayer::create(engine::Node* /*owner*/) {
    const GameMainLayer* screen = GameMainLayer::Instance();
    const GameMode* rules = screen ? screen->getGameMode() : nullptr;
    return createFrom(levelKey() + "_ChooseFsNum",
                      rules ? rules->getLevelData()["freespinwildframe_num"].toString() : "");
}

ChooseFsNumLayer* ChooseFsNumLayer::createFrom(std::string_view layoutFile, std::string_view options) {
    // The lambda owns a copy of the options, because the registered loader may outlive the text
    // behind the view.
    engine::registerLoader("ChooseFsNumLayer",
                           [text = std::string(options)] { return engine::create<ChooseFsNumLayer>(text); });
    return engine::loadLayout<ChooseFsNumLayer>(layoutFile);
}

ChooseFsNumLayer::ChooseFsNumLayer(std::string_view options) {
    for (const std::string& option : StringUtil::tokenizeStr(options, ";")) {
        std::vector<std::string> fields = StringUtil::tokenizeStr(option, ",");
        // Guarantees two fields for the lines below: "10,3" gives 10 and 3, while "15" alone gives
        // 15 and an empty second text.
        fields.resize(2);
        m_options.push_back({fields[0], fields[1]});
    }
}

void ChooseFsNumLayer::bind(engine::LayoutBinder& layout) {
    for (int number = 0; Option & option : m_options) {
        layout.member(fmt::format("touch_sprite{}", number), option.touchArea);
        layout.member(fmt::format("freespinnum{}", number), option.freeSpinsLabel);
        layout.member(fmt::format("wildnum{}", number), option.wildFramesLabel);
        // The number advances only in this last name, so the four nodes of an option share one
        // suffix.
        layout.member(fmt::format("particlepos{}", number++), option.particles);
    }
}

void ChooseFsNumLayer::onEnter() {
    CustomerLayer::onEnter();
    onTimelineEnd([this] { AnimationCompletedCallback(); });
    for (const Option& option : m_options) {
        setLabel(option.freeSpinsLabel, option.freeSpins);
        setLabel(option.wildFramesLabel, option.wildFrames);
    }
}

void ChooseFsNumLayer::AnimationCompletedCallback() {
    // Matched by part of the name, since the timelines are called "choose0", "choose1" and so on.
    if (StringUtil::contains(lastTimeline(), "choose")) {
        engine::post(FeatureMessage::kFreeSpinChoiceOver);
    } else if (lastTimeline() == "auto") {
        for (const Option& option : m_options) {
            if (option.particles) {
                option.particles->removeAllChildren();
            }
        }
        m_canChoose = true;
    }
}

bool ChooseFsNumLayer::onTouchBegan(const engine::Touch& touch) {
    if (!m_canChoose) {
        return false;
    }
    const auto hit = std::ranges::find_if(
        m_options, [&](const Option& option) { return isContainsTouchPoint(option.touchArea, touch); });
    if (hit != m_options.end()) {
        choose(hit - m_options.begin());
    }
    return true;
}

void ChooseFsNumLayer::choose(std::ptrdiff_t index) {
    // Locks before anything is posted, so a second touch cannot send another choice.
    m_canChoose = false;
    playTimeline(fmt::format("choose{}", index));
    sound().playEffectMusic(levelKey() + "_choosedfreespin_effect.mp3");
    engine::post(FeatureMessage::kFreeSpinsChosen, index);
}
