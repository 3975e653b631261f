/*
 * Collects text pairs by report type and sends them with the device, version and level in one JSON
 * object. Pairs stored under one type never reach another type's report, and sending a type uses
 * up its pairs.
 */
#include "net/SendInfo2Server.h"

#include "engine/io/Json.h"
#include "net/HttpSender.h"
#include "state/DataCenter.h"
#include "util/JniGameForAndroidNS.h"
#include "util/MyCCLog.h"

using engine::Json;

void SendInfo2Server::toJsonByType(const std::string& type, const std::string& key, std::string value) {
    m_pendingPairs[type][key] = std::move(value);
}

void SendInfo2Server::sendInfo(const std::string& type) {
    const DataCenter* data = DataCenter::SharedDataCenter();
    Json::Members members{{"udid", JniGameForAndroidNS::getDeviceUuid()},
                          {"type", type},
                          {"version", JniGameForAndroidNS::getVersionName()},
                          {"level", data->getCurrLevelIdx()},
                          {"game", data->getcurrLevelCvsName()}};
    // Indexing creates an empty entry for a type without stored pairs, so such a report simply has
    // the five fixed members.
    members.insert(members.end(), m_pendingPairs[type].begin(), m_pendingPairs[type].end());
    // Erased only after the pairs are in the members, so that the next journey of this type starts
    // empty.
    m_pendingPairs.erase(type);

    const std::string report = Json::object(std::move(members)).dump();
    MyCCLog::LogV("%s", report);
    HttpSender::report(report);
}

void SendInfo2Server::sendInfoByType(const std::string& type) const {
    const Json report = Json::object({{"type", type},
                                      {"udid", JniGameForAndroidNS::getDeviceUuid()},
                                      {"version", JniGameForAndroidNS::getVersionName()},
                                      {"level", DataCenter::SharedDataCenter()->getCurrLevelIdx()}});
    HttpSender::report(report.dump());
}
