#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
}

/// Offers the options of the level data's "freespinwildframe_num": so many free spins, with so many wild
/// frames. It posts `FeatureMessage::kFreeSpinsChosen`, and `kFreeSpinChoiceOver` when the choice has played.
/// The screen applies the option and removes it.
class ChooseFsNumLayer : public CustomerLayer {
public:
    /// For the machine on show.
    static ChooseFsNumLayer* create(engine::Node* owner = nullptr);
    /// The options are "spins,frames", joined by ';'.
    static ChooseFsNumLayer* createFrom(std::string_view layoutFile, std::string_view options);

    explicit ChooseFsNumLayer(std::string_view options);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override { onTimelineEnd(nullptr); }
    /// It takes touches only while the player may choose.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    struct Option {
        std::string freeSpins;
        std::string wildFrames;
        engine::RefPtr<engine::Node> touchArea{};
        engine::RefPtr<engine::Label> freeSpinsLabel{};
        engine::RefPtr<engine::Label> wildFramesLabel{};
        engine::RefPtr<engine::Node> particles{};
    };

    void AnimationCompletedCallback();
    void choose(std::ptrdiff_t index);

    std::vector<Option> m_options;
    bool m_canChoose = false;
};
