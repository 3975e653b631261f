/*
 * Keeps the game-state XML and a copy of its values in memory in step. Constructing the object
 * reads the file, and the fields of each record pass through setDataByStr into m_data, from which
 * the getters answer. A setter goes through store, which updates m_data first and then loads,
 * edits and saves the whole file. The two byte-shifting functions stand apart: they work on whole
 * profile files and leave m_data alone.
 */
#include "state/XMLParser.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "util/NumAddAndSub.h"

#include <tinyxml2.h>

namespace {

// No separator is added, so writablePath() has to end with one.
std::string profilePath(std::string_view name) {
    return engine::Files::shared().writablePath().append(name);
}

/// The records are the root's children. Null when the file is missing or is no XML; `reader` names the step
/// in the log line.
tinyxml2::XMLElement* loadFirstRecord(tinyxml2::XMLDocument& document, std::string_view reader) {
    const auto text = engine::Files::readFile(profilePath(XMLParser::kFileName));
    // The root is asked for only after a successful parse. A text with nothing but an XML comment
    // parses and still has no root.
    if (!text || document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS ||
        !document.RootElement()) {
        engine::log::warning("{} file {} cannot be read", reader, XMLParser::kFileName);
        return nullptr;
    }
    // The element belongs to `document`, so the caller must keep the document alive while it walks
    // the records. A root without children also gives null, but logs nothing.
    return document.RootElement()->FirstChildElement();
}

void shiftBytes(std::string_view source, std::string_view key, std::string_view target, int direction) {
    constexpr std::size_t kKeyLength = 8;
    auto bytes = engine::Files::readFile(profilePath(source));
    // Without a source, or with fewer than eight key bytes, the target is not written at all.
    if (!bytes || key.size() < kKeyLength) {
        return;
    }
    // The key repeats every eight bytes and the cast wraps the result to one byte, so the opposite
    // direction undoes the shift: 100 with a key byte of 50 becomes 150, and 150 less 50 is 100
    // again.
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        (*bytes)[i] = static_cast<char>((*bytes)[i] + direction * key[i % kKeyLength]);
    }
    XMLParser::saveFile(*bytes, target);
}

} // namespace

XMLParser* XMLParser::SharedXMLParser() {
    return &engine::Registry::get<XMLParser>();
}

void XMLParser::xmlParserGameConfig() {
    // A file that is already there is never replaced, since it holds the player's values.
    if (!engine::Files::isFile(profilePath(kFileName))) {
        if (const auto shipped = getFileByNameC(std::string("Config/").append(kFileName))) {
            saveFile(*shipped, kFileName);
        }
    }
    tinyxml2::XMLDocument document;
    for (auto* record = loadFirstRecord(document, "xmlParserGameConfig"); record;
         record = record->NextSiblingElement()) {
        for (auto* field = record->FirstChildElement(); field; field = field->NextSiblingElement()) {
            // An empty element has null text, from which no std::string may be built. Its field
            // keeps the value it had.
            if (const char* text = field->GetText()) {
                setDataByStr(field->Name(), text);
            }
        }
    }
}

void XMLParser::setDataByStr(std::string_view name, const std::string& text) {
    const std::int64_t number = NumAddAndSub::toInt64(text);
    if (name == "coinNum") {
        // The coins stay text, so the range of a 64-bit integer does not bound them.
        m_data.coinNum = text;
    } else if (name == "diamondNum") {
        m_data.diamondNum = number;
    } else if (name == "tableTime") {
        m_data.tableTime = number;
    } else if (name == "currLevelNum") {
        m_data.currLevelNum = static_cast<int>(number);
    } else if (name == "betNum") {
        m_data.betNum = number;
    } else if (name == "experValue") {
        m_data.experValue = number;
    } else if (name == "starNum") {
        m_data.starNum = static_cast<int>(number);
    } else if (name == "totalSpinNum") {
        m_data.totalSpinNum = static_cast<int>(number);
    }
}

void XMLParser::store(const std::string& name, const std::string& text) {
    setDataByStr(name, text);
    gameConfigXMLAlertByKey(name, text);
}

void XMLParser::gameConfigXMLAlertByKey(const std::string& name, const std::string& text) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* record = loadFirstRecord(document, "gameConfigXMLAlert");
    // Returning before the save keeps a file that could not be read from being overwritten. After
    // store, m_data has the new value even so.
    if (record == nullptr) {
        return;
    }
    for (; record; record = record->NextSiblingElement()) {
        replaceXMLNode(record->FirstChildElement(name.c_str()), text);
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    saveFile(printer.CStr(), kFileName);
}

void XMLParser::replaceXMLNode(tinyxml2::XMLElement* element, const std::string& text) {
    // A record may lack the element, or have it empty. Both stay as they are, so a rewrite adds no
    // elements.
    if (element != nullptr && element->GetText() != nullptr) {
        element->SetText(text.c_str());
    }
}

std::optional<std::string> XMLParser::getFileByNameC(std::string_view name) {
    return engine::Files::shared().read(name);
}

bool XMLParser::saveFile(std::string_view content, std::string_view name) {
    return engine::Files::writeFile(profilePath(name), content);
}

void XMLParser::encfile(std::string_view source, std::string_view key, std::string_view target) {
    shiftBytes(source, key, target, 1);
}

void XMLParser::decryptfile(std::string_view source, std::string_view key, std::string_view target) {
    shiftBytes(source, key, target, -1);
}
