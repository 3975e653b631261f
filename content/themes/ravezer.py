"""Prospector's Luck (RavEzeR): the money-box wilds, the scatters' copies and the wilds that fall as free spins begin."""

from content.catalogue import BY_KEY
from content.freespins.themed import NUMBERED, banners
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import REEL_GAP, Looks

MACHINE = BY_KEY["RavEzeR"]
looks = Looks(MACHINE)
FALL_SECONDS = 3.0


def falling_wilds():
    """Wilds that drop from above the window onto each reel, one after another, and fade where they land. The
    screen lays the layout over the window's middle cell."""
    wilds = []
    for reel in range(5):
        start = 0.25 * reel
        wild = sprite(looks.wild()).at((reel - 2) * (looks.width + REEL_GAP), (reel % 3 - 1) * looks.height)
        wild.play("show", motion.slide_in(0, looks.height * 4, start=start, time=0.6),
                  motion.fade_out(start=FALL_SECONDS - 0.5, time=0.5))
        wilds.append(wild)
    with MACHINE.folder():
        layout("Socre_%s_Wildluo".replace("%s", MACHINE.key), group(*wilds), {"show": FALL_SECONDS})


looks.symbol("Socre_%s_Scatter", looks.scatter(), timelines={"actionframe": 1.5})
falling_wilds()
pay_table(MACHINE, [
    (looks.wild(), "Wilds drop onto drawn reels, one to three a reel; a money-box wild adds half the total bet."),
    (looks.wild(), "Free spins drop wilds onto more reels."),
])
banners(MACHINE, NUMBERED, (True, True))
