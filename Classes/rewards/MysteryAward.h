#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// What the two popups of the mystery awards share: a level, a menu, and how they come and go.
class MysteryPopup : public CustomerLayer {
public:
    void actionAppear() { playTimeline("act_show"); }
    void actionDisappear();

    void bind(engine::LayoutBinder& layout) override;

protected:
    virtual void onPress(engine::Node* button);
    /// It has disappeared.
    virtual void funcCallback() { remove(); }

    rewards::LabelRef m_levelLabel;

private:
    rewards::MenuRef m_menu;
};

/// Names the next level that brings a mystery award.
class MysteryAward : public Popup<MysteryAward, MysteryPopup> {
public:
    static constexpr PopupLayout kLayout{"mysteryaward_layer", "MysteryAward"};

    /// The one that is on stage, or null.
    static MysteryAward* Instance();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

private:
    rewards::LabelRef m_starLabel;
};
