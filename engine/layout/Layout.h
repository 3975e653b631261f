// Reads layouts (docs/layout-format.md) and binds them to the classes that own them.
//
// Reading creates and initialises a node, builds its children, binds, then calls `onNodeLoaded`, all before
// the read returns. Files are parsed once and cached.
#pragma once

#include "engine/scene/Node.h"

#include <fmt/core.h>

namespace engine {

class LayoutBinder;
struct LayoutScope;

/// Mixed into a layout's root class, or into the owner that is passed to `loadLayout`.
class LayoutOwner {
public:
    virtual ~LayoutOwner() = default;

    /// Names what the class takes from its layout.
    virtual void bind(LayoutBinder&) {}
    /// For a node that a layout made: its children exist and it is bound. An owner is not told.
    virtual void onNodeLoaded() {}
};

class LayoutBinder {
public:
    explicit LayoutBinder(LayoutScope& scope) : m_scope(scope) {}

    /// The name of the layout, for an owner that reads several.
    const std::string& file() const;

    /// Sets a RefPtr or WeakPtr. A missing or mistyped member is a content fault, unless the field is already
    /// set.
    template <class Field>
    void member(std::string_view name, Field& field) {
        optionalMember(name, field);
        if (!field) {
            reportMissing(name);
        }
    }
    /// For what some of a class's layouts rightly lack.
    template <class Field>
    void optionalMember(std::string_view name, Field& field) {
        if (auto* node = find<std::remove_pointer_t<decltype(field.get())>>(name)) {
            field = node;
        }
    }
    /// Fills an array (or a sized vector) from numbered names: `members("coin_{}", m_coins, 1)`.
    template <class Fields>
    void members(std::string_view pattern, Fields& fields, int firstNumber = 0) {
        for (auto& field : fields) {
            member(fmt::format(fmt::runtime(pattern), firstNumber++), field);
        }
    }
    template <class Fields>
    void optionalMembers(std::string_view pattern, Fields& fields, int firstNumber = 0) {
        for (auto& field : fields) {
            optionalMember(fmt::format(fmt::runtime(pattern), firstNumber++), field);
        }
    }
    /// The member, or null; never a fault.
    template <class T = Node>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(findNode(name));
    }

    /// Answers the buttons and call keyframes of that name. The handler takes `()`, or the sender as
    /// `(Node*)` or
    /// `(MenuItem*)`; a keyframe's sender is the layout's root.
    template <class C, class F>
    void callback(std::string_view name, std::type_identity_t<C>* target, F C::*method) {
        if constexpr (std::is_invocable_v<F C::*, C*>) {
            addCallback(name, [target, method](Node*) { (target->*method)(); });
        } else {
            addCallback(name, withSender<C>(target, method));
        }
    }
    template <class F>
    void callback(std::string_view name, F function) {
        addCallback(name, detail::handler<Node*>(std::move(function)));
    }

    /// Reads one of the node's custom properties; a missing one leaves the field as it is.
    void property(std::string_view name, int& field) const;
    void property(std::string_view name, float& field) const;
    void property(std::string_view name, bool& field) const;
    void property(std::string_view name, std::string& field) const;

private:
    template <class C, class R, class Sender>
    static std::function<void(Node*)> withSender(C* target, R (C::*method)(Sender*)) {
        return [target, method](Node* sender) { (target->*method)(dynamic_cast<Sender*>(sender)); };
    }

    Node* findNode(std::string_view name) const;
    void reportMissing(std::string_view name) const;
    void addCallback(std::string_view name, std::function<void(Node*)> handler);

    LayoutScope& m_scope;
};

using NodeFactory = std::function<Node*()>;

/// Makes the T that a layout asks for by class name: `registerLoader("quit_game_layer",
/// QuitGameLayerLoader())`.
template <class T>
struct Loader {
    Node* operator()() const { return create<T>(); }
};

/// The last loader registered under a name wins.
void registerLoader(std::string_view className, NodeFactory loader);
template <class T>
void registerLoader(std::string_view className) {
    registerLoader(className, Loader<T>());
}
/// Forgets the registered loaders; the built-in types stay.
void purgeLoaders();

bool layoutExists(std::string_view name);
/// Parses a layout into the cache ahead of its use; false when it is missing or corrupt.
bool preloadLayout(std::string_view name);
/// Has the pictures that a layout's nodes and timelines show, its nested layouts' too, decoded on the
/// decoder's threads ahead of their first drawing, with their halved copies for those that grow as they
/// appear. A layout that nests itself, directly or through others, is a fault and is walked once. False when
/// the layout is missing or corrupt.
bool preloadLayoutPictures(std::string_view name);
/// The same for one picture, by its file or frame name, which may be missing; for the pages of a bitmap font;
/// and for the picture of a particle style.
void preloadPicture(std::string_view name);
void preloadFontPictures(std::string_view font);
void preloadParticlePictures(std::string_view file);
/// Forgets the parsed files, as after a download or a change of search paths.
void purgeLayoutCache();

namespace detail {
Node* readLayout(std::string_view name, LayoutOwner* owner);
void reportWrongRoot(std::string_view name, const Node& root);
} // namespace detail

/// Builds a layout (".ccbi" is appended when the name lacks it). A file that is missing or corrupt, or whose
/// root is not a T, gives null and a content fault.
template <class T = Node>
T* loadLayout(std::string_view name, LayoutOwner* owner = nullptr) {
    Node* root = detail::readLayout(name, owner);
    T* typed = dynamic_cast<T*>(root);
    if (root && !typed) {
        detail::reportWrongRoot(name, *root);
    }
    return typed;
}

/// Null without a fault when there is no such file.
template <class T = Node>
T* loadOptionalLayout(std::string_view name, LayoutOwner* owner = nullptr) {
    return layoutExists(name) ? loadLayout<T>(name, owner) : nullptr;
}

/// Registers T under the root's class name and builds the layout:
/// `loadLayoutAs<QuitGameLayer>("quit_game_layer", "Orchard_QuitGameLayer")`.
template <class T>
T* loadLayoutAs(std::string_view className, std::string_view name, LayoutOwner* owner = nullptr) {
    registerLoader<T>(className);
    return loadLayout<T>(name, owner);
}

} // namespace engine
