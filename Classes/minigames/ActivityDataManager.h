#pragma once

/// The holiday slot's dates, download and daily spin.
class ActivityDataManager {
public:
    bool getDownloadOngoing() const { return m_downloadOngoing; }
    void setDownloadOngoing(bool ongoing) { m_downloadOngoing = ongoing; }
    /// The archive has arrived in the writable folder.
    void downloadActivitZipOK();

private:
    bool m_downloadOngoing = false;
};
