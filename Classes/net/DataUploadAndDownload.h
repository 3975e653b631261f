#pragma once

#include <string>

/// Keeps the progress on the save server, fetches it back, and redeems gift codes.
class DataUploadAndDownload {
public:
    static DataUploadAndDownload* getInstance();

    void initSaveGameID();
    void uploadUserData();
    void downloadUserData();

    /// Posted with a Result when a restore, delete or gift-code request has ended.
    static constexpr const char* kMsgRequestCompleted = "msg_request_completed";
    enum class Result { NoReply = 0, RecordFound = 3, RecordMissing = 4, CodeAccepted = 5, CodeRefused = 6 };

    std::string ownSaveGameId;
    std::string restoreSaveGameId;
};
