"""What the layouts with jackpots in them share."""

from content.kit import *

TIERS = {"MINI": GREEN, "MINOR": BLUE, "MAJOR": PURPLE, "GRAND": RED}


STACKED_TAB = 0.6  # Of a pool stacked over another, whose low plate's name would be a speck on a narrow window.


def tier_meter(tier, number, width=210, height=62, color=None, tab=0.42, margin=4, name_size=None, number_x=0):
    """A node that shows a value, in a frame with the tier's name on its upper edge, on a tab `tab` of its height
    high: a low meter takes a higher one, so that its name still reads; a smaller `margin` letters the name closer
    to the tab's edges. With a `name_size` the name is a label of that size over the tab, where the picture letters it
    as large as the tab holds: a meter that a narrow window shrinks sets its name as large as its figures need. The
    value stands `number_x` right of the middle."""
    color, tab, across = color or TIERS[tier], round(height * tab), 0.5 + (tab - 0.42) * 0.8
    lettered = () if name_size else ((art.words(width * across, tab - margin, tier, WHITE), 0, height / 2 - tab / 4 - 2),)
    plate = art.layered(width, height + tab, (art.box(width - 4, height - 4, darker(color, 0.8), 16), 0, -tab / 4),
                        (art.frame(width, height, color, 18, 4), 0, -tab / 4),
                        (art.button(width * (across + 0.06), tab, color), 0, height / 2 - tab / 4 - 3), *lettered)
    name = [label(tier, name_size, WHITE).at(0, height / 2 - tab / 4 - 2)] if name_size else []
    return sprite(plate, number.at(number_x, -tab / 4 - height * 0.08), *name)


def live_meters(width=210, height=62):
    """The four meters that `JackpotLabels` fills, the grand first."""
    return [tier_meter(tier, label("0", round(height * 0.46), GOLD, width - 22, member=f"lab_{tier.lower()}"), width, height)
            for tier in reversed(TIERS)]


def tier_title(tier, width=620, height=150):
    return art.layered(width, height, art.ribbon(width, height, TIERS[tier]),
                       (art.words(width - 1.9 * height, height * 0.56, f"{tier} JACKPOT"), 0, height * 0.07))


def amount_plate(number, width=720, palette=ROYAL):
    return sprite(art.layered(width + 24, 148, art.well(width, 124, palette, 62),
                              art.frame(width + 24, 148, GOLD, 74, 6, 10)), number)


def celebration(timelines="idle"):
    """Beams and a fountain of coins, to go behind a popup."""
    beams = sprite(art.rays(360, 360, GOLD, 12), scale=3, blend="add").at(0, 80).play(timelines, motion.turn(2.0, 30))
    return [beams, [particles(f"Orchard_win{number}.plist").at(0, -400) for number in (1, 2, 3)]]
