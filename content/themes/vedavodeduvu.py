"""Diamond Strike (VedavoDeduvu): coins that lock for a round of respins under four live jackpots."""

from content.catalogue import BY_KEY
from content.freespins.themed import NUMBERED, banners, respin_win
from content.jackpots.link import coin_backing, counter_bar, flying_chips, free_spin_glow, free_spin_timelines, round_banner, tagged_pools
from content.jackpots.popups import jackpot_won
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_screen
from content.reels.effects import reel_frame
from content.reels.symbols import Looks

MACHINE = BY_KEY["VedavoDeduvu"]

# Free spins light the cabinet and the pools' panel.
FREE_LOOK = ("freespin",), ("normal",)
machine_screen(MACHINE, header=tagged_pools(free_look=MACHINE, title=MACHINE),
               behind=[free_spin_glow(MACHINE, *FREE_LOOK)],
               extras=[group(member="winMoney").at(0, REELS_Y + frame_size(MACHINE)[1] / 2 + 20)],
               timelines=free_spin_timelines(*FREE_LOOK))
# The round's panel stands where the pools' panel does, which makes way for it.
counter_bar(MACHINE, "Socre_VedavoDeduvu_Chip_Light")
# It stands until the screen takes it away, four seconds after it opens.
round_banner(MACHINE, "VedavoDeduvu_ReSpinStart", hold=3.5)
flying_chips(MACHINE, "Socre_VedavoDeduvu_Chip_Fly")
coin_backing(MACHINE)


def coins():
    """Diamond Strike's value coins: ice-blue medals in a silver ring, a diamond over the value."""
    looks = Looks(MACHINE)
    for name in ("Special_1", "Special_2", "Special_3", "Special_Rase"):
        looks.valued_coin(f"Socre_%s_{name}", color=(150, 214, 250), rim=SILVER, glyph="💎")


coins()
jackpot_won(MACHINE.key)
banners(MACHINE, NUMBERED, (True, False))
respin_win(MACHINE, "VedavoDeduvu_ReSpinOver")
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")
Looks(MACHINE).super_wild()
