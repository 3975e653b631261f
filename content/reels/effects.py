"""What plays over the reels: the frame of a reel that may complete a feature, and the bursts of cascades and shots."""

from content.catalogue import MACHINES
from content.common.sounds import name_sound
from content.kit import *

FRAME = (180, 480)
HALO = 14
BURST_COLORS = (GOLD, RED, ORANGE, GREEN, BLUE, PINK)


def reel_frame(name, timelines=("glow",)):
    """The frame of a reel that may complete a feature, for the machines that play their own (a pattern of the level
    key, declared in the machine's folder by its module). It has a size, so the controller stretches it over its
    reel. It pulses on load, and under each of `timelines`, which a screen may play by the reel it frames."""
    width, height = FRAME
    glow = sprite(art.frame(width + 2 * HALO + 6, height + 2 * HALO + 6, GOLD, 26, 6, HALO)).at(width / 2, height / 2)
    wash = sprite(art.box(width, height, GOLD, 10, 0.14), blend="add").at(width / 2, height / 2)
    for node in (glow, wash):
        node.play(list(timelines), motion.blink(0.45, 130))
    layout(name, group(wash, glow, size=FRAME), {one: Timeline(loop=True) for one in timelines},
           autoplay=timelines[0])


def burst(name, color, timeline="burst", side=190, rest=None):
    """A flash and a ring of sparks, which ends unseen. A burst laid as a symbol over a cell has a timeline `rest`
    too, which it plays as it is made and in which it waits unseen until it goes off."""
    flash = sprite(art.rays(side, side, color, 10), blend="add", opacity=0)
    flash.play(timeline, motion.flash(0.45), scale=[(0, 0.4, "out"), (0.45, 1.3)])
    sparks = [sprite(art.sparkle(40, 40, color), opacity=0).play(
        timeline, motion.fade_out(0.25, 0.25), motion.turn(0.5, 160),
        move=[(0, (0, 0), "out"), (0.5, paint.around((0, 0), side * 0.42, degrees))]) for degrees in range(15, 360, 60)]
    layout(name, group(flash, sparks), {rest: 0} if rest else None, autoplay=timeline)


def smoke(name):
    cloud = sprite(art.glow(170, 170, SILVER, 1.2), opacity=0)
    layout(name, group(cloud.play("puff", motion.flash(0.6), scale=[(0, 0.5, "out"), (0.6, 1.2)])), autoplay="puff")


reel_frame("Orchard_ReelEffect")
reel_frame("PandaFrame")
burst("PanningBoom", ORANGE, "actionframe")
# The shot that turns a cell wild, with its bang.
burst("CowgirlGun", GOLD, "actionframe4", 150, rest="idleframe")
name_sound("cowgirl_shoot_gun.mp3", "boom")

for machine in MACHINES:
    with machine.folder():
        for variant, color in enumerate(BURST_COLORS if machine.slot_mode in (3, 9) else ()):
            burst(f"symbol_explode_{machine.key}_{variant}", color)
            smoke(f"symbol_smoke_{machine.key}_{variant}")
