#pragma once

#include <string>

struct UploadData;

namespace engine {
struct HttpResponse;
}

/// Keeps the progress on the save server, fetches it back, and redeems gift codes. Nothing is retried.
class DataUploadAndDownload {
public:
    /// Posted with a Result when a restore, delete or gift-code request has ended.
    static constexpr const char* kMsgRequestCompleted = "msg_request_completed";
    /// `ReplyRefused`: the server accepted, but its restored record or gift holds a value that the player's
    /// record cannot take or the game's tables do not allow. Nothing of it is taken, and a code is not
    /// dropped.
    enum class Result {
        NoReply = 0,
        RecordFound = 3,
        RecordMissing = 4,
        CodeAccepted = 5,
        CodeRefused = 6,
        ReplyRefused = 7,
    };

    static DataUploadAndDownload* getInstance();

    void initSaveGameID();

    /// Says so on the running scene when it fails.
    void uploadUserData();
    /// Fetches the record of `restoreSaveGameId` into the remote slots of UserDataCenter.
    void downloadUserData();
    void deleteUserData();
    /// Replaces this device's progress with the remote slots. It changes nothing, and gives false, when they
    /// hold a value that the game cannot go on with.
    bool takeOverRemoteRecord();

    /// Settings key: the codes whose gifts were paid and whose drops the server has not yet accepted, as a
    /// JSON list of texts (one plain code in older profiles). A code joins it with its gift; its drop is
    /// sent again at each start until the server accepts it, and the code is refused here meanwhile.
    static constexpr const char* kPaidCodeKey = "prom_code_paid";
    /// What `kPaidCodeKey` holds once `code` is paid too.
    static std::string paidCodesWith(const std::string& code);

    /// A code that was paid on this device is refused without asking.
    void getPromCodeReward(std::string code);
    /// Tells the server that the last code was paid.
    void deletePromCode();
    /// Sends again the drops of paid codes that the server never accepted.
    void dropPaidCode();

    /// The bodies of the restore and gift-code requests.
    std::string getBuffer() const;
    std::string getCode() const;

    std::string ownSaveGameId;
    std::string restoreSaveGameId;
    std::string promCode;
    std::string promReply; ///< The whole reply to the last accepted code.

private:
    enum class RequestKind { Save, Restore, Delete, Code };

    UploadData localRecord() const;
    void send(RequestKind kind, const char* path, std::string body);
    static void sendDrop(std::string code);
    void onHttpRequestCompleted(RequestKind kind, const engine::HttpResponse& response);
};
