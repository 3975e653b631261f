#include "net/ClientLog.h"

#include "engine/io/Json.h"

using engine::Json;

namespace {

/// The members are written as they are listed, also one whose key repeats.
Json envelope(const ClientLog& record, Json::Members members) {
    members.insert(members.begin(), {{"udid", record.udid}, {"type", record.type}});
    return Json::object(std::move(members));
}

} // namespace

std::string UserInfo::toJson() const {
    Json json = envelope(*this, {{"level", level},
                                 {"coin", coin},
                                 {"diamond", diamond},
                                 {"iapCount", iapCount},
                                 {"iapTotal", iapTotal},
                                 {"spins", spins},
                                 {"trigger", trigger},
                                 {"version", version}});
    if (!facebookid.empty()) {
        json.set("facebookid", facebookid);
    }
    return json.dump();
}

std::string ErrorInfo::toJson() const {
    return envelope(*this, {{"errorPos", errorPos}, {"version", version}, {"errorData", errorData}}).dump();
}

std::string FireBaseInfo::toJson() const {
    return envelope(*this, {{"clientVersion", clientVersion},
                            {"udid", udid},
                            {"productId", "SlotOrchard"},
                            {"token", token}})
        .dump();
}
