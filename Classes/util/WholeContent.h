#pragma once

#include "engine/io/Json.h"

#include <string>

/// Whether what was unpacked on the device can still be read: a disk that lost a write, or filled up, leaves
/// files emptied or cut short, which no screen can be built from.
namespace WholeContent {

/// Whether a picture ends where its format ends: a PNG with its closing chunk, a JPEG with its end mark. One
/// cut short, as an archive cut short leaves it, shows nothing.
bool isWholePicture(const std::string& path);

/// The first picture that a layout's nodes name and that is neither in `folder`, whole, nor among the app's
/// own files; empty when each is found.
std::string missingPictureOf(const engine::Json& layout, const std::string& folder);

/// The first file under a downloaded folder, by its path within it, that cannot be read as what it is: a
/// layout that is no JSON object or names a picture that is missing or cut short, a document or property
/// list that does not parse, a picture cut short. Empty when all are whole.
std::string damagedFileIn(const std::string& folder);

/// Whether a downloaded package (a folder of the profile's own, named after it) can be read: absent, or
/// whole. One that is not is logged, for its caller to fetch it again.
bool isPackageWhole(const std::string& name);

} // namespace WholeContent
