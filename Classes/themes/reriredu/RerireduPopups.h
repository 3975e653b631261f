#pragma once

#include "dialogs/CustomerLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <string>

class GameModeReriredu;
class GameMainLayer;
class RerireduGameLayer;

/// The candidate choice before the free spins: Quennel on the left, Borsk on the right. Touches wait 1 s for
/// the candidates to come in; a touch after that marks the choice as seen, and one on a candidate backs them,
/// shows the vote box on the machine and lets the queue go on.
class RerireduChioceLayer : public CustomerLayer {
public:
    static constexpr float kUnlockAfter = 1.0f;

    static RerireduChioceLayer* create(RerireduGameLayer* screen);
    void setGameMode(GameModeReriredu* rules) { m_rules = rules; }

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    bool touchLocked() const { return m_touchLocked; }

private:
    void setCandidateAnima();
    void setAllowTouch() { m_touchLocked = false; }
    void showVoteBox();
    void remove() override;

    engine::WeakPtr<RerireduGameLayer> m_screen;
    GameModeReriredu* m_rules = nullptr;
    engine::RefPtr<engine::Sprite> m_quennel;
    engine::RefPtr<engine::Sprite> m_borsk;
    engine::RefPtr<engine::Node> m_first;
    bool m_touchLocked = true;
};

/// The vote count beside the vote box: Quennel's votes and Borsk's, as the screen hands them.
class RerireduVoteCountLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static RerireduVoteCountLayer* create();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override { writeCounts(); }

    void setElectionVoteCount(int quennel, int borsk) {
        m_quennelShown = quennel;
        m_borskShown = borsk;
    }
    void showVoteNumLayer();
    void hideVoteNumLayer() { playTimeline("hide"); }

private:
    void writeCounts();

    engine::RefPtr<engine::Label> m_quennelLabel;
    engine::RefPtr<engine::Label> m_borskLabel;
    int m_quennelShown = 0;
    int m_borskShown = 0;
};

class RerireduWinLayer;

/// The result's banner, which pays the election's bonus when the backed candidate won: the round's win once
/// more.
class RerireduWinLayerPrompt : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr float kPaysAfter = 2.0f;
    static constexpr float kClosesAfterPay = 3.0f;
    static constexpr float kClosesWithoutPay = 5.8f;

    static RerireduWinLayerPrompt* create(RerireduWinLayer* owner);
    void setGameMode(GameModeReriredu* rules) { m_rules = rules; }

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    /// "time" when the backed candidate has more votes, "time2" otherwise (a tie included).
    std::string getPlayAniamName();
    void playResultAnima();
    void addParicleAddCion() {}
    bool isWin() const { return m_isWin; }
    std::int64_t bonus() const { return m_fsLastWin; }

private:
    void addLastWinCion();
    void close();

    engine::WeakPtr<RerireduWinLayer> m_owner;
    GameModeReriredu* m_rules = nullptr;
    engine::RefPtr<engine::Label> m_candidateWin;
    bool m_isWin = false;
    std::int64_t m_lastWin = 0;
    std::int64_t m_fsLastWin = 0;
};

/// The election's result: the winner's picture (Borsk's when he has strictly more votes, Quennel's
/// otherwise), both final counts and the banner. A tie names no winner over the picture. It takes every
/// touch, and goes when the banner has played.
class RerireduWinLayer : public CustomerLayer {
public:
    static constexpr float kDuelAfter = 1.1f;

    static RerireduWinLayer* create(RerireduGameLayer* screen, bool borskWon);
    void setGameMode(GameModeReriredu* rules);
    GameMainLayer* getGameMainLayer() const;
    void updateLastWinCion() const;

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void remove() override;

    RerireduWinLayerPrompt* prompt() const { return m_prompt.get(); }
    engine::Node* winnerTitle() const { return m_winnerTitle.get(); }
    engine::Node* tieTitle() const { return m_tieTitle.get(); }

private:
    void addPromptLayer();
    void showPkAnima();

    engine::WeakPtr<RerireduGameLayer> m_screen;
    GameModeReriredu* m_rules = nullptr;
    engine::RefPtr<engine::Label> m_quennelLabel;
    engine::RefPtr<engine::Label> m_borskLabel;
    engine::RefPtr<engine::Node> m_first;
    engine::RefPtr<engine::Node> m_winnerTitle;
    engine::RefPtr<engine::Node> m_tieTitle;
    engine::RefPtr<RerireduWinLayerPrompt> m_prompt;
};
