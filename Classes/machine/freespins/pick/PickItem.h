#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// One item on the board of a pick game. A touch on its "touch_sprite" picks it while it is touchable.
///
/// It never claims a touch, so overlapping items are all picked. It is served after layers of priority 0,
/// which is how a result popup keeps the board from being touched.
class PickItem : public engine::Layer, public engine::LayoutOwner {
public:
    virtual bool getCantouch() const { return m_touchable; }
    virtual void setCantouch(bool touchable) { m_touchable = touchable; }
    void runAnimationByName(std::string_view name) { playTimeline(name); }
    /// Its layout gave it the picture that takes its touches; without one it can never be picked.
    bool hasTouchArea() const { return m_touchSprite != nullptr; }

    bool init() override;
    void bind(engine::LayoutBinder& layout) override;
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    /// Reads an item's layout as a T, whichever kind of item was made before.
    template <class T>
    static T* load(std::string_view layoutFile) {
        return engine::loadLayoutAs<T>("bonus_reward", layoutFile);
    }

    /// The item is touchable, and was hit.
    virtual void onPicked() {}

    engine::RefPtr<engine::Sprite> m_touchSprite;

private:
    bool m_touchable = true;
};
