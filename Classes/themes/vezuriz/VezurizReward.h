#pragma once

#include "themes/common/ShieldedPickItem.h"

class BonusVezurizGame;

/// The kind of a board lantern, 0 to 5.
enum VezurizSelectType : int {
    VEZURIZ_SELECT_GOLDFISH = 0,
    VEZURIZ_SELECT_LOTUS,
    VEZURIZ_SELECT_LANTERN,
    VEZURIZ_SELECT_SPRING,
    VEZURIZ_SELECT_LIGHT,
    VEZURIZ_SELECT_SKY_LANTERN,
};

/// One lantern of the pick board ("VezurizReward.ccbi"). It knows its kind and score, and a tap on its
/// "touchSp" picks it while it is touchable: it plays "actionframe", raises the board's shield at once, and
/// on the next frame tells the board its kind, score and where its picture stands. It never claims the touch.
class VezurizReward : public ShieldedPickItem {
public:
    /// A lantern of the board's; null when its layout cannot be read.
    static VezurizReward* create(BonusVezurizGame* owner);

    void bind(engine::LayoutBinder& layout) override;

    /// Sets the kind, and with it the score and the lantern's two pictures; a kind outside 0 to 5 sets none.
    void setSymbolType(int kind);
    VezurizSelectType getSymbolType() const { return m_eSymbolType; }
    int getScoreNum() const { return m_iScoreNum; }
    void setScoreNum(int score) { m_iScoreNum = score; }
    bool isAllowTouch() const { return PickItem::getCantouch(); }
    void setIsAllowTouch(bool allow) { setCantouch(allow); }
    bool isPlayAlready() const { return getHavetouch(); }
    /// Where its picture stood in the world when it was picked.
    engine::Vec2 touchPos() const { return m_touchPos; }

    void playTouchAnima() { runAnimationByName("actionframe"); }
    /// Shows an unpicked lantern at the end of the game.
    void playOverAnima() { runAnimationByName("actionframe1"); }

private:
    std::string_view revealTimeline() const override { return "actionframe"; }
    /// The board hears of the pick on the next frame.
    float revealDelay() const override { return 0; }
    void onTapped() override;
    void setScoreShow();

    int m_iScoreNum = 0;
    engine::RefPtr<engine::Sprite> m_pSpriteChange;
    engine::RefPtr<engine::Sprite> m_pSpriteHui;
    VezurizSelectType m_eSymbolType = VEZURIZ_SELECT_GOLDFISH;
    engine::Vec2 m_touchPos{};
};
