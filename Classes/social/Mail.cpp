#include "social/Mail.h"

#include "util/BaseUtil.h"
#include "util/StringUtil.h"

namespace {

constexpr std::string_view kGiftTypes[] = {"GiftCode",        "Gift",          "Invite", "FriendGift",
                                           "FriendGiftCoins", "FriendGiftGems"};
/// Far above any real gift, and low enough that a full inbox adds up without overflow.
constexpr std::int64_t kLargestAward = 1'000'000'000'000'000;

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
    return allAre({"id", "validStart", "validEnd"}, &engine::Json::isInteger) &&
           allAre({"title", "content", "type", "status"}, &engine::Json::isString) && record.has("extra") &&
           (record["awards"].has("coins") || record["awards"].has("gems"));
}

} // namespace

bool Mail::isGift() const {
    return std::ranges::find(kGiftTypes, type) != std::end(kGiftTypes);
}

std::optional<Mail> Mail::from(const engine::Json& record) {
    if (!hasShape(record)) {
        return std::nullopt;
    }
    const auto award = [&](const char* key) {
        return record["awards"][key].isInteger() ? record["awards"][key].asInt64() : 0;
    };
    Mail mail{.id = record["id"].asInt64(),
              .title = record["title"].asString(),
              .content = record["content"].asString(),
              .type = record["type"].asString(),
              .validStart = record["validStart"].asInt64(),
              .validEnd = record["validEnd"].asInt64(),
              .coins = award("coins"),
              .gems = award("gems"),
              .extra = record["extra"]};

    const bool outOfRange =
        std::min(mail.coins, mail.gems) < 0 || std::max(mail.coins, mail.gems) > kLargestAward;
    const bool awardsNothing = mail.isValidType() && mail.coins == 0 && mail.gems == 0;
    const bool lacksVersion = mail.type == kUpdate && !isVersion(mail.extra["targetVersion"].asString());
    return outOfRange || awardsNothing || lacksVersion ? std::nullopt : std::optional(std::move(mail));
}
