#include "net/DownloadResourceClass.h"

DownloadResourceClass* DownloadResourceClass::create() {
    return engine::create<DownloadResourceClass>();
}

void DownloadResourceClass::downloadFile(const std::string&, const std::string&) {
    // TODO(net)
}
