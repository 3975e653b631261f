/*
 * Answers what a class asks for in its `bind` from the scope that the reader gathered, and later
 * carries button presses and call keyframes to the handlers stored there. Members and properties
 * are looked up at once, while handlers stay in shared callbacks that outlive the binder.
 */
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutScope.h"

namespace engine {
namespace {

const Json* findProperty(const LayoutScope& scope, std::string_view name) {
    return scope.properties && scope.properties->has(name) ? &(*scope.properties)[name] : nullptr;
}

} // namespace

// False means that nobody answered, because the name has no handler or the binder is gone;
// `CallbackRoutes::call` then tries the other side.
bool LayoutCallbacks::call(std::string_view name, Node* sender) const {
    const auto found = handlers.find(name);
    if (found == handlers.end() || (binder && !*binder)) {
        return false;
    }
    found->second(sender);
    return true;
}

void CallbackRoutes::call(const Binding& binding, Node* sender) const {
    // The list holds its own copies of the shared pointers, so the handlers survive a handler that
    // destroys the node holding these routes.
    for (const auto& callbacks : {binding.toOwner ? owner : root, binding.toOwner ? root : owner}) {
        if (callbacks && callbacks->call(binding.name, sender)) {
            return;
        }
    }
}

const std::string& LayoutBinder::file() const {
    return m_scope.file;
}

Node* LayoutBinder::findNode(std::string_view name) const {
    const LayoutScope::Member* best = nullptr;
    for (const LayoutScope::Member& member : m_scope.members) {
        // The shallowest member wins, and among equals the last one read: depths 1, 0, 0 give the
        // third.
        if (member.name == name && (!best || member.depth <= best->depth)) {
            best = &member;
        }
    }
    return best ? best->node : nullptr;
}

void LayoutBinder::reportMissing(std::string_view name) const {
    // A scope without callbacks carries properties only, so a missing member is expected there.
    if (!m_scope.callbacks) {
        return;
    }
    if (const Node* node = findNode(name)) {
        log::fault("Layout {}: member \"{}\" has the wrong type, {}", file(), name, classNameOf(*node));
    } else {
        log::fault("Layout {} lacks the member \"{}\"", file(), name);
    }
}

void LayoutBinder::addCallback(std::string_view name, std::function<void(Node*)> handler) {
    if (m_scope.callbacks) {
        // A second handler under the same name replaces the first.
        m_scope.callbacks->handlers[std::string(name)] = std::move(handler);
    }
}

void LayoutBinder::property(std::string_view name, int& field) const {
    if (const Json* value = findProperty(m_scope, name)) {
        // The field's present value is the fallback, here and in the other overloads.
        field = value->toInt(field);
    }
}

void LayoutBinder::property(std::string_view name, float& field) const {
    if (const Json* value = findProperty(m_scope, name)) {
        field = static_cast<float>(value->toDouble(field));
    }
}

void LayoutBinder::property(std::string_view name, bool& field) const {
    if (const Json* value = findProperty(m_scope, name)) {
        field = value->toInt(field) != 0;
    }
}

void LayoutBinder::property(std::string_view name, std::string& field) const {
    if (const Json* value = findProperty(m_scope, name)) {
        field = value->toString(field);
    }
}

} // namespace engine
