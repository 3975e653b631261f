#pragma once

#include "tables/CsvTable.h"
#include "util/StringUtil.h"

#include <span>

/// Reads cells of the form "label:value" by position: the cells of a row, or the items of one list cell.
///
/// A cell that is missing or has no colon reads as empty or 0 and spoils the row, so a parser reads every
/// field first and asks `isSound` once.
///
/// A table may also name its fields by their labels (`findFields`): then a column number stands for the field
/// that is usually there, wherever the row puts it.
class LabelledRow {
public:
    explicit LabelledRow(CsvRow cells) : m_cells(std::move(cells)) {}
    /// The ";"-separated items of a cell.
    static LabelledRow ofList(std::string_view cell) { return LabelledRow(csv::split(cell)); }

    /// The labels of the fields, by their usual column ("" for a cell without a label). A row that labels a
    /// cell with each of them is read by label, in any order and among columns of its own; any other row is
    /// read by position, its labels being free text.
    void findFields(std::span<const std::string_view> labels);

    std::size_t size() const { return m_cells.size(); }
    /// Whether every value read so far was there.
    bool isSound() const { return m_sound; }

    /// What stands before the colon.
    std::string label(std::size_t column) const;
    /// The value, up to a second colon.
    std::string text(std::size_t column);
    /// The value with any further colons.
    std::string fullText(std::size_t column);
    /// A date and time, whose colons the tables write as "a".
    std::string time(std::size_t column);
    /// A value that becomes the name of a file or folder. Anything but one plain path component, or the name
    /// of one of the profile's own files, spoils the row.
    std::string plainName(std::size_t column);

    int integer(std::size_t column) { return StringUtil::toInt(text(column)); }
    std::int64_t integer64(std::size_t column) { return StringUtil::toInt64(text(column)); }
    bool flag(std::size_t column) { return integer(column) != 0; }
    std::vector<std::string> texts(std::size_t column) { return csv::split(text(column)); }
    std::vector<int> integers(std::size_t column) { return csv::splitInts(text(column)); }
    std::vector<std::int64_t> integers64(std::size_t column) { return csv::splitInt64s(text(column)); }

private:
    std::string_view cell(std::size_t column) const;

    CsvRow m_cells;
    /// Where each field stands, by its usual column, once `findFields` found them by label.
    std::vector<std::size_t> m_fieldColumns;
    bool m_sound = true;
};
