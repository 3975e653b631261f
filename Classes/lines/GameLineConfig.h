#pragma once

#include "lines/LineTypeTag.h"

#include <string_view>
#include <vector>

/// Holds the whole pay-line table of the reel layout in play. Every line it hands out lies inside the layout.
class GameLineConfig {
public:
    /// Builds the table of the layout in play. A layout without one leaves the previous table.
    const std::vector<LineTypeTag>& getLineInfo();

    /// The lines that a pay-line file gives the "3-3-6-3-3" layout, with its middle reel tall or short.
    static std::vector<LineTypeTag> parseLineFile(std::string_view json, bool tallReel);

private:
    void sharedGameLineMap3X3X6X3X3();

    std::vector<LineTypeTag> m_lines;
};
