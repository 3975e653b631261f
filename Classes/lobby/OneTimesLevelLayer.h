#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
} // namespace engine

/// The one-time pass: a day's try of a machine above the player's level. It shows the machine and the pass's
/// time left, downloads the machine on request with its progress, and then enters it.
class OneTimesLevelLayer : public Popup<OneTimesLevelLayer> {
public:
    static constexpr PopupLayout kLayout{"one_times_pass_level_layer", "Orchard_OneTimesLevelLayer"};
    enum class Button { Close = 1, Play = 2 };

    void setLevelName(const std::string& levelKey) { m_levelKey = levelKey; }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    bool isReady() const { return m_ready; }
    bool isDownloading() const { return m_downloading; }

private:
    int tileTag() const;
    void onButton(engine::Node* button);
    void updateLabStatus();
    void updatePlayBtnStatus();
    void starDownload();
    void downloadOver();
    void cleanDownloadLevel();
    void updateTime();
    void updataDownloadingProg();
    void setCaption(const std::string& text);
    void setPlayEnabled(bool enabled);

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::MenuItem> m_play;
    engine::RefPtr<engine::Label> m_time, m_caption;
    engine::RefPtr<engine::Sprite> m_picture;
    std::string m_levelKey;
    bool m_ready = false;
    bool m_downloading = false;
};
