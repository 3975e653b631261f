"""The scratch card popup, its result, offer and tip, and the machine screen's card button.

The card's nine cells lie under the cover "scratch_card", whose place the code gives to the cover that is rubbed
off; the mask must be more than 240 points high and 120 wide for its reveal test.
"""

from content.kit import *

from . import painters

SYMBOLS = ["💎", "👑", "🍀", "🔔", "🍒", "⭐", "🍋"]
PRIZES = ["1,000,000", "600,000", "500,000", "400,000", "200,000", "150,000", "100,000"]
LUCKY = palette(168, accent=GOLD, drift=-14)
CELL = 118
PRIZE_ROW = (172, 52)
CARD_SIDE = 3 * CELL + 18


def pictures():
    for kind, glyph in enumerate(SYMBOLS):
        painters.scratch_cell(CELL - 8, CELL - 8, glyph).named(f"Orchard_scratch_symbol_{kind}.png")
    painters.scratch_foil(CARD_SIDE, CARD_SIDE, "SCRATCH\nHERE!", "🪙").named("Orchard_scratch_mask.png")
    layout("Orchard_ScratchWin", group(sprite(art.frame(CELL, CELL, GOLD, 18, 5, 8), blend="add").play("idle", motion.blink(0.6, 80))),
           {"idle": Timeline(loop=True)}, "idle")
    layout("Orchard_ScratchCardGuide", group(icon("👆", 84).play("point", motion.slide_in(-60, 30, 0, 0.6), motion.bob(1.2, 10)),
                                             label("RUB!", 30, GOLD).at(0, 62)), {"point": Timeline(loop=True)}, "point")
    layout("Orchard_ScratchCardEffect", group(particles(effects.burst("Orchard_scratch_card_burst.plist", count=50)),
                                              label("+1", 40, GOLD).play("start", motion.pop_in(), motion.slide_out(0, 40, 0.3, 0.7))),
           {"start": 1.0}, "start")


def card_popup():
    cells = [sprite("Orchard_scratch_symbol_6.png", member=f"symbol{index}", extent=(CELL - 8, CELL - 8))
             .at((index % 3 - 1) * CELL, (1 - index // 3) * CELL) for index in range(9)]
    card = group(sprite(art.well(CARD_SIDE + 20, CARD_SIDE + 20, LUCKY, 26)), *cells,
                 sprite("Orchard_scratch_mask.png", member="scratch_card"),
                 # Over the fresh cover when no card is left to scratch it with; above the cover that the code lays.
                 # A stamp across the cover, as on a card that is sold out.
                 group(sprite(art.box(380, 150, CREAM, 20)), sprite(art.frame(380, 150, RED, 20, 7)),
                       sprite(art.frame(354, 124, RED, 14, 3)), icon("🎫‍🪙", 64).at(0, 30),
                       label("NO CARDS LEFT", 34, RED, 320).at(0, -36),
                       member="no_cards", visible=False, rotation=-8).set(z=1).at(0, -62),
                 extent=(CARD_SIDE + 20, CARD_SIDE + 20))
    # The pay table shows the cells' symbols, three of a kind a row, large enough to tell apart at a glance: lit and
    # unplated in a groove, where the cells' plates shrunk to the table's size read as tan chips.
    rows = [row(sprite(painters.prize_row(*PRIZE_ROW, glyph, LUCKY)),
                label(PRIZES[kind], 30, GOLD, 160, member=f"lab_coin{kind}", align="right"), spacing=6)
            for kind, glyph in enumerate(SYMBOLS)]
    table = group(sprite(art.card(370, 440, LUCKY)), label("MATCH 3 TO WIN", 24, CREAM, 300).at(0, 196),
                  column(*rows, spacing=6).at(0, -18))
    count = row(label("YOUR CARDS", 26, CREAM), label("x0", 34, GOLD, 90, member="lab_scratch"), spacing=10)
    body = row(card, column(table, group(count, group(member="node_effect").at(60, 0))), spacing=30)
    popup("Orchard_ScratchCard", cls="ScratchCardLayer", title="SCRATCH & WIN", palette=LUCKY, body=[body],
          close=menu(close_button("button"), member="close"))


def small_popups():
    symbols = row(*[sprite("Orchard_scratch_symbol_0.png", member=f"symbol{index}", extent=(CELL - 8, CELL - 8)) for index in range(3)])
    # It comes over the card, lower than the card's own popup, so that its ribbon stands clear below the card's title.
    won = window("YOU WON!", [symbols, amount("lab_coin", "0", 48, 440, palette=LUCKY), buttons("menu_btn", "button", {1: "COLLECT"})],
                 palette=LUCKY)
    overlay("Orchard_ScratchCardOver", won.at(0, -82), "ScratchCardOver")
    popup("Orchard_ScratchCardVideo", cls="ScratchCardVideo", title="ANOTHER CARD?", palette=LUCKY,
          body=[prize("🎬", 120), text("Watch a short video for one more scratch card.", width=480),
                buttons("menu_btn", "button", {2: "NO, THANKS", 1: "WATCH"})])
    popup("Orchard_ScratchCardTip", cls="ScratchCardTip", title="NO CARDS LEFT", palette=LUCKY,
          body=[icon("🎫‍🪙", 120), text("New scratch cards come with videos now and then. Check back soon!", width=480),
                buttons("menu_btn", "button", {1: "OK"})])


def card_button():
    face = sprite(art.layered(110, 110, art.button(110, 110, TEAL, 30), (art.emoji(70, 70, "🎫‍🪙"), 0, 4)))
    layout("Orchard_ScratchCardNode", group(
        menu(hit_box((110, 110), face.play("idle", motion.pulse(1.4, 1.06)), callback="clickBtn")),
        group(badge("lab_num", "1", 44), member="node_lab").at(42, 42), cls="ScratchCardNode"), {"idle": Timeline(loop=True)}, "idle")


pictures()
card_popup()
small_popups()
card_button()
