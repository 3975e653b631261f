#include "tables/LabelledRow.h"

#include "util/SafePath.h"

#include <algorithm>

std::string LabelledRow::label(std::size_t column) const {
    const std::string_view cell = csv::cell(m_cells, column);
    return std::string(cell.substr(0, cell.find(':')));
}

std::string LabelledRow::text(std::size_t column) {
    const std::string value = fullText(column);
    return value.substr(0, value.find(':'));
}

std::string LabelledRow::fullText(std::size_t column) {
    std::string_view cell = csv::cell(m_cells, column);
    const std::size_t colon = cell.find(':');
    if (colon == std::string_view::npos) {
        m_sound = false;
        return {};
    }
    // With the rest of a CR LF line end, an end time of "0" would not mean "never".
    if (cell.ends_with('\r')) {
        cell.remove_suffix(1);
    }
    return std::string(cell.substr(colon + 1));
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
