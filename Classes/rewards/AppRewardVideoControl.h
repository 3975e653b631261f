#pragma once

/// A simpler way to show rewarded videos than NewRewardVideoControl's: the host's sources take turns.
class AppRewardVideoControl {
public:
    static AppRewardVideoControl* SharedAppRewardVideoControl();

    /// Shows the video of the next source that has one.
    void appShowRewardVideo();
    /// Shows this source's, and starts the turns again.
    void displayAdmobVideo(int source);

    bool getRewardVideoStatus() const;
    bool currNoRewardVideo() const { return m_foundNoVideo; }

private:
    int m_nextSource = 0;
    bool m_foundNoVideo = false;
};
