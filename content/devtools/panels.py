"""The reel-motion panel, whose rows the code adds, and the screen of the outcome schedules."""

from content.kit import *

PANEL = (620, 768)
CASES = range(1, 6)

# The panel slides further on a narrow window, so its button stands well clear of it.
layout("Orchard_RunInfoOptionLayer", layer(
    sprite(art.box(*PANEL, CREAM, 0, 0.94), label("REEL MOTION", 40, GOLD).at(0, 320)).pin(),
    menu(button("TUNE", "button", color=ORANGE, size=(130, 56)), member="menu_btn").at(900, 650),
    cls="RunInfoOptionLayer", size=PANEL))


def figure(member, width=120, color=WHITE):
    return text("0", 21, color, width, lines=1, member=member, align="left")


def caption(words, width=150, color=SILVER):
    return text(words, 21, color, width, lines=1, align="left")


def line(*cells):
    return row(*cells, spacing=10)


def title(words, member):
    return line(caption(words, color=GOLD), figure(member, 300, GOLD))


def trigger(symbol):
    return boxed(title(symbol.title(), f"total_{symbol}"),
                 [line(caption(f"{count} of them", 100), figure(f"{count}_{symbol}", 40), figure(f"{symbol}{count}", 300))
                  for count in CASES], style=art.well, spacing=4, padding=14)


five_of_a_kind = boxed(
    line(caption("Five of a kind", color=GOLD), figure("total_five_of_kind", color=GOLD),
         figure("total_vaild_five_of_kind", 40), figure("five_of_kind_times", 618)), style=art.well, padding=14)

big_symbols = boxed(
    line(caption("Big symbol", color=GOLD), caption("Cycle", 120), caption("Passing by", 329), caption("Landing", 329)),
    [line(caption(f"Reel {reel}"), figure(f"big_symble_{reel}"), figure(f"big_symble_middle_{reel}", 329),
          figure(f"big_symble_vaild_{reel}", 329)) for reel in CASES], style=art.well, spacing=4, padding=14)

layout("ShowTestData", layer(shade(200), column(
    row(label("OUTCOME SCHEDULES", 36, GOLD), caption("Spin", 50), figure("spin_times")),
    row(trigger("bonus"), trigger("scatter"), spacing=10), five_of_a_kind, big_symbols, spacing=10).pin(),
    cls="ShowTestData"))

# The overlay's number fields stand on the friends search box's picture, which the social content makes.
