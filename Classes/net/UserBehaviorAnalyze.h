#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Random;
}

/// Tells the analytics collector what the player does. Each event is posted once, and nothing waits for an
/// answer. Events of one visit to a popup share `DataCenter::behaviorSessionId`.
class UserBehaviorAnalyze {
public:
    using Pairs = std::map<std::string, std::string>;

    static constexpr const char* kOpen = "Open";
    static constexpr const char* kClose = "Close";
    static constexpr const char* kPurchaseType = "purchase";
    static constexpr const char* kLevelUpType = "levelup";

    static std::string getCollectUrl();
    /// Makes the behaviour session unless one is running. A popup does this as it opens.
    static void beginSession();
    /// The same, its key drawn, when one is begun, from another source than the game's.
    static void beginSession(engine::Random& keys);

    /// An empty `purchaseType` or `action` is left out. Closing, and a level-up, end the session.
    void sendBehaviorInfo(const std::string& type, const std::string& purchaseType, const std::string& action,
                          bool keepSession = false);
    void sendFavoriteInfo(const std::string& action, const std::string& game);
    /// The offer after a tournament without a rank, which has a session of its own.
    void sendNoRankInfo(const std::string& action);
    /// The same, the session's key drawn, when one is begun, from another source than the game's.
    void sendNoRankInfo(const std::string& action, engine::Random& keys);
    void sendLottoResult(const Pairs& pairs);
    void sendPurchaseInfo(const Pairs& pairs, bool useAnalyzeSession = false);
    /// A respin or big-win offer was bought, and so closes.
    void sendRespinBigWinInfo(const Pairs& pairs, const std::string& purchaseType);
    void sendSpinInfo(std::int64_t win, const std::string& mode, const std::string& session);
    /// `marker` is kOpen or kClose. The rewards are sent only with a `rewardCoin` above 0.
    void sendLevelUpInfo(const std::string& marker, std::int64_t rewardCoin, const std::string& fixReward,
                         const std::string& randomReward);

    // The quest and the collect event.

    /// "QuestEnter" or "QuestQuit".
    void sendQuestInfo(const std::string& behavior);
    void sendQuestOpenInfo(int days);
    /// "FinishTask" with the task's name, "FinishLevel" or "FinishQuest".
    void sendQuestCourse(const std::string& finish, const std::string& task = {});
    /// `text` is the document that could not be read, or "end" when the map has too few places for it.
    void sendQuestError(const std::string& text, std::uint64_t dataSize, std::uint64_t nodeSize);
    void sendCollectActivityAdd(int difficultyIndex);
    void sendCollectActivityCompleteOnce(int difficultyIndex);

    // Snake and ladder. An inserted member goes out with the next such event; a key keeps its first value.

    void insertSnakeClickInfo(const std::string& key, const std::string& value);
    void insertSnakeRollInfo(const std::string& key, const std::string& value);
    void sendSnakeRoll();
    void sendSnakeClick();
    void sendSnakeOpenClose();
    void sendSnakeCollect(std::int64_t cost, int spins, int rolls);

private:
    std::string m_analyzeSession;
    Pairs m_snakeClickInfo;
    Pairs m_snakeRollInfo;
};
