"""Painters for the pay tables."""

import math

from PIL import ImageDraw

from content.kit import paint
from content.kit.art import painter
from content.kit.colors import CREAM, GOLD, INK


@painter
def line_chart(image, reel_rows, lines):
    """Every pay line as a small numbered window, in as many columns as make the windows largest."""
    reels, rows, caption = len(reel_rows), max(reel_rows), 18

    def cell_side(columns):
        return min((image.width / columns - 10) / reels, (image.height / math.ceil(len(lines) / columns) - caption - 4) / rows)

    columns = max(range(1, 26), key=lambda count: (int(cell_side(count)), len(lines) % count == 0))
    side, pitch = int(cell_side(columns)), (image.width / columns, image.height / math.ceil(len(lines) / columns))
    draw = ImageDraw.Draw(image)
    for index, line in enumerate(lines):
        middle, top = (index % columns + 0.5) * pitch[0], index // columns * pitch[1]
        draw.text((middle, top + caption - 4), str(index + 1), CREAM, paint.typeface(16), "ms")
        for reel, count in enumerate(reel_rows):
            for row in range(count):
                x, y = round(middle + (reel - reels / 2) * side), round(top + caption + ((rows + count) / 2 - row - 1) * side)
                draw.rectangle((x, y, x + side - 2, y + side - 2), GOLD if int(line[reel]) == row else (*INK, 190))
