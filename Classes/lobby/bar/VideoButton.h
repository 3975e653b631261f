#pragma once

#include "engine/core/Payload.h"
#include "engine/core/RefPtr.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine
class MainMenuSceneFixLayer;

/// The lobby's rewarded videos: the chest button that waits for a video to be ready, the login and inbox
/// videos that popups start, and the reward popup when a video that the lobby started has been watched. A
/// player who has bought sees no video buttons.
class VideoButton {
public:
    static constexpr const char* kClickedKey = "is_click_video";

    explicit VideoButton(MainMenuSceneFixLayer& lobby) : m_lobby(lobby) {}

    /// The television beside the effect, and the first poll.
    void build();
    /// Answers the videos' notifications until the lobby's `unobserveAll`.
    void enter();

    /// The chest button.
    void press();
    void resetRewardVideoStatus();
    /// For a player who has bought: the button goes, and the rest of the bar's right-hand group spreads over
    /// the span that it had, so that no hole is left beside the store.
    void removeRewardVideo();
    void showDownloadAdAskLayer();

private:
    void updateCheckAppRewardVideo();
    void startPolling();
    void showVideo();
    void showInboxVideo();
    /// Shows the chest as waiting, after a video has been started.
    void showWaiting();
    void markClicked();
    void addVidioReward(const engine::Payload& watched);
    void delaytimeShowVideoReward();
    void showDownloadAdAskDelayLayer();

    MainMenuSceneFixLayer& m_lobby;
    engine::RefPtr<engine::Sprite> m_tvSprite;
    bool m_isVideoClicked = false;
    bool m_isPollingVideo = false;
};
