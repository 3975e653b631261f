/*
 * Translates XML property lists to `Json` trees and back. Reading starts at the first element
 * inside `plist` and recurses through `readValue`, which picks a reader by element name; one
 * element it cannot accept makes the whole list fail, so no partial tree gets out. Writing walks
 * the tree the other way and chooses the element name from the kind of value. The functions that
 * take a name add file access and a log line for corrupt content.
 */
#include "engine/io/Plist.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <tinyxml2.h>

namespace engine::Plist {
namespace {

using tinyxml2::XMLElement;

std::optional<Json> readValue(const XMLElement& element);

// `GetText` gives null for an element such as `<string/>`, and a string cannot be built from null.
const char* textOf(const XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

// A dict is a flat run of siblings, key then value, so the loop advances two elements at a time. A
// key with no value after it, or another element where a key belongs, refuses the dict. When a key
// repeats, the last value wins.
std::optional<Json> readDictionary(const XMLElement& element) {
    Json result = Json::object();
    for (const XMLElement* key = element.FirstChildElement(); key;) {
        const XMLElement* next = key->NextSiblingElement();
        auto value = next && std::string_view(key->Name()) == "key" ? readValue(*next) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        result.set(textOf(*key), std::move(*value));
        key = next->NextSiblingElement();
    }
    return result;
}

std::optional<Json> readArray(const XMLElement& element) {
    Json result = Json::array();
    for (const XMLElement* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
        auto value = readValue(*item);
        if (!value) {
            return std::nullopt;
        }
        result.push(std::move(*value));
    }
    return result;
}

// The XML parser bounds the depth of this recursion.
std::optional<Json> readValue(const XMLElement& element) {
    const std::string_view kind = element.Name();
    if (kind == "dict") {
        return readDictionary(element);
    }
    if (kind == "array") {
        return readArray(element);
    }
    if (kind == "true" || kind == "false") {
        // The element's name is the value; it has no text to read.
        return Json(kind == "true");
    }
    Json text(textOf(element));
    if (kind == "integer") {
        // Text that is not a number gives 0 here, and does not fail the list.
        return Json(text.toInt64());
    }
    if (kind == "real") {
        return Json(text.toDouble());
    }
    // Dates and data lose their kind here: `writeValue` later writes them as plain strings.
    if (kind == "string" || kind == "data" || kind == "date") {
        return text;
    }
    return std::nullopt;
}

void writeText(tinyxml2::XMLPrinter& printer, const char* kind, const std::string& text) {
    printer.OpenElement(kind);
    // The parser drops text that is only white space, unless it is quoted.
    const bool blank = !text.empty() && text.find_first_not_of(" \t\r\n") == std::string::npos;
    // A text of two spaces is thus written as a CDATA section, and reads back as two spaces.
    printer.PushText(text.c_str(), blank);
    printer.CloseElement();
}

void writeValue(tinyxml2::XMLPrinter& printer, const Json& value) {
    if (value.isObject() || value.isArray()) {
        printer.OpenElement(value.isObject() ? "dict" : "array");
        // At least one of `members` and `items` is empty for any value, so both loops can run
        // without asking which kind this is.
        for (const auto& [key, member] : value.members()) {
            writeText(printer, "key", key);
            writeValue(printer, member);
        }
        for (const Json& item : value.items()) {
            writeValue(printer, item);
        }
        printer.CloseElement();
    } else if (value.isBool()) {
        printer.OpenElement(value.asBool() ? "true" : "false");
        printer.CloseElement();
    } else if (value.isNumber()) {
        writeText(printer, value.isInteger() ? "integer" : "real", value.toString());
    } else {
        // Null also ends up here and is written as an empty string, so it reads back as a text and
        // not as null.
        writeText(printer, "string", value.asString());
    }
}

// Without bytes there is nothing to report at this point; the warning is only for a file that was
// read but does not parse. The name serves the log alone.
std::optional<Json> parseFile(std::string_view name, const std::optional<std::string>& bytes) {
    auto root = bytes ? parse(*bytes) : std::nullopt;
    if (bytes && !root) {
        log::warning("Corrupt property list: {}", name);
    }
    return root;
}

} // namespace

std::optional<Json> parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        return std::nullopt;
    }
    const XMLElement* plist = document.FirstChildElement("plist");
    // Any further elements after the first one in `plist` are ignored.
    const XMLElement* root = plist ? plist->FirstChildElement() : nullptr;
    return root ? readValue(*root) : std::nullopt;
}

std::string dump(const Json& root) {
    tinyxml2::XMLPrinter printer;
    printer.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
    printer.OpenElement("plist");
    printer.PushAttribute("version", "1.0");
    writeValue(printer, root);
    printer.CloseElement();
    // The characters belong to the printer, which ends with this function; the returned string is
    // a copy of them.
    return printer.CStr();
}

std::optional<Json> read(std::string_view name) {
    return parseFile(name, Files::shared().read(name));
}

std::optional<Json> readOptional(std::string_view name) {
    return parseFile(name, Files::shared().readOptional(name));
}

bool write(const std::string& path, const Json& root) {
    return Files::writeFile(path, dump(root));
}

} // namespace engine::Plist
