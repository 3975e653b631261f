#pragma once

#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "tests/support/MachineTest.h"

/// The started game, with an empty scene in place of the lobby.
class RewardTest : public MachineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        wait(1);
        show();
    }

    static DataCenter& state() { return *DataCenter::SharedDataCenter(); }
    static UserDataCenter& user() { return *UserDataCenter::ShareUserDataCenter(); }
    static engine::Settings& settings() { return engine::Settings::shared(); }
    static std::int64_t now() { return DataCenter::getCurrSystemTime(); }

    /// Opens a popup, and lets it appear.
    template <class T>
    T* open() {
        T* popup = T::open(scene());
        wait(0.5f);
        return popup;
    }
    template <class T>
    bool closes(float seconds = 5) {
        return waitUntil([this] { return !find<T>(); }, seconds);
    }
};
