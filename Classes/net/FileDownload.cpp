#include "net/FileDownload.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "util/BaseUtil.h"
#include "util/WholeContent.h"

#include <charconv>
#include <fmt/format.h>
#include <fstream>

using engine::Files;

namespace {

constexpr int kStatusOk = 200;
constexpr double kTimeLimitSeconds = 600;
constexpr std::size_t kSizeLimit = 256 << 20;

/// Removes the part files of `path` that an earlier run of the game left when it ended before their transfers
/// did: their marks hold another process's id, and only one process plays a profile. A transfer of this run
/// that is still ending keeps its own; the one file that all transfers of a path once shared goes too.
void removeEarlierRunsParts(const std::string& path, std::uint64_t mark) {
    constexpr std::string_view kEnding = ".part";
    const std::string folder = Files::folderOf(path);
    const std::string name = Files::nameOf(path);
    for (const std::string& found : Files::list(folder)) {
        const std::string_view file = found;
        if (file.size() < name.size() + kEnding.size() || !file.starts_with(name) ||
            !file.ends_with(kEnding)) {
            continue;
        }
        // What stands between the path's name and the ending: nothing for the shared file, else ".MARK".
        const std::string_view between = file.substr(name.size(), file.size() - name.size() - kEnding.size());
        std::uint64_t theirs = 0;
        const bool marked =
            between.size() > 1 && between.front() == '.' &&
            std::from_chars(between.data() + 1, between.data() + between.size(), theirs).ptr ==
                between.data() + between.size();
        if (between.empty() || (marked && (theirs >> 32) != (mark >> 32))) {
            Files::remove(folder + found);
        }
    }
}

} // namespace

FileDownload::FileDownload(std::string url, std::string path, std::string unpackFolder,
                           std::string onlyFolder, Check accepts)
    : m_url(std::move(url)), m_path(std::move(path)), m_unpackFolder(std::move(unpackFolder)),
      m_onlyFolder(std::move(onlyFolder)), m_accepts(std::move(accepts)), m_worker([this] {
          const bool transferred = transfer();
          m_transferred = true;
          m_state = transferred && unpack() ? State::Done : State::Failed;
      }) {}

FileDownload::~FileDownload() {
    m_aborted = true;
    m_worker.join();
}

bool FileDownload::transfer() {
    // A file of its own, not one beside the path that any transfer of it shares: a transfer given up on
    // still ends in its own time, and would remove, or write into, the file of the one that took its place.
    const std::string partial = fmt::format("{}.{}.part", m_path, m_mark);
    removeEarlierRunsParts(m_path, m_mark);
    std::ofstream file(partial, std::ios::binary);
    if (!file) {
        engine::log::warning("Cannot write {}", partial);
        return false;
    }
    engine::HttpRequest request{
        .url = m_url, .timeoutSeconds = kTimeLimitSeconds, .maxBytes = kSizeLimit, .mark = m_mark};
    request.sink = [&file](std::string_view block) {
        return file.write(block.data(), std::ssize(block)).good();
    };
    request.onProgress = [this](std::int64_t received, std::int64_t total) {
        m_percent = total > 0 ? static_cast<int>(received * 100 / total) : 0;
        m_received = received;
    };
    const engine::HttpResponse response = engine::Http::perform(request, [this] { return m_aborted.load(); });
    file.close();

    const bool arrived = response.ok() && response.status == kStatusOk && file.good();
    if (arrived && m_accepts && !m_accepts(partial)) {
        engine::log::warning("The download of {} is not what it should be, and the copy held stays",
                             Files::nameOf(m_path));
        Files::remove(partial);
        return false;
    }
    if (arrived && Files::rename(partial, m_path)) {
        return true;
    }
    if (!file.good()) {
        engine::log::warning("Cannot write {}: the download is dropped", partial);
    } else {
        engine::log::warning("Cannot download {}: {}", Files::nameOf(m_path), response.error);
    }
    Files::remove(partial);
    return false;
}

bool FileDownload::unpack() const {
    if (m_unpackFolder.empty()) {
        return true;
    }
    const bool fits = m_onlyFolder.empty() || BaseUtil::zipHoldsOnly(m_path, m_onlyFolder);
    if (!fits) {
        engine::log::warning("{} holds more than its folder {}, and is refused", Files::nameOf(m_path),
                             m_onlyFolder);
    }
    const bool unpacked = fits && BaseUtil::uncompress(m_path, m_unpackFolder);
    if (unpacked && !m_onlyFolder.empty()) {
        WholeContent::recordArchive(m_path, m_unpackFolder, m_onlyFolder);
    }
    Files::remove(m_path);
    return unpacked;
}
