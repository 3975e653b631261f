#pragma once

#include "engine/ui/TouchTargets.h"
#include "machine/freespins/pick/BonusGame.h"
#include "machine/freespins/pick/PickItem.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class Scene;
class Sprite;
} // namespace engine
class SpecialSymbolUnit;
class TaobaoBonusGame;

/// The boxes of Taobao's pick bonus by their layouts ("TaobaoBonusGame1" to "TaobaoBonusGame7"), and the
/// banner that hangs over them.
enum TAOBAO_BONUS_REWARD_TYPE : std::int32_t {
    TAOBAO_BOX_1 = 0,
    TAOBAO_BOX_7 = 6,
    TAOBAO_BANNER = 8,
};

/// One box of Taobao's pick bonus, or its banner. Its layout lays it out on the whole board, so that the
/// boxes all stand at one place and their touch sprites apart. Tapped while it can be touched, it opens
/// once and tells its game.
class TaobaoBonusReward : public PickItem, public engine::TouchTargets {
public:
    static TaobaoBonusReward* createReward(TaobaoBonusGame* owner, TAOBAO_BONUS_REWARD_TYPE kind,
                                           std::string_view name);

    void bind(engine::LayoutBinder& layout) override;
    /// Its touch sprite while a touch there would open it: the box's own middle is the board's corner.
    std::vector<engine::Node*> touchTargets() const override;

    /// Both labels show the hidden value.
    void setLableSocre(int score);
    int getScore() const { return m_score; }
    engine::Sprite* getTouchSprite() const { return m_touchSprite.get(); }
    void setLianZiVisible(bool visible);

    bool getHavetouch() const { return m_touched; }
    void setHavetouch(bool touched) { m_touched = touched; }
    TAOBAO_BONUS_REWARD_TYPE getTaoBaoRewardType() const { return m_kind; }
    void setTaoBaoRewardType(TAOBAO_BONUS_REWARD_TYPE kind) { m_kind = kind; }

private:
    void onPicked() override;

    bool m_touched = false;
    TAOBAO_BONUS_REWARD_TYPE m_kind = TAOBAO_BANNER;
    int m_score = 0;
    engine::RefPtr<engine::Label> m_scoreLabel;
    engine::RefPtr<engine::Label> m_greyedScoreLabel;
    engine::WeakPtr<TaobaoBonusGame> m_owner;
    engine::RefPtr<engine::Node> m_lianzi1;
    engine::RefPtr<engine::Node> m_lianzi2;
};

/// Taobao's pick bonus, a scene of its own: seven boxes hide 1 to 7, the player opens three, and wins the
/// total bet times their sum, paid by the common result. "bonusover" pops the scene.
class TaobaoBonusGame : public BonusGame {
public:
    static constexpr int kBoxes = 7;
    /// Where every box and the banner stand: their layouts' own origin is the board's corner.
    static constexpr engine::Vec2 kBoardCorner{-685, -384};
    static constexpr float kIntroSeconds = 4;
    static constexpr float kPickSeconds = 4;
    static constexpr float kBannerBackAfter = 3.8f;
    static constexpr float kRevealAfterLastPick = 1;

    static engine::Scene* scene();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    /// A box of that kind was opened and hid the value.
    void touchRewardSymble(int value, TAOBAO_BONUS_REWARD_TYPE kind);
    /// Boxes report through the kind they are; a bare score names none.
    void touchRewardSymble(int score) override { touchRewardSymble(score, TAOBAO_BANNER); }

    const std::vector<TaobaoBonusReward*>& boxes() const { return m_boxes; }
    TaobaoBonusReward* banner() const { return m_banner.get(); }
    std::int64_t multiplier() const { return m_multiplierTotal; }
    std::int64_t win() const { return m_win; }
    int picksLeft() const { return m_picksLeft; }

protected:
    void createRewardSymbol() override;
    void showOtherSymbol() override;
    /// All seven boxes were dealt, each with the picture that takes its touches.
    bool boardServes() const override;

private:
    void createRenNode();
    void createRewardNode();
    void showDesLayer();
    void setAllBoxesCanTouch();
    void showLianZiAni();
    void judgeIsGameOver();
    /// Does nothing: the boxes wait without a hint.
    void showWaitAi() {}

    std::vector<TaobaoBonusReward*> m_boxes;
    bool m_dealt = false;
    engine::RefPtr<TaobaoBonusReward> m_banner;
    engine::RefPtr<SpecialSymbolUnit> m_character;
    engine::RefPtr<engine::Node> m_desNode;
    engine::RefPtr<engine::Node> m_renNode;
    engine::RefPtr<engine::Node> m_lianziNode;
    engine::RefPtr<engine::Sprite> m_clipStencil;
};
