#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Json;
}

/// Asks the migration service whether this player is to move to the maker's other game. If so, and the
/// service accepts the progress, it shows the migration panel on its parent. Every other outcome, silence
/// included, calls `onStay` once.
class AccountMigration : public engine::Node {
public:
    explicit AccountMigration(std::function<void()> onStay) : m_onStay(std::move(onStay)) {}

    void sendMigrationCheckMessage();

private:
    using ReplyHandler = void (AccountMigration::*)(const engine::Json&);

    void onHttpRequestMigrationCheckCompleted(const engine::Json& reply);
    void sendMigrationSyncMessage();
    void onHttpRequestMigrationSyncCompleted(const engine::Json& reply);
    /// `handler` gets only a reply that came in time and has a code.
    void send(const std::string& path, const engine::Json& body, ReplyHandler handler);
    void stay();

    std::function<void()> m_onStay;
    bool m_userExisted = false;
    std::string m_adjustUrl;
    std::string m_packageName;
};
