#include "tables/LabelledRow.h"

#include "util/SafePath.h"

#include <algorithm>

namespace {

/// What stands before the colon; nothing in a cell without one, which has no label.
std::string_view labelOf(std::string_view cell) {
    const std::size_t colon = cell.find(':');
    return colon == std::string_view::npos ? std::string_view() : cell.substr(0, colon);
}

} // namespace

void LabelledRow::findFields(std::span<const std::string_view> labels) {
    // Labels are otherwise free text, so a row that names only some of the fields (a "time:" label among
    // labels of its own) is read by position, as a table that never heard of these labels is.
    std::vector<std::size_t> columns(labels.size());
    for (std::size_t field = 0; field < labels.size(); ++field) {
        if (labels[field].empty()) {
            columns[field] = field;
            continue;
        }
        const auto found = std::ranges::find(m_cells, labels[field], labelOf);
        if (found == m_cells.end()) {
            return;
        }
        columns[field] = static_cast<std::size_t>(found - m_cells.begin());
    }
    m_fieldColumns = std::move(columns);
}

std::string_view LabelledRow::cell(std::size_t column) const {
    if (column < m_fieldColumns.size()) {
        column = m_fieldColumns[column];
    }
    return csv::cell(m_cells, column);
}

std::string LabelledRow::label(std::size_t column) const {
    const std::string_view text = cell(column);
    return std::string(text.substr(0, text.find(':')));
}

std::string LabelledRow::text(std::size_t column) {
    const std::string value = fullText(column);
    return value.substr(0, value.find(':'));
}

std::string LabelledRow::fullText(std::size_t column) {
    std::string_view text = cell(column);
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        m_sound = false;
        return {};
    }
    // With the rest of a CR LF line end, an end time of "0" would not mean "never".
    if (text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    return std::string(text.substr(colon + 1));
}

std::string LabelledRow::time(std::size_t column) {
    std::string value = text(column);
    std::replace(value.begin(), value.end(), 'a', ':');
    return value;
}

std::string LabelledRow::plainName(std::size_t column) {
    std::string value = text(column);
    m_sound = m_sound && SafePath::isSafeName(value);
    return value;
}
