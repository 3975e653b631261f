"""Single wilds, and the creatures that bring them."""

from content.kit import *

from .stage import figure, for_machines, for_rows, looping


@for_machines(10)
def warrior(stage):
    """His "actionframe" is a blow, and a wild appears when it ends."""
    sword = icon("🗡️", 110, rotation=180).at(62, 40).play("actionframe", rotation=[(0, 180, "in"), (0.35, 110, "in"), (0.55, 260), (0.7, 180)])
    body = group(figure(stage.machine.mascot, 150, RED), sword)
    body.play("start", motion.slide_in(-420, 0, time=0.6)).play("actionframe", motion.pulse(0.7, 1.15))
    body.play("idleframe2", motion.slide_out(-420, 0, 0.7, 0.5))
    layout("SpartaAnima", layer(body.pin("bottom", -450, 70), cls="SpartaAnima"), autoplay="start")


@for_machines(11)
def free_spin_wild(stage):
    stage.symbol("%s_Free_Wild", stage.wild(PURPLE), stage.holding_frame())


@for_machines(17)
def sled(stage):
    team = row(icon("🦌", 110).at(0, 10), group(icon("🎅", 96).at(4, 40), icon("🛷", 130, flip_x=True).at(0, -16)), spacing=0)
    layout("Socre_Christmas_Santa", group(sprite(art.glow(380, 260, WHITE, 1.2)), team.play("idleframe", motion.bob(0.8, 14))),
           looping("idleframe"))
    snow = effects.emitter("Christmas_snow.plist", art.emoji(40, 40, "❄️"), 90, life=5, speed=170, angle=-90, spread=20,
                           area=(1400, 20), size=(30, 22), spin=180, additive=False)
    layout("ChristmasSnow", layer(particles(snow).pin("top")), {"idleframe": 0})
    # The wild under a gift appears after a second, so the gift must last longer.
    gift = sprite(art.layered(*stage.cell, art.box(*stage.cell, stage.machine.palette.mid, 16), art.emoji(120, 120, "🎁")))
    gift.play("idleframe", motion.pop_in()).play("actionframe", motion.shake(1.0), motion.pop_out(1.05, 0.3))
    layout("Socre_Christmas_Gift", group(gift))
    stage.name_badges("%s_x%d.png", range(1, 11))
    stage.symbol("%s_Wild", stage.wild(), stage.badge(tag=999))


@for_machines(26)
def oxen(stage):
    dust = effects.trail("Ox_dust.plist", CREAM, size=(70, 20))
    ox = figure("🐂", 190, ORANGE).play("actionframe0", motion.bob(3.0, 22, 10)).play("actionframe1", motion.bob(3.0, 16, 13))
    layout("Socre_Ox", group(particles(dust).at(80, -60), ox), {"idleframe": 0})


@for_machines(29)
def eagle(stage):
    bird = figure("🦅", 260, flip_x=True).play("idleframe", motion.bob(0.7, 26))
    layout("Eagle", group(particles(effects.trail("Eagle_trail.plist", size=(80, 10))), bird), looping("idleframe"))


@for_machines(34, 44)
def rolling_wilds(stage):
    """A wild that moves plays "actionframe1" where it was and "actionframe2" where it arrives."""
    seconds = 0.9
    for name in ("Socre_%s_Wild_2", "Socre_%s_Wild")[:2 if stage.machine.slot_mode == 34 else 1]:
        face = sprite(stage.wild(PINK if name.endswith("2") else RED))
        face.play("actionframe1", move=[(0, (0, 0), "inOut"), (seconds, (-stage.pitch, 0))])
        face.play("actionframe2", visible=[(0, False), (seconds, True)])
        stage.symbol(name, face)
    # Along the lower edge of the row, under the wild's caption.
    rails = [sprite(art.box(stage.width, 5, SILVER, 2)).at(0, y) for y in (-5, 5)]
    sleepers = [sprite(art.box(12, 22, COPPER, 3)).at(stage.width * (step / 5 - 0.4), 0) for step in range(5)]
    track = group(sleepers, rails).at(stage.width / 2, 4 - stage.height / 2).play("actionframe", motion.fade_in(), motion.fade_out(1.4, 0.5))
    layout("PanningTrack", group(track))


@for_machines(37)
def beans(stage):
    art.emoji(84, 84, "🫘").named("Jack_bean2.png")
    effects.trail("beam_buling.plist", GREEN)
    sizes = [round(40 + 7 * frame) for frame in range(16)]
    art.sheet("Jack_effect.plist", {f"Jack_effect_{frame}.png": art.emoji(size, size, "🌱" if frame < 8 else "🌿")
                                    for frame, size in enumerate(sizes)})


@for_machines(40)
def dolphin(stage):
    spray = effects.trail("Dolphin_spray.plist", lighter(BLUE), size=(64, 10))
    body = figure("🐬", 160, BLUE).at(0, 50).play("idleframe", motion.shake(0.6, 14))
    layout("Dolphin", group(particles(spray).at(50, 20), body), looping("idleframe"))


@for_machines(42)
def scarab(stage):
    """It faces upwards; the code turns it along its path."""
    beetle = figure("🪲", 110, TEAL).play("idleframe", motion.pop_in()).play("actionframe", motion.pulse(0.2, 1.15))
    layout("NilequeenScarab", group(beetle.play("actionframe1", motion.pop_out(time=0.4))), looping("actionframe"))


@for_machines(43)
def growing_wild(stage):
    """The growth timelines are numbered by the row that the wild stands on."""
    for name, rows in (("Socre_%s_Wild", 1), ("Socre_%s_Wild2", 2)):
        face = sprite(stage.tall_wild(rows=rows) if rows > 1 else stage.wild())
        for anchor in range(3):
            lift = stage.height / 2 * (1 if anchor == 0 else -1)
            face.play(f"actionframe{anchor}", move=[(0.6, (0, 0), "inOut"), (1.5, (0, lift))],
                      scale=[(0.6, 1, "inOut"), (1.5, (1, (rows + 1) / rows))])
        stage.symbol(name, face, at=(0, stage.height if rows > 1 else 0))


@for_machines(45)
def wild_frame(stage):
    frame = stage.holding_frame().play("idleframe", motion.pop_in()).play("actionframe1", motion.pop_out(0.2, 0.6))
    layout("XmasFixed", group(frame))


@for_rows("rhino")
def rhino(stage):
    """It charges at the player from the middle of the reels, and bumps after 1.7 seconds."""
    beast = figure("🦏", 240, ORANGE).play(
        "actionframe", motion.fade_out(1.7, 0.3), motion.shake(1.7, 6), scale=[(0, 0.3, "in"), (1.7, 2.2)],
        move=[(0, (380, 60), "in"), (1.7, (0, 0))])
    # "idleframe", which the symbol unit plays as it makes it, leaves it as laid out.
    layout("Socre_Rhino", group(beast), {"idleframe": 0})
