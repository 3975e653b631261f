#pragma once

#include "state/SpecialSymbolRaseInfo.h"
#include "tables/CsvLevelsInfo.h"

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

/// Vuzid's vault blocks: during a round the locked specials merge into rectangles, from one cell up to the
/// whole window, each worth a multiple of the bet or a jackpot tier. These are plain functions of the locked
/// cells and the draw; the rules call them on every stop of a round, and the screen draws what they give.

/// One block of locked specials.
struct ValidMatrixInfo {
    /// Reel by reel and, within a reel, from the bottom row up.
    std::vector<MatrixPos> cells;
    /// The block is drawn anew on this stop (only on the copies given to the screen).
    bool isNewBlock = false;
    /// The block's cell on its lowest reel and, there, its lowest row: where its picture stands.
    MatrixPos originPos;
    /// "1x1" to "5x3": reels wide, the letter x, rows tall.
    std::string_view templateName;
    int cellNum = 0;
    /// The reels it spans.
    int reelNum = 0;
    /// Its multiple of the total bet; 1 until its value is drawn.
    int rase = 1;
    bool isJackpot = false;
    JACKPOT_TYPE jackpotType = JACKPOT_MINI;

    bool operator==(const ValidMatrixInfo&) const = default;
};

/// A stop's blocks by their key: the sum of 2 to the power (reel x rows + row) over their cells.
using VaultBlocks = std::map<int, ValidMatrixInfo>;

namespace vaultblock {

/// One of the eleven shapes, in the order in which the cutting prefers them from the last.
struct Template {
    std::string_view name;
    int reels = 1;
    int rows = 1;
    /// The level-table row that draws its value (none for the one-reel shapes, whose multiple is fixed).
    CsvLevelsInfo::Row CsvLevelsInfo::*valueRow = nullptr;
    /// The multiple of a one-reel shape, or the multiples that outcomes 0 to 4 of its row select.
    std::array<int, 5> multiples{};
};

inline constexpr int kTemplates = 11;
/// Outcomes 5 to 8 of a value row make the block a jackpot: the Mini to the Grand.
inline constexpr int kFirstJackpotOutcome = 5;

/// The templates by index, by cell count (1, 2, 3, 4, 6, 6, 8, 9, 10, 12, 15); the whole window is the last.
const std::array<Template, kTemplates>& templates();

/// The cells of template `index` from (0, 0) on a window of `rows` by `reels`, the template's origin first;
/// none for an index without a template. The last template is every cell of the window.
std::vector<MatrixPos> templateCells(int index, int rows, int reels);

/// `shape` moved to `origin`; none when a cell would leave the window.
std::vector<MatrixPos> placed(const std::vector<MatrixPos>& shape, const MatrixPos& origin, int rows,
                              int reels);

/// The block key of a set of cells on a window of `rows` rows.
int keyOf(const std::vector<MatrixPos>& cells, int rows);

/// Cuts the locked specials into blocks: the largest template that fits first, each at the origin of lowest
/// reel and then lowest row, so that every special ends in exactly one block. Values are not drawn yet.
VaultBlocks cut(const std::vector<MatrixPos>& specials, int rows, int reels);

/// Draws every block's value afresh: the one-reel shapes their fixed 1, 3 or 5; the others an outcome of
/// their level-table row, 0 to 4 a multiple, 5 to 8 a jackpot tier. An outcome beyond the table, or an empty
/// row, gives the first multiple.
void drawValues(VaultBlocks& blocks, const CsvLevelsInfo& level, engine::Random& random);

/// The blocks the screen draws anew on this stop, in key order: every block of two cells or more whose cells
/// were not a block on the last stop, and a one-cell block whose cell was part of a block then (a newly
/// landed special the screen lays by itself).
std::vector<ValidMatrixInfo> toDraw(const VaultBlocks& now, const VaultBlocks& last);

/// The order in which a round's blocks pay: the one-cell blocks row by row from the top, each row from the
/// left; then the larger ones, fewest cells first, those of one size in the same order of their origins.
std::vector<ValidMatrixInfo> payoutOrder(const VaultBlocks& blocks);

} // namespace vaultblock
