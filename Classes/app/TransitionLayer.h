#pragma once

#include "engine/layout/ParseAhead.h"
#include "engine/scene/Scene.h"

#include <future>

/// Stands between two screens with a splash picture and a tip. It frees what nothing uses any more, loads the
/// pictures of a machine that is about to open, and then opens SceneManage's go-to scene.
class TransitionLayer : public engine::Scene {
public:
    static engine::Scene* createScene();
    /// The one on stage, or null.
    static TransitionLayer* Instance();

    bool init() override;
    /// Has the pictures of its first frame made ready and kept so while the scene that calls it lasts, so
    /// that the frame that a tap opens it in shows them at once rather than decoding them.
    static void keepReady();

private:
    void addTip();
    void adjustLoadPic();
    void startLoadPicCache();
    /// Lists the machine's files on a worker, and has its layouts, the bars' and their fonts parsed over the
    /// transition's first frames, which draw little else, for the frame that builds its screen.
    void listMachine(const std::string& key);
    void takeMachineFiles();
    void parseAhead();
    /// Names the machine's own pictures to the decoders; the rest that its first frame draws, the bars',
    /// buttons' and fonts' that machines share, its screen names as it is built
    /// (`engine::preloadPicturesShown`).
    void updateLoadPic();
    /// Opens the go-to scene. A lobby names what it shows to the decoders as it is built, in the same frame:
    /// its fade shows it only from the middle, so its first frames draw what they decoded in the first half.
    void goScreen();

    std::vector<std::string> m_pendingImages;
    engine::ParseAhead m_parseAhead;
    /// The files of the machine about to open, listed while the transition plays.
    std::future<std::vector<std::string>> m_machineFiles;
    std::string m_listedMachine;
};

/// The names of the files in `directory` (which ends in "/") whose full path contains `pattern`.
std::vector<std::string> getFilesOfDir(const std::string& directory, const std::string& pattern);

/// The shipped files whose path contains `pattern`: from the installed package where the host has one, else
/// from the resource folder.
std::vector<std::string> getFilesOfDirInAssets(const std::string& pattern);
/// The same, from the package at `package` or, when that is empty, from the folder `resources`; safe on any
/// thread.
std::vector<std::string> getFilesOfPack(const std::string& package, const std::string& resources,
                                        const std::string& pattern);
