#pragma once

#include "dialogs/CountUp.h"
#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"
#include "tables/DownloadRecords.h"

#include <array>
#include <deque>

class SpriteRollNode;

/// Types out a player's review, then rolls a gift for everyone: a base amount times the level times the
/// streak's multiplier. It closes only by being collected.
class NewReviewLayer : public Popup<NewReviewLayer> {
public:
    static constexpr PopupLayout kLayout{"NewReviewLayer", "Orchard_NewReviewLayer"};
    /// Settings keys: the number of gifts collected, and the time of the last.
    static constexpr const char* kCollectCountKey = "continue_collect_review_reward";
    static constexpr const char* kLastCollectKey = "last_collect_review_reward_time";
    /// Settings key: the gift's base amount drawn for the review at a place of the sequence, as
    /// "place;amount", until it is collected, so that a game ended before the collect brings back that gift.
    static constexpr const char* kDrawnKey = "review_reward_drawn";

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }
    void remove() override;

private:
    void initUserRateInfo();
    void initUi();
    void initRewardResult();
    void initSpriteRoll(std::vector<std::int64_t> values);
    void initLabelInfo();
    void initLabel(std::string text);
    void initThankLabel(const std::string& name);
    void updateContextSpriteShow();
    void updateThankSpriteShow();
    void playRollAnima();
    void playDayBetAnima();
    void playCoinShowAnima();
    void playRewardAnima();
    void showCollect();
    void playLabelShowMusic();
    void playDayBetEffectMusic();
    void playCoinAddMusic();
    void onPress();

    rewards::NodeRef m_textHolder, m_thanksHolder, m_rollPlate, m_coin, m_equalsSign;
    rewards::MenuRef m_menu;
    rewards::LabelRef m_levelLabel, m_authorLabel, m_totalLabel;
    std::array<rewards::LabelRef, 7> m_dayLabels;
    engine::RefPtr<SpriteRollNode> m_strip;
    std::deque<rewards::SpriteRef> m_hiddenText, m_hiddenThanks;
    CountUp m_countUp{*this};

    DownLoadRateCsvInfo m_review;
    std::int64_t m_baseAmount = 0;
    std::int64_t m_reward = 0;
    int m_day = 1;
};
