#pragma once

#include "engine/scene/Scene.h"

/// Stands between two screens with a splash picture and a tip. It frees what nothing uses any more, loads the
/// pictures of a machine that is about to open, and then opens SceneManage's go-to scene.
class TransitionLayer : public engine::Scene {
public:
    static engine::Scene* createScene();
    /// The one on stage, or null.
    static TransitionLayer* Instance();

    bool init() override;

private:
    void addTip();
    void adjustLoadPic();
    void startLoadPicCache();
    void updateLoadPic();
    void goScreen();

    std::vector<std::string> m_pendingImages;
};

/// The names of the files in `directory` (which ends in "/") whose full path contains `pattern`.
std::vector<std::string> getFilesOfDir(const std::string& directory, const std::string& pattern);

/// The shipped files whose path contains `pattern`: from the installed package where the host has one, else
/// from the resource folder.
std::vector<std::string> getFilesOfDirInAssets(const std::string& pattern);
