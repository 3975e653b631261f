#pragma once

#include <algorithm>
#include <vector>

/// What the rules do with their short lists of cells, reels and effects.
namespace lists {

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// False when the value was not there.
template <class T>
bool removeFirst(std::vector<T>& list, const std::type_identity_t<T>& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

template <class T>
void addOnce(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (!contains(list, value)) {
        list.push_back(value);
    }
}

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

template <class T, class Test>
std::vector<T> keepIf(std::vector<T> list, Test test) {
    std::erase_if(list, [&](const T& value) { return !test(value); });
    return list;
}

template <class List>
int count(const List& list) {
    return static_cast<int>(std::size(list));
}

} // namespace lists
