#pragma once

#include "engine/scene/Application.h"
#include "util/AppSettings.h"

class Platform;

/// Where one run finds its files and servers.
struct LaunchOptions {
    std::string profile{};   ///< The writable folder; it must exist.
    std::string resources{}; ///< The shipped content.
    AppSettings settings{};
    std::string machine{}; ///< A level key to open in place of the lobby; its archive is fetched if need be.
};

/// The game's entry point. A host makes one and hands it to `engine::Director::launch`; it and the platform
/// must outlive `engine::Director::endRun`.
class AppDelegate : public engine::Application {
public:
    AppDelegate(Platform& platform, LaunchOptions options);
    ~AppDelegate() override;

    /// Opens the profile, starts the managers and runs the loading scene. It cannot fail.
    bool onLaunch() override;
    /// Silences the game and saves it.
    void onBackground() override;
    /// Brings the sound back, and may greet the player with an ad.
    void onForeground() override;

    /// The first steps of `onLaunch`, for tools that need the game's files and tables but no scene.
    void prepare();

private:
    Platform& m_platform;
    LaunchOptions m_options;
};
