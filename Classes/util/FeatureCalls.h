#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What some calls carry, of the layers above: only named here, since the helpers include none of them.
struct DownLoadSaleCsvInfo;
struct EachSaleInfo;
class DrawnSpin;
class QueuedEffects;
enum PAYOUT_CTRL_MODE : int;

/// What a purchase tells the server that verifies it.
struct PurchaseReport {
    std::string buyType;
    std::string productId;
    std::string receipt;
    std::string signature;
    std::string transactionId;
    int priceCents = 0;
    int dollars = 0;
    std::string coinsBought;
    std::string coins; ///< Both balances are those before the grant.
    std::int64_t gems = 0;
    int level = 0;
};

/// The machine on trial: the first of the downloaded offers that has not run out and whose level the player
/// has not reached. No name while none is.
struct TrialMachine {
    std::string name;
    int endLevel = 0; ///< The player level at which its trial ends; 0 while no offer fits.
};

/// The calls through which the rules and data (util/, tables/, state/) tell the features above them, and each
/// layer of the rules asks those above it, which they do not include. `app/` fills them at start-up
/// (FactoryTables::fillFeatureCalls, and fillRulesCalls for those that the rules answer); a run without the
/// features, as the rules' own tests are, leaves them empty, and a call left empty does nothing and answers
/// nothing.
struct FeatureCalls {
    /// The run's table.
    static FeatureCalls& shared();

    /// Calls `call` when it is filled; otherwise gives a default-made answer.
    template <class Result, class... Params, class... Args>
    static Result ask(const std::function<Result(Params...)>& call, Args&&... args) {
        if (!call) {
            return Result();
        }
        return call(std::forward<Args>(args)...);
    }

    // Reports and servers.

    /// Posts a report event to the report server.
    std::function<void(const std::string& event)> report;
    /// Hands a purchase to the server that verifies it.
    std::function<void(const PurchaseReport& purchase)> verifyPurchase;
    /// Registers the device's push token.
    std::function<void(const std::string& token)> sendPushToken;
    /// Fetches a file of the content server's folder; its download hands it to the table chain when done.
    std::function<void(const std::string& folder, const std::string& fileName)> downloadFile;

    // The store.

    /// A purchase of this price and package moves the sale ladder and the package's books.
    std::function<void(int priceCents, int packageIndex)> purchaseMade;
    /// The code of the store's package of a currency (coins or gems) and tier, or -1.
    std::function<int(bool coins, int tier)> packageCode;
    /// The downloaded sale table and the length of its cycle, in seconds.
    std::function<void(const std::vector<DownLoadSaleCsvInfo>& sales, int cycleSeconds)> saleTableRead;
    std::function<void(int limit)> salePopupLimit;
    /// Whether the store knows a sale of this name.
    std::function<bool(const std::string& saleName)> storeHasSale;
    std::function<void(const std::map<std::string, EachSaleInfo>& sales)> salesRead;

    // Events, social and rewards.

    /// An event's definition has arrived; false when it could not be read.
    std::function<bool(const std::string& fileName, const std::string& eventName)> eventDefinitionRead;
    /// The collect event's package has changed.
    std::function<void()> collectEventChanged;
    /// The board event has ended: its resources go.
    std::function<void()> boardEventEnded;
    /// The player's record is loaded: the inbox and the friends follow it.
    std::function<void()> playerLoaded;
    /// Whether a rewarded video is ready to be offered.
    std::function<bool()> rewardVideoReady;
    /// The tournaments' clock ticks.
    std::function<void()> tournamentsTick;

    // The game state, above the helpers.

    /// The player left the game on purpose (for the store, a video, a page): no return ad is due.
    std::function<void()> leftGameOnPurpose;
    /// No ad is due for this many seconds from now.
    std::function<void(int seconds)> holdAds;
    /// The loading scene found the network.
    std::function<bool()> loadingNetConnected;
    /// The tournaments reach the network.
    std::function<bool()> tournamentsOnline;
    /// Some machine is on trial, or offered for one.
    std::function<bool()> trialMachinesListed;
    /// The support service has put the player in a customer group: the odds pool takes its take rate anew.
    std::function<void()> customerGroupChanged;
    /// The control table has arrived.
    std::function<void()> controlTableRead;
    /// Its settings: the return percentage that the odds pool aims for, and what a flagged customer group
    /// adds to the pool's take.
    std::function<void(int aim, int flaggedTake)> oddsControlRead;
    /// Its settings: whether the unlock text is shown, and the text.
    std::function<void(bool on, const std::string& text)> unlockTextRead;
    /// The ad switch that the control table of the last launch set: not 0 when the host mediates all ads.
    std::function<void(int adSwitch)> adSwitchRead;
    /// The version table has arrived.
    std::function<void()> versionTableRead;
    /// The game promotion is downloaded, to be shown.
    std::function<void()> gamePromotionReady;
    /// Chooses the trial machine anew from the downloaded offers.
    std::function<TrialMachine()> chooseTrialMachine;
    /// The trial machine chosen last.
    std::function<std::string()> trialMachine;

    // The rules above. The rules stand in layers (util/, tables/, state/, lines/, outcome/), each including
    // only those below it; a layer asks those above it through these, which the rules fill themselves.

    /// The machine's level tables were read: the reels take their symbol tables.
    std::function<void()> levelSymbolsRead;
    /// The machine's level tables were read: the draw takes their special-symbol weights.
    std::function<void()> levelTablesRead;
    /// The payout tier that the player's level and the odds pool of the bet call for.
    std::function<PAYOUT_CTRL_MODE()> playerPayoutTier;
    /// For a machine whose reels grow with the bet, whether they are the tall ones now; nothing for another.
    std::function<std::optional<bool>()> changingReelsTall;
    /// The draw of the spin in hand (`DrawnSpin::current`), and its queue of effects
    /// (`QueuedEffects::current`).
    const DrawnSpin* drawnSpin = nullptr;
    const QueuedEffects* queuedEffects = nullptr;
};
