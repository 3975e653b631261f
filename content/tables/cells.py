"""How values are written into table cells."""

from content.kit import pack


def cell(value):
    """A list is joined by ";", and a tuple inside it by "-"."""
    if isinstance(value, list):
        return ";".join(map(cell, value))
    if isinstance(value, tuple):
        return "-".join(map(cell, value))
    return str(int(value) if isinstance(value, bool) else value)


def labelled(**values):
    """Cells of the form "label:value". The colons of a time are written as "a"."""
    return [f"{label}:{cell(value).replace(':', 'a')}" for label, value in values.items()]


def table(rows):
    lines = [[cell(value) for value in row] for row in rows]
    if any("," in text for line in lines for text in line):
        raise ValueError(f"the game's tables cannot quote a comma: {lines}")
    return "".join(",".join(line) + "\n" for line in lines)


def ship_table(name, rows):
    pack.ship(f"Csv/{name}.csv", table(rows))


def nice(number, digits=2):
    """Rounded to so many significant digits."""
    return int(float(f"{number:.{digits}g}"))
