#include "net/DataUploadAndDownload.h"

#include "engine/core/Registry.h"

DataUploadAndDownload* DataUploadAndDownload::getInstance() {
    return &engine::Registry::get<DataUploadAndDownload>();
}

void DataUploadAndDownload::initSaveGameID() {
    // TODO(net)
}

void DataUploadAndDownload::uploadUserData() {
    // TODO(net)
}

void DataUploadAndDownload::downloadUserData() {
    // TODO(net)
}
