"""The jackpot table, the tips, the explaining board, and the glyphs of the plain jackpot numbers."""

from content.kit import *

from .parts import tier_meter

ROW_SIZE = (190, 92)
PLAY = 5

with pack.folder("Common"):
    for name, color in (("yellow", GOLD), ("green", lighter(GREEN)), ("blue", lighter(BLUE))):
        art.glyph_strip(36, 52, ",-./0123456789", color).named(f"jackpot_num_{name}.png")
        art.glyph_strip(14, 20, ",-./0123456789", color).named(f"jackpot_num14x20_{name}.png")
    for look, color in ((1, ORANGE), (3, darker(SILVER))):
        art.button(*ROW_SIZE, color, 24).named(f"btn_jackpot_{look}_up.png")
        art.button(*ROW_SIZE, darker(color, 0.25), 24).named(f"btn_jackpot_{look}_down.png")

_bets = [hit_box(ROW_SIZE, label("TOTAL BET", 20).at(0, 22), label("LOWEST", 32, width=166, member=f"lab_bet_{index + 1}").at(0, -10),
                 picture="btn_jackpot_1_up.png", callback="button", tag=index) for index in range(4)]
popup("JackpotTable", "jackpot_table", "JACKPOTS", spacing=14, body=[
    tier_meter("MAJOR", group(member="lab_node3"), 560, 84),
    row(tier_meter("MINOR", group(member="lab_node2", scale=0.9), 400, 76),
        tier_meter("MINI", group(member="lab_node1", scale=0.9), 400, 76)),
    row(text("Every total bet plays for them, from", 24), label("0", 26, GOLD, 110, member="tip_bet"), spacing=6),
    menu(spread(_bets, 16), member="menu_jackpot"),
    menu(spread([button("NOT NOW", "button_close", None, BLUE, name="close"), button("PLAY", "button", PLAY)], 28), member="menu")])

for name, words in (("JackpotTipYes", [label("YOU PLAY FOR THE JACKPOTS!", 24, GOLD)]),
                    ("JackpotTipNo", [label("JACKPOTS FROM A BET OF", 22), label("0", 28, GOLD, 280, member="lab_jackpot")])):
    tip = boxed(words, style=art.panel, padding=22, spacing=2).play("start", motion.pop_in(), motion.pop_out(3.0))
    layout(name, layer(tip, cls=name, size=(0, 0)), autoplay="start")
