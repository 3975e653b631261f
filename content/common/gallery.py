"""Samples of the kit's templates, to judge its look by: `./dev shots DIR Gallery_Popup Gallery_Widgets ...`."""

from content.kit import *

popup("Gallery_Popup", title="DAILY GIFT", close=close_button(None), body=[
    prize("🎁"),
    text("Welcome back! Here is something to get the reels turning again.", width=520),
    amount(caption="1,250,000"),
    buttons(items={1: "LATER", 2: "COLLECT"}),
])

banner("Gallery_Banner", "10 FREE SPINS", glyph="🌻", hold=30)

screen(
    "Gallery_Widgets",
    wheel(["x2", "50,000", "x3", "120,000", "x5", "MINI", "x2", "1,000,000", "x10", "75,000"], size=470).at(-262, 60),
    row([round_button(mark, color=RAINBOW[index % 6], size=56) for index, mark in enumerate(art.MARKS)], spacing=14).at(0, -310),
    column(
        heading("PICK A PRIZE"),
        pick_grid(6, 3, (150, 140), item=lambda index: boxed(icon(("🏺", "🎃", "🐚", "🔮‍🧙", "🍀", "👑")[index]), palette=OCEAN, padding=18)),
        meter(percent=65),
        row(sprite(art.coin_pile(120, 90)), sprite(art.star(80, 80)), amount(caption="420", size=32, width=200, symbol="gem")),
    ).at(250, 60),
    palette=OCEAN, glyphs="🐠🐙🐚",
)
