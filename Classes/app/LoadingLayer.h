#pragma once

#include "engine/scene/Scene.h"

/// The first scene of every run. It updates the stored settings, waits a few seconds at most for the control
/// and version tables, stops at an update prompt or the migration panel when the servers ask for one, and
/// otherwise opens the lobby, whatever the network does.
class LoadingLayer : public engine::Scene {
public:
    /// With a level key the scene waits for nothing but that machine's archive, and opens the machine.
    static engine::Scene* createScene(const std::string& startMachine = {});
    /// The one on stage, or null.
    static LoadingLayer* Instance();

    explicit LoadingLayer(std::string startMachine) : m_startMachine(std::move(startMachine)) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// The way on: through the migration check at the start of a run, else straight to the lobby.
    void goMapLayer();
    void goToMainMenu();

    /// Offers to test the connection; either result then leads to the lobby.
    void showDialog();

private:
    void updateTime(float elapsed);
    void updateCvsControlDownOk();
    void updateCvsVersionDownOk();
    bool showUpdatePrompt();
    void moveOnSoon();
    void cancelUpdate() { moveOnSoon(); }

    void reconnect();
    void threadStart();
    void loadNextSceneForConnectOk() { onConnectivityResult(true); }
    void loadNextSceneForConnectError() { onConnectivityResult(false); }
    void loadNextSceneForTimeOut() { onConnectivityResult(false); }
    void onConnectivityResult(bool connected);
    void changeScene();

    std::string m_startMachine;
    float m_waited = 0;
    bool m_switching = false;
    bool m_requestSent = false;
};
