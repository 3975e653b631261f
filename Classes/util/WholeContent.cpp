/*
 * Checks unpacked files in two independent ways. damagedFileIn walks a folder and gives each file
 * to isWholeFile, which picks a check by extension and, for layouts, follows the pictures they
 * name through missingPictureOf; isPackageWhole wraps this for one package. recordArchive and
 * changedFileIn work as a pair instead: the first writes sizes and checksums from the zip's
 * directory, the second compares the files with them later. Most checks report by returning a
 * name, and an empty string means that nothing was found wrong. Folder arguments are joined to
 * names by plain concatenation, so they must end in "/".
 */
#include "util/WholeContent.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/Image.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/FileLoadUtil.h"
#include "util/SafePath.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <minizip/unzip.h>
#include <string_view>
#include <system_error>
#include <tinyxml2.h>
#include <zlib.h>

namespace WholeContent {

// Takes its text by value because descrambling works in place. The walk then goes character by
// character: `index` stands on a lead byte or a control character at the top of each round, which
// holds only because a whole sequence is checked before it is stepped over.
bool isTableText(std::string content) {
    if (BaseUtil::isEncryptFile(content, FileLoadUtil::kScrambleMarker)) {
        // The marker is not part of the scrambled data, so it has to go before decryptfile runs.
        content.erase(0, FileLoadUtil::kScrambleMarker.size());
        BaseUtil::decryptfile(content, AppSettings::current().tableKey);
    }
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7f;
    bool hasText = false;
    for (std::size_t index = 0; index < content.size();) {
        const auto byte = static_cast<unsigned char>(content[index]);
        if (byte < kFirstPrintable || byte == kDelete) {
            if (byte != '\t' && byte != '\r' && byte != '\n') {
                return false;
            }
            ++index;
            continue;
        }
        hasText = true;
        // The length of a UTF-8 sequence from its lead byte; its other bytes are 10xxxxxx.
        const std::size_t length = byte < 0x80                   ? 1
                                   : byte >= 0xc2 && byte < 0xe0 ? 2
                                   : byte >= 0xe0 && byte < 0xf0 ? 3
                                   : byte >= 0xf0 && byte < 0xf5 ? 4
                                                                 : 0;
        // Length 0 covers bytes that cannot begin a character: 0x80 to 0xc1 and 0xf5 upwards. The
        // second test catches a text cut inside its last character, such as a lone 0xe2 at the
        // end, which would need two more bytes, and keeps the loop below from reading past the
        // end.
        if (length == 0 || index + length > content.size()) {
            return false;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(content[index + next]) & 0xc0) != 0x80) {
                return false;
            }
        }
        index += length;
    }
    return hasText;
}

bool isWholePicture(const std::string& path) {
    constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
    constexpr std::string_view kJpegStart = "\xff\xd8";
    constexpr std::size_t kPngTail = 12; // the closing chunk: its length, "IEND" and its check
    std::ifstream file(path, std::ios::binary);
    std::string head(kPngStart.size(), '\0');
    std::string tail(kPngTail, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Failures add up in the stream's state and are looked at once, below. A file that cannot be
    // opened fails the first read, and one shorter than 12 bytes fails there or at this seek, so
    // either is refused whatever its kind.
    file.seekg(-static_cast<std::streamoff>(kPngTail), std::ios::end);
    file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    if (!file || (head == kPngStart && tail.substr(4, 4) != "IEND") ||
        (head.starts_with(kJpegStart) && !tail.ends_with("\xff\xd9"))) {
        return false;
    }
    // A picture whose size cannot be read is no texture at all, and a sprite of it has no size: the reels of
    // a screen whose reel picture had bytes changed in its header stood no row high, and a quick stop on them
    // reached past the end of the strip. A file of another kind under a picture's name is none either.
    return engine::Image::measure(path).has_value();
}

namespace {

/// Whether a sprite sheet of the folder holds a frame of this name, as a layout shown after its sheet is
/// loaded names it.
bool isFrameOfSheetIn(const std::string& folder, const std::string& name) {
    // The error code keeps the iterator from throwing: a folder that cannot be read ends the loop
    // and counts as having no such frame. Only sheets directly in the folder are looked at, not
    // those in its subfolders.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() != ".plist") {
            continue;
        }
        const std::optional<engine::Json> sheet =
            engine::Plist::parse(engine::Files::readFile(entry->path().string()).value_or(""));
        if (sheet && sheet->isObject() && (*sheet)["frames"].isObject() && (*sheet)["frames"].has(name)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Goes depth first, a node's own picture before its children, and stops at the first name that
// fails. The same `folder` is handed down at every level, so names are looked up from the folder's
// root however deep the node lies. Values that are neither object nor array end the descent.
std::string missingPictureOf(const engine::Json& node, const std::string& folder) {
    if (node.isObject()) {
        if (const engine::Json& picture = node["picture"];
            picture.isString() && !picture.asString().empty()) {
            const std::string& name = picture.asString();
            // A file in the folder decides alone: if it is damaged, the name counts as missing
            // even when the app has a picture of that name too. Otherwise the app's files are
            // asked before the sheets, because isFrameOfSheetIn reads and parses property lists on
            // each call.
            if (engine::Files::isFile(folder + name)
                    ? !isWholePicture(folder + name)
                    : !engine::Files::shared().exists(name) && !isFrameOfSheetIn(folder, name)) {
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

/// A table cut short stops inside its last row, which then lacks its line end and cells that the row before
/// it has. Some writers leave the last line end off, and rows may differ in length, so either alone is whole.
bool isWholeTable(std::string bytes) {
    if (BaseUtil::isEncryptFile(bytes, FileLoadUtil::kScrambleMarker)) {
        bytes.erase(0, FileLoadUtil::kScrambleMarker.size());
        BaseUtil::decryptfile(bytes, AppSettings::current().tableKey);
    }
    if (!isTableText(bytes)) {
        return false;
    }
    const std::string_view text = bytes;
    const std::size_t lastStart = text.rfind('\n');
    // With a line end last, or with a single line and so no row to compare, the table is taken as
    // whole.
    if (text.ends_with('\n') || lastStart == std::string_view::npos) {
        return true;
    }
    const std::string_view last = text.substr(lastStart + 1);
    std::string_view before = text.substr(0, lastStart);
    // Dropping line ends here skips blank lines and a carriage return, so `before` ends with the
    // last row that has text.
    while (!before.empty() && (before.back() == '\n' || before.back() == '\r')) {
        before.remove_suffix(1);
    }
    before.remove_prefix(before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1);
    // After "a,b,c", a last row "1,2" has one comma against two and is cut short, while "1,2,3"
    // passes with two against two. Commas are counted as bytes, those inside quoted cells too.
    return std::ranges::count(last, ',') >= std::ranges::count(before, ',');
}

/// A map cut short leaves its document unclosed.
bool isWholeMap(const std::string& bytes) {
    tinyxml2::XMLDocument document;
    return document.Parse(bytes.data(), bytes.size()) == tinyxml2::XML_SUCCESS &&
           document.FirstChildElement("map") != nullptr;
}

/// The number after "name=" among a line's fields, if it has one.
std::optional<long> fieldOf(std::string_view line, std::string_view name) {
    // A match counts only at the start of a field and with "=" right behind it. Looking for "id"
    // in "char width=3 id=65" first hits the middle of "width", which has no blank before it, and
    // the search goes on to find 65.
    for (std::size_t at = line.find(name); at != std::string_view::npos; at = line.find(name, at + 1)) {
        const std::size_t value = at + name.size() + 1;
        if ((at == 0 || line[at - 1] == ' ') && value <= line.size() && line[value - 1] == '=') {
            long number = 0;
            if (std::from_chars(line.data() + value, line.data() + line.size(), number).ec == std::errc()) {
                return number;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// A BMFont text file says how many glyphs and kerning pairs it lists, and each of their lines ends with a
/// field that the reader needs (a glyph's page, a pair's amount), so a file cut short lists fewer, or stops
/// inside its last line. Some font tools count one glyph too many.
bool isWholeFont(std::string_view text) {
    long lineHeight = 0;
    long promisedGlyphs = 0;
    long promisedPairs = 0;
    long glyphs = 0;
    long pairs = 0;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no line end; the min then keeps the removal within the text.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // The whole first word is compared, which keeps "char", a glyph, apart from "chars", the
        // line with their number.
        const std::string_view tag = line.substr(0, line.find(' '));
        if (tag == "common") {
            lineHeight = fieldOf(line, "lineHeight").value_or(0);
        } else if (tag == "chars") {
            promisedGlyphs = fieldOf(line, "count").value_or(0);
        } else if (tag == "kernings") {
            promisedPairs = fieldOf(line, "count").value_or(0);
        } else if (tag == "char") {
            if (!fieldOf(line, "id") || !fieldOf(line, "page")) {
                return false;
            }
            ++glyphs;
        } else if (tag == "kerning") {
            if (!fieldOf(line, "first") || !fieldOf(line, "amount")) {
                return false;
            }
            ++pairs;
        }
    }
    // One missing line is allowed: with count=96, 95 glyph lines pass and 94 do not. The pairs get
    // the same allowance. A promise that is absent reads as 0 and asks for nothing, but a line
    // height and at least one glyph are required.
    return lineHeight > 0 && glyphs > 0 && glyphs + 1 >= promisedGlyphs && pairs + 1 >= promisedPairs;
}

bool isWholeFile(const std::string& path, const std::string& folder) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
        return isWholePicture(path);
    }
    constexpr std::string_view kReadKinds[] = {".ccbi", ".json", ".plist", ".csv", ".tmx", ".fnt"};
    // A file of another kind is taken as whole without being opened.
    if (std::ranges::find(kReadKinds, extension) == std::end(kReadKinds)) {
        return true;
    }
    const std::optional<std::string> bytes = engine::Files::readFile(path);
    if (!bytes) {
        return false;
    }
    if (extension == ".csv") {
        return isWholeTable(*bytes);
    }
    if (extension == ".tmx") {
        return isWholeMap(*bytes);
    }
    if (extension == ".fnt") {
        return isWholeFont(*bytes);
    }
    if (extension == ".plist") {
        return engine::Plist::parse(*bytes).has_value();
    }
    // Only .json and .ccbi are left here, and both are parsed as JSON. A .json may have any root,
    // while a .ccbi must be an object whose pictures can all be found.
    const std::optional<engine::Json> parsed = engine::Json::parse(*bytes);
    if (extension == ".json") {
        return parsed.has_value();
    }
    return parsed && parsed->isObject() && missingPictureOf(*parsed, folder).empty();
}

} // namespace

std::string damagedFileIn(const std::string& folder) {
    std::error_code error;
    // Files come in the order the file system lists them, so which one is named when several are
    // damaged is not fixed.
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && !isWholeFile(entry->path().string(), folder)) {
            return std::filesystem::relative(entry->path(), folder, error).generic_string();
        }
    }
    // A walk that ended in an error must not pass for a whole folder, so it gives a text that is
    // not empty, which callers treat like a damaged file's name.
    return error ? std::string("(the folder cannot be read)") : std::string();
}

bool isPackageWhole(const std::string& name) {
    const std::string folder = engine::Files::shared().writablePath() + name + "/";
    // The folder test comes first because damagedFileIn reports a missing folder as unreadable,
    // whereas an absent package counts as whole. Each call reads the package's files anew, so the
    // cost grows with its size.
    const std::string damaged = engine::Files::isFolder(folder) ? damagedFileIn(folder) : "";
    if (!damaged.empty()) {
        engine::log::warning("The package {} cannot read {}, and is fetched again", name, damaged);
    }
    return damaged.empty();
}

bool recordArchive(const std::string& zipPath, const std::string& folder, const std::string& top) {
    constexpr std::size_t kMaxName = 512;
    // unzOpen gives null on failure; unique_ptr then never calls unzClose, and the loop starts at
    // its end status, which leaves the record empty and the result false.
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen(zipPath.c_str()), unzClose);
    std::string record;
    for (int status = zip ? unzGoToFirstFile(zip.get()) : UNZ_END_OF_LIST_OF_FILE; status == UNZ_OK;
         status = unzGoToNextFile(zip.get())) {
        unz_file_info64 info{};
        std::array<char, kMaxName> name{};
        // minizip cuts a name that is longer than the buffer. Such an entry ends the whole
        // recording, as a shortened name would later be reported as a file that is gone.
        if (unzGetCurrentFileInfo64(zip.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            info.size_filename >= name.size()) {
            return false;
        }
        const std::string_view entry(name.data(), info.size_filename);
        if (entry.starts_with(top) && !entry.ends_with('/')) {
            // Each line has a decimal size, eight hex digits and the path without `top`, for
            // example "1234 0a1b2c3d reels/one.png". changedFileIn reads exactly this form, so the
            // two must change together.
            record +=
                fmt::format("{} {:08x} {}\n", info.uncompressed_size, info.crc, entry.substr(top.size()));
        }
    }
    return !record.empty() && engine::Files::writeFile(folder + top + kArchiveRecord, record);
}

std::string changedFileIn(const std::string& folder) {
    const std::optional<std::string> record = engine::Files::readFile(folder + kArchiveRecord);
    if (!record) {
        return {};
    }
    std::string_view lines = *record;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        // recordArchive ends each line with a line end, so a last line without one means that the
        // record itself was cut short.
        if (end == std::string_view::npos) {
            return "(its record)";
        }
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end + 1);
        // "size checksum name", the name being the rest of the line.
        const std::size_t afterSize = line.find(' ');
        // In "12 0000abcd a b.png" the blanks are found at 2 and 11, and the name is "a b.png":
        // only the first two blanks separate, so names may contain more.
        const std::size_t afterSum =
            afterSize == std::string_view::npos ? afterSize : line.find(' ', afterSize + 1);
        if (afterSum == std::string_view::npos) {
            return "(its record)";
        }
        const std::string_view sizeText = line.substr(0, afterSize);
        const std::string_view sumText = line.substr(afterSize + 1, afterSum - afterSize - 1);
        const std::string name(line.substr(afterSum + 1));
        std::uint64_t size = 0;
        std::uint32_t checksum = 0;
        const auto [sizeEnd, sizeError] =
            std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
        const auto [sumEnd, sumError] =
            std::from_chars(sumText.data(), sumText.data() + sumText.size(), checksum, 16);
        // Each number must use up its text to the end, since from_chars would read "12x" as 12 and
        // call it a success. The name is checked before it is joined to the folder and opened.
        if (sizeError != std::errc() || sizeEnd != sizeText.data() + sizeText.size() ||
            sumError != std::errc() || sumEnd != sumText.data() + sumText.size() ||
            !SafePath::isSafeRelativePath(name)) {
            return "(its record)";
        }
        const std::optional<std::string> bytes = engine::Files::readFile(folder + name);
        // The size is compared first, so a checksum is computed only for a file of the right
        // length. Files in the folder that the record does not list go unnoticed.
        if (!bytes || bytes->size() != size ||
            crc32(0, reinterpret_cast<const Bytef*>(bytes->data()), static_cast<uInt>(bytes->size())) !=
                checksum) {
            return name;
        }
    }
    return {};
}

} // namespace WholeContent
