#pragma once

#include "engine/render/Picture.h"

#include <map>

namespace engine {

/// Named frames of picture sheets (property lists in the usual packers' formats). A later frame replaces an
/// earlier one of its name.
class FrameCache {
public:
    static FrameCache& get();

    /// False, and a content fault, when the sheet or its picture is missing or corrupt. The picture is by
    /// default the one that the sheet names, or else the PNG of the sheet's own name.
    bool addSheet(std::string_view plist, std::string_view picture = {});
    /// The same for a sheet that may rightly be absent.
    bool addSheetOptional(std::string_view plist);
    void removeSheet(std::string_view plist);
    void add(const std::string& name, Picture picture);

    /// Null when there is none; no fault.
    const Picture* find(std::string_view name) const;
    /// Drops the frames whose texture no node shows.
    void removeUnused();
    void clear() { m_frames.clear(); }

private:
    struct Entry {
        Picture picture;
        std::string sheet;
    };

    std::map<std::string, Entry, std::less<>> m_frames;
};

} // namespace engine
