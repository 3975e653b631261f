#pragma once

#include "themes/common/TwoWayChoice.h"

#include <functional>
#include <string_view>

class GameMainLayer;
class LinkRules;

namespace engine {
class Label;
}

/// What the player chose in a link machine's choice popup.
enum class LinkChoice { None = -1, FreeSpins = 1, Round = 2 };

/// The screen that opens a link machine's choice popup and hears its answer.
class LinkChoiceOwner {
public:
    /// The player chose; the popup's answer timeline has started.
    virtual void displayChooseView(LinkChoice choice) = 0;

protected:
    LinkChoiceOwner() = default;
    ~LinkChoiceOwner() = default;
    LinkChoiceOwner(const LinkChoiceOwner&) = default;
    LinkChoiceOwner& operator=(const LinkChoiceOwner&) = default;
};

/// The link machines' choice between the free spins that the scatters won and a round of respins started at
/// once on a spin that costs nothing: two pictures, one answer. The machines differ only in their look.
class LinkChoicePopup : public TwoWayChoice {
public:
    struct Look {
        /// The layout file, and the class name its root is registered under.
        std::string_view layout;
        std::string_view className = "game_screen_choose";
        /// The pictures and their timelines. The free-spin picture is tested first: a touch inside both
        /// chooses the free spins.
        std::string_view freeSpinArea;
        std::string_view roundArea;
        std::string_view freeSpinTimeline;
        std::string_view roundTimeline;
        /// The label that shows the free spins on offer; none when the layout shows a fixed number.
        std::string_view offerLabel;
        /// The sound of either choice, or of each.
        std::string_view freeSpinSound;
        std::string_view roundSound;
        /// Choosing the free spins marks the first of them, which clears the last win.
        bool marksFirstFreeSpin = false;
        /// A touch on neither picture reaches the screen below; so does every touch after the answer.
        bool passesMisses = false;
        bool passesAfterAnswer = false;
    };

    /// Reads the look's layout and keeps the owner and the free spins on offer; null without the layout.
    static LinkChoicePopup* create(LinkChoiceOwner& owner, const Look& look, int offeredFreeSpins);

    int offeredFreeSpins() const { return m_offer; }

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    Sides sides() const override;
    void answered(Side side) override;

    /// The look of the popup being read, for its binding.
    static const Look* s_reading;

    LinkChoiceOwner* m_owner = nullptr;
    Look m_look;
    int m_offer = -1;
    engine::RefPtr<engine::Label> m_offerLabel;
};

/// A link screen's side of the choice: opens the popup over the machine, hears the answer, and carries it out
/// `answerDelay` seconds later, once the answer's timeline has played: the free spins start, or the next spin
/// starts by itself, costs nothing (in the slot modes that play a granted spin free) and lands a round.
class LinkChoiceFlow final : public LinkChoiceOwner {
public:
    LinkChoiceFlow(GameMainLayer& screen, LinkRules& rules, const LinkChoicePopup::Look& look,
                   float answerDelay)
        : m_screen(screen), m_rules(rules), m_look(look), m_answerDelay(answerDelay) {}
    LinkChoiceFlow(const LinkChoiceFlow&) = delete;
    LinkChoiceFlow& operator=(const LinkChoiceFlow&) = delete;

    /// Opens the popup; without its layout, or with one that lacks either picture, the machine plays on with
    /// the free spins it offered.
    void open(int offeredFreeSpins);
    /// What the machine does as soon as the player has chosen, before the answer is carried out.
    void onAnswer(std::function<void(LinkChoice)> heard) { m_heard = std::move(heard); }
    void displayChooseView(LinkChoice choice) override;
    /// The popup while it is open.
    LinkChoicePopup* popup() const { return m_popup; }

private:
    void carryOut();

    GameMainLayer& m_screen;
    LinkRules& m_rules;
    const LinkChoicePopup::Look& m_look;
    float m_answerDelay;
    engine::RefPtr<LinkChoicePopup> m_popup;
    LinkChoice m_choice = LinkChoice::None;
    std::function<void(LinkChoice)> m_heard;
};
