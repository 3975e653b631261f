#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tinyxml2 {
class XMLElement;
}

/// The values of the XML game-state file.
struct XmlGameData {
    std::string coinNum = "0";
    std::int64_t diamondNum = 0;
    std::int64_t tableTime = 0;
    int currLevelNum = 0;
    std::int64_t betNum = 0;
    std::int64_t experValue = 0;
    int starNum = 0;
    int totalSpinNum = 0;
};

/// The XML file in which the oldest versions kept the player's values. It seeds the user record once; a new
/// profile gets the shipped copy. What cannot be read keeps its initial value.
class XMLParser {
public:
    static constexpr std::string_view kFileName = "Orchard_gameInfoConfig.xml";

    static XMLParser* SharedXMLParser();

    XMLParser() { xmlParserGameConfig(); }

    /// Makes sure that the profile has the file, and reads it. Of several records the last wins.
    void xmlParserGameConfig();

    const XmlGameData& getXmlGameData() const { return m_data; }
    const std::string& getCoinNum() const { return m_data.coinNum; }
    std::int64_t getDiamond() const { return m_data.diamondNum; }
    std::int64_t getTableTime() const { return m_data.tableTime; }
    int getCurrLevelNum() const { return m_data.currLevelNum; }
    std::int64_t getCoinBet() const { return m_data.betNum; }
    std::int64_t getExperVal() const { return m_data.experValue; }
    int getStarNum() const { return m_data.starNum; }
    int getTotalSpinNum() const { return m_data.totalSpinNum; }

    // Each also rewrites its element in the file.
    void setCoinNum(const std::string& coins) { store("coinNum", coins); }
    void setDiamondNum(std::int64_t gems) { store("diamondNum", std::to_string(gems)); }
    void setTableTime(std::int64_t time) { store("tableTime", std::to_string(time)); }
    void setCurrLevelIdx(int level) { store("currLevelNum", std::to_string(level)); }
    void setCoinBetIdx(std::int64_t index) { store("betNum", std::to_string(index)); }
    void setCurrLevelExperVal(std::int64_t experience) { store("experValue", std::to_string(experience)); }
    void setStarNum(int stars) { store("starNum", std::to_string(stars)); }
    void setTotalSpinNum(int spins) { store("totalSpinNum", std::to_string(spins)); }

    /// Replaces the text of that element in every record of the file.
    static void gameConfigXMLAlertByKey(const std::string& name, const std::string& text);

    /// A shipped file.
    static std::optional<std::string> getFileByNameC(std::string_view name);
    /// Writes a file of the profile.
    static bool saveFile(std::string_view content, std::string_view name);
    /// Each copies one file of the profile to another, shifting its bytes by the key's first eight.
    static void encfile(std::string_view source, std::string_view key, std::string_view target);
    static void decryptfile(std::string_view source, std::string_view key, std::string_view target);

private:
    void setDataByStr(std::string_view name, const std::string& text);
    void store(const std::string& name, const std::string& text);
    static void replaceXMLNode(tinyxml2::XMLElement* element, const std::string& text);

    XmlGameData m_data;
};
