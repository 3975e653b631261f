#pragma once

#include "bonus/BonusGameFrame.h"
#include "themes/zevo/ZevoBonusRules.h"

#include <array>

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

class BonusZevoGame;
class SymbolSpriteUnit;

/// The animal bonus's wheel: nine segments around a fixed mark. Each spin turns the wheel until the next
/// drawn segment stands under the mark; the next spin starts by itself five seconds after a stop, unless the
/// player presses the button first.
class BonusZevoRoulette : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr float kAutoSpinAfter = 5;
    static constexpr float kTurnSeconds = 4.5f;
    static constexpr float kTurnAfter = 0.5f;
    static constexpr float kSoundAfter = 1.2f;
    static constexpr const char* kGuideKey = "zevoBonusGuide";

    static BonusZevoRoulette* create(BonusZevoGame* owner);
    explicit BonusZevoRoulette(BonusZevoGame* owner) : m_owner(owner) {}

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    void setRandomVecSymbolTag(std::vector<int> tags) { m_results = std::move(tags); }
    /// The player may spin again.
    void setAllowTouch();
    /// The button, or the timer: one spin, while spinning is allowed.
    void onSpinMenuCall();
    bool canSpin() const { return m_canSpin; }
    /// The turn to the next result, in degrees.
    double getRotateAngle() const;
    /// The tag of the next result.
    int getRotateNodeEndTag() const;
    /// The round is drawn by the bonus as it opens; the wheel draws nothing of its own.
    void randomSpinResult() {}
    /// The segment node under the mark after the last stop, first.
    const std::vector<engine::Node*>& segments() const { return m_segmentList; }
    /// The fixed mark at the wheel's centre that a result's direction is taken from.
    engine::Node* pointer() const { return m_pointerNode; }

private:
    void runRotateAction();
    void playRotateSound();
    void resetRotateSymbolNodeVec();
    void enableButton(bool enabled);

    BonusZevoGame* m_owner;
    int m_rotateSoundId = -1;
    engine::RefPtr<engine::Node> m_rouletteNode;
    engine::RefPtr<engine::Node> m_rouletteNode1;
    engine::RefPtr<engine::Node> m_pointerNode;
    std::array<engine::RefPtr<engine::Node>, ZevoBonusRules::kSegments> m_segmentNodes;
    engine::RefPtr<engine::Menu> m_menuBtn;
    engine::RefPtr<engine::MenuItem> m_menuItem;
    std::vector<int> m_results;
    std::vector<engine::Node*> m_segmentList;
    std::size_t m_resultIndex = 0;
    bool m_canSpin = true;
    bool m_firstSpin = true;
};

/// Zevo's animal bonus: a wheel of cattle, pigs and sheep, and a board of three rows of three places. Each
/// spin puts the animal it lands on into its row; the first row to fill wins 12, 4 or 8 times the total bet.
/// The round is drawn as the bonus opens, so that the winning row fills last.
class BonusZevoGame : public BonusGameFrame {
public:
    static constexpr int kAnimalTag = 30;
    static constexpr float kNextSpinAfter = 2;
    static constexpr float kRowShowAfter = 2;
    static constexpr float kResultAfter = 4.5f;

    static engine::Scene* scene();
    BonusZevoGame();
    ~BonusZevoGame() override;

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    /// A spin has stopped: the next animal goes on its place.
    void playUnitAnima();
    void allowRunRulette();

    BonusZevoRoulette* roulette() const { return m_roulette; }
    const ZevoBonusRules::Round& round() const { return m_round; }
    int multiplier() const { return m_multiplier; }
    int shownCount() const { return m_shownCount; }
    /// The places of a row, each kind on its own: places by kind and count so far.
    engine::Node* placeOf(int kind, int index) const;
    /// Places the animals in rows by their order of first appearance rather than by kind.
    void createAnimaSymbol(const std::vector<int>& landings);

private:
    bool setUp() override;
    void addRioulette();
    void randomSymbolInfo();
    void createAnimaSymbol1(const std::vector<int>& landings);
    SymbolSpriteUnit* createAnimal(int kind);
    void setGameOverAnimation();
    void gameOver();

    engine::RefPtr<engine::Node> m_rouletteNode;
    engine::RefPtr<BonusZevoRoulette> m_roulette;
    std::array<engine::RefPtr<engine::Node>, ZevoBonusRules::kSegments> m_animaNodes;
    ZevoBonusRules::Round m_round;
    int m_multiplier = 0;
    std::vector<engine::RefPtr<SymbolSpriteUnit>> m_animals;
    int m_shownCount = 0;
    std::array<int, ZevoBonusRules::kKinds> m_placed{};
    bool m_drawn = false;
};
