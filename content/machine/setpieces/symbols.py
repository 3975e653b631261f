"""Symbols that merge, change, freeze, rise or slide."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFont

from content.kit import *
from content.reels import painters

from .stage import for_machines

ICE = lighter(BLUE, 0.6)


@for_machines(4)
def squares(stage):
    """The root is a fountain at the corner of the reels, and takes the merged symbol with it when it ends."""
    fountain = effects.fountain("Square_coins.plist", angle=62, duration=1.6, count=40)
    for reels in (1, 2, 3):
        size = (stage.pitch * (reels - 1) + stage.width, stage.reel_height)
        face = sprite(painters.tile(*size, stage.machine.mascot, PURPLE, True), z=-1).at(size[0] / 2, size[1] / 2)
        face.play("show", motion.pop_in(), motion.fade_out(2.8, 0.4))
        layout(f"Socre_{stage.key}_{14 - reels}", particles(fountain).add(face), autoplay="show")


@for_machines("Candy")
def multiplier_badges(stage):
    for times in range(2, 8):
        art.layered(160, 160, art.star(160, 160, PINK, 14, 0.8), art.words(104, 80, f"x{times}", CREAM)).named(f"Candy_timesx{times}.png")


@for_machines(13, 38)
def mystery(stage):
    """It ends the reveal when its "actionframe" ends."""
    side = min(stage.cell)
    cover = sprite(art.layered(*stage.cell, art.card(*stage.cell, stage.machine.palette), art.words(side * 0.6, side * 0.7, "?")), z=1)
    cover.play("actionframe", motion.shake(0.8, 10), motion.flip_away(0.9, 0.2))
    parts = []
    if stage.key == "Lion":
        # machine-name: the pictures that the code swaps in are spelt so.
        for name, glyph in zip(("lionss", "cheetah", "tiger", "rorovur"), stage.machine.pay_glyphs):
            art.emoji(side * 0.72, side * 0.72, glyph).named(f"Lion_{name}.png")
        for name, radius in (("square", 16), ("round", side / 2)):
            art.frame(side, side, GOLD, radius).named(f"Lion_frame_{name}.png")
        for name, color, radius in (("square_bg3", PURPLE, 16), ("square_bg1", ORANGE, 16), ("round_bg", BLUE, side / 2)):
            art.box(side, side, color, radius).named(f"Lion_{name}.png")
        # The code swaps the pictures for the four best symbols; the others keep these.
        plain = {316: art.box(side, side, TEAL, 16), 315: art.emoji(side * 0.72, side * 0.72, "🐾"), 314: art.frame(side, side, GOLD, 16)}
        parts = [sprite(picture, tag=tag).play("actionframe", motion.flip_up(1.1, 0.2)) for tag, picture in plain.items()]
    layout(f"Socre_{stage.key}_0", group(parts, cover), {"idleframe": 0, "actionframe": 1.6 if parts else 1.1})
    if stage.key == "ZidaDovud":
        layout("ZidaDovudFixed", group(stage.holding_frame().play("idleframe", motion.pop_in())))


@painter
def ink_stroke(image, seal=RED):
    """One loaded brush stroke down a reel: a pressed head at the top, ragged sides, dry bristles trailing off at the
    foot, a few drops flung beside it and the painter's red seal. It must hide the reel under it, yet never read as an
    empty reel, so it is all uneven edges and grain, with nothing square but the seal."""
    width, height = image.size
    rng = random.Random(18)
    margin = width * 0.04

    def wobble(y, phase):
        return width * (0.025 * math.sin(y / height * 9 + phase) + 0.015 * math.sin(y / height * 23 + phase * 2))

    foot, crown = height * 0.86, height * 0.07
    steps = 48
    heights = [crown + (foot - crown) * i / steps for i in range(steps + 1)]
    left = [(margin + wobble(y, 0.0) + rng.uniform(-2, 2), y) for y in heights]
    right = [(width - margin + wobble(y, 1.7) + rng.uniform(-2, 2), y) for y in heights]
    body = paint.polygon(image.size, left + right[::-1])
    pressed = Image.new("L", image.size)
    pressed.paste(paint.ellipse((round(width - margin), round(crown * 2.2))), (round(margin / 2), 0))
    # Dry bristles: thin wedges of uneven length that carry the brush past its foot.
    bristles = []
    for i in range(20):
        x = margin + (width - 2 * margin) * (i + rng.random()) / 20
        half, tip = width / 40 * rng.uniform(0.7, 1.3), foot + height * rng.uniform(0.02, 0.13)
        bristles.append([(x - half, foot - 4), (x + half, foot - 4), (x + rng.uniform(-5, 5), tip)])
    trail = paint.polygon(image.size, *bristles)
    shape = ImageChops.lighter(ImageChops.lighter(body, pressed), trail)
    ink = (20, 24, 30)
    paint.fill(image, shape, paint.gradient(image.size, (34, 44, 46), ink, (10, 12, 16)), 0.97)
    # The grain of the hairs, lighter streaks down the stroke, and the ink pooled darker along its sides.
    hairs = [[(x, height * rng.uniform(0.05, 0.3)), (x + rng.uniform(-8, 8), height * rng.uniform(0.45, 0.92))]
             for x in (rng.uniform(margin * 2, width - margin * 2) for _ in range(16))]
    paint.fill(image, paint.both(shape, paint.blurred(paint.stroke(image.size, 3, *hairs), 1.5)), (92, 108, 104), 0.3)
    paint.fill(image, paint.both(shape, ImageChops.invert(paint.blurred(shape, width / 14))), (0, 0, 0), 0.55)
    drops = [(rng.choice((rng.uniform(0, margin * 1.5), rng.uniform(width - margin * 1.5, width))),
              rng.uniform(height * 0.05, height * 0.7), rng.uniform(2, 6)) for _ in range(9)]
    for x, y, r in drops:
        dot = Image.new("L", image.size)
        ImageDraw.Draw(dot).ellipse([x - r, y - r, x + r, y + r], fill=255)
        paint.fill(image, dot, ink, 0.9)
    side = round(width * 0.2)
    stamp = Image.new("L", image.size)
    stamp.paste(paint.rounded((side, side), side * 0.12), (round(width - margin * 2 - side), round(foot - side * 1.6)))
    paint.fill(image, stamp, seal, 0.9)
    mark = Image.new("L", image.size)
    corner = (round(width - margin * 2 - side / 2), round(foot - side * 1.1))
    ImageDraw.Draw(mark).text(corner, "竹", fill=255, anchor="mm", font=ImageFont.truetype(paint.FALLBACK_FONT, round(side * 0.7)))
    paint.fill(image, mark, CREAM, 0.95)


@for_machines(18)
def ink(stage):
    """A brush stroke painted down the first reel, from its top, which hides the start of the respin: the reel's
    stopped cells are hidden under the copies, so it stays until the reel's own symbols run in (a second, and its hop),
    then lifts off them."""
    stroke = sprite(ink_stroke(stage.width * 1.08, stage.reel_height * 1.04), anchor=(0.5, 1)).at(
        stage.width / 2, stage.reel_height * 1.02)
    stroke.play("idleframe", scale=[(0, (1, 0), "out"), (0.3, 1)], opacity=[(0, 255), (1.25, 255), (1.65, 0)])
    layout("PandaInk", group(stroke))


@for_machines(23)
def diamonds(stage):
    """The diamond's timelines must end within the four seconds that it lives."""
    for kind, (name, color) in enumerate((("blue", BLUE), ("red", RED), ("yellow", GOLD))):
        art.layered(300, 300, art.star(300, 300, color, 8, 0.74), art.emoji(170, 170, stage.machine.pay_glyphs[kind])).named(
            f"Diamond_diamond_{name}.png")
    names = ["action0", "action1", "action2"]
    gem = sprite(art.gem(300), member="spr_diamond").play(names, scale=[(0, 0, "backOut"), (1.0, 1)])
    for index, name in enumerate(names):
        gem.play(name, rotation=[(0, 360 * (index - 1) or 180, "out"), (1.0, 0)])
    beams = sprite(art.rays(360, 360, WHITE, 12), scale=2, blend="add").play(names, motion.turn(2.6, 60))
    content = group(beams, gem, heading("YOUR LUCKY GEM").at(0, -200)).play(names, motion.fade_in(), motion.pop_out(2.4))
    veil = shade(150).play(names, motion.fade_in(to=150), motion.fade_out(2.4, opacity=150))
    layout("Diamond", layer(veil, content.pin(), cls="DiamondAnimaLayer"))

    # "actionframe<kind>" shows that symbol. It has no other timeline, since one would put the first picture back.
    face = sprite(stage.pay(0))
    for kind in range(9):
        face.play(f"actionframe{kind}", motion.pop_in(), picture=[(0, stage.pay(kind))])
        stage.symbol(f"Socre_%s_{9 - kind}_{kind}", stage.pay(kind))
    layout(f"{stage.key}Change", group(face, stage.holding_frame(ICE)))


@for_machines(24)
def ice(stage):
    sheet = sprite(art.layered(stage.width, stage.reel_height, stage.tall_wild(BLUE, glyph=stage.machine.mascot, caption=""),
                               art.box(stage.width, stage.reel_height, ICE, 14, 0.35)))
    stage.symbol("Score_%s_Big_Ice", sheet, at=(0, stage.reel_height / 2))
    block = sprite(art.layered(*stage.cell, art.box(*stage.cell, ICE, 14, 0.45), art.frame(*stage.cell, ICE, 14)))
    stage.symbol("Socre_%s_9_1", stage.pay(0), block.play("actionframe2", motion.fade_out(0, 1.5)))
