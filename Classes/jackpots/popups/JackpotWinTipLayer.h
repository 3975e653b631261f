#pragma once

#include "jackpots/popups/JackpotWinLayer.h"

/// A screen that goes on when its `JackpotWinTipLayer` has closed.
class JackpotTipOwner {
public:
    virtual void playJackpotWinFrameCallBack() = 0;

protected:
    ~JackpotTipOwner() = default;
};

/// A full-screen jackpot popup whose count a touch cuts short. Closing posts `kMsgGrandClosed`, and then
/// calls an owner that is a `JackpotTipOwner`.
class JackpotWinTipLayer : public JackpotWinLayer {
public:
    static JackpotWinTipLayer* create(engine::Node* owner, std::string_view className,
                                      std::string_view layout, int tier);

    bool onTouchBegan(const engine::Touch&) override;
    void onExit() override {}

private:
    void playCollectSound() override;
    void removeSelf() override;
};
