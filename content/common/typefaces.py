"""The system fonts, and the bitmap fonts that code asks for by name."""

from pathlib import Path

from content.kit import *

for name, file in (("Fonts/Text.ttf", paint.TEXT_FONT), ("Fonts/Fallback.ttf", paint.FALLBACK_FONT)):
    pack.add(name, pack.Recipe(lambda file=file: Path(file).read_bytes(), file))

with pack.folder("Common"):
    for points in (36, 42, 66, 112):
        fonts.named_font(f"gold_font_{points}pt.fnt", points, GOLD)
    fonts.named_font("silver_font_42pt.fnt", 42, SILVER)
    fonts.named_font("big_and_mega_num.fnt", 84, GOLD)
    fonts.named_font("font_arial.fnt", 40)
    fonts.named_font("font_arialblack.fnt", 32)
    fonts.named_font("font_vip_1.fnt", 32)
