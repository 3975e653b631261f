#pragma once

#include "machine/freespins/pick/PickGames.h"
#include "machine/freespins/pick/PickItem.h"

/// A pick item that turns out to be the next tier that its owner, a `JackpotPickGame`, has dealt. Each
/// machine's own item, with its pictures and sounds, lives in the machine's folder.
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
