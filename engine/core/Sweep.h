// For lists whose entries are only marked as finished while the list is being walked.
#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Drops the finished entries, keeping the order. They are destroyed last, as their callbacks' captures may
/// own objects whose destructors come back to the list.
template <class Entry, class IsFinished>
void sweep(std::vector<std::unique_ptr<Entry>>& entries, IsFinished isFinished) {
    std::vector<std::unique_ptr<Entry>> finished;
    for (auto& entry : entries) {
        if (isFinished(*entry)) {
            finished.push_back(std::move(entry));
        }
    }
    if (!finished.empty()) {
        std::erase(entries, nullptr);
    }
}

} // namespace engine
