#pragma once

#include <optional>
#include <string>

/// What differs between deployments: servers, probe hosts, salts, the table key, ad ids, the market and the
/// support address. Read
/// from one JSON file (docs/settings.md) before launch and unchanged afterwards, so any thread may read it.
///
/// Server addresses are origins without a trailing slash. An empty one means "no such server".
struct AppSettings {
    std::string contentServer;   ///< Tables, machine zips, sales, events, share pictures.
    std::string apiServer;       ///< Mail, quests, social reports, push token, customer group.
    std::string saveServer;      ///< Cloud save and gift codes.
    std::string logServer;       ///< Reports and purchase records.
    std::string analyticsServer; ///< Behaviour events.
    std::string migrationServer;
    std::string socialServer;    ///< The social network's Graph API.
    std::string communityServer; ///< The only one that community links may lead to.

    std::string reachabilityHost = "example.com"; ///< The loading scene's connectivity test connects to it.
    int reachabilityPort = 80;
    std::string networkWatchHost = "localhost"; ///< The tournaments' network watch resolves it.

    std::string apiSalt = "reel";
    std::string migrationSalt = "HAVN";
    std::string tableKey = "REELHAVN"; ///< Descrambles data files.
    std::string overlayPhrase;         ///< Toggles the diagnostics overlay; an empty one never matches.

    std::string adAppId = "sample-app";
    std::string adInterstitialId = "sample-interstitial";
    std::string adRewardId = "sample-rewarded-video";
    std::string market = "google"; ///< What a host without a store of its own reports.
    /// Where players write for help; a plain address, so that a host may open its mail program on it. An
    /// empty one means that this deployment offers none.
    std::string supportEmail = "support@reelhaven.example";

    /// The settings of this run. The application fills them before anything else starts.
    static AppSettings& current();

    /// Keys left out keep their defaults. An unreadable file, unknown key or bad value gives nothing, and one
    /// line in `error`.
    static std::optional<AppSettings> load(const std::string& path, std::string& error);
    static std::optional<AppSettings> parse(const std::string& json, std::string& error);

    /// Points every server at one origin and the probes at this machine, as the stand-in server needs.
    void useLocalServer(const std::string& origin);

    /// server + path; empty for an empty server, so that the request fails at once.
    static std::string url(const std::string& server, const std::string& path);
};
