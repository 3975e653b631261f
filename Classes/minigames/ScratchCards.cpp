#include "minigames/ScratchCards.h"

#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "minigames/ScratchCardLayer.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"

#include <algorithm>

namespace ScratchCards {
namespace {

engine::Settings& settings() {
    return engine::Settings::shared();
}

/// Draws below 140: a draw below the bound gives the type. The last type is never a prize.
constexpr std::array<std::pair<int, REWARD_SYMBOL_TYPE>, 6> kBands = {{{10, REWARD_SYMBOL_TYPE::Million},
                                                                       {30, REWARD_SYMBOL_TYPE::SixHundredK},
                                                                       {50, REWARD_SYMBOL_TYPE::FiveHundredK},
                                                                       {80, REWARD_SYMBOL_TYPE::FourHundredK},
                                                                       {110, REWARD_SYMBOL_TYPE::TwoHundredK},
                                                                       {140, REWARD_SYMBOL_TYPE::OneFiftyK}}};
constexpr int kBandTotal = 140;

} // namespace

std::int64_t prizeOf(REWARD_SYMBOL_TYPE type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kSymbols ? kPrizes[static_cast<std::size_t>(index)] : 0;
}

int cardsInHand() {
    // A count below none was damaged: it holds no card, where every card scratched from it was free.
    return std::max(settings().getInt(kCardsKey), 0);
}

REWARD_SYMBOL_TYPE randomRewardType() {
    const int stored = settings().getInt(kRewardKey, -1);
    if (stored >= 0 && stored < kSymbols) {
        return static_cast<REWARD_SYMBOL_TYPE>(stored);
    }
    const int draw = engine::rng().below(kBandTotal);
    REWARD_SYMBOL_TYPE type = REWARD_SYMBOL_TYPE::OneFiftyK;
    for (auto it = kBands.rbegin(); it != kBands.rend(); ++it) {
        type = draw < it->first ? it->second : type;
    }
    settings().setInt(kRewardKey, static_cast<int>(type));
    return type;
}

std::array<REWARD_SYMBOL_TYPE, kCells> cardContent(REWARD_SYMBOL_TYPE prize) {
    std::vector<REWARD_SYMBOL_TYPE> content(3, prize);
    std::array<int, kSymbols> placed{};
    // Draws until every other symbol has come once; the draws decide their order.
    while (content.size() < kCells) {
        const int type = engine::rng().below(kSymbols);
        if (type != static_cast<int>(prize) && ++placed[static_cast<std::size_t>(type)] == 1) {
            content.push_back(static_cast<REWARD_SYMBOL_TYPE>(type));
        }
    }
    std::array<REWARD_SYMBOL_TYPE, kCells> cells{};
    for (REWARD_SYMBOL_TYPE& cell : cells) {
        const auto picked = content.begin() + engine::rng().below(content.size());
        cell = *picked;
        content.erase(picked);
    }
    return cells;
}

std::int64_t finishCard(REWARD_SYMBOL_TYPE prize) {
    DataCenter& game = *DataCenter::SharedDataCenter();
    const std::int64_t coins = prizeOf(prize);
    // The card and its prize are saved together: a card used up must not lose its coins, nor a card paid
    // stay in hand with its prize to pay again. The next card draws anew.
    std::vector<RewardMarks::Mark> marks{
        {std::string(kCardsKey), std::int64_t{cardsInHand() - 1}},
        {std::string(kRewardKey), std::int64_t{-1}},
        {std::string(kFinishedTodayKey),
         std::int64_t{RecordBounds::countedOnce(settings().getInt(kFinishedTodayKey))}}};
    if (settings().getBool(kFirstFinishedKey)) {
        marks.push_back({std::string(kLastShownKey), DataCenter::getCurrSystemTime()});
    }
    const RewardMarks::Paying paying(std::move(marks));
    game.addTotalCoinNum(DataCenter::changeNumberToString(coins));
    game.saveTotalCoinNumToXml();
    return coins;
}

void grantVideoCard(engine::Node* host) {
    // Kept as a paid card is: a settings file that could not be read does not take the card back.
    RewardMarks::shared().keep(
        {{std::string(kCardsKey), std::int64_t{RecordBounds::countedOnce(cardsInHand())}}});
    engine::post(kMsgCardsChanged);
    engine::post(kMsgNextCard);
    if (host) {
        for (ScratchCardLayer* popup : host->childrenOf<ScratchCardLayer>()) {
            popup->updateScratchCardNumEffect();
        }
    }
}

} // namespace ScratchCards
