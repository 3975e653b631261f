#pragma once

#include "tools/driver/Stage.h"
#include "tools/driver/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A run of the engine without the game: an empty scene, a virtual clock, a seeded random source and the
/// pack's resources. A content fault fails the test unless it calls `expectFault`.
class EngineTest : public testing::Test, public Stage {
public:
    EngineTest();
    ~EngineTest() override;

    /// The writable folder, which is searched before the pack. Ends in '/'.
    const std::string& folder() const { return m_folder.path(); }
    /// Puts a file there, such as a layout of the test's own.
    void writeFile(const std::string& name, std::string_view bytes);
    /// Creates a node on the scene.
    template <class T = engine::Node, class... Args>
    T* add(Args&&... args) {
        return scene()->add<T>(std::forward<Args>(args)...);
    }

private:
    TempFolder m_folder;
};
