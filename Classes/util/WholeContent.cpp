#include "util/WholeContent.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace WholeContent {

bool isWholePicture(const std::string& path) {
    constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
    constexpr std::string_view kJpegStart = "\xff\xd8";
    constexpr std::size_t kPngTail = 12; // the closing chunk: its length, "IEND" and its check
    std::ifstream file(path, std::ios::binary);
    std::string head(kPngStart.size(), '\0');
    std::string tail(kPngTail, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    file.seekg(-static_cast<std::streamoff>(kPngTail), std::ios::end);
    file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    if (!file) {
        return false;
    }
    if (head == kPngStart) {
        return tail.substr(4, 4) == "IEND";
    }
    return !head.starts_with(kJpegStart) || tail.ends_with("\xff\xd9");
}

std::string missingPictureOf(const engine::Json& node, const std::string& folder) {
    if (node.isObject()) {
        if (const engine::Json& picture = node["picture"];
            picture.isString() && !picture.asString().empty()) {
            const std::string& name = picture.asString();
            if (engine::Files::isFile(folder + name) ? !isWholePicture(folder + name)
                                                     : !engine::Files::shared().exists(name)) {
                return name;
            }
        }
        for (const auto& [key, child] : node.members()) {
            if (std::string missing = missingPictureOf(child, folder); !missing.empty()) {
                return missing;
            }
        }
    } else if (node.isArray()) {
        for (const engine::Json& child : node.items()) {
            if (std::string missing = missingPictureOf(child, folder); !missing.empty()) {
                return missing;
            }
        }
    }
    return {};
}

namespace {

bool isWholeFile(const std::string& path, const std::string& folder) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
        return isWholePicture(path);
    }
    if (extension != ".ccbi" && extension != ".json" && extension != ".plist") {
        return true;
    }
    const std::optional<std::string> bytes = engine::Files::readFile(path);
    if (!bytes) {
        return false;
    }
    if (extension == ".plist") {
        return engine::Plist::parse(*bytes).has_value();
    }
    const std::optional<engine::Json> parsed = engine::Json::parse(*bytes);
    if (extension == ".json") {
        return parsed.has_value();
    }
    return parsed && parsed->isObject() && missingPictureOf(*parsed, folder).empty();
}

} // namespace

std::string damagedFileIn(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && !isWholeFile(entry->path().string(), folder)) {
            return std::filesystem::relative(entry->path(), folder, error).generic_string();
        }
    }
    return error ? std::string("(the folder cannot be read)") : std::string();
}

bool isPackageWhole(const std::string& name) {
    const std::string folder = engine::Files::shared().writablePath() + name + "/";
    const std::string damaged = engine::Files::isFolder(folder) ? damagedFileIn(folder) : "";
    if (!damaged.empty()) {
        engine::log::warning("The package {} cannot read {}, and is fetched again", name, damaged);
    }
    return damaged.empty();
}

} // namespace WholeContent
