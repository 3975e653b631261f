#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
}

/// Shows a machine's biggest win, and the stars that it has earned: one for each threshold that it exceeds.
class StarLayer : public CustomerLayer {
public:
    static constexpr std::size_t kStars = 5;
    static constexpr int kNoTile = -1;

    /// For a tile of the running scene's machine list; with `kNoTile`, call `updateUI`.
    static StarLayer* create(engine::Node* owner, int levelTag);
    /// 0 to `kStars`.
    static int starsOf(const std::string& levelKey);

    void updateUI(const std::string& levelKey);

    void bind(engine::LayoutBinder& layout) override;

private:
    engine::RefPtr<engine::Node> m_menu;
    engine::RefPtr<engine::Label> m_highestWin;
    std::array<engine::RefPtr<engine::Label>, kStars> m_thresholdLabels;
    std::array<engine::RefPtr<engine::Node>, kStars> m_stars;
};
