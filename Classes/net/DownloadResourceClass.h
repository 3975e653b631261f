#pragma once

#include "engine/core/Object.h"

#include <string>

/// Fetches one file from the content server on a worker thread, and unpacks it if it is an archive.
class DownloadResourceClass : public engine::Object {
public:
    static DownloadResourceClass* create();

    /// Fetches a file of the download chain into the writable folder, keeping itself alive meanwhile. It
    /// unpacks the file when DownloadChain::isArchiveDownload says so, and on success calls
    /// DownloadChain::completeDownload on the main thread. An empty address fails at once.
    void downloadFile(const std::string& baseUrl, const std::string& fileName);
};
