#pragma once

#include "machine/freespins/results/RoundResultLayer.h"

namespace engine {
class MenuItem;
}

/// The result of an ordinary round of free spins. Collecting or closing pays the round's win, which a video
/// doubles; RESPIN puts the payment off until the repeat has been played. While a video is on offer the
/// collect button gives way to it, and the close, which pays as the collect does, stands under it and says
/// so. Alone above RESPIN, the collect stands midway between the win and RESPIN, where the two would have
/// stood.
class RewardFreespinOver : public RoundResultLayer {
public:
    enum class Button { Video = 1, Collect = 2, Close = 3 };

    static RewardFreespinOver* create(GameMainLayer* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

private:
    void showWin(std::int64_t win);
    void changeButtonStatus(bool videoOffered);
    /// Where the collect stands: in the middle of the buttons' room, or midway down to RESPIN.
    void placeCollect();
    /// False within a second of the last press that counted.
    bool acceptPress();
    void onButton(engine::Node* sender);
    void onBtnCollectOrClose();
    void onReButton();
    void startVideo();
    void rewardVideoCallBack(const engine::Payload& watched);
    void onRepeatTimeBought() override { changeButtonStatus(false); }
    void disappear() override { removeSelf(); }

    std::int64_t m_roundWin = 0;
    bool m_videoShown = false;
    bool m_pressGuard = false;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::MenuItem> m_videoButton;
    engine::RefPtr<engine::MenuItem> m_collectButton;
    engine::RefPtr<engine::MenuItem> m_closeButton;
    /// The collect's place in the layout.
    engine::Vec2 m_collectPlace;
};
