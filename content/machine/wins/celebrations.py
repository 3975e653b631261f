"""The big and mega win, its multiplier wheel and the offer of a spin on it, and the five-of-a-kind banner."""

import math

from PIL import ImageChops, ImageFilter

from content.catalogue import MACHINES
from content.freespins.looks import LOOK, FRAME, face_place, popup_look
from content.freespins.results import SMOKE
from content.kit import *
from content.machine.cabinets import cabinet_of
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
# The amount beside the multiplier wheel, large enough to read as the prize that the wheel multiplies, and its frame.
WHEEL_AMOUNT_WIDTH, WHEEL_AMOUNT_SCALE = 416, 0.74
WHEEL_AMOUNT_RING = (WHEEL_AMOUNT_WIDTH + 24, round(124 * WHEEL_AMOUNT_SCALE) + 24)
CREST_LIFT = 78  # What a crest's top rises over the ribbon's plate at its highest.
# From a little under the plate, clear of the amount under it, to its lifted top, and out past the plate's ends.
CREST = (PLATE[0] + 180, PLATE[1] + 16 + CREST_LIFT)
TOWER_SHARE = 0.15  # Of a towered crest's width, each tower's.
CREST_Y = 128 + PLATE_RISE + (CREST_LIFT - 16) / 2  # Its middle, in the popup; the plate's middle is 128 + PLATE_RISE.
PALE = (238, 238, 238)  # The metal that a tint turns to the machine's frame.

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
    art.frame(*WHEEL_AMOUNT_RING, (236, 236, 236), WHEEL_AMOUNT_RING[1] / 2, 6, 10).named("Orchard_wheel_amount_ring.png")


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
    # A timeline's scale multiplies the one that the layout gives the beams.
    beams = [sprite(art.rays(360, 360, tint, count), scale=scale, blend="add").at(0, 110)
             .play("start", opacity=[(0, 0), (0.5, 255)], scale=[(0, 0.5, "out"), (COUNT_ENDS, 1)],
                   rotation=[(0, 0), (COUNT_ENDS, direction * 540 / count)])
             .play("idle", rotation=[(0, direction * 540 / count), (2.4, direction * 900 / count)])
             for tint, count, scale, direction in ((color, 10, 3.4, -1), (GOLD, 14, 2.6, 1))]
    burst = sprite(art.rays(360, 360, lighter(color, 0.5), 16), blend="add", visible=False).at(0, -46)
    burst.play("start", visible=[(0, False), (COUNT_ENDS, True), (SETTLED, False)],
               scale=[(COUNT_ENDS, 0.6, "out"), (SETTLED, 3.2)], opacity=[(COUNT_ENDS, 255, "in"), (SETTLED, 0)])
    plate = amount_plate(AMOUNT_WIDTH, palette, dressed=True).at(0, -46)
    plate.play("start", scale=[(0, 0.7, "out"), (0.35, 0.8, "in"), (COUNT_ENDS, 1.12, "backOut"), (SETTLED, 1)])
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
    # Behind them all the crest of the machine's cabinet, and behind the coins what its family showers.
    crest = group(member="machine_crest", extent=CREST).at(0, CREST_Y)
    crest.play("start", scale=[(0, 0.2, "elasticOut"), (0.9, 1)])
    content = [crest, crown, title, particles(twinkles).at(0, 150), plate, burst,
               group(choices, member="menuNode", visible=False)]
    overlay(name, content, "BigAndMegaLayer", dim=205,
            behind=[*beams, group(member="machine_shower"), group(member="coin_particle")],
            timelines={"start": Timeline(next="idle", calls={0.35: "Grow_Num"})})


win_popup("Orchard_BigWin", "BIG WIN", RED, EMBER, "⭐")
win_popup("Orchard_MegaWin", "MEGA WIN", PURPLE, ROYAL, "💎")


# How a family lays out its celebration round the step's ribbon and amount, which every machine keeps where the code
# reads them: where its figures stand (its best three over the ribbon on a heap of coins; the best alone
# over it; the best five fanned in an arc over the crest; or the best two standing large at the amount's ends, the
# third over the ribbon), and what shines behind its crest (nothing more than the step's beams; a fan of beams
# rising from the ribbon; a ring of light round the crest; or a star of long sharp points).
FIGURES = ("trio", "solo", "arc", "flanks")
RAYS = ("none", "fan", "halo", "spikes")
FAMILY_CELEBRATIONS = {"orchard": ("trio", "none"), "plain": ("trio", "halo"), "free_spins": ("solo", "fan"),
                       "transforms": ("flanks", "spikes"), "wilds": ("arc", "spikes"), "link": ("flanks", "halo"),
                       "cascades": ("solo", "halo"), "features": ("arc", "fan"), "pick_boards": ("flanks", "fan"),
                       "rapid": ("solo", "spikes")}
CROWN_EXTENT = (560, 230)
# A figure beside the amount, in the crown's own points: the crown stands at `CROWN_Y` and `CROWN_SCALE` in the
# popup, and the figure just clear of the amount's settled frame, whole within the narrowest window that the popup
# shrinks to, where one set beside the frame at its fullest stood cut by the window's edge at 1024 points.
FLANK_X, FLANK_Y = (AMOUNT_RING[0] / 2 + 118) / CROWN_SCALE, (-46 - CROWN_Y) / CROWN_SCALE
FLANK_HEIGHT = 180
RAYS_SIZE = {"fan": (1000, 520), "halo": (760, 760), "spikes": (820, 820)}
# What holds a flame or a brew stands upright in the fan, where leaning out with the others it would spill: a candle,
# a potion, a glass, a lamp.
UPRIGHT = ("🕯", "🧪", "🍺", "🍷", "🍸", "🥂", "🪔", "🏮")


def celebration_of(machine):
    return FAMILY_CELEBRATIONS.get(machine.family, ("trio", "none"))


def win_crown(machine):
    """What stands round a big win's ribbon on the machine: its own best symbols, laid out as its family's celebration
    is (`FAMILY_CELEBRATIONS`), where the stock shows a heap between two stars or gems. Made of the machine's own
    symbols and the stock heap, it costs the machine a layout and no picture."""
    looks = Looks(machine)

    def standing(rank, height, x, y, time, tilt=0):
        picture = looks.pay(rank)
        scale = height / max(picture.size)
        return sprite(picture, scale=scale, rotation=tilt).at(x, y).play("idle", motion.bob(2.4, 5, 1), **{
            "rotation": [(0, tilt, "inOut"), (time, tilt + (-1) ** rank * 3, "inOut"), (2.4, tilt)]})

    heap = sprite(art.coin_pile(300, 150)).at(0, -8)
    figures = celebration_of(machine)[0]
    # Every top keeps as low as the stock's best, so that all the way up its bob it stays under the top bar.
    if figures == "solo":
        # The best alone rising from the heap, as small as its top keeps that low with no more than its foot behind
        # the ribbon's plate, where a size up it showed only its top third over the plate.
        parts = [heap, standing(0, 124, 0, 16, 1.2)]
    elif figures == "arc":
        # The best five fanned in an arc over the crest, each leaning out from the middle and a step lower.
        glyphs = machine.pay_glyphs
        parts = [standing(rank, 130 - 10 * abs(place), place * 150, 12 - 5 * abs(place), 0.6 + 0.3 * rank,
                          tilt=0 if glyphs[rank].startswith(UPRIGHT) else place * 10)
                 for rank, place in sorted(((rank, place) for rank, place in
                                           zip(range(5), (0, -1, 1, -2, 2))), key=lambda pair: -abs(pair[1]))]
    elif figures == "flanks":
        # The best two stand large at the ends of the amount, the third on the heap over the ribbon.
        parts = [heap, standing(2, 150, 0, 0, 1.5),
                 standing(0, FLANK_HEIGHT, -FLANK_X, FLANK_Y, 1.2), standing(1, FLANK_HEIGHT, FLANK_X, FLANK_Y, 0.9)]
    else:
        # The best stands before the heap, which shows either side of it, its foot behind the ribbon's plate; the
        # next two, shorter, stand as high as their tops reach no higher than its, clear of the plate.
        parts = [heap, standing(1, 132, -212, 10, 0.9), standing(2, 132, 212, 10, 1.5), standing(0, 168, 0, -6, 1.2)]
    layout(f"{machine.key}_WinCrown", group(*parts, extent=CROWN_EXTENT), {"idle": Timeline(2.4, loop=True)}, "idle")


def frame_metal(machine):
    """The colour of the metal of the machine's reels' frame, a neon's its light."""
    return paint.material_color(machine.look.frame, machine.palette.light)


def win_amount_rim(machine):
    """The frame round a big win's amount in the metal of the machine's reels' frame, as the ribbon's plate over it
    is rimmed, where every machine framed it in gold: a tint of the picture that all share, one layout and no
    picture."""
    layout(f"{machine.key}_WinAmountRim", group(sprite("Orchard_win_amount_ring.png", extent=AMOUNT_RING,
                                                       color=frame_metal(machine)), extent=AMOUNT_RING))
    # And the amount beside the wheel that multiplies it, framed alike.
    layout(f"{machine.key}_WheelAmountRim", group(sprite("Orchard_wheel_amount_ring.png", extent=WHEEL_AMOUNT_RING,
                                                         color=frame_metal(machine)), extent=WHEEL_AMOUNT_RING))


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


def crest_banner(machine):
    banner = cabinet_of(machine).banner
    return banner if banner in ("marquee", "ticket", "scroll") else "plain"

_spins = group(sprite(art.well(250, 52, SMOKE, 26)), label("WHEEL SPINS", 22).at(-26, 0),
               label("0", 30, GOLD, 56, member="lab_wheelnum").at(84, 0), member="spr_multi")
# After a machine's own win the column stands on a panel in the face and rim of the machine's popups, laid at
# `machine_face` and under the heading's ribbon as a window's title is; elsewhere it stands on the dimmed screen. Its
# wells are smoked glass, which goes with any face's colour as with the dark.
_side = group(
    group(member="machine_face", size=(480, 500), anchor=(0.5, 0.5)).at(0, -34),
    heading("MULTIPLY IT!", 42, PURPLE, 430).at(0, 210), text("Spin the wheel to win\nup to 10 times as much!", 28).at(0, 116),
    amount_plate(WHEEL_AMOUNT_WIDTH, SMOKE, WHEEL_AMOUNT_SCALE, dressed=True).at(0, 14)
    .play("Untitled Timeline", motion.pulse(1.5, 1.08, 4)), _spins.at(0, -84),
    menu(button("COLLECT", "btn_close", COLLECT, GREEN, (300, 80), name="collect").at(0, -166), share_box().at(0, -244),
         member="menu"))
overlay("Orchard_Enhance", [_side.at(282, 0), group(member="bonus_rotary").at(-226, 0)], "enhance_layer", dim=225,
        opening="Default Timeline", closing="disappear")

# Offered from the wheel of a machine's own win, it stands in the face and rim of the machine's popups as the wheel
# does; its coins lie in smoked glass, which goes with any colour.
_offer = face_place(window("SPIN THE WHEEL", body=[
    row(prize("🎡‍🪙", 130), column(label("WIN!", 54, GOLD, member="labWin"), label("UP TO 10× YOUR PRIZE", 28), spacing=2),
        spacing=36),
    phrase(label("1", 36, GOLD, member="labSpinCount"), label("WHEEL SPIN, PLUS", 30), spacing=12),
    amount("labCoinNum", width=480, palette=SMOKE),
    row(text("All for", 26), label("$0.00", 28, GOLD, 110, member="labGodCost"), spacing=4),
    menu(spread([button("NO THANKS", "button", CLOSE_OFFER, BLUE),
                 button(label("$0.00", 34, width=160, member="labCost"), "button", BUY, GREEN, (240, 72))], 28),
         member="menu_btn")]))
overlay("Orchard_BigWinBuy", _offer.at(0, -12), "big_win_buy_layer")

FIVE_SIDE, FIVE_GAP = 96, 8  # Of each of the five on the banner, and between them.
_stars = row([sprite(art.star(FIVE_SIDE, FIVE_SIDE)).play("start", motion.pop_in(0.15 + 0.1 * index)) for index in range(5)],
             spacing=FIVE_GAP)
# A machine lays its own five at `machine_five`, where the stock shows stars.
banner("Orchard_FiveOfKind", "5 OF A KIND", "FiveOfKind", hold=1.1, color=BLUE,
       body=[group(_stars, member="machine_five", extent=_stars.extent)])


def five_of_a_kind(machine):
    """The five on the machine's banner for a full line: its own best symbol five times, each popping in after the
    one before as the stock stars do. Its reels' picture, so it costs the machine a layout and no picture."""
    picture = Looks(machine).pay(0)
    # A symbol's picture is its reel's cell, with room round what it shows: at the stars' pitch it stands larger
    # than they do, so that what it shows is as large as a star.
    scale = 1.45 * FIVE_SIDE / max(picture.size)
    pitch = FIVE_SIDE + FIVE_GAP
    symbols = [sprite(picture, scale=scale).at((index - 2) * pitch, 0).play("start", {
        "scale": [(start, 0.6, "backOut"), (start + 0.3, 1)], "opacity": [(start, 0), (start + 0.15, 255)]})
        for index, start in ((index, 0.15 + 0.1 * index) for index in range(5))]
    layout(f"{machine.key}_FiveOfAKind", group(*symbols, extent=(5 * pitch - FIVE_GAP, FIVE_SIDE)),
           {"start": Timeline(1.4)}, "start")


# ---- A family's own celebration.
#
# Over the step's ribbon a big or mega win stands in its family's cabinet: a crest of the shape of the cabinet's top
# rises behind the ribbon's plate, in the metal of the machine's frame, set with studs of its accent, and what
# showers round it is the family's own, in the machine's colours, beside the coins that every machine throws.



def _crest_outline(body, width, height, lift):
    """The crest's outline, clockwise from its lower left corner: its sides rise to the corners' height, and its top
    takes the shape that the cabinet's body gives the frame's."""
    low, middle = lift, width / 2
    if body == "arched":
        top = [(x, low - lift * math.sin(math.pi * x / width)) for x in (width * step / 32 for step in range(33))]
    elif body == "domed":
        # Half an ellipse over the middle, swelling from the shoulders at the corners' height.
        span = width * 0.6
        top = [(0, low), *[(middle - span / 2 + span * step / 32,
                            low - lift * math.sqrt(max(0, 1 - (2 * step / 32 - 1) ** 2))) for step in range(33)],
               (width, low)]
    elif body == "shouldered":
        # Lifted over the middle, and rounded down to the sides.
        radius = lift * 1.4
        left = [(radius - radius * math.cos(angle), low - lift * math.sin(angle))
                for angle in (math.pi / 2 * step / 12 for step in range(13))]
        top = [*left, *[(width - x, y) for x, y in reversed(left)]]
    elif body == "peaked":
        top = [(0, low), (middle, 0), (width, low)]
    elif body == "stepped":
        # The middle raised in one step, its corners eased.
        side = width * (1 - 0.62) / 2
        top = [(0, low), (side - 10, low), (side, lift * 0.18), (side + 10, 0), (width - side - 10, 0),
               (width - side, lift * 0.18), (width - side + 10, low), (width, low)]
    elif body == "towered":
        # A tower at each end, square over the posts, the header between them at the corners' height.
        tower = width * TOWER_SHARE
        top = [(0, 0), (tower, 0), (tower, low), (width - tower, low), (width - tower, 0), (width, 0)]
    else:
        # Square, its top a little over the plate's.
        top = [(0, low * 0.55), (width, low * 0.55)]
    return [(0, height), *top, (width, height)]


def _crest_studs(body, width, height, lift, banner):
    """Where the crest's studs stand, as (x, y, radius): in a row along its top over the ribbon's plate, following its
    outline, where the crown's symbols leave it in sight; a marquee's bulbs stand closer."""
    outline = _crest_outline(body, width, height, lift)[1:-1]

    def top_at(x):
        for (x0, y0), (x1, y1) in zip(outline, outline[1:]):
            if x0 <= x <= x1 and x1 > x0:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return min(y for _, y in outline)

    count, radius = (17, 7) if banner == "marquee" else (9, 8)
    studs = []
    for step in range(count):
        x = width * (0.5 + step) / count
        y = max(top_at(x) + radius + 8, radius + 8)
        if y < lift - radius - 4:
            studs.append((x, y, radius))
    return studs


@art.painter
def crest_field(image, body, banner):
    """A crest of pale metal, which a tint turns to the machine's frame: its rim polished, its field sunk and brushed,
    so that the ribbon's plate stands on it as on a cabinet's top."""
    size = width, height = image.size
    outline = paint.polygon(size, _crest_outline(body, width, height, CREST_LIFT))
    paint.shadow(image, outline, 5, 4, 0.55)
    paint.fill(image, outline, paint.metal(size, PALE))
    field = outline.filter(ImageFilter.MinFilter(17))
    # Polished: a bright band along the shoulders' top over a dark one, and the light thrown back at their foot, so that
    # a pale tint such as silver's keeps the look of metal, where an even grey read as a plain band beside gold's.
    paint.fill(image, field, paint.gradient(size, *[(level,) * 3 for level in (232, 224, 214, 128, 78, 168)]))
    paint.inner_shadow(image, field, 4, 3, 0.45)
    paint.gloss(image, field, 0.18)
    if body == "towered":
        # The field's polish runs down the whole crest, so that over the header the towers kept only its palest band
        # and stood as blank slabs: each takes its own, on a panel sunk into its face, with a ledge where it meets
        # the header.
        tower = width * TOWER_SHARE
        for left in (0, width - tower):
            inset = (left + 14, 14, width - left - tower + 14, height - CREST_LIFT + 8)
            panel = paint.both(field, paint.rounded(size, 6, inset))
            polish = paint.Image.new("RGB", size, (214, 214, 214))
            polish.paste(paint.gradient((width, CREST_LIFT - 6), *[(level,) * 3 for level in (240, 226, 150, 96, 196)]),
                         (0, 14))
            paint.fill(image, panel, polish)
            paint.inner_shadow(image, panel, 3, 3, 0.55)
            paint.gloss(image, panel, 0.25)
            ledge = paint.both(outline, paint.rounded(size, 2, (left + 4, CREST_LIFT - 3, width - left - tower + 4,
                                                                height - CREST_LIFT - 3)))
            paint.fill(image, ledge, (92, 92, 92), 0.7)
    if banner == "scroll":
        # A scroll's rolls at its ends.
        for x in (10, width - 10):
            roll = paint.rounded(size, 9, (x - 10, CREST_LIFT - 6, width - x - 10, 4))
            paint.fill(image, roll, paint.metal(size, PALE))
    if banner == "ticket":
        # A ticket's notches cut from its sides.
        middle = (CREST_LIFT + height) / 2
        for x in (0, width):
            notch = paint.ellipse(size, (x - 18, middle - 18, width - x - 18, height - middle - 18))
            image.putalpha(ImageChops.subtract(image.getchannel("A"), notch))


@art.painter
def crest_studs(image, body, banner):
    """The crest's studs, or a marquee's bulbs, pale and lit, for a tint of the machine's accent."""
    size = image.size
    for x, y, radius in _crest_studs(body, *size, CREST_LIFT, banner):
        paint.fill(image, paint.blurred(paint.ellipse(size, (x - radius * 1.8, y - radius * 1.8, size[0] - x - radius * 1.8,
                                                             size[1] - y - radius * 1.8)), radius / 2), WHITE, 0.5)
        stud = paint.ellipse(size, (x - radius, y - radius, size[0] - x - radius, size[1] - y - radius))
        paint.shadow(image, stud, 2, 2, 0.5)
        paint.fill(image, stud, (150, 150, 150))
        paint.fill(image, paint.ellipse(size, (x - radius + 2, y - radius + 2, size[0] - x - radius + 2,
                                               size[1] - y - radius + 2)), (222, 222, 222))
        paint.fill(image, paint.ellipse(size, (x - radius * 0.55, y - radius * 0.65, size[0] - x - radius * 0.05,
                                               size[1] - y + radius * 0.05)), WHITE, 0.85)


# What showers round a family's win, where its cabinet's world varies it: the machine's own best symbols, tumbling
# down; petals that drift down; embers or sparks that fly up; bubbles that rise; confetti or stars that flutter down.
# A scene brings its own where what flies or falls in it would: snow, leaves, hearts, balloons, bats, butterflies or
# fireflies.
SHOWERS = ("symbols", "petals", "sparks", "bubbles", "confetti", "stars", "snow", "leaves", "hearts", "balloons",
           "bats", "butterflies", "fireflies")
FAMILY_SHOWERS = {"orchard": "symbols", "free_spins": "symbols", "transforms": "symbols", "plain": "symbols",
                  "wilds": "sparks", "link": "symbols", "cascades": "bubbles", "features": "confetti",
                  "pick_boards": "stars", "rapid": "petals"}
# The worlds that bring their own: under the sea bubbles rise, an eastern festival's petals fall, snow falls on the
# snowfield, bats leave a haunted house, a volcano throws embers and an autumn field drops its leaves.
SCENE_SHOWERS = {"deep": "bubbles", "sea": "bubbles", "reef": "bubbles", "festival": "petals", "dawn": "petals",
                 "blossom": "petals", "snow": "snow", "haunted": "bats", "graveyard": "bats", "volcano": "sparks",
                 "harvest": "leaves", "patch": "leaves"}
# And what a scene's dress has fly or fall through it (content/kit/scenery.py) showers with its win.
DRESS_SHOWERS = {"bats": "bats", "fireflies": "fireflies", "butterflies": "butterflies", "leaves": "leaves",
                 "hearts": "hearts", "embers": "sparks", "balloons": "balloons", "streamers": "confetti",
                 "sparkles": "stars", "confetti": "confetti"}


def shower_of(machine):
    dress = machine.scenery
    flying = next((getattr(dress, field) for field in ("sky", "air", "shower") if hasattr(dress, field)), "")
    return DRESS_SHOWERS.get(flying) or SCENE_SHOWERS.get(machine.look.scene, FAMILY_SHOWERS.get(machine.family, "symbols"))


@art.painter
def snowflake(image):
    """A six-armed snowflake, pale for a tint, each arm with a pair of twigs."""
    size = width, height = image.size
    centre, reach = (width / 2, height / 2), min(size) / 2 - 2
    arms = []
    for index in range(6):
        angle = 60 * index
        arms.append([centre, paint.around(centre, reach, angle)])
        for along, twig in ((0.5, 0.3), (0.75, 0.2)):
            stem = paint.around(centre, reach * along, angle)
            arms += [[stem, paint.around(stem, reach * twig, angle + side)] for side in (-45, 45)]
    shape = paint.stroke(size, max(2.0, reach / 7), *arms)
    paint.fill(image, paint.blurred(shape, 2), WHITE, 0.5)
    paint.fill(image, shape, paint.gradient(size, WHITE, (226, 226, 226)))


@art.painter
def leaf(image):
    """A leaf, pale for a tint: pointed at both ends, its midrib and veins a shade deeper."""
    width, height = image.size
    outline = [(width / 2 + width * 0.46 * math.sin(math.pi * step / 24), height * step / 24) for step in range(25)]
    outline += [(width - x, y) for x, y in reversed(outline)]
    shape = paint.polygon(image.size, outline)
    paint.fill(image, shape, paint.gradient(image.size, WHITE, (214, 214, 214), (176, 176, 176)))
    veins = [[(width / 2, height * 0.06), (width / 2, height * 0.96)]]
    veins += [[(width / 2, height * y), (width / 2 + side * width * 0.3, height * (y - 0.12))]
              for y in (0.4, 0.6, 0.8) for side in (-1, 1)]
    paint.fill(image, paint.both(paint.stroke(image.size, 1.5, *veins), shape), (150, 150, 150), 0.7)


@art.painter
def heart(image):
    """A heart, pale for a tint, lit from its upper left."""
    size = width, height = image.size
    radius = width / 4
    lobes = [paint.ellipse(size, (x - radius, height * 0.06, width - x - radius, height - height * 0.06 - 2 * radius))
             for x in (radius + 1, width - radius - 1)]
    point = paint.polygon(size, [(1.5, height * 0.06 + radius * 1.2), (width / 2, height - 1),
                                 (width - 1.5, height * 0.06 + radius * 1.2), (width / 2, height * 0.3)])
    for shape in (*lobes, point):
        paint.fill(image, shape, paint.gradient(size, WHITE, (222, 222, 222), (186, 186, 186)))
    paint.fill(image, paint.ellipse(size, (width * 0.16, height * 0.16, width * 0.66, height * 0.62)), WHITE, 0.8)


@art.painter
def balloon(image):
    """A party balloon, pale for a tint: its round body over a knot, on a short string."""
    size = width, height = image.size
    body = paint.ellipse(size, (1, 1, 1, height * 0.26))
    paint.fill(image, body, paint.gradient(size, WHITE, (220, 220, 220), (176, 176, 176)))
    paint.fill(image, paint.polygon(size, [(width / 2 - 4, height * 0.76), (width / 2 + 4, height * 0.76),
                                           (width / 2, height * 0.71)]), (186, 186, 186))
    paint.fill(image, paint.stroke(size, 1.2, [(width / 2, height * 0.76), (width / 2 - 3, height * 0.88),
                                               (width / 2 + 2, height - 1)]), (200, 200, 200), 0.8)
    paint.fill(image, paint.ellipse(size, (width * 0.22, height * 0.1, width * 0.56, height * 0.66)), WHITE, 0.75)


@art.painter
def petal(image):
    """A blossom's petal, pale for a tint: broad at its tip, narrow at its foot, with a crease down its middle."""
    width, height = image.size
    outline = [(width / 2 + width * 0.44 * math.sin(angle) * math.sin(angle / 2) * 1.2, height * (1 - angle / math.pi) * 0.96 + 1)
               for angle in (math.pi * step / 24 for step in range(25))]
    outline += [(width - x, y) for x, y in reversed(outline)]
    shape = paint.polygon(image.size, outline)
    paint.fill(image, shape, paint.gradient(image.size, WHITE, (236, 236, 236), (196, 196, 196)))
    paint.fill(image, paint.stroke(image.size, 1.5, [(width / 2, height * 0.2), (width / 2, height * 0.9)]), (170, 170, 170), 0.6)


@art.painter
def bubble(image):
    """A bubble: a clear skin with a bright rim and a window's gleam."""
    size = image.size
    whole, inner = paint.ellipse(size, 1), paint.ellipse(size, 5)
    paint.fill(image, paint.without(whole, inner), WHITE, 0.8)
    paint.fill(image, inner, WHITE, 0.12)
    width, height = size
    paint.fill(image, paint.ellipse(size, (width * 0.22, height * 0.18, width * 0.5, height * 0.58)), WHITE, 0.85)


@art.painter
def confetti(image):
    """A scrap of foil, pale for a tint, with a fold across it."""
    size = image.size
    paint.fill(image, paint.rounded(size, 2, (0, size[1] * 0.2, 0, size[1] * 0.2)), paint.gradient(size, WHITE, (200, 200, 200)))


SHOWER_PICTURES = {"petals": lambda: petal(40, 48), "bubbles": lambda: bubble(56, 56), "confetti": lambda: confetti(36, 28),
                   "stars": lambda: art.star(44, 44, WHITE), "sparks": lambda: art.sparkle(48, 48, WHITE),
                   "snow": lambda: snowflake(44, 44), "leaves": lambda: leaf(36, 48), "hearts": lambda: heart(44, 40),
                   "balloons": lambda: balloon(44, 64), "fireflies": lambda: art.sparkle(40, 40, WHITE),
                   "bats": lambda: art.emoji(56, 56, "🦇"), "butterflies": lambda: art.emoji(52, 52, "🦋")}
# How each falls or flies, beside what every kind does, and whether it rises from the foot.
SHOWER_MOTIONS = {
    "bubbles": (True, dict(size=(54, 78), gravity=50, speed=150, count=18)),
    "sparks": (True, dict(count=34, life=2.0, speed=340, spread=24, gravity=-150, size=(64, 12), additive=True)),
    "petals": (False, dict(size=(52, 44), gravity=-70, spin=360, speed=110, count=18)),
    "confetti": (False, dict(count=22, size=(34, 30), gravity=-130, spin=720, speed=120)),
    "stars": (False, dict(size=(50, 34), gravity=-120, spin=240, speed=110)),
    # Snow drifts down slowly, turning a little; leaves tumble; hearts and balloons float up.
    "snow": (False, dict(size=(40, 30), gravity=-40, spin=120, speed=70, count=20, life=4.4, spread=30)),
    "leaves": (False, dict(size=(46, 40), gravity=-80, spin=420, speed=100, count=14)),
    "hearts": (True, dict(size=(46, 40), gravity=40, speed=120, count=12, spread=24)),
    "balloons": (True, dict(size=(60, 56), gravity=30, speed=130, count=9, spread=12)),
    # A cloud of bats or butterflies flutters up and away, in their own colours; fireflies drift up, glowing.
    "bats": (True, dict(size=(70, 56), gravity=60, speed=230, count=8, spread=40, fades=False)),
    "butterflies": (True, dict(size=(50, 44), gravity=20, speed=130, count=7, spread=50, fades=False)),
    "fireflies": (True, dict(size=(30, 12), gravity=10, speed=60, count=24, spread=60, life=3.0, additive=True)),
}
OWN_COLOURS = ("bats", "butterflies")  # Pictures in their own colours, which no tint would improve.


def win_shower(machine):
    """What showers round a big win on the machine, in the machine's colours, over the coins that every machine
    throws: a layout of emitters that costs the machine no picture of its own."""
    kind, palette, key = shower_of(machine), machine.palette, machine.key
    top, bottom = (0, 430), (0, -430)
    emitters = []
    if kind == "symbols":
        looks = Looks(machine)
        for rank in range(3):
            emitters.append(effects.emitter(f"{key}_win_shower{rank}.plist", looks.pay(rank), count=5 - rank, life=3.4,
                                            speed=120, angle=270, spread=14, gravity=-170, area=(1300, 0), size=(96, 84),
                                            spin=200, fades=False, additive=False, shown=True))
        place = top
    else:
        picture = SHOWER_PICTURES[kind]()
        rising, motion_of = SHOWER_MOTIONS[kind]
        if kind in OWN_COLOURS:
            tints = (WHITE,) * 3
        elif kind == "snow":
            tints = (WHITE, lighter(palette.light, 0.6), lighter(palette.mid, 0.7))
        elif kind == "fireflies":
            tints = ((226, 255, 140), (255, 236, 130), lighter(palette.light, 0.4))
        else:
            tints = (palette.light, palette.accent, lighter(palette.mid, 0.25))
        for index, tint in enumerate(tints):
            options = dict(count=16, life=3.4, speed=140, angle=90 if rising else 270, spread=18, area=(1300, 0),
                           color=tint, fades=rising, additive=False)
            options.update(motion_of)
            emitters.append(effects.emitter(f"{key}_win_shower{index}.plist", picture, **options))
        place = bottom if rising else top
    layout(f"{key}_WinShower", group(*[particles(file).at(*place) for file in emitters]))


@art.painter(soft=True)
def crest_rays(image, kind):
    """What shines behind a family's crest, pale for a tint: a fan of beams rising from the foot's middle, a ring of
    light with beads of it round its line, or a star of long sharp points round a glow."""
    size = width, height = image.size
    if kind == "fan":
        foot, count = (width / 2, height), 11
        beams = [[foot, paint.around(foot, width, -84 + 168 * index / (count - 1) - 3.5),
                  paint.around(foot, width, -84 + 168 * index / (count - 1) + 3.5)] for index in range(count)]
        fade = paint.falloff((width, height * 2), 1.2).crop((0, 0, width, height))
        paint.fill(image, paint.both(paint.polygon(size, *beams), fade), WHITE, 0.85)
    elif kind == "halo":
        ring, inner = paint.ellipse(size, width * 0.08), paint.ellipse(size, width * 0.14)
        paint.fill(image, paint.blurred(paint.without(ring, inner), 14), WHITE, 0.9)
        paint.fill(image, paint.without(paint.ellipse(size, width * 0.1), paint.ellipse(size, width * 0.12)), WHITE, 0.9)
        centre, radius = (width / 2, height / 2), width * 0.39
        for index in range(24):
            x, y = paint.around(centre, radius, 15 * index)
            bead = paint.ellipse(size, (x - 7, y - 7, width - x - 7, height - y - 7))
            paint.fill(image, paint.blurred(bead, 5), WHITE, 0.8)
            paint.fill(image, bead, WHITE)
    else:
        centre = (width / 2, height / 2)
        star = paint.polygon(size, paint.star_points(centre, width / 2, width * 0.16, 12))
        paint.fill(image, paint.both(star, paint.falloff(size, 0.8)), WHITE, 0.9)
        paint.fill(image, paint.falloff(size, 3), WHITE, 0.7)


def win_crest(machine):
    """The crest that stands behind the ribbon's plate in the shape of the machine's cabinet, in its frame's metal and
    studded in its accent, over what its family's celebration shines behind it in the machine's light: tints of
    pictures that every machine of its shape or family shares, a layout and no picture."""
    cabinet, banner = cabinet_of(machine), crest_banner(machine)
    field, studs = (f"Orchard_win_crest_{cabinet.body}_{banner}.png", f"Orchard_win_studs_{cabinet.body}_{banner}.png")
    parts = [sprite(field, extent=CREST, color=frame_metal(machine)),
             sprite(studs, extent=CREST, color=machine.palette.accent)]
    rays, timelines = celebration_of(machine)[1], {}
    if rays != "none":
        glow = lighter(machine.palette.light, 0.3)
        # The fan rises from the ribbon, the ring stands round the crest's middle and the star over its top; both turn.
        shine = sprite(f"Orchard_win_rays_{rays}.png", extent=RAYS_SIZE[rays], color=glow, blend="add")
        if rays == "fan":
            shine.at(0, RAYS_SIZE[rays][1] / 2 - CREST[1] / 2 - 30).play("idle", motion.pulse(2.4, 1.06, 2))
        else:
            shine.at(0, -20 if rays == "halo" else CREST[1] / 2).play("idle", rotation=[(0, 0), (2.4, 15 if rays == "halo" else 30)])
        parts.insert(0, shine)
        timelines = {"idle": Timeline(2.4, loop=True)}
    layout(f"{machine.key}_WinCrest", group(group(*parts, extent=CREST), extent=CREST), timelines,
           "idle" if timelines else None)


with pack.folder("Common"):
    for body, banner in sorted({(cabinet_of(machine).body, crest_banner(machine)) for machine in MACHINES}):
        crest_field(*CREST, body, banner).named(f"Orchard_win_crest_{body}_{banner}.png")
        crest_studs(*CREST, body, banner).named(f"Orchard_win_studs_{body}_{banner}.png")
    for rays in sorted({celebration_of(machine)[1] for machine in MACHINES} - {"none"}):
        crest_rays(*RAYS_SIZE[rays], rays).named(f"Orchard_win_rays_{rays}.png")

# The window of the machine's look on its free-spin and bonus panels stands in the crest of its cabinet as its big win
# does, smaller, rising over the window's top, and its family's light turns behind its symbols.
# Its shoulders show beside the window, and its top no higher than keeps it under the panel's ribbon.
LOOK_CREST_SCALE = (LOOK[0] + 2 * FRAME + 150) / CREST[0]
LOOK_CREST_RISE = 30  # What of the crest shows over the window's frame at its highest.


def look_dress(machine):
    """The crest and the light of the machine's look: tints of the pictures that its big win stands in."""
    cabinet, banner = cabinet_of(machine), crest_banner(machine)
    top = (LOOK[1] / 2 + FRAME + LOOK_CREST_RISE) - CREST[1] * LOOK_CREST_SCALE / 2
    # A neon frame's metal is its light, which tinted the crest to a pale slab behind the window: its crest takes the
    # dark body of the panel's neon rim, as the other crests take their rim's metal, and its studs stay lit.
    metal = mix(INK, machine.palette.light, 0.3) if machine.look.frame == "neon" else frame_metal(machine)
    crest = [sprite(f"Orchard_win_{part}_{cabinet.body}_{banner}.png", extent=CREST, scale=LOOK_CREST_SCALE,
                    color=color).at(0, top) for part, color in (("crest", metal), ("studs", machine.palette.accent))]
    rays = celebration_of(machine)[1]
    if rays == "none":
        return crest, None
    # A fan as wide as the window; a ring or a star round the scatter, within the window's height.
    scale = LOOK[0] * 0.9 / RAYS_SIZE[rays][0] if rays == "fan" else LOOK[1] * 1.25 / RAYS_SIZE[rays][1]
    shine = sprite(f"Orchard_win_rays_{rays}.png", extent=RAYS_SIZE[rays], scale=scale,
                   color=lighter(machine.palette.light, 0.3), blend="add", opacity=190)
    return crest, shine.at(0, RAYS_SIZE[rays][1] * scale / 2 - LOOK[1] / 2 if rays == "fan" else 6)


for machine in MACHINES:
    with machine.folder():
        popup_look(machine, *look_dress(machine))
        five_of_a_kind(machine)
        win_crown(machine)
        win_amount_rim(machine)
        win_wheel(machine)
        win_crest(machine)
        win_shower(machine)
