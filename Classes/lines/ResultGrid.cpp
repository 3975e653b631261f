#include "lines/ResultGrid.h"

#include "lines/Lists.h"
#include "state/Config.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

namespace grid {
namespace {

// The rules read and write cells many times a spin, so these take the set-up that the caller already has.

int reelsOf(const Config& config) {
    return std::clamp(config.getReelColumnNum(), 0, kMaxReels);
}

int rowsOf(const Config& config) {
    return std::clamp(config.getReelRowNum(), 0, kMaxRows);
}

bool inWindow(const Config& config, const MatrixPos& cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < rowsOf(config) && cell.y < reelsOf(config);
}

TAG_SYMBOL_TYPE typeAt(const Config& config, const MatrixPos& cell) {
    return inWindow(config, cell) ? config.symbolAt(cell.x, cell.y) : SYMBOL_UNKNOWN;
}

} // namespace

int reels() {
    return reelsOf(*Config::SharedConfig());
}

int rows() {
    return rowsOf(*Config::SharedConfig());
}

int rowsOn(int reel) {
    const Config& config = *Config::SharedConfig();
    return std::min(config.getReelSymbolNum(reel), rowsOf(config));
}

bool contains(const MatrixPos& cell) {
    return inWindow(*Config::SharedConfig(), cell);
}

TAG_SYMBOL_TYPE at(const MatrixPos& cell) {
    return typeAt(*Config::SharedConfig(), cell);
}

engine::Vec2 centreOf(const MatrixPos& cell) {
    return Config::SharedConfig()->getSelValidSymbolData(cell.x, cell.y).position;
}

bool reelShows(int reel, TAG_SYMBOL_TYPE type) {
    for (int row = 0; row < rows(); ++row) {
        if (at({row, reel}) == type) {
            return true;
        }
    }
    return false;
}

bool shows(TAG_SYMBOL_TYPE type) {
    for (int reel = 0; reel < reels(); ++reel) {
        if (reelShows(reel, type)) {
            return true;
        }
    }
    return false;
}

void put(const MatrixPos& cell, TAG_SYMBOL_TYPE type) {
    Config& config = *Config::SharedConfig();
    if (inWindow(config, cell)) {
        config.saveSelValidSymbolType(cell.x, cell.y, type, ICON_SAME_AS_SYMBOL);
    }
}

void putAll(const Cells& cells, TAG_SYMBOL_TYPE type) {
    for (const MatrixPos& cell : cells) {
        put(cell, type);
    }
}

void fillReel(int reel, TAG_SYMBOL_TYPE type) {
    for (int row = 0; row < rows(); ++row) {
        put({row, reel}, type);
    }
}

void fillReelsOf(const Cells& cells, TAG_SYMBOL_TYPE type) {
    for (const MatrixPos& cell : cells) {
        fillReel(cell.y, type);
    }
}

Cells byReel() {
    const Config& config = *Config::SharedConfig();
    const int height = rowsOf(config);
    const int width = reelsOf(config);
    Cells cells;
    cells.reserve(static_cast<std::size_t>(height * width));
    for (int reel = 0; reel < width; ++reel) {
        for (int row = 0; row < height; ++row) {
            cells.push_back({row, reel});
        }
    }
    return cells;
}

Cells byRow() {
    const Config& config = *Config::SharedConfig();
    const int height = rowsOf(config);
    const int width = reelsOf(config);
    Cells cells;
    cells.reserve(static_cast<std::size_t>(height * width));
    for (int row = 0; row < height; ++row) {
        for (int reel = 0; reel < width; ++reel) {
            cells.push_back({row, reel});
        }
    }
    return cells;
}

Cells visible() {
    const Config& config = *Config::SharedConfig();
    const int rows = rowsOf(config);
    Cells cells;
    cells.reserve(static_cast<std::size_t>(rows * reelsOf(config)));
    for (int reel = 0; reel < reelsOf(config); ++reel) {
        for (int row = 0; row < std::min(config.getReelSymbolNum(reel), rows); ++row) {
            cells.push_back({row, reel});
        }
    }
    return cells;
}

Cells ofReel(int reel) {
    const Config& config = *Config::SharedConfig();
    Cells cells;
    if (reel < 0 || reel >= reelsOf(config)) {
        return cells;
    }
    const int height = rowsOf(config);
    cells.reserve(static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        cells.push_back({row, reel});
    }
    return cells;
}

std::vector<int> reelList() {
    std::vector<int> list(reels());
    std::iota(list.begin(), list.end(), 0);
    return list;
}

Cells holding(Cells cells, std::initializer_list<TAG_SYMBOL_TYPE> types) {
    const Config& config = *Config::SharedConfig();
    std::erase_if(cells,
                  [&](const MatrixPos& cell) { return !lists::contains(types, typeAt(config, cell)); });
    return cells;
}

Cells notHolding(Cells cells, std::initializer_list<TAG_SYMBOL_TYPE> types) {
    const Config& config = *Config::SharedConfig();
    std::erase_if(cells, [&](const MatrixPos& cell) { return lists::contains(types, typeAt(config, cell)); });
    return cells;
}

Cells offReel(Cells cells, int reel) {
    std::erase_if(cells, [=](const MatrixPos& cell) { return cell.y == reel; });
    return cells;
}

Cells except(Cells cells, const Cells& leftOut) {
    std::erase_if(cells, [&](const MatrixPos& cell) { return lists::contains(leftOut, cell); });
    return cells;
}

SymbolGrid value() {
    const Config& config = *Config::SharedConfig();
    // Every hook of the rules and every pricing takes the grid as a value, most of them of a grid that no
    // step has written since the last: the window's shape is made again only when it may have changed, and
    // its cells read again only when one may have been written. The config is the main thread's, and so is
    // this.
    static SymbolGrid last;
    static std::uint64_t shapeEdition = 0;
    static std::uint64_t cellsEdition = 0;
    const bool reshaped = shapeEdition != config.windowEdition();
    if (reshaped) {
        shapeEdition = config.windowEdition();
        const int rows = rowsOf(config);
        std::vector<int> rowsOnReel;
        for (int reel = 0; reel < reelsOf(config); ++reel) {
            rowsOnReel.push_back(std::min(config.getReelSymbolNum(reel), rows));
        }
        last = SymbolGrid(rowsOnReel, rows);
    }
    if (reshaped || cellsEdition != config.cellsEdition()) {
        cellsEdition = config.cellsEdition();
        last.fill([&config](int row, int reel) { return config.symbolAt(row, reel); });
    }
    return last;
}

void writeBack(const SymbolGrid& changed) {
    if (!changed.anyWritten()) {
        return;
    }
    // As `put` writes each cell, with the config taken once: a machine that shifts or freezes its grid
    // writes most of the window back on every spin.
    // The window's bounds are read once too: writing a cell never reshapes it.
    Config& config = *Config::SharedConfig();
    const int reels = std::min(changed.reels(), reelsOf(config));
    const int rows = std::min(changed.rows(), rowsOf(config));
    // Only the cells written are visited, in the same order.
    const std::uint64_t rowsOfReel = (std::uint64_t{1} << std::clamp(rows, 0, kMaxRows)) - 1;
    const SymbolGrid::Table& cells = changed.table();
    for (int reel = 0; reel < std::min(reels, kMaxReels); ++reel) {
        // The reel's cells are read before any is written, which might otherwise, for all the compiler
        // knows, be one of them.
        const std::array<TAG_SYMBOL_TYPE, kMaxRows> column = cells[reel];
        for (std::uint64_t written = changed.writtenCells() >> (reel * kMaxRows) & rowsOfReel; written != 0;
             written &= written - 1) {
            const int row = std::countr_zero(written);
            config.saveSelValidSymbolType(row, reel, column[row], ICON_SAME_AS_SYMBOL);
        }
    }
}

std::vector<ValidSymbolTag> snapshot() {
    std::vector<ValidSymbolTag> saved;
    appendSnapshot(saved);
    return saved;
}

void appendSnapshot(std::vector<ValidSymbolTag>& saved) {
    // In the order of `byReel`, read in place: a machine that shifts its grid takes one each spin.
    const Config& config = *Config::SharedConfig();
    const int height = rowsOf(config);
    const int width = reelsOf(config);
    saved.reserve(saved.size() + static_cast<std::size_t>(std::max(height * width, 0)));
    for (int reel = 0; reel < width; ++reel) {
        for (int row = 0; row < height; ++row) {
            saved.push_back(config.getSelValidSymbolData(row, reel));
        }
    }
}

void restore(const std::vector<ValidSymbolTag>& saved, int shift) {
    const Cells cells = byReel();
    for (std::size_t i = 0; i < std::min(cells.size(), saved.size()); ++i) {
        put({cells[i].x, cells[i].y + shift}, saved[i].symbolType);
    }
}

} // namespace grid
