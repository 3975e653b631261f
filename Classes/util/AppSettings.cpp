/*
 * Builds an AppSettings from a JSON text and checks each value on the way. load reads the file and
 * hands its text to parse, which passes each member to assign; assign finds the key's row in
 * kTextSettings, stores the value through a member pointer and then applies that row's rule. The
 * first problem ends the parse and drops the half-filled object, so a caller gets either a fully
 * checked set or one line of error. useLocalServer walks the same table to find the server fields.
 */
#include "util/AppSettings.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "util/StringUtil.h"

namespace {

// How a stored text is checked. Address and EmailAddress let an empty text pass, as it means that
// there is none; NotEmpty and Market refuse it.
enum class Rule { AnyText, NotEmpty, Address, Market, EmailAddress };

/// The markets that have tables and report paths of their own; any other would fetch and report nothing.
constexpr std::string_view kMarkets[] = {"google", "amazon", "ios"};

struct TextSetting {
    std::string_view key;
    std::string AppSettings::*field;
    Rule rule;
};

// A key without a row here is refused, except for the port, which is a number and which assign
// handles apart. Rule::Address also marks the fields that useLocalServer redirects, so a server
// listed under another rule would keep its old address.
constexpr TextSetting kTextSettings[] = {
    {"contentServer", &AppSettings::contentServer, Rule::Address},
    {"apiServer", &AppSettings::apiServer, Rule::Address},
    {"saveServer", &AppSettings::saveServer, Rule::Address},
    {"logServer", &AppSettings::logServer, Rule::Address},
    {"analyticsServer", &AppSettings::analyticsServer, Rule::Address},
    {"migrationServer", &AppSettings::migrationServer, Rule::Address},
    {"socialServer", &AppSettings::socialServer, Rule::Address},
    {"communityServer", &AppSettings::communityServer, Rule::Address},
    {"reachabilityHost", &AppSettings::reachabilityHost, Rule::AnyText},
    {"networkWatchHost", &AppSettings::networkWatchHost, Rule::AnyText},
    {"apiSalt", &AppSettings::apiSalt, Rule::AnyText},
    {"migrationSalt", &AppSettings::migrationSalt, Rule::AnyText},
    {"tableKey", &AppSettings::tableKey, Rule::NotEmpty},
    {"overlayPhrase", &AppSettings::overlayPhrase, Rule::AnyText},
    {"adAppId", &AppSettings::adAppId, Rule::AnyText},
    {"adInterstitialId", &AppSettings::adInterstitialId, Rule::AnyText},
    {"adRewardId", &AppSettings::adRewardId, Rule::AnyText},
    {"market", &AppSettings::market, Rule::Market},
    {"supportEmail", &AppSettings::supportEmail, Rule::EmailAddress},
};

/// A name, one '@' and a dotted domain, of letters, digits and the few marks that addresses commonly have:
/// nothing that a mail link would read as more than the address.
bool isPlainEmailAddress(std::string_view text) {
    const auto at = text.find('@');
    // The first and the last '@' are the same only when there is just one. A position of 0 means
    // that the name is empty.
    if (at == 0 || at == std::string_view::npos || at != text.rfind('@') || text.size() > 254) {
        return false;
    }
    // The ranges are written out, so the answer does not depend on the locale, and a byte outside
    // ASCII simply fails.
    const auto isAlnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const std::string_view name = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    const bool nameIsPlain = std::ranges::all_of(
        name, [&](char c) { return isAlnum(c) || c == '.' || c == '_' || c == '-' || c == '+'; });
    const bool domainIsPlain =
        std::ranges::all_of(domain, [&](char c) { return isAlnum(c) || c == '.' || c == '-'; });
    // The search for a dot must come first: it stops an empty domain, as in "help@", before
    // front() and back(), which need at least one character.
    const bool domainIsDotted = domain.find('.') != std::string_view::npos && domain.front() != '.' &&
                                domain.back() != '.' && domain.find("..") == std::string_view::npos;
    return nameIsPlain && domainIsPlain && domainIsDotted;
}

/// Stores one setting; returns what is wrong with it, or nothing.
const char* assign(AppSettings& settings, std::string_view key, const engine::Json& value) {
    if (key == "reachabilityPort") {
        // A value that is not an integer becomes 0, which the range check then refuses.
        settings.reachabilityPort = value.isInteger() ? value.asInt() : 0;
        const bool valid = settings.reachabilityPort > 0 &&
                           settings.reachabilityPort <= std::numeric_limits<uint16_t>::max();
        return valid ? nullptr : "must be a port number";
    }
    const auto* setting = std::ranges::find(kTextSettings, key, &TextSetting::key);
    if (setting == std::end(kTextSettings)) {
        return "is not a setting";
    }
    if (!value.isString()) {
        return "must be a text";
    }
    // The text is stored before it is checked, and the reference lets the trimming below change
    // the field itself. A refused value stays in `settings`, so the caller must discard the
    // object, as parse does.
    std::string& text = settings.*setting->field = value.asString();
    if (setting->rule == Rule::NotEmpty && text.empty()) {
        return "must not be empty";
    }
    if (setting->rule == Rule::Market && std::ranges::find(kMarkets, text) == std::end(kMarkets)) {
        return "must be google, amazon or ios";
    }
    if (setting->rule == Rule::EmailAddress && !text.empty() && !isPlainEmailAddress(text)) {
        return "must be an e-mail address such as help@example.com";
    }
    if (setting->rule == Rule::Address && !text.empty()) {
        if (!engine::Http::isAllowedAddress(text)) {
            return "must be an https:// address (http:// reaches only this machine)";
        }
        text.erase(text.find_last_not_of('/') + 1);
    }
    return nullptr;
}

} // namespace

AppSettings& AppSettings::current() {
    return engine::Registry::get<AppSettings>();
}

std::optional<AppSettings> AppSettings::load(const std::string& path, std::string& error) {
    const auto text = engine::Files::readFile(path);
    if (!text) {
        error = fmt::format("{}: cannot be read", path);
        return std::nullopt;
    }
    auto settings = parse(*text, error);
    if (!settings) {
        // parse names only the key, so the path is put in front here.
        error = fmt::format("{}: {}", path, error);
    }
    return settings;
}

std::optional<AppSettings> AppSettings::parse(const std::string& json, std::string& error) {
    const auto root = engine::Json::parse(json);
    if (!root || !root->isObject()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    AppSettings settings;
    for (const auto& [key, value] : root->members()) {
        if (const char* problem = assign(settings, key, value)) {
            error = fmt::format("\"{}\" {}", key, problem);
            return std::nullopt;
        }
    }
    return settings;
}

void AppSettings::useLocalServer(const std::string& origin) {
    for (const TextSetting& setting : kTextSettings) {
        if (setting.rule == Rule::Address) {
            // The origin is stored as it is, without the check and trimming of assign, so it must
            // come without a trailing slash. Servers that the settings left empty are filled too.
            this->*setting.field = origin;
        }
    }
    reachabilityHost = networkWatchHost = "127.0.0.1";
    reachabilityPort = StringUtil::toInt(origin.substr(origin.rfind(':') + 1));
}

std::string AppSettings::url(const std::string& server, const std::string& path) {
    // Nothing is put between the two, so the path has to bring its own leading slash.
    return server.empty() ? std::string() : server + path;
}
