/*
 * Turns a JSON record into a mail, or into nothing when the record cannot be used. `from` runs
 * `hasShape` before it reads anything, which checks the members, their kinds and, through
 * `awardsFit`, the amounts. The rules that depend on the mail's type come last, since they need
 * the finished mail.
 */
#include "social/Mail.h"

#include "state/RecordBounds.h"
#include "util/BaseUtil.h"
#include "util/StringUtil.h"

namespace {

constexpr std::string_view kGiftTypes[] = {"GiftCode",        "Gift",          "Invite", "FriendGift",
                                           "FriendGiftCoins", "FriendGiftGems"};
/// Far above any real gift, within what the player's record holds, and low enough that a full inbox adds up
/// without overflow.
constexpr std::int64_t kLargestAward = 1'000'000'000'000'000;
static_assert(kLargestAward <= RecordBounds::kMaxAmount);

// Exactly three numeric parts between dots: "1.20.3" passes, "1.20" does not.
bool isVersion(const std::string& text) {
    const std::vector<std::string> parts = StringUtil::tokenizeStr(text, ".");
    return parts.size() == 3 && std::ranges::all_of(parts, [](const std::string& part) {
               return !part.empty() && BaseUtil::strIsNum(part);
           });
}

bool hasShape(const engine::Json& record) {
    const auto allAre = [&](std::initializer_list<const char*> keys, bool (engine::Json::*isKind)() const) {
        return std::ranges::all_of(keys, [&](const char* key) { return (record[key].*isKind)(); });
    };
    // `awardsFit` lets an absent amount pass, so the last condition asks for at least one of the
    // two. `extra` must be present, but its kind is left open here.
    return allAre({"id", "validStart", "validEnd"}, &engine::Json::isInteger) && Mail::awardsFit(record) &&
           allAre({"title", "content", "type", "status"}, &engine::Json::isString) && record.has("extra") &&
           (record["awards"].has("coins") || record["awards"].has("gems"));
}

} // namespace

bool Mail::awardsFit(const engine::Json& record) {
    const auto fits = [](const engine::Json& amounts) {
        return std::ranges::all_of(std::initializer_list<const char*>{"coins", "gems"}, [&](const char* key) {
            const engine::Json& amount = amounts[key];
            // The kind is tested before the value is read. Both ends are allowed: 0 and
            // `kLargestAward` pass, -1 does not.
            return !amounts.has(key) ||
                   (amount.isInteger() && amount.asInt64() >= 0 && amount.asInt64() <= kLargestAward);
        });
    };
    return fits(record["awards"]) && fits(record["extra"]);
}

// The match is exact, letter case included. A type added to `kGiftTypes` also becomes valid in
// `isValidType`.
bool Mail::isGift() const {
    return std::ranges::find(kGiftTypes, type) != std::end(kGiftTypes);
}

std::optional<Mail> Mail::from(const engine::Json& record) {
    if (!hasShape(record)) {
        return std::nullopt;
    }
    const auto award = [&](const char* key) { return record["awards"][key].asInt64(); };
    Mail mail{.id = record["id"].asInt64(),
              .title = record["title"].asString(),
              .content = record["content"].asString(),
              .type = record["type"].asString(),
              .validStart = record["validStart"].asInt64(),
              .validEnd = record["validEnd"].asInt64(),
              .coins = award("coins"),
              .gems = award("gems"),
              .extra = record["extra"]};

    // An update or a reward video must award something too. A type outside `isValidType`, such as
    // a discount, passes with both amounts at 0.
    const bool awardsNothing = mail.isValidType() && mail.coins == 0 && mail.gems == 0;
    const bool lacksVersion = mail.type == kUpdate && !isVersion(mail.extra["targetVersion"].asString());
    return awardsNothing || lacksVersion ? std::nullopt : std::optional(std::move(mail));
}
