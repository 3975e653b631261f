#include "social/FBCommunityMode.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "net/HttpSender.h"
#include "state/DataCenter.h"
#include "state/RecordBounds.h"
#include "state/RewardMarks.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"

using engine::Json;

namespace {

constexpr const char* kUsable = "fbcommunity_mode_can_getreward";
constexpr const char* kUsedUp = "fbcommunity_mode_no_can_getreward";

/// Longer than any address that a browser or the page hands on. A link is kept as a settings key for good,
/// and every flush of the settings writes it again.
constexpr std::size_t kLongestLink = 2048;

bool leadsToCommunityServer(const std::string& link) {
    const std::string& server = AppSettings::current().communityServer;
    return !server.empty() && link.size() <= kLongestLink && link.starts_with(server + "/");
}

void setUrlStatus(const std::string& link) {
    engine::Settings::shared().setString(link, kUsedUp);
    engine::Settings::shared().flush();
}

void post(const std::string& url, HttpSender::Callback onReply = {}) {
    HttpSender::getInstance()->post(
        url, Json::object({{"udid", JniGameForAndroidNS::getDeviceUuid()}}).dump(), std::move(onReply));
}

} // namespace

FBCommunityMode* FBCommunityMode::SharedFBCommunityMode() {
    return &engine::Registry::get<FBCommunityMode>();
}

bool FBCommunityMode::isValidGetReward(const std::string& link) {
    return engine::Settings::shared().getString(link, kUsable) != kUsedUp;
}

bool FBCommunityMode::isHaveReward() const {
    return !m_link.empty() && (m_present || !isValidGetReward(m_link));
}

void FBCommunityMode::onFBCommunity(const std::string& link) {
    engine::post(kMsgClosePopup);
    if (!leadsToCommunityServer(link)) {
        engine::log::info("A link that does not lead to the community server, or is too long, is ignored");
        return;
    }
    m_link = link;
    m_present.reset();
    if (isValidGetReward(link)) {
        getFacebookReward();
    } else {
        engine::post(kMsgShowPopup);
    }
}

void FBCommunityMode::getFacebookReward() {
    // The reply counts only while its own link is still the pending one.
    post(m_link, [link = m_link](const engine::HttpResponse& response) {
        FBCommunityMode* mode = SharedFBCommunityMode();
        if (response.ok() && mode->m_link == link && isValidGetReward(link)) {
            mode->paraseData(response.body);
        }
    });
}

void FBCommunityMode::confirmGetReward(const std::string& link) {
    // Its reply is not read, so that it cannot touch a newer link's present.
    post(link + "/confirm");
}

void FBCommunityMode::paraseData(const std::string& body) {
    const Json reply = Json::parse(body).value_or(Json());
    if (reply["type"].isString()) {
        const bool isGems = BaseUtil::CustomerTolower(reply["type"].asString()) == "gems";
        const char* key = isGems ? "gems" : "coins";
        const std::int64_t amount = reply[key].asInt64();
        // Left out, it is nothing; given, it is a whole number that the record can take, or the present is
        // refused and the link kept.
        if (reply.has(key) && (!reply[key].isInteger() || !RecordBounds::isGems(amount))) {
            engine::log::error("The present of a community link is refused: {} = {}", key,
                               reply[key].dump().substr(0, 40));
            return;
        }
        m_present = {isGems, amount};
    } else if (reply["code"].isString()) {
        m_present.reset();
        if (reply["code"].asString() == "AWARDS_RECEIVED") {
            setUrlStatus(m_link);
        }
    } else {
        return;
    }
    engine::post(kMsgShowPopup);
}

void FBCommunityMode::addReward() {
    const std::string link = std::exchange(m_link, {});
    const std::optional<Present> present = std::exchange(m_present, std::nullopt);
    if (link.empty()) {
        return;
    }
    if (!present) {
        setUrlStatus(link);
        return;
    }
    {
        // The link is used up in one stored step with its present.
        const RewardMarks::Paying paying({{link, std::string(kUsedUp)}});
        DataCenter* data = DataCenter::SharedDataCenter();
        if (present->isGems) {
            data->addTotalDiamondNum(present->amount);
            data->saveTotalDiamondNumToXml();
        } else {
            data->addTotalCoinNum(present->amount);
            data->saveTotalCoinNumToXml();
        }
    }
    confirmGetReward(link);
}
