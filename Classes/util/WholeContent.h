#pragma once

#include "engine/io/Json.h"

#include <string>

/// Whether what was unpacked on the device can still be read: a disk that lost a write, or filled up, leaves
/// files emptied or cut short, which no screen can be built from.
namespace WholeContent {

/// Whether a file's bytes, descrambled if they bear the marker, can be a table at all: text of UTF-8 with no
/// control character but tabs and line ends, and a line that is not blank. A download that is not is never
/// stored in place of the table the game holds. Safe on any thread.
bool isTableText(std::string content);

/// Whether a picture is a PNG or JPEG that ends where its format ends (a PNG with its closing chunk, a JPEG
/// with its end mark) and whose size can be read. One cut short, as an archive cut short leaves it, or with
/// its header spoilt, shows nothing and gives its sprite no size.
bool isWholePicture(const std::string& path);

/// The first picture that a layout's nodes name and that is neither in `folder`, whole, nor a frame of a
/// sprite sheet there, nor among the app's own files; empty when each is found.
std::string missingPictureOf(const engine::Json& layout, const std::string& folder);

/// The first file under a downloaded folder, by its path within it, that cannot be read as what it is: a
/// layout that is no JSON object or names a picture that is missing or cut short, a document or property
/// list that does not parse, a picture cut short, a table that is no text or stops inside its last row, a
/// tiled map that is no whole map document, a bitmap font that lists fewer glyphs or kerning pairs than it
/// promises or leaves one unfinished. Empty when all are whole.
std::string damagedFileIn(const std::string& folder);

/// Whether a downloaded package (a folder of the profile's own, named after it) can be read: absent, or
/// whole. One that is not is logged, for its caller to fetch it again.
bool isPackageWhole(const std::string& name);

/// The file in an unpacked folder that records what its archive brought there, a line a file: its size,
/// its CRC-32 in hex, and its path within the folder.
inline constexpr const char* kArchiveRecord = ".archive-record";

/// Writes the record of the files that a zip brought into `folder` + `top` (a name ending in "/"), from
/// the zip's own directory. False, with nothing written, when the zip cannot be read or brought none.
bool recordArchive(const std::string& zipPath, const std::string& folder, const std::string& top);

/// The first file of those that the folder's record lists that is gone, or whose size or checksum is not
/// the one recorded, by its path within the folder; "(its record)" when the record cannot be read. Empty
/// when each is as it arrived, and for a folder unpacked before records were kept, which has none.
std::string changedFileIn(const std::string& folder);

} // namespace WholeContent
