#pragma once

#include "dialogs/CustomerLayer.h"

#include <string_view>

namespace engine {
class Sprite;
}

/// A popup that offers two pictures and takes one answer: free spins or a bonus game, coins or spins kept.
/// A touch in either picture's bounding box answers, plays that side's timeline and tells the subclass; any
/// later touch changes nothing. Every touch is taken, also outside the pictures, unless `passesMisses` lets
/// a touch on neither picture reach whatever lies below, and `passesAfterAnswer` every touch after the
/// answer.
///
/// With `shieldsWhileOpening` a shield (tag 678) keeps touches off the pictures until the opening timeline
/// ends. With `closesItself` the popup removes itself when the answer's timeline ends, after `closed`;
/// otherwise whoever hears the answer removes it.
class TwoWayChoice : public CustomerLayer {
public:
    enum class Side { First = 1, Second = 2 };

    struct Sides {
        std::string_view firstArea;
        std::string_view secondArea;
        std::string_view firstTimeline;
        std::string_view secondTimeline;
        bool shieldsWhileOpening = false;
        bool closesItself = false;
        bool passesMisses = false;
        bool passesAfterAnswer = false;
    };

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    bool hasAnswered() const { return m_answered; }
    /// Both pictures are there to be touched: a layout that lacks one offers no choice.
    bool offersBothSides() const { return m_first && m_second; }
    /// Takes the shield of the opening away; nothing when there is none.
    void removeSwallowTouchLayer();

protected:
    virtual Sides sides() const = 0;
    /// The player chose; called once, right after that side's timeline started.
    virtual void answered(Side side) = 0;
    /// With `closesItself`: the answer's timeline has ended and the popup is about to go.
    virtual void closed() {}

private:
    void answer(Side side);

    engine::RefPtr<engine::Sprite> m_first;
    engine::RefPtr<engine::Sprite> m_second;
    bool m_answered = false;
};
