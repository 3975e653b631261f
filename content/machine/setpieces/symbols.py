"""Symbols that merge, change, freeze, rise or slide."""

import random

from content.kit import *
from content.machine.rows import says, sets
from content.reels import painters
from content.reels.symbols import win_beat

from .stage import for_machines, for_rows

ICE = lighter(BLUE, 0.6)


@for_machines(4)
def squares(stage):
    """The root is a fountain at the corner of the reels, and takes the merged symbol with it when it ends. Its face
    is a plate from rim to rim of the reels that it merges, as the tall symbols under it are, so that nothing of
    theirs shows round it: a tile's frame, lowered for its picture to break out over the top, left their heads
    standing above it."""
    fountain = effects.fountain("Square_coins.plist", angle=62, duration=1.6, count=40)
    for reels in (1, 2, 3):
        size = (stage.pitch * (reels - 1) + stage.width, stage.reel_height)
        plate = painters.tall(*size, stage.machine.mascot, PURPLE, caption="", rim=GOLD)
        face = sprite(plate, z=-1).at(size[0] / 2, size[1] / 2)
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
    cover = sprite(stage.mystery(), z=1)
    cover.play("actionframe", motion.shake(0.8, 10), motion.flip_away(0.9, 0.2))
    parts = []
    # The animals that its row chooses among show their own pictures.
    if sets(stage.key, "chosenAnimals"):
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
    if says(stage.key, "framesRisenSymbols"):
        layout("ZidaDovudFixed", group(stage.holding_frame().play("idleframe", motion.pop_in())))


@painter
def bamboo_blind(image, cord=RED):
    """A blind of split bamboo let down from a pole over the first reel, which hides the start of the respin: pale
    canes bound by two red cords, so close over a shaded back that nothing of the empty reel shows between them."""
    width, height = image.size
    rng = random.Random(18)
    pole = max(16, round(height * 0.045))
    side = round(width * 0.04)
    paint.fill(image, paint.rounded(image.size, 8, (side, pole // 2, side, pole // 3)), (30, 52, 28))
    cane = max(10, round((height - 2 * pole) / 26))
    canes = (210, 204, 126), (190, 190, 104), (222, 212, 140)
    y = pole
    while y + cane <= height - pole:
        slat = paint.rounded(image.size, cane / 2, (side + 3, y + 1, side + 3, height - y - cane + 1))
        tone = canes[rng.randrange(len(canes))]
        paint.fill(image, slat, tone)
        paint.gloss(image, slat, 0.35, 0.45)
        paint.fill(image, paint.both(slat, paint.rounded(image.size, 0, (0, y + cane - 4, 0, height - y - cane))),
                   darker(tone, 0.45), 0.7)
        # The cane's nodes: darker rings here and there along it.
        for _ in range(2):
            x = rng.uniform(side + cane, width - side - cane)
            ring = paint.rounded(image.size, 1, (round(x), y + 1, round(width - x - 3), height - y - cane + 1))
            paint.fill(image, paint.both(slat, ring), darker(tone, 0.35), 0.8)
        y += cane
    for x in (width * 0.27, width * 0.73):
        strand = paint.rounded(image.size, 2, (round(x - 3), pole, round(width - x - 3), pole))
        paint.shadow(image, strand, 2, 2, 0.4)
        paint.fill(image, strand, cord)
        for knot in range(pole + cane * 2, height - pole, cane * 5):
            paint.fill(image, paint.ellipse(image.size, (round(x - 6), knot - 5, round(width - x - 6), height - knot - 5)),
                       darker(cord, 0.2))
    # The pole it hangs from, wider than the blind and capped at its ends, and the weighted lath at its foot.
    for top, thick in ((0, pole), (height - round(pole * 0.8), round(pole * 0.8))):
        rod = paint.rounded(image.size, thick / 2, (0, top, 0, height - top - thick))
        paint.shadow(image, rod, 3, 3, 0.5)
        paint.fill(image, rod, (104, 140, 56))
        paint.gloss(image, rod, 0.45, 0.5)
        paint.inner_shadow(image, rod, 2, -2, 0.35)
        for end in (0, width - thick):
            paint.fill(image, paint.both(rod, paint.rounded(image.size, 0, (end, 0, width - end - thick, 0))), (70, 50, 26), 0.8)


@for_machines(18)
def ink(stage):
    """A bamboo blind let down the first reel from its top, which hides the start of the respin: the reel's stopped
    cells are hidden under the copies, so it stays until the reel's own symbols run in (a second, and its hop), then
    fades off them."""
    stroke = sprite(bamboo_blind(stage.width * 1.08, stage.reel_height * 1.04), anchor=(0.5, 1)).at(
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

    # "actionframe<kind>" shows that symbol. A win beats over whichever it shows: the beat plays over the symbol's
    # timeline, where a plain one would put the first picture back.
    face = sprite(stage.pay(0))
    for kind in range(9):
        face.play(f"actionframe{kind}", motion.pop_in(), picture=[(0, stage.pay(kind))])
        stage.symbol(f"Socre_%s_{9 - kind}_{kind}", stage.pay(kind))
    face.play("actionframe", win_beat(min(0.12, 18 / max(stage.cell))))
    layout(f"{stage.key}Change", group(face, stage.holding_frame(ICE)), {"actionframe": Timeline(over=True)})


def _ice_floor(stage):
    """The ground of a frozen cell, as large as its cell: the frozen symbol stays on it while the reel goes on
    drawing symbols under it, and none of those shows around its tile."""
    return art.box(*stage.cell, darker(BLUE, 0.55), 14)


@for_machines(24)
def ice(stage):
    sheet = sprite(art.layered(stage.width, stage.reel_height, stage.tall_wild(BLUE, glyph=stage.machine.mascot, caption=""),
                               art.box(stage.width, stage.reel_height, ICE, 14, 0.35)))
    stage.symbol("Score_%s_Big_Ice", sheet, at=(0, stage.reel_height / 2))
    # The ice over the symbol melts at the thaw; the symbol stays on its ground until the next spin clears it.
    block = sprite(art.layered(*stage.cell, art.box(*stage.cell, ICE, 14, 0.45), art.frame(*stage.cell, ICE, 14)))
    stage.symbol("Socre_%s_9_1", stage.pay(0), sprite(_ice_floor(stage), z=-1),
                 block.play("actionframe2", motion.fade_out(0, 1.5)))


@for_rows("wolfReplacesFixedSymbols")
def frozen_best(stage):
    """Where the best symbol itself is laid over each frozen cell, it stands on a pane of ice."""
    pane = art.layered(*stage.cell, _ice_floor(stage), art.box(*stage.cell, ICE, 14, 0.3), art.frame(*stage.cell, ICE, 14, 3))
    stage.symbol("Socre_%s_9", art.layered(*stage.cell, pane, stage.pay(0)))
