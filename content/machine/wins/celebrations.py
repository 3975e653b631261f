"""The big and mega win, its multiplier wheel and the offer of a spin on it, and the five-of-a-kind banner."""

from content.catalogue import MACHINES
from content.freespins.looks import face_place
from content.freespins.results import SMOKE
from content.kit import *
from content.reels.symbols import Looks
from content.rewards.wheels import POPUP_SEGMENTS, SMALL_WHEEL

SHARE_BOX, COLLECT = 100, 1
CLOSE_OFFER, BUY = 1, 2
BOX_SIZE = (170, 46)
# The big win's count starts at "Grow_Num" (0.35 s) and takes thirty ticks of 0.05 s.
COUNT_ENDS, SETTLED = 0.35 + 30 * 0.05, 2.3
RIBBON = (860, 180)
# The plate of `art.ribbon` between its tails, and how far its middle stands above the ribbon's.
PLATE = (round(RIBBON[1] * 0.62 * -2 + RIBBON[0]), round(RIBBON[1] * 0.86))
PLATE_RISE = RIBBON[1] * 0.07
CROWN_SCALE, CROWN_Y = 0.85, 236
WHEEL_FACE = SMALL_WHEEL * 0.92  # The multiplier wheel's face within its rim, as the kit's wheel lays it.
AMOUNT_WIDTH = 800  # Of the big win's amount plate.
AMOUNT_RING = (AMOUNT_WIDTH + 24, 124 + 24)  # Its frame round it.

with pack.folder("Common"):
    for name, ticked in (("share", True), ("share2", False)):
        # One pill holds the box and its word, so that it reads as one control to tick; an empty box is a dark
        # well in a gold rim, a ticked one a blue button with its check.
        box = art.button(34, 34, BLUE, 8) if ticked else art.layered(34, 34, art.well(34, 34, ROYAL, 8),
                                                                     art.frame(34, 34, GOLD, 8, 3))
        pill = art.layered(*BOX_SIZE, art.well(*BOX_SIZE, ROYAL, BOX_SIZE[1] / 2),
                           art.frame(*BOX_SIZE, GOLD, BOX_SIZE[1] / 2, 2))
        parts = [pill, (box, -56, 0), (art.words(96, 26, "SHARE", WHITE, 24), 18, 0)]
        parts += [(art.mark(22, 22, "check"), -56, 1)] if ticked else []
        for state in ("up", "down"):
            art.layered(*BOX_SIZE, *parts).named(f"{name}_{state}.png")
    twinkles = effects.sparkles("Orchard_win_twinkles.plist", area=(820, 240), count=26, size=(56, 10))
    # What every machine's own multiplier wheel is laid from: a segment that a tint colours, the spokes, a ring of
    # pale metal that a tint turns to the machine's frame, and the bulbs round it.
    art.wheel_wedge(WHEEL_FACE, WHEEL_FACE, POPUP_SEGMENTS).named("Orchard_wheel_wedge.png")
    art.wheel_spokes(WHEEL_FACE, WHEEL_FACE, POPUP_SEGMENTS).named("Orchard_wheel_spokes.png")
    art.wheel_rim(SMALL_WHEEL, SMALL_WHEEL, (235, 235, 235), 0, (70, 70, 70)).named("Orchard_wheel_ring.png")
    art.wheel_bulbs(SMALL_WHEEL, SMALL_WHEEL).named("Orchard_wheel_bulbs.png")
    # And the big win's amount in a frame of pale metal that a tint turns to the machine's.
    art.frame(*AMOUNT_RING, (236, 236, 236), AMOUNT_RING[1] / 2, 6, 10).named("Orchard_win_amount_ring.png")


def share_box():
    return hit_box(BOX_SIZE, picture="share2_up.png", callback="buttonshare", tag=SHARE_BOX, name="share")


def amount_plate(width, palette, scale=1.0, dressed=False):
    """Holds the label that the code makes. A plate that may be `dressed` in a machine's look holds its gold frame at
    `machine_amount`, where the machine's frame stands in the metal of its reels' frame."""
    height = round(124 * scale)
    ring = art.frame(width + 24, height + 24, GOLD, height / 2 + 12, 6, 10)
    if not dressed:
        return sprite(art.layered(width + 24, height + 24, art.well(width, height, palette, height / 2), ring),
                      group(member="lab_node", scale=scale))
    return sprite(art.well(width, height, palette, height / 2),
                  group(sprite(ring), member="machine_amount", extent=ring.size), group(member="lab_node", scale=scale))


def win_popup(name, words, color, palette, sides):
    """The celebration builds with its count: the beams open out and the amount swells while it counts, and a burst
    of light lands with the last figure."""
    beams = [sprite(art.rays(360, 360, tint, count), scale=scale, blend="add").at(0, 110)
             .play("start", opacity=[(0, 0), (0.5, 255)], scale=[(0, 0.5 * scale), (COUNT_ENDS, scale, "out")],
                   rotation=[(0, 0), (COUNT_ENDS, direction * 540 / count)])
             .play("idle", rotation=[(0, direction * 540 / count), (2.4, direction * 900 / count)])
             for tint, count, scale, direction in ((color, 10, 3.4, -1), (GOLD, 14, 2.6, 1))]
    burst = sprite(art.rays(360, 360, lighter(color, 0.5), 16), blend="add", visible=False).at(0, -46)
    burst.play("start", visible=[(0, False), (COUNT_ENDS, True), (SETTLED, False)],
               scale=[(COUNT_ENDS, 0.6, "out"), (SETTLED, 3.2)], opacity=[(COUNT_ENDS, 255), (SETTLED, 0, "in")])
    plate = amount_plate(AMOUNT_WIDTH, palette, dressed=True).at(0, -46)
    plate.play("start", scale=[(0, 0.7), (0.35, 0.8, "out"), (COUNT_ENDS, 1.12, "in"), (SETTLED, 1, "backOut")])
    # The ribbon's tails keep the step's colour; its plate takes the face and rim of the machine's popups.
    title = group(sprite(art.ribbon(*RIBBON, color)), group(member="machine_plate", size=PLATE, anchor=(0.5, 0.5))
                  .at(0, PLATE_RISE), sprite(art.words(600, 128, words, GOLD)).at(0, 14)).at(0, 128)
    title.play("start", scale=[(0, 0.2, "elasticOut"), (0.9, 1)]).play("idle", motion.pulse(2.4, 1.05, 3))
    stock = group(sprite(art.coin_pile(300, 150)).at(0, -8), icon(sides, 110).at(-200, 8), icon(sides, 110).at(200, 8))
    # The crown stands a little smaller and lower than its pictures would, deeper behind the ribbon, so that all the
    # way up its bob it keeps under the machine's top bar on a wide window, where it rose under the bar.
    crown = group(group(stock, member="machine_crown", extent=stock.extent, scale=CROWN_SCALE))
    crown.at(0, CROWN_Y).play("start", motion.pop_in(0.2, 0.4)).play("idle", motion.bob(2.4, 8, 2))

    multiply = button("MULTIPLY", "buttonenhance", None, BLUE, (330, 84), name="multiply",
                      children=[badge("lab_wheelnum", "0", 44, name="badge").at(150, 32)])
    multiply.find("badge").set(member="spr_multi")
    choices = menu(multiply.at(-180, -190), button("COLLECT", "buttoncontinue", None, GREEN, (330, 84), name="collect")
                   .at(180, -190), share_box().at(0, -278), close_button("buttonclose").at(440, 290),
                   member="menu", visible=False)
    content = [crown, title, particles(twinkles).at(0, 150), plate, burst, group(choices, member="menuNode", visible=False)]
    overlay(name, content, "BigAndMegaLayer", dim=205, behind=[*beams, group(member="coin_particle")],
            timelines={"start": Timeline(next="idle", calls={0.35: "Grow_Num"})})


win_popup("Orchard_BigWin", "BIG WIN", RED, EMBER, "⭐")
win_popup("Orchard_MegaWin", "MEGA WIN", PURPLE, ROYAL, "💎")


def win_crown(machine):
    """What stands over a big win's ribbon on the machine: its best symbol rising from the heap of coins, its next two
    either side of it, where the stock shows a heap between two stars or gems. Made of the machine's own symbols and
    the stock heap, it costs the machine a layout and no picture."""
    looks = Looks(machine)

    def standing(rank, height, x, y, time):
        picture = looks.pay(rank)
        scale = height / max(picture.size)
        return sprite(picture, scale=scale).at(x, y).play("idle", motion.bob(2.4, 5, 1), **{
            "rotation": [(0, 0), (time, (-1) ** rank * 3, "inOut"), (2.4, 0, "inOut")]})

    # The best stands before the heap, which shows either side of it, its foot behind the ribbon's plate; the next two,
    # shorter, stand as high as their tops reach no higher than its, clear of the plate.
    heap = sprite(art.coin_pile(300, 150)).at(0, -8)
    sides = [standing(1, 132, -212, 10, 0.9), standing(2, 132, 212, 10, 1.5)]
    best = standing(0, 168, 0, -6, 1.2)
    layout(f"{machine.key}_WinCrown", group(heap, *sides, best, extent=(560, 230)), {"idle": Timeline(2.4, loop=True)},
           "idle")


def frame_metal(machine):
    """The colour of the metal of the machine's reels' frame, a neon's its light."""
    return paint.material_color(machine.look.frame, machine.palette.light)


def win_amount_rim(machine):
    """The frame round a big win's amount in the metal of the machine's reels' frame, as the ribbon's plate over it
    is rimmed, where every machine framed it in gold: a tint of the picture that all share, one layout and no
    picture."""
    layout(f"{machine.key}_WinAmountRim", group(sprite("Orchard_win_amount_ring.png", extent=AMOUNT_RING,
                                                       color=frame_metal(machine)), extent=AMOUNT_RING))


def win_wheel(machine):
    """The face and rim of the wheel that multiplies the machine's own win: its segments in the machine's colours
    turn about, its mid shade, a deep one, its light and its accent, and its rim in the material of its reels'
    frame, where every machine turned the stock five colours in a gold rim. Tinted from the pictures that all
    share, they cost the machine two layouts and no picture."""
    palette = machine.palette
    tints = (palette.mid, darker(palette.mid, 0.35), darker(palette.light, 0.15), palette.accent)
    step = 360 / POPUP_SEGMENTS
    # The wheel turns its segments anticlockwise from the top, as its factors are laid.
    wedges = [sprite("Orchard_wheel_wedge.png", extent=(WHEEL_FACE, WHEEL_FACE), color=tints[index % len(tints)],
                     rotation=-step * index) for index in range(POPUP_SEGMENTS)]
    layout(f"{machine.key}_WheelFace", group(*wedges, sprite("Orchard_wheel_spokes.png", extent=(WHEEL_FACE, WHEEL_FACE)),
                                             extent=(WHEEL_FACE, WHEEL_FACE)))
    metal = frame_metal(machine)
    layout(f"{machine.key}_WheelRim", group(sprite("Orchard_wheel_ring.png", extent=(SMALL_WHEEL, SMALL_WHEEL), color=metal),
                                            sprite("Orchard_wheel_bulbs.png", extent=(SMALL_WHEEL, SMALL_WHEEL)),
                                            extent=(SMALL_WHEEL, SMALL_WHEEL)))


for machine in MACHINES:
    with machine.folder():
        win_crown(machine)
        win_amount_rim(machine)
        win_wheel(machine)

_spins = group(sprite(art.well(250, 52, SMOKE, 26)), label("WHEEL SPINS", 22).at(-26, 0),
               label("0", 30, GOLD, 56, member="lab_wheelnum").at(84, 0), member="spr_multi")
# After a machine's own win the column stands on a panel in the face and rim of the machine's popups, laid at
# `machine_face` and under the heading's ribbon as a window's title is; elsewhere it stands on the dimmed screen. Its
# wells are smoked glass, which goes with any face's colour as with the dark.
_side = group(
    group(member="machine_face", size=(480, 500), anchor=(0.5, 0.5)).at(0, -34),
    heading("MULTIPLY IT!", 42, PURPLE, 430).at(0, 210), text("Spin the wheel to win\nup to 10 times as much!", 28).at(0, 116),
    amount_plate(410, SMOKE, 0.56).at(0, 10).play("Untitled Timeline", motion.pulse(1.5, 1.1, 4)), _spins.at(0, -76),
    menu(button("COLLECT", "btn_close", COLLECT, GREEN, (300, 80), name="collect").at(0, -166), share_box().at(0, -244),
         member="menu"))
overlay("Orchard_Enhance", [_side.at(282, 0), group(member="bonus_rotary").at(-226, 0)], "enhance_layer", dim=225,
        opening="Default Timeline", closing="disappear")

# Offered from the wheel of a machine's own win, it stands in the face and rim of the machine's popups as the wheel
# does; its coins lie in smoked glass, which goes with any colour.
_offer = face_place(window("SPIN THE WHEEL", body=[
    row(prize("🎡‍🪙", 130), column(label("WIN!", 54, GOLD, member="labWin"), label("UP TO 10× YOUR PRIZE", 28), spacing=2),
        spacing=36),
    row(label("1", 36, GOLD, member="labSpinCount"), label("WHEEL SPIN, PLUS", 30), spacing=12),
    amount("labCoinNum", width=480, palette=SMOKE),
    row(text("All for", 26), label("$0.00", 28, GOLD, 110, member="labGodCost"), spacing=4),
    menu(spread([button("NO THANKS", "button", CLOSE_OFFER, BLUE),
                 button(label("$0.00", 34, width=160, member="labCost"), "button", BUY, GREEN, (240, 72))], 28),
         member="menu_btn")]))
overlay("Orchard_BigWinBuy", _offer.at(0, -12), "big_win_buy_layer")

banner("Orchard_FiveOfKind", "5 OF A KIND", "FiveOfKind", hold=1.1, color=BLUE, body=[
    row([sprite(art.star(96, 96)).play("start", motion.pop_in(0.15 + 0.1 * index)) for index in range(5)], spacing=8)])
