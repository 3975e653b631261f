#pragma once

#include "jackpots/popups/JackpotPopup.h"

namespace engine {
class Menu;
}

/// A jackpot popup whose button waits for the count; put it in the middle of the window. It posts
/// `kMsgWonClosed` when it leaves the stage, for whatever reason.
class JackpotWinLayer : public JackpotPopup {
public:
    static JackpotWinLayer* create(engine::Node* owner, std::string_view className, std::string_view layout,
                                   int tier);

    void setCoinNum(std::int64_t amount);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onExit() override;

protected:
    /// `number` is the one in the names of its timelines.
    void begin(engine::Node* owner, int number);
    void animationCallBack();
    void onCounted() override;
    float labelScale(std::int64_t amount) const;
    virtual void playCollectSound();
    /// Plays the closing timeline; the popup leaves a moment later.
    void playEndAni();
    virtual void removeSelf() { removeFromParent(); }

    int m_timelineNumber = 0;

private:
    void collectWinCoin();

    engine::RefPtr<engine::Menu> m_menu;
    bool m_hasLeft = false;
};
