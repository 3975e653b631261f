"""Bitmap fonts in the BMFont text format, made in whatever sizes and colours the layouts use."""

import functools
import math

from . import art, pack, paint
from .colors import INK, WHITE

CHARACTERS = "".join(map(chr, range(32, 127))) + "×•…–’é€£¥"


def line_height(size):
    return round(size * 1.1)


def text_width(text, size):
    return max(sum(_advance(character, size) for character in line) for line in text.split("\n"))


@functools.cache
def _advance(character, size):
    # Digits are equally wide, so that a number does not tremble as it counts.
    width = paint.typeface(size).getlength("0" if character.isdigit() else character)
    return round(width + paint.outline_width(size) * 0.7)


@functools.cache
def _cells(size):
    """The atlas's size, and for each character its place there and its box around the pen."""
    font, margin = paint.typeface(size), 2 * paint.outline_width(size) + 1
    width = 2 ** math.ceil(math.log2(size * 8))
    cells, x, y, row_height = [], 0, 0, 0
    for character in CHARACTERS:
        left, top, right, bottom = font.getbbox(character, anchor="ls")
        box = (left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin)
        if x + box[2] > width:
            x, y, row_height = 0, y + row_height + 1, 0
        cells.append((character, x, y, box))
        x, row_height = x + box[2] + 1, max(row_height, box[3])
    return (width, y + row_height), cells


@art.painter
def _page(image, size, color, outline):
    for character, x, y, (left, top, width, height) in _cells(size)[1]:
        cell = paint.canvas(width, height)
        paint.draw_text(cell, (-left, -top), character, size, color, outline)
        image.paste(cell, (x, y))


def _description(size, page):
    (width, height), cells = _cells(size)
    base = round((line_height(size) + paint.cap_height(size)) / 2)
    lines = [
        f'info face="League Spartan" size={size} bold=1 unicode=1 padding=0,0,0,0 spacing=1,1',
        f"common lineHeight={line_height(size)} base={base} scaleW={width} scaleH={height} pages=1 packed=0",
        f'page id=0 file="{page}"',
        f"chars count={len(cells)}",
    ]
    for character, x, y, (left, top, cell_width, cell_height) in cells:
        advance = _advance(character, size)
        centring = round((advance - paint.typeface(size).getlength(character)) / 2)
        lines.append(f"char id={ord(character)} x={x} y={y} width={cell_width} height={cell_height} "
                     f"xoffset={left + centring} yoffset={base + top} xadvance={advance} page=0 chnl=15")
    return "\n".join(lines) + "\n"


def _declare(add, name, size, color, outline):
    # The page goes by its picture's name, so that the fonts of one size and colour share one.
    page = _page(*_cells(size)[0], size, color, outline)
    if add is pack.ship:
        pack.ship(page.name, page)
    else:
        pack.add_named_by(name, page.name, page)
    return add(name, _description(size, page.name))


def named_font(name, size, color=WHITE, outline=INK):
    """A font that code asks for by name, in the current folder."""
    return _declare(pack.add, name, size, color, outline)


@functools.cache
def font(size, color=WHITE, outline=INK):
    """The name of a shipped font."""
    name = "Fonts/%d_%02x%02x%02x%s.fnt" % (size, *color, "" if outline else "_plain")
    return _declare(pack.ship, name, size, color, outline)
