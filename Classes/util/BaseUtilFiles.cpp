// BaseUtil: data files, folders and archives.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include <minizip/unzip.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "util/BaseUtil.h"
#include "util/SafePath.h"

namespace fs = std::filesystem;
using engine::Files;

namespace {

constexpr size_t kMaxEntryName = 512;
constexpr size_t kCopyBytes = 8192;
/// No archive of the game comes near this; one that does is out to fill the disk.
constexpr int64_t kMaxUnpackedBytes = int64_t{1} << 30;
/// Nor does all that the game keeps, downloads and their unpacked machines together: an archive that would
/// take the folder past it is refused, so that many of them cannot fill the disk either.
constexpr std::uintmax_t kMaxFolderBytes = std::uintmax_t{4} << 30;

using Zip = std::unique_ptr<void, int (*)(unzFile)>;

bool fail(std::string_view problem) {
    engine::log::warning("{}", problem);
    return false;
}

Zip openZip(const std::string& path) {
    return {unzOpen(path.c_str()), unzClose};
}

std::optional<std::string> currentEntryName(const Zip& zip) {
    unz_file_info info{};
    std::array<char, kMaxEntryName> name{};
    const int status =
        unzGetCurrentFileInfo(zip.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
    if (status != UNZ_OK || info.size_filename >= name.size()) {
        return std::nullopt;
    }
    return std::string(name.data(), info.size_filename);
}

/// Unpacks one archive into an empty folder. Each step that fails logs why and gives false.
class Unpacker {
public:
    Unpacker(const std::string& zipPath, std::string folder)
        : m_zipPath(zipPath), m_folder(std::move(folder)), m_zip(openZip(zipPath)) {}

    bool unpackAll() {
        if (!m_zip) {
            return fail(fmt::format("can not open downloaded zip file {}", m_zipPath));
        }
        unz_global_info archive{};
        if (unzGetGlobalInfo(m_zip.get(), &archive) != UNZ_OK) {
            return fail(fmt::format("can not read file global info of {}", m_zipPath));
        }
        engine::log::debug("start uncompressing");
        for (uLong entry = 0; entry < archive.number_entry; ++entry) {
            if (entry > 0 && unzGoToNextFile(m_zip.get()) != UNZ_OK) {
                return fail("can not read next file");
            }
            if (!unpackEntry()) {
                return false;
            }
        }
        engine::log::debug("end uncompressing");
        return true;
    }

private:
    bool unpackEntry() {
        const auto entryName = currentEntryName(m_zip);
        if (!entryName) {
            return fail("can not read file info");
        }
        const std::string& name = *entryName;
        if (!SafePath::isSafeRelativePath(name)) {
            return fail(fmt::format("refused an entry of {}", m_zipPath));
        }
        if (name.ends_with('/')) {
            return BaseUtil::createDirectory(m_folder + name) ||
                   fail(fmt::format("can not create directory {}", name));
        }
        if (unzOpenCurrentFile(m_zip.get()) != UNZ_OK) {
            return fail(fmt::format("can not open file {}", name));
        }
        const bool copied = copyEntry(name);
        // Closing is what verifies the checksum.
        const bool intact = unzCloseCurrentFile(m_zip.get()) == UNZ_OK;
        return copied && (intact || fail(fmt::format("can not read zip file {}", name)));
    }

    bool copyEntry(const std::string& name) {
        // Archivers that write files alone give no entry for their folders. The name is a safe relative
        // one, and the folder a fresh one of the game's, so the folders made lie within it and hold no link.
        Files::makeFolders(Files::folderOf(m_folder + name));
        std::ofstream file(m_folder + name, std::ios::binary);
        if (!file) {
            return fail(fmt::format("can not open destination file {}", name));
        }
        std::array<char, kCopyBytes> piece{};
        while (const int size = unzReadCurrentFile(m_zip.get(), piece.data(), piece.size())) {
            if (size < 0) {
                return fail(fmt::format("can not read zip file {}, error code is {}", name, size));
            }
            if ((m_unpackedBytes += size) > kMaxUnpackedBytes) {
                return fail(fmt::format("too much to unpack in {}", m_zipPath));
            }
            file.write(piece.data(), size);
        }
        return file.flush().good() || fail(fmt::format("can not write destination file {}", name));
    }

    std::string m_zipPath;
    std::string m_folder;
    Zip m_zip;
    int64_t m_unpackedBytes = 0;
};

/// Where an archive is unpacked before it moves into `folder`: inside it, so that the moves are renames on
/// one file system, and named after the archive, so that the next unpack of it finds what a kill left.
std::string stagingFolder(const std::string& zipPath, const std::string& folder) {
    return folder + SafePath::kUnpackingPrefix + Files::nameOf(zipPath) + "/";
}

/// Whether each thing in `from` can take the place of its namesake in `to`: a folder merges with a folder,
/// and a file replaces a file, never a folder with all in it. A link counts as a file, so that nothing is
/// moved through it.
bool fitsInto(const std::string& from, const std::string& to) {
    for (const std::string& name : Files::list(from)) {
        const std::string source = from + name;
        const std::string target = to + name;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(target, error);
        if (!fs::exists(status)) {
            continue;
        }
        const bool isFolder = Files::isFolder(source);
        if (isFolder != fs::is_directory(status)) {
            return fail(fmt::format("can not put {} in the place of {}", name, target));
        }
        if (isFolder && !fitsInto(source + "/", target + "/")) {
            return false;
        }
    }
    return true;
}

/// What the files under `folder` hold, links not followed.
std::uintmax_t bytesUnder(const std::string& folder) {
    std::uintmax_t total = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && !entry->is_symlink(error)) {
            total += entry->file_size(error);
        }
    }
    return total;
}

/// The staging folder lies inside `folder`: what it holds is counted as if it were moved in already.
bool leavesRoom(const std::string& staging, const std::string& folder) {
    return bytesUnder(folder) <= kMaxFolderBytes ||
           fail(fmt::format("{} would take {} past the room that downloads may have", staging, folder));
}

/// Moves what `from` holds into `to` by renames: a folder that `to` lacks arrives whole, one that it has
/// takes in what the new one holds in the same way, and a file replaces its namesake whole.
bool moveInto(const std::string& from, const std::string& to) {
    for (const std::string& name : Files::list(from)) {
        const std::string source = from + name;
        const std::string target = to + name;
        std::error_code error;
        if (Files::isFolder(source) && fs::is_directory(fs::symlink_status(target, error))) {
            if (!moveInto(source + "/", target + "/")) {
                return false;
            }
        } else if (!Files::rename(source, target)) {
            return fail(fmt::format("can not move {} into place", target));
        }
    }
    return true;
}

} // namespace

std::optional<std::string> BaseUtil::getFileData(const std::string& fileName, std::string_view key,
                                                 std::string_view marker) {
    auto data = getFileByNameFile(fileName);
    if (data && isEncryptFile(*data, marker)) {
        data->erase(0, marker.size());
        decryptfile(*data, key);
    }
    return data;
}

std::optional<std::string> BaseUtil::getFileByNameFile(const std::string& fileName) {
    return Files::shared().readOptional(fileName);
}

bool BaseUtil::isEncryptFile(std::string_view data, std::string_view marker) {
    return data.size() > marker.size() && data.starts_with(marker);
}

void BaseUtil::decryptfile(std::string& data, std::string_view key) {
    for (size_t i = 0; !key.empty() && i < data.size(); ++i) {
        data[i] = static_cast<char>(data[i] - key[i % key.size()]);
    }
}

bool BaseUtil::saveFile(std::string_view text, const std::string& fileName) {
    return SafePath::isSafeRelativePath(fileName) &&
           Files::writeFile(Files::shared().writablePath() + fileName, text);
}

bool BaseUtil::createDirectory(const std::string& path) {
    // The mode is left to the umask: the profile is the player's alone, and none of it is for others to
    // change.
    std::error_code error;
    fs::create_directory(path, error);
    return fs::is_directory(path, error);
}

bool BaseUtil::uncompress(const std::string& zipPath, const std::string& folder) {
    const std::string staging = stagingFolder(zipPath, folder);
    // What a kill left of an earlier unpack of this archive.
    Files::remove(staging);
    const bool unpacked = (createDirectory(staging) || fail(fmt::format("can not create {}", staging))) &&
                          Unpacker(zipPath, staging).unpackAll() && fitsInto(staging, folder) &&
                          leavesRoom(staging, folder) && moveInto(staging, folder);
    Files::remove(staging);
    return unpacked;
}

void BaseUtil::removeUnfinishedUnpacks(const std::string& folder) {
    for (const std::string& name : Files::list(folder)) {
        if (name.starts_with(SafePath::kUnpackingPrefix)) {
            Files::remove(folder + name);
        }
    }
}

std::vector<std::string> BaseUtil::listZip(const std::string& zipPath) {
    std::vector<std::string> names;
    const Zip zip = openZip(zipPath);
    for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        if (auto name = currentEntryName(zip)) {
            names.push_back(std::move(*name));
        }
    }
    return names;
}

bool BaseUtil::zipHoldsAll(const std::string& zipPath, const std::vector<std::string>& names) {
    const std::vector<std::string> entries = listZip(zipPath);
    for (const std::string& name : names) {
        if (std::ranges::find(entries, name) == entries.end()) {
            return fail(fmt::format("{} lacks {}, and is refused", Files::nameOf(zipPath), name));
        }
    }
    return true;
}

bool BaseUtil::zipHoldsOnly(const std::string& zipPath, std::string_view folder) {
    const std::vector<std::string> names = listZip(zipPath);
    return !names.empty() && std::ranges::all_of(names, [folder](std::string_view name) {
        return name.starts_with(folder) && SafePath::isSafeRelativePath(name);
    });
}

std::vector<std::string> BaseUtil::getAllFilesInFolder(const std::string& folder) {
    std::vector<std::string> paths;
    setFilePathAtVec(paths, folder);
    return paths;
}

void BaseUtil::setFilePathAtVec(std::vector<std::string>& paths, const std::string& folder) {
    if (!Files::isFolder(folder)) {
        engine::log::debug("cannot open directory: {}", folder);
        return;
    }
    // A link counts as a file, so that removing a tree never reaches outside it. The listing tells each
    // entry's kind, which saves asking the system about each of the shipped pack's thousands of files.
    std::vector<std::pair<std::string, bool>> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code unknown;
        entries.emplace_back(entry->path().filename().string(),
                             !entry->is_symlink(unknown) && entry->is_directory(unknown));
    }
    std::ranges::sort(entries);
    for (const auto& [name, isFolder] : entries) {
        const std::string path = folder + "/" + name;
        if (isFolder) {
            setFilePathAtVec(paths, path);
        } else {
            paths.push_back(path);
        }
    }
    paths.push_back(folder);
}

void BaseUtil::removeAllFilesInFolderAndFolder(const std::string& folder) {
    for (const std::string& path : getAllFilesInFolder(folder)) {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
}

std::string BaseUtil::getHolidayFolderPath() {
    return Files::shared().writablePath() + "Cvs_Holiday";
}
