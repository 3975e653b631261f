// Mail, the social network with its sample friends, and one community link.
#include "tools/standin/Routes.h"

using engine::Json;

namespace standin {
namespace {

constexpr const char* kFriends[] = {"Anna Price", "Ben Walker", "Cleo Walsh", "Dev Patel", "Elsa Lund"};
constexpr const char* kStrangers[] = {"Finn Doyle", "Gia Moretti", "Hugo Lambert"};
constexpr int kFirstFriendId = 1001;
constexpr int kUnauthorised = 401;

std::string keyOf(const char* what, const Request& request) {
    return std::string(what) + " " + request.json()["udid"].asString();
}

Json mail(std::int64_t id, const char* type, const std::string& content, int coins, int gems) {
    return Json::object({{"id", id},
                         {"title", "A gift for you"},
                         {"content", content},
                         {"type", type},
                         {"status", "INIT"},
                         {"validStart", 0},
                         {"validEnd", 0},
                         {"awards", Json::object({{"coins", coins}, {"gems", gems}})},
                         {"extra", Json::object()}});
}

/// A device's mailbox: the mail that it has not confirmed, and the last id given out.
Json& mailboxOf(const Request& request, Context& context) {
    const std::string key = keyOf("mailbox", request);
    if (!context.store.has(key)) {
        const Json welcome =
            mail(1, "Gift", "Welcome to Reelhaven!\nHere is something to get you started.", 500'000, 5);
        context.store.set(key, Json::object({{"lastId", 1}, {"waiting", Json::array({welcome})}}));
    }
    return *context.store.find(key);
}

Reply getMail(const Request& request, Context& context) {
    return mailboxOf(request, context)["waiting"];
}

/// Answers with an empty list: the game would confirm anything else again. What it confirmed is kept as
/// delivered, which a hostile server sends again.
Reply confirmMail(const Request& request, Context& context) {
    Json& mailbox = mailboxOf(request, context);
    const Json::Array confirmed = request.json()["mailIds"].items();
    Json::Array waiting = mailbox["waiting"].items();
    Json delivered = mailbox["delivered"];
    std::erase_if(waiting, [&](const Json& sent) {
        const bool isConfirmed = std::ranges::find(confirmed, sent["id"]) != confirmed.end();
        if (isConfirmed) {
            delivered.push(sent);
        }
        return isConfirmed;
    });
    mailbox.set("waiting", Json::array(std::move(waiting))).set("delivered", Json::array(delivered.items()));
    return Json::array();
}

/// The mail waiting, the mail delivered before as though it never had been, one mail whose awards no record
/// can take, one whose text is longer than an inbox keeps, and a gift under the id of the game's own welcome
/// mail.
Reply getMailHostile(const Request& request, Context& context) {
    constexpr std::int64_t kFirstHostileId = 900'000;
    const auto awards = [](Json coins, Json gems) {
        return Json::object({{"coins", std::move(coins)}, {"gems", std::move(gems)}});
    };
    const Json hostileAwards =
        nextCase(context, "mail",
                 {awards(1e30, 5), awards(-5'000'000, 0), awards(9.2233720368547758e18, 1),
                  awards("500000", 1), awards(500'000, std::int64_t{1'000'000'000'000'000'000})});
    Json& mailbox = mailboxOf(request, context);
    const std::int64_t id = kFirstHostileId + context.store["hostile turn mail"].asInt64();
    Json hostile = mail(id, "Gift", "A gift that no one can pay.", 0, 0);
    hostile.set("awards", hostileAwards);
    Json::Array sent = mailbox["waiting"].items();
    for (const Json& again : mailbox["delivered"].items()) {
        sent.push_back(again);
    }
    sent.push_back(std::move(hostile));
    constexpr std::size_t kLongText = 10'000;
    sent.push_back(mail(kFirstHostileId - 1, "Gift", std::string(kLongText, 'x'), 500'000, 0));
    sent.push_back(mail(-2, "Gift", "A gift in the welcome mail's place.", 500'000, 0));
    return Json::array(std::move(sent));
}

/// The sample friends return a gift.
Reply sendGift(const Request& request, Context& context) {
    Json& mailbox = mailboxOf(request, context);
    const std::int64_t id = mailbox["lastId"].asInt64() + 1;
    const int coins = 50'000 * static_cast<int>(std::min(request.json()["to"].size(), std::size(kFriends)));
    Json waiting = mailbox["waiting"];
    mailbox.set("lastId", id)
        .set("waiting",
             waiting.push(mail(id, "FriendGiftCoins", "Your friends sent a gift back!", coins, 0)));
    return Json::object({{"code", "SUCCESS"}});
}

Reply listFriends(const Request& request, Context& context) {
    if (request.body.starts_with("access_token=&")) {
        return kUnauthorised;
    }
    const bool invitable = request.body.find("invitable_friends") != std::string::npos;
    int number = invitable ? std::ssize(kFriends) : 0;
    Json people = Json::array();
    for (const char* name : invitable ? std::span<const char* const>(kStrangers) : kFriends) {
        const Json picture =
            Json::object({{"url", fmt::format("{}/friends/friend{}.png?size=80", context.origin, number)}});
        people.push(Json::object({{"id", std::to_string(kFirstFriendId + number++)},
                                  {"name", name},
                                  {"picture", Json::object({{"data", picture}})}}));
    }
    return Json::object({{invitable ? "invitable_friends" : "friends", Json::object({{"data", people}})}});
}

/// The usual list behind friends that no network lists: one listed twice, names that would break their row
/// over lines, an id that would carry others with it in the dialog's list of ids, members of the wrong kind,
/// pictures that no request may fetch, and more friends than the page asks for.
Reply listFriendsHostile(const Request& request, Context& context) {
    const Reply asUsual = listFriends(request, context);
    if (asUsual.status != 200) {
        return asUsual;
    }
    const Json usual = Json::parse(asUsual.body).value_or(Json());
    const bool invitable = usual.has("invitable_friends");
    const auto person = [](Json id, Json name, Json picture = Json()) {
        return Json::object(
            {{"id", std::move(id)}, {"name", std::move(name)}, {"picture", std::move(picture)}});
    };
    const auto pictureAt = [](const char* url) {
        return Json::object({{"data", Json::object({{"url", url}})}});
    };
    Json::Array people = {
        person(std::to_string(kFirstFriendId), "Anna Twice"),
        person("2001", "Line\nbreak\rand\ttab\x1b"),
        person("2002,2003", "Two In One"),
        person(2004, "A Number For An Id"),
        person("2005", Json::array({"no", "name"})),
        person("2006", "Odd Picture", "https://nowhere/picture.png"),
        person("2007", "Local Picture", pictureAt("file:///etc/hostname")),
        person("2008", "Dotted Picture", pictureAt("https://nowhere/..")),
        person("", "No Id At All"),
    };
    for (const Json& usualPerson : usual[invitable ? "invitable_friends" : "friends"]["data"].items()) {
        people.push_back(usualPerson);
    }
    for (int extra = 0; extra < 60; ++extra) {
        people.push_back(person(std::to_string(3000 + extra), fmt::format("Extra {}", extra)));
    }
    return Json::object({{invitable ? "invitable_friends" : "friends",
                          Json::object({{"data", Json::array(std::move(people))}})}});
}

Reply openLink(const Request& request, Context& context) {
    return context.store.has(keyOf("link", request))
               ? Json::object({{"code", "AWARDS_RECEIVED"}})
               : Json::object({{"type", "COINS"}, {"coins", 1'500'000}});
}

Reply confirmLink(const Request& request, Context& context) {
    context.store.set(keyOf("link", request), true);
    return Json::object();
}

} // namespace

void addSocialRoutes(Routes& routes) {
    const Handler accept = [](const Request&, Context&) { return Json::object(); };
    routes["/support/v3/mail/get"] = getMail;
    routes["/support/v3/mail/confirm"] = confirmMail;
    routes["/support/v3/mail/read"] = accept;
    routes["/support/v3/facebook/connect"] = accept;
    routes["/support/v3/facebook/invite"] = accept;
    routes["/support/v3/facebook/gift"] = sendGift;
    routes["/me"] = listFriends;
    routes["/community/welcome"] = openLink;
    routes["/community/welcome/confirm"] = confirmLink;
}

void addHostileSocialRoutes(Routes& routes) {
    routes["/support/v3/mail/get"] = getMailHostile;
    routes["/me"] = listFriendsHostile;
}

} // namespace standin
