"""Crow's Harvest (Zizo): the crow that keeps watch over the middle reel, the centre's spreading wild, the big wild
that the crow drops, and the harvest glow that shows while a feature plays."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_screen, title_plate
from content.machine.wins.pay_figures import most_drawn
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zizo"]
looks = Looks(MACHINE)
CROW_SIZE = 120
CROW_ROOM = CROW_SIZE + 16  # Left clear at the title's middle, between its words, where the crow perches.
SWOOP_SECONDS = 2.5
FLAP_SECONDS = 1.0


def crow():
    """Perched on the frame over the middle reel. "actionframe" swoops down to the centre cell for its bonus symbol and
    back; "actionframe2" flaps while the centre's wild spreads."""
    frame_height = frame_size(MACHINE)[1]
    # On the frame's top rail over the middle reel, between the title's words.
    perch = (0, REELS_Y + frame_height / 2 + 4)
    centre = (0, REELS_Y)
    drop = (centre[0] - perch[0], centre[1] - perch[1])
    bird = icon("🐦‍⬛", CROW_SIZE)
    bird.play("actionframe", move=[(0, (0, 0), "in"), (0.6, drop), (1.6, drop, "out"), (2.3, (0, 0))],
              scale=[(0, 1), (0.6, 1.5), (1.6, 1.5), (2.3, 1)],
              rotation=[(0, 0), (0.3, -20), (0.6, 0), (1.9, 15), (2.3, 0)])
    bird.play("actionframe2", motion.shake(FLAP_SECONDS, 12), motion.pulse(FLAP_SECONDS, 1.12, 2))
    bird.play("idleframe", motion.bob(1.6, 4))
    with MACHINE.folder():
        layout("ZeviCrow", group(bird), {"idleframe": 1.6, "actionframe": SWOOP_SECONDS, "actionframe2": FLAP_SECONDS})
    return nested("ZeviCrow", member="fix_symbol").at(*perch)


def harvest_glow():
    """A warm glow round the reels while a feature plays: the screen's "freespin" look, until "normal"."""
    width, height = frame_size(MACHINE)
    glow = sprite(art.frame(width + 36, height + 36, ORANGE, 26, 6, halo=18), visible=False).at(0, REELS_Y)
    return glow.play("freespin", motion.shown(), motion.blink(1.0, 140, 255, 3))\
        .play("normal", motion.shown(False))


def wilds():
    centre = sprite(looks.wild(caption="WILD"))
    centre.play("actionframe1", motion.blink(0.8, 120, 255, 2), motion.pulse(0.8, 1.18))
    looks.symbol("Socre_%s_Wild2", centre, timelines={"actionframe1": 0.8})
    # The crow's own wild on the centre, once its big wild has landed.
    looks.symbol("Socre_Zevi_Wild2", sprite(looks.wild(caption="CROW")))
    # Drawn up from the foot of its reel, over the reel's own wilds, which show beneath it: it reaches below the foot,
    # so that the caption of the lowest does not.
    tall, (_, rise) = looks.covering_wild(MACHINE.rows, glyph="🐦‍⬛")
    big = sprite(tall).play("actionframe2", motion.fade_in(0, 0.4), motion.pulse(1.2, 1.05, 2))
    looks.symbol("Score_%s_Big_Wild", big, at=(0, rise + looks.height / 2), timelines={"actionframe2": 1.6})


with MACHINE.folder():
    leaf = art.layered(20, 20, art.box(12, 8, (236, 150, 52), 4, opacity=0.9))
    effects.emitter("zevi_particle.plist", leaf, count=24, life=6.0, speed=40, angle=270, spread=30, gravity=-8,
                    area=(1300, 20), size=(22, 16), spin=220, color=(255, 190, 110), fades=True, additive=False)
    wilds()
machine_screen(MACHINE, header=title_plate(MACHINE, spread=True, parted=CROW_ROOM),
               extras=[harvest_glow(), crow(), group(member="zevi_particle_0").at(0, 330)],
               timelines={"freespin": Timeline(duration=3.0), "normal": Timeline(duration=0.1)})
pay_table(MACHINE, [
    (looks.wild(), f"A wild in the centre spreads to up to {most_drawn(MACHINE, 'rand_change_to_wild_prob')} other cells, "
                   "which turn wild."),
    (looks.bonus(), "A bonus symbol in the centre is taken by the crow, which drops a big wild onto the second or fourth reel."),
])
