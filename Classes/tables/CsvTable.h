#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The cells of one line, exactly as they stood between the commas.
using CsvRow = std::vector<std::string>;
/// The lines of a file that are not blank. No row is a header, and rows may differ in length.
using CsvTable = std::vector<CsvRow>;

/// Reading table files, and the forms that their cells take. Nothing here fails: what is missing reads as
/// empty or 0.
namespace csv {

/// Reads a plain or scrambled file along the search paths.
CsvTable load(const std::string& fileName);

std::string_view cell(const CsvRow& row, std::size_t column);
/// Whether the table's first cell is this text, by which a downloaded table is told from rubbish.
bool startsWith(const CsvTable& table, std::string_view firstCell);

/// For sums and products of numbers that came from outside.
int clampToInt(std::int64_t value);

/// The items of a list. An empty item is kept, but none follows a final separator.
std::vector<std::string> split(std::string_view text, std::string_view separator = ";");
std::vector<int> splitInts(std::string_view text, std::string_view separator = ";");
std::vector<std::int64_t> splitInt64s(std::string_view text);

} // namespace csv
