"""Pharaoh's Bolt (ZiDozez): coins that lock for a round of respins under four live jackpots."""

from content.catalogue import BY_KEY
from content.freespins.themed import NUMBERED, banners
from content.jackpots.link import (counter_bar, free_spin_glow, lightning_bolts, lock_prompt_item, lock_wave,
                                   free_spin_timelines, free_spins_badge, tagged_pools)
from content.jackpots.popups import jackpot_won
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_screen
from content.reels.effects import reel_frame
from content.reels.symbols import JACKPOTS, Looks
from content.machine.wins.pay_tables import big_symbol_free_spins, link_notes, pay_table

MACHINE = BY_KEY["ZiDozez"]
LAPIS = (34, 66, 172)

# Free spins light the cabinet and the pools' panel.
FREE_LOOK = ("freespin_action",), ("normal",)
machine_screen(MACHINE, header=tagged_pools(extras=free_spins_badge(), free_look=MACHINE, title=MACHINE),
               behind=[free_spin_glow(MACHINE, *FREE_LOOK)],
               extras=[group(member="winMoney").at(0, REELS_Y + frame_size(MACHINE)[1] / 2 + 20)],
               timelines=free_spin_timelines(*FREE_LOOK))
# The round's panel stands where the pools' panel does, which makes way for it.
counter_bar(MACHINE, "Socre_ZiDozez_Middlebar", timelines=("freespinnum", "jiesuan", "jiesuan2", "winshow"))


def round_tip():
    """The round's tip: a pharaoh's bolt that strikes in the middle of the window; its "tanchu" ends the
    introduction."""
    bolt = group(sprite(art.glow(460, 460), blend="add"), icon(MACHINE.wild, 200).at(0, 40),
                 label("PHARAOH'S RESPINS", 44, GOLD, 600).at(0, -120))
    bolt.play("tanchu", motion.pop_in(), motion.pulse(0.6, 1.15, 2), motion.pop_out(1.8))
    with MACHINE.folder():
        layout("Socre_ZiDozez_Special_2", group(bolt, tag=135), {"tanchu": 2.1, "idleframe": 0})
        # The bolts of the count-up: long, and short for the middle cells near the bar.
        lightning_bolts(MACHINE, (("Shandian", 300), ("Shandian1", 130)))


round_tip()


def jackpot_locks():
    """The prompt that a tier opened or closed, read into "jackpotLayer" under the pools, and the wave across them.
    No bet locks a tier of this machine, so its play never shows them."""
    with MACHINE.folder():
        layout(f"Socre_{MACHINE.key}_Lefbar", group(lock_prompt_item(MACHINE).at(0, -78)))
    lock_wave(MACHINE)


jackpot_locks()


def coins():
    """Pharaoh's Bolt's value coins: lapis medals in a gold ring, an eye over the value; its "Special_2" is the
    round's tip. A coin or a jackpot's coin that locks for a round lies on a lapis plate as big as its cell, under
    which the reels turn: the round medal alone left the corners of the shields behind it in view."""
    looks = Looks(MACHINE)
    looks.own("Socre_%s_Special_2")
    for name in ("Special_1", "Special_3", "Special_Rase"):
        looks.valued_coin(f"Socre_%s_{name}", color=LAPIS, glyph="👁️", plated=name == "Special_Rase")
    for number, jackpot in enumerate(JACKPOTS, 1):
        looks.jackpot_coin(f"Socre_%s_Special_Jackpot{number}", jackpot, plate=LAPIS)
    # The big special of free spins, over the three middle reels, is one of them.
    looks.wide("Socre_%s_BigSymbol", coin=(LAPIS, GOLD, "👁️"))


coins()
jackpot_won(MACHINE.key)
banners(MACHINE, NUMBERED, (True, True))
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")

_looks = Looks(MACHINE)
pay_table(MACHINE, link_notes(_looks, grand=True) + [
    (_looks.bonus(), "In free spins a big coin may cover the three middle reels. It starts a round even when no small "
                     "coin lands beside it, and the last free spin may start one too."),
], free_spins=big_symbol_free_spins(_looks))
