// Owning and watching pointers to an Object. Both convert to a plain pointer, and both can be fields of a
// class that only forward-declares T: the full type is needed just where a plain pointer is put in.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

namespace detail {

/// Shared by an object and its watchers; outlives the object.
struct Lifeline {
    int holders = 1;
    bool alive = true;
};

struct Counting {
    static void retain(const Object* object);
    static void release(const Object* object);
    /// Hands a new object's first reference to the release pool.
    static void adopt(Object* object);
    static Lifeline* watch(const Object* object);
    static void unwatch(Lifeline* lifeline);
};

} // namespace detail

/// Keeps an object alive.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* pointer) : m_pointer(pointer), m_object(pointer) { detail::Counting::retain(m_object); }
    RefPtr(const RefPtr& other) : m_pointer(other.m_pointer), m_object(other.m_object) {
        detail::Counting::retain(m_object);
    }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    /// From a RefPtr or WeakPtr to this or a derived type.
    template <template <class> class Pointer, class U>
    requires(!std::is_same_v<Pointer<U>, RefPtr>) && std::is_convertible_v<Pointer<U>, T*> RefPtr(
                                                         const Pointer<U>& other)
        : RefPtr(other.get()) {}
    ~RefPtr() { detail::Counting::release(m_object); }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    operator T*() const { return m_pointer; }
    void reset() { *this = RefPtr(); }
    void swap(RefPtr& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

private:
    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

/// Reads as null once the object is destroyed.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* pointer) : m_pointer(pointer), m_lifeline(detail::Counting::watch(pointer)) {}
    WeakPtr(const WeakPtr& other) : m_pointer(other.m_pointer), m_lifeline(other.m_lifeline) {
        if (m_lifeline) {
            ++m_lifeline->holders;
        }
    }
    WeakPtr(WeakPtr&& other) noexcept { swap(other); }
    template <template <class> class Pointer, class U>
    requires(!std::is_same_v<Pointer<U>, WeakPtr>) && std::is_convertible_v<Pointer<U>, T*> WeakPtr(
                                                          const Pointer<U>& other)
        : WeakPtr(other.get()) {}
    ~WeakPtr() { detail::Counting::unwatch(m_lifeline); }

    WeakPtr& operator=(WeakPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_lifeline && m_lifeline->alive ? m_pointer : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = WeakPtr(); }
    void swap(WeakPtr& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_lifeline, other.m_lifeline);
    }

private:
    T* m_pointer = nullptr;
    detail::Lifeline* m_lifeline = nullptr;
};

} // namespace engine
