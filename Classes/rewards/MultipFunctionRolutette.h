#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "rewards/RewardNodes.h"
#include "rewards/WheelMotion.h"
#include "state/RewardMarks.h"

#include <array>
#include <optional>

enum class ROULETTE_REWARD_TYPE { Coins = 1, Gems, MultiplierWheel, RespinTime, DoubleExperience, VipPoints };

/// The twelve-segment wheel that gems turn. Coins, gems and multiplier wheels are paid before it moves; at
/// rest it leaves its result in `WheelFields::multiplierResult`, and its scene pays the other kinds.
///
/// A newcomer's first two spins are preset. A player who arrives out of coins can win only coins and gems.
///
/// The gems, the preset used up and what is paid at once are stored in one step, and with them what the scene
/// grants at the end of the turn (time, VIP points) is owed (`kOwedKey`), so that a kill during the turn
/// leaves it to the next start.
class MultipFunctionRolutette : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr int kSegments = 12;
    static constexpr int kGemsPerSpin = 4;
    /// The respin time and the double experience that a segment gives.
    static constexpr int kPrivilegeSeconds = 1800;
    /// Posted when a spin has been paid for.
    static constexpr const char* kMsgGemsSpent = "update_bonus_wheel_diamond";
    /// Settings key: the preset spins that are used up.
    static constexpr const char* kPresetsUsedKey = "multi_current_must_spin_num";

    static MultipFunctionRolutette* createMultipFunctionRolutette(engine::LayoutOwner* owner);

    bool getInNoCoinPrecess() const { return m_isOutOfCoins; }
    void setInNoCoinPrecess(bool outOfCoins) { m_isOutOfCoins = outOfCoins; }

    /// Takes the gems and spins, or opens the store.
    void onSpinMenuCall();
    /// Spins free of charge.
    void rollingStart();
    /// Settings key: what the last spin won that its scene grants when the turn ends, as "type:amount"
    /// (seconds for the times); empty when nothing is owed.
    static constexpr const char* kOwedKey = "multi_wheel_owed";
    /// The mark that the scene stores with that grant.
    static RewardMarks::Mark settled() { return {kOwedKey, std::string()}; }
    /// At start: grants what a run that ended during a turn still owed.
    static void payOwed();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

private:
    void showFace(int index);
    int chooseSegment();
    static int mustRolligResult(int spin);
    void payAtOnce() const;
    void rollingActionEnd();

    rewards::NodeRef m_wheel, m_pointer;
    std::array<rewards::SpriteRef, kSegments> m_pictures, m_words;
    std::array<rewards::LabelRef, kSegments> m_amounts;
    WheelMotion m_motion{*this, kMultiplierWheelTuning};
    int m_segment = 0;
    bool m_isOutOfCoins = false;
    int m_spinsOutOfCoins = 0;
};
