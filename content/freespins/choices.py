"""The choices that some slot modes offer, and the meter that collects bonus symbols."""

import colorsys

from content.catalogue import MACHINES
from content.kit import *
from content.machine.screen import frame_size

BONUS_COLLECT, SELECT_TYPE, GIFT_CHOICE = 34, 39, 45
CAR_BODY_TAG = 135


def place(member, size, *children):
    """A touch area that code fills at its centre."""
    return group([child.at(size[0] / 2, size[1] / 2) for child in children], member=member, size=size, anchor=(0.5, 0.5))


@art.painter
def pedestal(image, velvet):
    """A round golden pedestal, lit from the left, under a velvet cushion with a golden cord along its edge, and its
    shadow on the floor. The cushion's middle is a third of the way down, where a present stands."""
    size = width, height = image.size
    paint.fill(image, paint.blurred(paint.ellipse(size, (16, height - 34, 16, 4)), 6), INK, 0.55)
    # The column: a drum whose side is lit from the left, with a rim at its foot.
    across = paint.gradient((height, width), darker(GOLD, 0.3), lighter(GOLD, 0.65), GOLD, darker(GOLD, 0.4),
                            darker(GOLD, 0.65))
    side = across.transpose(paint.Image.ROTATE_90).transpose(paint.Image.FLIP_TOP_BOTTOM)
    drum = paint.Image.new("L", size)
    drum.paste(paint.rounded(size, 0, (44, 62, 44, 30)), (0, 0))
    drum = paint.ImageChops.lighter(drum, paint.ellipse(size, (44, height - 48, 44, 16)))
    paint.fill(image, drum, side)
    foot = paint.without(paint.ellipse(size, (34, height - 52, 34, 12)), paint.ellipse(size, (34, height - 60, 34, 20)))
    paint.fill(image, paint.ellipse(size, (34, height - 52, 34, 12)), side)
    paint.fill(image, foot, darker(GOLD, 0.5), 0.7)
    for x in (0.36, 0.5, 0.64):  # Fluting down the drum.
        paint.fill(image, paint.both(drum, paint.stroke(size, 3, [(width * x, 70), (width * x, height - 40)])),
                   darker(GOLD, 0.4), 0.45)
    # The cushion: a puffed oval of velvet, darker at its edge, with a sheen on its top and a cord round it.
    cushion = paint.ellipse(size, (10, 22, 10, height - 104))
    paint.shadow(image, cushion, 5, 6, 0.5)
    pile = paint.Image.new("RGB", size, darker(velvet, 0.5))
    pile.paste(paint.gradient((width, height - 126), lighter(velvet, 0.5), velvet, darker(velvet, 0.6)), (0, 22))
    paint.fill(image, cushion, pile)
    paint.fill(image, paint.both(cushion, paint.blurred(paint.ellipse(size, (40, 28, 90, height - 62)), 9)), WHITE, 0.4)
    paint.fill(image, paint.blurred(paint.ellipse(size, (66, 58, 66, height - 84)), 7), INK, 0.45)  # Under a present.
    cord = paint.without(cushion, paint.ellipse(size, (18, 28, 18, height - 98)))
    paint.fill(image, cord, paint.metal(size, GOLD))
    paint.fill(image, paint.without(cord, paint.shifted(cord, 0, 2)), WHITE, 0.4)


@art.painter
def present(image, hue):
    """A present wrapped in lacquered paper of one hue printed with the board's squares, its ribbon and bow of gold,
    lit as the set's pictures are: the set's present, its light and shade kept under the new paper."""
    picture = paint.glyph("🎁", min(image.size))
    h, s, v = picture.convert("RGB").convert("HSV").split()
    alpha = picture.getchannel("A")
    ribbon = h.point(lambda level: 255 if level >= 200 or level <= 8 else 0)  # The set's ribbon is rose and red.
    # The squares, an eighth of the box across, in a deeper shade of the paper; the light falls from above.
    side = max(4, image.width // 8)
    squares = paint.Image.new("L", image.size)
    draw = paint.ImageDraw.Draw(squares)
    for row in range(image.height // side + 1):
        for column in range(image.width // side + 1):
            if (row + column) % 2:
                draw.rectangle((column * side, row * side, (column + 1) * side - 1, (row + 1) * side - 1), 255)
    light = paint.gradient(image.size, WHITE, (190, 190, 190), (96, 96, 96)).convert("L")
    shade = paint.ImageChops.multiply(v, light.point(lambda level: 80 + level * 175 // 255))
    shade = paint.Image.composite(shade.point(lambda level: level * 3 // 4), shade, squares)
    paper = paint.Image.merge("HSV", (h.point(lambda level: round(hue % 360 * 256 / 360) % 256),
                                      s.point(lambda level: min(255, round(level * 1.1))),
                                      shade.point(lambda level: min(255, round(level * 1.08))))).convert("RGBA")
    paper.putalpha(alpha)
    image.alpha_composite(paper)
    # Lit as a box is: its right side turned from the light, the lid's shadow on the box under it, and the ribbon of
    # polished gold, shaped by the set's light and shade.
    across = paint.gradient((image.height, image.width), WHITE, (235, 235, 235), (110, 110, 110))
    turned = across.transpose(paint.Image.ROTATE_90).transpose(paint.Image.FLIP_TOP_BOTTOM).convert("L")
    paint.fill(image, paint.both(alpha, paint.ImageChops.invert(turned)), INK, 0.55)
    shoulder = round(image.height * LID_SHARE)
    under = paint.blurred(paint.rounded(image.size, 0, (0, shoulder, 0, image.height - shoulder - image.height // 12)),
                          image.height / 30)
    paint.fill(image, paint.both(alpha, under), INK, 0.5)
    gold = paint.ImageChops.multiply(paint.metal(image.size, GOLD), paint.Image.merge("RGB", [v.point(
        lambda level: min(255, 70 + level))] * 3))
    paint.fill(image, paint.both(alpha, ribbon), gold)
    paint.gloss(image, alpha, 0.35, 0.3)


@art.painter
def alcove(image, palette):
    """The case that a present stands in on the board: a panel of the board's lacquer in its gold frame, its floor
    laid in the board's squares, so that the cases of the presents offered fill the board side by side."""
    width, height = image.size
    image.alpha_composite(boards.pick_board(width, height, palette, rim=16).image())
    floor = paint.rounded(image.size, 24, (26, height * 0.6, 26, 26))
    side = (width - 52) / 6
    squares = paint.polygon(image.size, *[[(26 + column * side, height * 0.6 + row * side),
                                           (26 + (column + 1) * side, height * 0.6 + row * side),
                                           (26 + (column + 1) * side, height * 0.6 + (row + 1) * side),
                                           (26 + column * side, height * 0.6 + (row + 1) * side)]
                                          for row in range(4) for column in range(6) if (row + column) % 2 == 0])
    paint.fill(image, floor, darker(palette.dark, 0.5), 0.8)
    paint.fill(image, paint.both(floor, squares), lighter(palette.mid, 0.25), 0.55)
    paint.fill(image, paint.both(floor, paint.blurred(paint.ellipse(image.size, (40, height * 0.62, 40, 40)), 18)),
               lighter(palette.light, 0.3), 0.35)
    paint.inner_shadow(image, floor, 6, 4, 0.6)


@art.painter
def present_lid(image, hue):
    """The lid of `present`, with its bow: the wrapped picture above the box's shoulder, which flies off as the present
    opens."""
    picture = present(*image.size, hue).image()
    shoulder = round(image.height * LID_SHARE)
    image.paste(picture.crop((0, 0, image.width, shoulder)), (0, 0))


@art.painter(soft=True)
def spotlight(image, color):
    """A beam of light falling from above onto what stands at its foot: a cone that widens and fades downwards, with
    a pool of light where it meets the floor."""
    width, height = image.size
    cone = paint.polygon(image.size, [(width * 0.4, 0), (width * 0.6, 0), (width * 0.96, height * 0.9), (width * 0.04, height * 0.9)])
    fade = paint.Image.linear_gradient("L").resize(image.size).point(lambda level: 60 + level * 140 // 255)
    paint.fill(image, paint.both(paint.blurred(cone, width * 0.05), fade), color, 0.55)
    paint.fill(image, paint.blurred(paint.ellipse(image.size, (width * 0.08, height * 0.82, width * 0.08, height * 0.02)),
                                    width * 0.04), color, 0.7)


@art.painter(colors=256)
def runner(image, palette):
    """A royal carpet laid up the chess floor in perspective to the presents: red velvet, darker towards the edges,
    with a border of gold braid and a gold pattern down its middle."""
    width, height = image.size
    top, foot = width * 0.34, width * 0.02
    outline = [(top, 0), (width - top, 0), (width - foot, height), (foot, height)]
    carpet = paint.polygon(image.size, outline)
    paint.shadow(image, carpet, width * 0.006, width * 0.004, 0.5)
    red = mix(palette.accent, (150, 14, 40), 0.9)
    paint.fill(image, carpet, paint.gradient(image.size, darker(red, 0.35), red, lighter(red, 0.1)))
    inset = 0.06
    braid = [[(top + (width / 2 - top) * inset * 2, 0), (foot + (width / 2 - foot) * inset, height)],
             [(width - top - (width / 2 - top) * inset * 2, 0), (width - foot - (width / 2 - foot) * inset, height)]]
    paint.fill(image, paint.both(carpet, paint.stroke(image.size, max(1.5, width * 0.004), *braid)), paint.metal(image.size, GOLD))
    edge, foot_edge = width * 0.006, width * 0.01
    paint.fill(image, paint.without(carpet, paint.polygon(image.size, [(top + edge, 0), (width - top - edge, 0),
                                                                      (width - foot - foot_edge, height),
                                                                      (foot + foot_edge, height)])), paint.metal(image.size, GOLD))
    diamonds = []
    for row in range(6):
        t = (row + 0.5) / 6
        y, half = height * t ** 1.3, width * (0.012 + 0.03 * t)
        diamonds.append([(width / 2, y - half), (width / 2 + half * 1.6, y), (width / 2, y + half), (width / 2 - half * 1.6, y)])
    paint.fill(image, paint.polygon(image.size, *diamonds), paint.metal(image.size, GOLD), 0.85)
    paint.inner_shadow(image, carpet, width * 0.008, width * 0.004, 0.45)


GUARD_X, GUARD_SIZE = 410, 202  # Of the king and queen beside the presents: from the middle, and across.


@art.painter(colors=256)
def guard(image, glyph):
    """A piece of the machine standing guard beside the presents: the set's lit picture, stored with a palette, as the
    characters beside the reels are."""
    image.alpha_composite(paint.glyph(glyph, min(image.size)))


def gift_hall(machine):
    """The room round the presents: a royal carpet laid up the chess floor to them, the machine's own king and queen
    standing guard on golden pedestals at the sides, beams of light falling on the presents and the pieces, and
    sparkles in the air. Nothing of it plays a timeline of the layer's, which the choice's own timelines take."""
    pieces = machine.pay_glyphs[:2]
    # A beam is soft throughout, so it is painted small and drawn large.
    beam = spotlight(95, 165, lighter(GOLD, 0.45))
    lights = [sprite(beam, blend="add", opacity=200, scale=4).at(x, 60) for x in (-160, 160)]
    lights += [sprite(beam, blend="add", opacity=170, scale=3.6).at(x, 50) for x in (-GUARD_X, GUARD_X)]
    guards = []
    for side, glyph in zip((-1, 1), pieces):
        # On the presents' own pedestal, a little smaller, and near enough that a narrow screen shows them whole.
        stand = sprite(pedestal(240, 190, machine.palette.mid), scale=0.88).at(0, -116)
        figure = sprite(guard(GUARD_SIZE, GUARD_SIZE, glyph), flip_x=True if side > 0 else None)
        guards.append(group(stand, figure).at(side * GUARD_X, -104))
    carpet = sprite(runner(500, 165, machine.palette), scale=2).at(0, -220)  # Soft enough to be drawn large.
    sparkles = effects.sparkles(f"{machine.key}_gift_sparkles.plist", lighter(GOLD, 0.5), area=(1200, 520), count=26)
    return [carpet, *lights, *guards, particles(sparkles).at(0, 40)]


CASE, CASE_DROP = (298, 370), -5  # A present's case on the board, and how far its middle stands below the place's.
LID_SHARE = 0.46  # Of the set's present, the lid and bow take the upper part down to the box's shoulder.


def gift_choice(machine):
    """Three presents wrapped in the machine's colours, dropped onto velvet plinths on a board of their own by the
    board's knight, who leaps across; what each holds shows only as it is opened. The board covers the machine, so
    that the reels do not show through it."""
    size = (270, 300)
    hue = round(colorsys.rgb_to_hsv(*(part / 255 for part in machine.palette.mid))[0] * 360)
    # The paper of each, and the picture of what it holds, which shows as it is opened: the bell's respins are
    # the machine's scatter, the gift box's wilds its wild and the sock's bonus game its bonus symbol.
    presents = tuple(zip(("BonusBellXmas", "BonusGiftXmas", "BonusSockXmas"), (hue + 20, hue + 100, hue - 40),
                         (machine.scatter, machine.wild, machine.bonus),
                         ("3 RESPINS", "EXTRA WILDS", "BONUS GAME")))
    # The picked present opens a second after the tap ("actionframe2"); the others dim at once ("actionframe1") and
    # tell what they held only once the picked one has shown its prize, so that the first prize read is the player's.
    told = 1.4
    for name, paper, inside, caption in presents:
        tag = sprite(art.medal(64, 64, machine.palette.dark), label("?", 40, WHITE, 50).at(0, 2)).at(0, -100)
        tag.play("actionframe", motion.pulse(1.2, 1.08, 3)).play("actionframe2", motion.shown(False))
        tag.play("actionframe1", visible=[(0, True), (told, False)])
        prize = sprite(art.ribbon(250, 64, RED), label(caption, 28, WHITE, 190).at(0, 4), visible=False).at(0, -100)
        prize.play("actionframe2", motion.shown(), motion.pop_in(0, 0.3))
        prize.play("actionframe1", motion.pop_in(told, 0.3), visible=[(0, False), (told, True)])
        # Opened, the present swells, its lid flies up and off, and what it held rises from it in a burst of light.
        wrapped = sprite(present(200, 200, paper)).at(0, 34)
        wrapped.play("actionframe2", motion.pulse(0.3, 1.2), motion.fade_out(0.25, 0.25))
        lid = sprite(present_lid(200, 200, paper), visible=False).at(0, 34)
        lid.play("actionframe2", motion.shown(), motion.slide_out(40, 150, 0.25, 0.4), motion.fade_out(0.4, 0.25),
                 rotation=[(0.25, 0), (0.65, 35)])
        burst = sprite(art.rays(300, 300, lighter(GOLD, 0.2), 12), blend="add", visible=False).at(0, 34)
        burst.play("actionframe2", motion.shown(), motion.pop_in(0.25, 0.3), motion.turn(1.6, 60),
                   motion.fade_out(1.0, 0.6))
        held = icon(inside, 150, visible=False).at(0, 34)
        held.play("actionframe2", motion.shown(), motion.pop_in(0.3, 0.35), motion.pulse(0.9, 1.12, 2))
        # The case it stands in lights up round it.
        lit = sprite(art.glow(CASE[0] + 90, CASE[1] + 90, lighter(machine.palette.light, 0.4)), blend="add",
                     visible=False).at(0, CASE_DROP)
        lit.play("actionframe2", motion.shown(), motion.flash(1.2, 2))
        box = group(lit, burst, wrapped, lid, held, tag, prize)
        box.play("actionframe", motion.pop_in(), motion.slide_in(0, 90)).play("actionframe1", opacity=[(0, 255), (0.4, 90)])
        layout(name, group(box))
    beams = sprite(art.rays(360, 360, GOLD, 12), scale=1.2, blend="add", opacity=130)
    layout("BonusEffectXmas", group(beams.play("actionframe", motion.turn(2.5, 90))))
    layout("XmasCar", group(icon("♞", 220, tag=CAR_BODY_TAG).play("actionframe", motion.bob(5, 8, 12))))
    effects.trail("shengdantuowei.plist", WHITE)

    def plinth():
        """A present's case on the board, and a pool of light over a velvet cushion on a golden pedestal in it. Each
        place carries its own case, so that the board is as wide as the presents offered and closes up round them
        when one is left out."""
        case = sprite(alcove(*CASE, machine.palette)).at(0, CASE_DROP)
        light = sprite(art.glow(size[0] + 40, size[1], lighter(GOLD, 0.3)), blend="add", opacity=170)
        beams = sprite(art.rays(300, 300, lighter(GOLD, 0.2), 12), blend="add", opacity=110)
        return group(case, light.at(0, 10), beams.at(0, 30),
                     sprite(pedestal(240, 190, machine.palette.mid)).at(0, -80))

    places = [place(f"giftChoice{index + 1}", size, plinth()) for index in range(3)]
    hint = text("Each present holds a prize. Tap one to open it!", 28, width=900, lines=1, outline=2, outline_color=INK)
    scenery = sprite(machine_scenery(machine)).play("start", motion.fade_in(0, 0.3))
    hall = gift_hall(machine)
    # The cases stand out past the places' hit boxes, above them as far as below.
    overlay("XmasBonusChoiceGiftLayer", column(heading("PICK A PRESENT", 52), hint, gap(40), row(places, spacing=30),
                                               spacing=18),
            cls="BonusChoiceGift", dim=90, behind=[scenery, *hall],
            timelines=dict.fromkeys(["xuanze", "action0", "action1", "action2"], 0))


def dragon_choice(machine):
    size = (280, 400)

    def area(index, spins):
        caption = column(label(f"{spins} FREE SPINS", 32, GOLD, 240), gap(228),
                         row(icon(machine.pay_glyphs[2 * index], 56), label("CHANGES", 24), spacing=8), spacing=6)
        return place(f"node{index + 1}", size, sprite(art.panel(*size, machine.palette)), caption)

    areas = [area(index, spins) for index, spins in enumerate((5, 8, 12))]
    body = column(heading("CHOOSE A DRAGON", 52), row(areas, spacing=26), spacing=24)
    overlay("BonusGameQDragon", body.play("level2", motion.fade_out(0.6, 0.4)), cls="BonusGameQDragon",
            opening="Default Timeline", closing=())


def collect_meter(machine):
    halo = sprite(art.glow(190, 190), blend="add", opacity=0)
    halo.play("actionframe1", motion.flash()).play("actionframe2", motion.flash(1.5, 4))
    # The pot's count shows only while it holds symbols; at rest the bonus symbol waits alone, not an empty box.
    holding = ["actionframe1", "actionframe2"]
    disc = group(sprite(art.well(170, 64, machine.palette, 32), visible=False).play(holding, visible=[(0, True)]),
                 icon(machine.bonus, 72).at(-58, 0),
                 label("0", 40, GOLD, 84, member="bonusnum", visible=False).at(26, 0).play(holding, visible=[(0, True)]))
    disc.play("actionframe1", motion.pulse(0.4, 1.2)).play("actionframe2", motion.pulse(1.5, 1.15, 4))
    width, height = frame_size(machine)
    on_frame = group(halo, disc).at(width / 2 - 90, height / 2 + 18)
    layout("RazeLight", group(on_frame, cls="collectCoin"), {"idleframe": 0, "actionframe0": 0})
    effects.trail("shining.plist")
    popup("DropOutPrompt", cls="collectBonusLeave", title="LEAVE THE POT?", palette=machine.palette, autoplay=None,
          body=[text("If you leave now, you lose the coins that you have collected.", width=520),
                amount("winCoinNum", width=480, palette=machine.palette),
                buttons("menu_btn", callback="button", items={1: "LEAVE", 2: "STAY"})])


for machine in MACHINES:
    declare = {BONUS_COLLECT: collect_meter, SELECT_TYPE: dragon_choice, GIFT_CHOICE: gift_choice}.get(machine.slot_mode)
    if declare:
        with machine.folder():
            declare(machine)
