// What a notification carries: nothing, an integer (0 and negatives are values) or an object.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

namespace engine {

class Object;

class Payload {
public:
    Payload() = default;
    Payload(Object* object) : m_object(object) {}
    /// Takes any integer or enumerator.
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> Payload(T number)
        : m_number(static_cast<std::int64_t>(number)) {}

    bool isEmpty() const { return !m_number && !m_object; }
    bool isInt() const { return m_number.has_value(); }
    int asInt(int fallback = 0) const { return static_cast<int>(m_number.value_or(fallback)); }
    std::int64_t asInt64(std::int64_t fallback = 0) const { return m_number.value_or(fallback); }
    /// The object, or null when there is none of that type.
    template <class T = Object>
    T* as() const {
        return dynamic_cast<T*>(m_object);
    }

private:
    std::optional<std::int64_t> m_number;
    Object* m_object = nullptr;
};

} // namespace engine
