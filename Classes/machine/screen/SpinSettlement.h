#pragma once

#include "engine/core/Notifications.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenPart.h"

#include <cstdint>

struct LineInfoTag;

/// The money of a spin: the bet, the price of the lines, the credit, the rating of the win and the save.
/// Nothing here waits or animates, so that the measuring tools settle a spin by the same steps as real play:
/// `openPaidSpin`, `chargeBet`, the controller's draw, `calculateLastWinCoin`, `addLastWinSomeEffect`.
class SpinSettlement : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// Closes the books of the previous spin, and notes this one's total bet.
    void openPaidSpin();
    /// Takes the bet. False, with nothing taken, when the balance is short.
    bool chargeBet();
    /// The two halves of `chargeBet`. The check also feeds the piggy bank with a share of the bet.
    bool canPayBet();
    void takeBet();

    /// Prices the winning lines and credits them: to the balance, or in free spins to the round.
    void calculateLastWinCoin();
    /// What one line pays at the bet in play.
    std::int64_t priceLine(const LineInfoTag& line);
    /// Rates the win against the bet, and queues its celebration.
    void addLastWinSomeEffect();
    /// The grid has just been drawn and the reels start: when its lines alone, before any multiplier,
    /// already make a big win, the celebration's pictures are made ready while the reels turn.
    void foreseeCelebration();
    /// Books a bonus game's win like a spin's; the game has already paid it, or left it in the round's win.
    void bookBonusWin(std::int64_t win);
    /// Books a feature round's win as a bonus game's, and counts the round and its win apart for the return
    /// report, whose bonus score then holds it beside the bonus games'.
    void bookRoundWin(std::int64_t win);
    /// The names under which the developer counters keep the rounds that `bookRoundWin` booked, and their
    /// win.
    static constexpr const char* kBookedRounds = "bookedRounds";
    static constexpr const char* kBookedRoundsWin = "bookedRoundsWin";
    /// Counts a win that a feature paid by itself towards the visit's totals.
    void bookFeatureWin(std::int64_t win);
    /// Keeps the last win as the running win of the free-spin round, or of its bought repeat, and stores what
    /// the next launch pays should the game end before the round does: with `notYetJoined`, the coins that a
    /// feature of the round has shown and not yet added to the last win.
    static void storeRoundWin(std::int64_t notYetJoined = 0);
    /// Folds the last spin, and `extraWin`, into the visit's mean of win over bet.
    void foldSpinIntoMean(std::int64_t extraWin = 0);

    /// Makes the table of each machine's largest win, unless it is there.
    static void createRecordTable();
    /// These two add statements to the spin's batch: the balances and counters, and the largest win.
    void intervalSaveDataToXml();
    void saveCurrentWinCoinNumToDB(std::int64_t win);
    /// Hands the batch to the save thread, with the balances as they are now.
    void saveUpdateSqlToDB();

    /// Counts a paid spin in its band of win over bet, once; a spin without a bet of its own is in no band.
    void addTestWinMultiple();

private:
    void spinBeforeSubBetCoin();
    void spinBeforeSubBetDiamond();
    void countBet();
    void payCollectedPot();
    void recordLargestWin(std::int64_t lineWin);
    void feedOddsPool(std::int64_t win);
    void queueCelebration(std::int64_t win);
    void dropMinorFiveOfKind();
    void countSpinForDevelopers(std::int64_t win);

    // Posted on every grid settled, so looked up once.
    engine::Notifications::Key m_gridPriced = engine::Notifications::get().key(ScreenMessage::kGridPriced);
    engine::Notifications::Key m_spinSettled = engine::Notifications::get().key(ScreenMessage::kSpinSettled);
    bool m_hadRewardSpins = false;
    /// A bet was taken and its spin is not yet in a band.
    bool m_bandDue = false;
};
