#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A good file made bad in one way, and how.
struct Spoilt {
    std::string how;
    std::string bytes;
};

/// The file cut at a spread of lengths, with bytes changed, dropped or doubled, and, for text, numbers
/// swapped for ones that are negative, zero or far too large. The same seed gives the same forms.
std::vector<Spoilt> spoil(const std::string& good, bool isText, int rounds = 24, std::uint32_t seed = 7);

/// One form of a table, drawn by the seed: cut short, emptied, bytes changed, lines or cells dropped or
/// doubled, or numbers made wild.
Spoilt spoilTable(const std::string& good, std::uint32_t seed);

/// One form of any file, drawn by the seed: cut short, emptied, or bytes changed, dropped or doubled.
Spoilt spoilBytes(const std::string& good, std::uint32_t seed);

/// One form of a JSON text that stays well-formed, drawn by the seed: values swapped for ones of other kinds
/// (null, a string of digits or of a path, an empty list or object) or for numbers at the edges of 32 and 64
/// bits, members left out and list items doubled. Text that is no JSON is spoilt as any file is.
Spoilt spoilJson(const std::string& good, std::uint32_t seed);

/// The layout text with its first node bound as `member` bound as "lost" instead, as a download that lost
/// the node leaves it. Empty if no node is bound as `member`.
std::string losingMember(std::string layout, std::string_view member);

/// A file as it stood before a test wrote over it.
struct KeptFile {
    std::string path;
    std::string text;
};

/// Has a downloaded file at a full path taken as its archive brought it, however it is changed: the record of
/// what the archive brought into its folder is written for it as it now stands, so that the machine opens on
/// it rather than fetching it again.
void takeAsServed(const std::string& path);

/// Writes over the downloaded file that the game reads as `name`, which must lie in the profile folder
/// `profile`, the same text with its node bound as `member` lost (see `losingMember`), taken as served. The
/// file as it stood, to be written back; nothing if the game reads it from elsewhere or no node is bound so.
std::optional<KeptFile> loseMemberOfDownload(const std::string& name, std::string_view member,
                                             const std::string& profile);

/// Writes garbage over the settings file of the profile folder (a path ending in '/'), as a torn write or a
/// bad disk would leave it: not a byte of it can be read as settings. False if it could not be written.
bool garbleSettings(const std::string& profile);
