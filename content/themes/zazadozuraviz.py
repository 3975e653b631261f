"""Storm Totem (ZazadozurAviz): runs of the totem down a reel that win stand as one tall totem; now and then reel 0
turns to totems for two reward spins in which every totem and wild stays fixed, and the last of them pays."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import POST_WIDTH, frame_size, machine_backdrop, machine_screen
from content.machine.wins.pay_figures import ORDINALS, game_numbers, words
from content.machine.wins.pay_tables import pay_table
from content.reels.effects import reel_frame
from content.reels.symbols import Looks

MACHINE = BY_KEY["ZazadozurAviz"]
KEY = MACHINE.key
TOTEM = MACHINE.pay_glyphs[0]
TIP_WIDTH = 250
TIP_Y = 172  # Of the tips' middle over the screen's: their foot stands clear over the thunderbird's head.
BOLT_Y = 660  # Of the storm's bolts, from the screen's foot: high in the sky, over the tips.
RULES = "themes/zazadozuraviz/ZazadozurAvizRules.h"
SHORTEST_RUN, = game_numbers(RULES, "kShortestRun")
REWARD_SPINS, = game_numbers(RULES, "kRewardSpins")


def tall_totems():
    """The tall totem of a run from the shortest that stands tall to a whole reel, whose origin is the centre of its
    lowest cell."""
    looks = Looks(MACHINE)
    for cells in range(SHORTEST_RUN, MACHINE.rows + 1):
        picture = looks.tall_wild(GOLD, cells, TOTEM, "")
        looks.rising(f"Score_%s_Big_Symbol{cells}", picture, timelines={"actionframe2": 0.6})


def reward_tips():
    """The reward round's tips over the reels: its start ("xing"), the first and the second reward spin, and
    its close ("20f2chu")."""
    tips = []
    for caption, shown_in in (("REWARD ROUND!", "xing"), ("REWARD SPIN 1 OF 2", "10f2jin"),
                              ("REWARD SPIN 2 OF 2", "20f2jin")):
        tip = group(sprite(art.panel(TIP_WIDTH, 90, MACHINE.palette, 22, 3)), label(caption, 24, GOLD, TIP_WIDTH - 24),
                    visible=False)
        for timeline in ("xing", "10f2jin", "20f2jin", "20f2chu"):
            tip.play(timeline, motion.shown(timeline == shown_in))
        tip.play(shown_in, motion.pulse(0.5, 1.1))
        tips.append(tip)
    # Beside the reels, on the left, where the scene is clear: just outside the post, so that a 4:3 window shows
    # them whole, and over the totem pole's thunderbird, which they hid where they stood lower.
    width = frame_size(MACHINE)[0]
    return group(*tips, name="reward_tips").at(-(width / 2 + POST_WIDTH + 8 + TIP_WIDTH / 2), TIP_Y)


def storm_overlay():
    """Lightning in the sky over the canyon on both sides of the reels, which the screen lays over itself and plays."""
    bolts = []
    # High in the sky, over the reward round's tips at the left, which a bolt lower down crossed.
    for x in (110, 1200):
        bolt = sprite(art.glow(120, 200, (200, 220, 255)), blend="add").at(x, BOLT_Y)
        bolt.play("actionframe", motion.blink(2.4, 0, 200, beats=2))
        bolts.append(bolt)
        bolts.append(icon("⚡", 70).at(x, BOLT_Y).play("actionframe", motion.blink(2.4, 0, 255, beats=2)))
    with MACHINE.folder():
        layout("GameScreenZazadozurAviz2", group(*bolts, name="storm_bolts"),
               {"actionframe": Timeline(duration=2.4, loop=True)}, "actionframe")


tall_totems()
storm_overlay()
machine_screen(MACHINE, extras=[reward_tips()],
               timelines={"xing": 0.5, "10f2jin": 0.5, "20f2jin": 0.5, "20f2chu": 0.3})
# The first free spin takes the storm's sky into its night ("xing3"), the later ones keep it there ("xing5"), and
# their end brings the day back ("xing4").
machine_backdrop(MACHINE, fades=(("xing3",), ("xing4",)), holds=(("freespin", "free", "xing5"), ("normal",)))
with MACHINE.folder():
    # Each reel that may complete the feature plays its own of the frame's pulses, by its place.
    reel_frame(f"ReelEffect{MACHINE.key}", ("glow", "actionframe1", "actionframe2", "actionframe3"))


looks = Looks(MACHINE)
_first_wild = game_numbers(RULES, "kFirstWildReel")[0]
_wild_reels = [ORDINALS[reel] for reel in range(_first_wild, MACHINE.reels)]
pay_table(MACHINE, [
    (looks.pay(0), f"{words(SHORTEST_RUN).capitalize()} or more of the best symbol down a reel stand as one tall symbol "
                   "when they win, and any spin may stack more of it, or stack wilds."),
    (looks.pay(0), f"Now and then the first reel fills with the best symbol and {words(REWARD_SPINS)} reward spins "
                   "follow: every best symbol and wild stays fixed while more join them, and only the last spin pays."),
    (looks.wild(), f"In free spins the {' and '.join(_wild_reels)} reels are wild."),
])
