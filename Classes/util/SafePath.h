#pragma once

#include <string_view>

/// Checks for names that come from downloaded tables, archives or replies and become paths in the profile.
namespace SafePath {

/// The profile's own files.
inline constexpr const char* kDatabaseFile = "quillmoss_db";
inline constexpr const char* kSettingsFile = "settings.json";
inline constexpr const char* kCredentialsFile = "credentials.json";
inline constexpr const char* kHostStateFile = "host.json";
inline constexpr const char* kLockFile = "profile.lock";
inline constexpr const char* kFriendPicturesFolder = "friend-pictures";
/// Where the stand-in server keeps what it is given.
inline constexpr const char* kStandinFolder = "standin-data";
/// Begins the name of the folder that an archive is unpacked into before it moves into place.
inline constexpr const char* kUnpackingPrefix = ".unpacking-";

/// True for one plain, non-empty path component: no separator, no control character, not "." or "..".
bool isPlainName(std::string_view name);

/// True for the profile's own files (database, settings, credentials, lock, host state, unpacks under way)
/// and their journals and temporaries, which no download may replace or delete.
bool isProtectedName(std::string_view name);

/// A plain name that is not protected: safe to write or delete directly under the profile.
bool isSafeName(std::string_view name);

/// True for a relative path of safe names, optionally ending in "/", as an archive entry must be.
bool isSafeRelativePath(std::string_view path);

} // namespace SafePath
