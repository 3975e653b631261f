#pragma once

#include "machine/freespins/pick/PickGames.h"
#include "machine/freespins/pick/PickItem.h"

/// A pick item that turns out to be the next tier that its owner, a `JackpotPickGame`, has dealt.
class JackpotPickItem : public PickItem {
public:
    virtual JACKPOT_TYPE getJackpotType() const { return m_tier; }
    virtual void setJackpotType(JACKPOT_TYPE tier) { m_tier = tier; }

    void bind(engine::LayoutBinder& layout) override;

protected:
    explicit JackpotPickItem(JACKPOT_TYPE tier) : m_tier(tier) {}

    template <class T>
    static T* loadFor(engine::Node* owner, std::string_view layoutFile) {
        T* item = load<T>(layoutFile);
        if (item) {
            item->m_owner = owner;
        }
        return item;
    }
    /// "mini" to "grand"; empty for a tier that has no picture.
    static std::string_view tierName(JACKPOT_TYPE tier);

    /// Makes the next tier this item's, and the item untouchable; false when none is left.
    bool takeNextTier();
    void backToParent();

    engine::RefPtr<engine::Sprite> m_tierSprite;

private:
    JackpotPickGame* game() const { return dynamic_cast<JackpotPickGame*>(m_owner.get()); }

    JACKPOT_TYPE m_tier;
    engine::WeakPtr<engine::Node> m_owner;
};

/// Orchard's item. A touch uses it up even when no pick is left.
class BonusRewardOrchard : public JackpotPickItem {
public:
    static BonusRewardOrchard* createReward(engine::Node* owner, std::string_view layoutFile);

    BonusRewardOrchard() : JackpotPickItem(JACKPOT_GRAND) {}
    /// `dim` is the look of an item that was not picked.
    void setSprJackpotType(JACKPOT_TYPE tier, bool dim);

private:
    void onPicked() override;
};

/// ZozoVore's item, whose pictures are sprite frames. It settles into "actionframe2" after its reveal.
class BonusRewardZozoVore : public JackpotPickItem {
public:
    static BonusRewardZozoVore* createReward(engine::Node* owner, std::string_view layoutFile);

    BonusRewardZozoVore() : JackpotPickItem(JACKPOT_GRAND_PLUS) {}
    void setSprJackpotType(JACKPOT_TYPE tier);

private:
    void onPicked() override;
};
