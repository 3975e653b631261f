#pragma once

#include "dialogs/CountUp.h"
#include "machine/freespins/results/RoundResultLayer.h"

#include <array>

/// The result of a repeated round of free spins: it counts both wins up side by side, marks the larger, and
/// pays that one before it shows its button.
class FreespinOver : public RoundResultLayer {
public:
    enum class Kind {
        Repeat,
        Single, ///< One round's win, which is paid on collecting, and the offer to repeat it.
    };
    enum class Button { Collect = 1, Close = 2, Respin = 3 };

    static FreespinOver* create(GameMainLayer* owner, Kind kind);

    void bind(engine::LayoutBinder& layout) override;
    /// Ends the count-up.
    bool onTouchBegan(const engine::Touch&) override;

private:
    struct Total {
        std::int64_t win = 0;
        engine::RefPtr<engine::Label> label;
    };

    void setUp(Kind kind);
    std::int64_t largestWin() const;
    void animationCallBack();
    void growNum(std::int64_t steps);
    void endCount();
    void respinActionCallBack();
    void appearButtonNode();
    void addUserGuide();
    void onButton(engine::Node* sender);
    void onReButton(engine::Node* sender);
    void onRepeatTimeBought() override { addUserGuide(); }
    void disappear() override;

    Kind m_kind = Kind::Repeat;
    /// The round as first played, and then its repeat.
    std::vector<Total> m_totals;
    CountUp m_countUp{*this};
    bool m_counted = false;
    engine::RefPtr<engine::Node> m_coinParticle;
    engine::RefPtr<engine::Node> m_labelNode;
    std::array<engine::RefPtr<engine::Node>, 2> m_repeatLabelNodes;
};
