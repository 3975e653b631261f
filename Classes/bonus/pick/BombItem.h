#pragma once

#include "bonus/BonusEffects.h"
#include "bonus/BonusItem.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// An item of a pick-until-bomb game: it hides a value or a bomb.
class BombItem : public BonusItem {
public:
    enum class Display { Label, CatPicture, TwoDigits };

    struct Row {
        BonusLayout layout;
        const char* safeSound = bonus::kSafeSound;
        const char* bombSound = bonus::kFailSound;
        /// Empty plays none.
        const char* bombTimeline = "fail";
        /// Played as any item opens, before what it held is known.
        const char* openSound = nullptr;
        /// The label of its value, for `Display::Label`.
        const char* valueMember = "coin_num";
        Display display = Display::Label;
        bool risesWhenOpened = false;
    };

    BombItem(const Row* row, int value) : m_row(*row), m_value(value) {}

    void bind(engine::LayoutBinder& layout) override;
    /// In bets per line; 0 is a bomb.
    int getUpdateScore() const { return m_value; }
    void setUpdateScore(int value) { m_value = value; }

private:
    void open() override;
    void showValue();

    const Row& m_row;
    int m_value;
    engine::RefPtr<engine::Label> m_label;
    engine::RefPtr<engine::Sprite> m_picture;
    engine::RefPtr<engine::Sprite> m_units;
    engine::RefPtr<engine::Sprite> m_tens;
};
