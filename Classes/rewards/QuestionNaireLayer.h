#pragma once

#include "dialogs/CustomerLayer.h"
#include "net/ClientLog.h"
#include "rewards/RewardNodes.h"

#include <array>

/// Six pages of questions about the game. Reaching the last pays once and ends the offers; the answers are
/// reported as it closes.
class QuestionNaireLayer : public Popup<QuestionNaireLayer> {
public:
    static constexpr PopupLayout kLayout{"Questionnaire", "Orchard_Questionnaire"};

    enum class Button { Start = 0, Later = 1, Yes = 3, No = 4, Sometimes = 5, Finish = 6, Close = 7 };

    /// Whether the player has reached the level of the next offer.
    static bool isDue();

    QuestionNaireLayer();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void remove() override;

private:
    enum Page { Welcome, Stars, Luck, BestMachine, LuckiestMachine, Reward, PageCount };
    using Pictures = std::array<rewards::NodeRef, 4>;

    void onButton(engine::Node* button);
    void postpone();
    void answerLuck(const char* answer);
    void finish();
    void onPressStar(engine::Node* star);
    void clickBestSpr(int tile);
    void clickLuckySpr(int tile);
    void updateNodeUi();
    void showPage();
    void addCoinOrDiamond();
    void onPressClose();
    bool isUnhappy() const;
    bool asksForMachine() const;
    const Pictures& pictures() const;

    std::array<rewards::NodeRef, PageCount> m_pages;
    std::array<rewards::SpriteRef, PageCount> m_marks;
    std::array<rewards::NodeRef, 5> m_stars;
    Pictures m_bestPictures, m_luckyPictures;
    rewards::NodeRef m_contactEnding, m_rateEnding;
    rewards::LabelRef m_coinLabel, m_gemLabel;

    QuestionInfo m_answers;
    int m_page = Welcome;
    bool m_isLocked = false;
};
