"""Carnival Medals (Vav): the gold, silver and copper medals on the reels, in flight and in the row of six slots over
the reels, and the reward that a full row opens."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Vav"]
looks = Looks(MACHINE)

KINDS = (("gold", GOLD, "🥇"), ("silver", SILVER, "🥈"), ("copper", COPPER, "🥉"))
SLOT = 76
SLOT_PITCH = 82
MEDAL = SLOT - 8  # A medal resting in its slot.


def medal_picture(size, color, glyph, dim=False):
    return art.layered(size, size, art.medal(size, size, darker(color, 0.5) if dim else color),
                       (art.emoji(size * 0.55, size * 0.55, glyph), 0, 0))


def medal_face(size, color, glyph, dim=False):
    return sprite(medal_picture(size, color, glyph, dim), opacity=110 if dim else 255)


@art.painter
def empty_slot(image, palette):
    """A slot of the row that holds no medal yet: its dark recess with a medal's round place sunk in it, rimmed
    faintly in gold, as wide as the medal that will rest there."""
    size = width, height = image.size
    paint.place(image, art.well(width, height, palette).image())
    place = paint.ellipse(size, (width - MEDAL) / 2)
    paint.fill(image, place, darker(palette.dark, 0.6), 0.6)
    paint.inner_shadow(image, place, 3, 2, 0.7)
    paint.fill(image, paint.without(place, paint.ellipse(size, (width - MEDAL) / 2 + 3)), paint.metal(size, GOLD), 0.6)


def medals():
    side = min(looks.cell)
    for kind, color, glyph in KINDS:
        # On the reel as it lands, left behind once the medal has flown, and flying into and resting in its slot.
        looks.symbol(f"Socre_Rio{kind}1", medal_face(round(side * 0.86), color, glyph))
        looks.symbol(f"Socre_Rio{kind}", medal_face(round(side * 0.86), color, glyph, dim=True))
        placed = medal_face(MEDAL, color, glyph)
        placed.play("remove", motion.pop_out(0, 0.4))
        looks.symbol(f"Socre_Rio{kind}2", placed, timelines={"remove": 0.4})


def screen():
    """The row of six slots stands upright beside the frame's right edge, the first at the top."""
    width = frame_size(MACHINE)[0]
    x = width / 2 + 70
    slots = [group(sprite(empty_slot(SLOT, SLOT, MACHINE.palette)), group(member=f"slot_layer{slot}")).at(
        x, REELS_Y + (3.5 - slot) * SLOT_PITCH) for slot in range(1, 7)]
    # Named over its first slot, so that the empty row reads as the medals' place and not as bare frames.
    caption = label("MEDALS", 20, GOLD, SLOT + 24).at(x, REELS_Y + 3 * SLOT_PITCH + 20)
    glow = sprite(art.glow(SLOT + 50, SLOT_PITCH * 6 + 60, GOLD), blend="add", opacity=0).at(x, REELS_Y)
    glow.play("hide", opacity=[(0, 0), (0.3, 180)]).play("show", opacity=[(0, 180), (0.4, 0)])
    machine_screen(MACHINE, extras=[glow, *slots, caption], timelines={"hide": 0.3, "show": 0.4})


def reward():
    counts = row([column(icon(glyph, 70), label("0", 44, color, 120, member=f"label_{kind}_num"), spacing=4)
                  for kind, color, glyph in KINDS], spacing=70)
    buttons = menu(spread([button("COLLECT", callback="button"), button("MULTIPLY", "increase", color=BLUE)], 40),
                   member="menu_btn")
    popup("BonusRioReward", cls="bonus_reward", title="MEDAL REWARD",
          body=[label("A full row of medals pays", 30, CREAM, 600), counts,
                amount("label_count", size=60, width=560), buttons],
          palette=MACHINE.palette, opening="hide", closing="show", autoplay=False)


medals()
screen()
with MACHINE.folder():
    reward()
pay_table(MACHINE, [
    (medal_picture(200, GOLD, "🥇"), "Every medal flies into the row of six. A full row pays 0.3 of the total bet "
                                          "for each gold medal, 0.2 for silver and 0.1 for copper."),
    (looks.wild(), "Collect the reward, or spin the spin's whole win on the multiplier wheel. In free spins one reel "
                   "turns wholly wild."),
])
