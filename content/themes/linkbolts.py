"""What the link machines whose rounds are counted by lightning bolts share, which each one's own module hands its
own looks (`bolt_machine`): a lightning pearl opens the round, a bar counts its respins and win, and free spins keep a
bar of their own; where the pools lock below a bet, a padlock over the Grand and the Major and a prompt under the
title."""

from content.catalogue import BY_KEY
from content.jackpots.link import (counter_sides, free_spin_bar, free_spin_glow, free_spin_timelines, lightning_bolts,
                                   locked_pools, lock_prompt_item, lock_wave, tagged_pools)
from content.kit import *
from content.machine import painters
from content.machine.cabinets import cabinet_of
from content.machine.screen import REELS_Y, RIM, frame_size, machine_screen, title_plate
from content.reels.symbols import Looks

COUNT_TAG, WIN_TAG = 100, 101
FRAME_PANEL_TAG, FRAME_LABEL_TAG = 100, 113


# Where the pools lock, they stay on show through a round, so that a jackpot coin's second bolt points at its own: they
# part for its title, two a side of it, so that the frame's towers at its top corners show beside them. They and the
# title fill the header down to the reels, so that its round's bar stands on the frame's bottom rail, clear of the
# reels and of the bar under the machine.
# The pools a little lower than the title, so that, stacked, they part by more than a rim's width in the header's
# height; they part from the title by more than its mascot, which stands out at its left end.
POOL_SIZE = 184, 30
BAR_SIZE = 372, 64
TITLE_CLEARANCE = 60  # Between stacked pools, beyond the title's width.
RAIL_BAR_HEIGHT = 26  # Of the round's bar on the frame's bottom rail, as tall as the rail.
# The lock prompt's plate on the rail, a little taller than it, so that its words read as large as the bet's.
LOCK_PROMPT_SIZE, LOCK_PROMPT_TEXT = (500, 28), 24
# The pediment over the title of a machine whose pools lock: its foot a little below the title's middle, its top
# under the bar over the screen.
PEDIMENT_SIZE, PEDIMENT_FOOT = (460, 52), 4


def bar_y(machine):
    """The height of the header's middle: that of the frame's top rail, a little above it."""
    return REELS_Y + frame_size(machine)[1] / 2 + 20


def jackpot_panel(machine, locks, free_look):
    if locks:
        # A padlock over the Grand and the Major while the bet leaves them locked. The pools part wide enough that the
        # title's mascot, at its ends, stands clear of them and of the padlocks.
        gap = BAR_SIZE[0] + TITLE_CLEARANCE
        pools = locked_pools(machine, *POOL_SIZE, ("guang", "locked", "unlocked"), gap=gap, stacked=True)
        header = group(title_plate(machine, width=BAR_SIZE[0], height=BAR_SIZE[1], crest=False, mascot=True), pools)
        if cabinet_of(machine).shape == "pediment":
            # The pools hide the cabinet's own pediment: a smaller one rises over the title between them.
            header.stand = sprite(painters.pediment(*PEDIMENT_SIZE, machine.palette, machine.look)).at(
                0, PEDIMENT_SIZE[1] / 2 - PEDIMENT_FOOT)
        return header
    # The pools' panel greets the player with a light ("guang") as the machine opens.
    return tagged_pools(title=machine, free_look=machine if free_look else None, greetings=("guang",))


def lock_prompt(machine):
    """It says what a bet change did to the pools for its few seconds on the frame's bottom rail, beside the bet,
    where the round's bar stands in a round: the reels' top row, the title and the pools stay in view. Its locks
    lower the coins that land, and a full window wins the GRAND at any bet: its words speak of coins."""
    return group(lock_prompt_item(machine, coins=True, plate=LOCK_PROMPT_SIZE, size=LOCK_PROMPT_TEXT),
                 member="jackpotLockPrompt").at(0, bar_y(machine) + foot_y(machine))


def side_bar(color):
    """The round's bar of a machine whose pools do not lock, in their place either side of the title, which the pools
    leave: the respins left (tag 100) at the left, the running win (tag 101) at the right."""
    return group(*counter_sides(lambda width, height: art.box(width, height, darker(color, 0.5), 20)))


def foot_y(machine):
    """The height of the frame's bottom rail's middle, off the header's middle."""
    return REELS_Y - frame_size(machine)[1] / 2 + RIM / 2 - bar_y(machine)


def rail_bar(machine, color):
    """The round's bar of a machine whose pools lock, on one line along the frame's bottom rail, so that the title and
    the pools that stay on show over the reels, and the reels' top row, are left clear: the respins left (tag 100),
    then the running win (tag 101)."""
    width, height = BAR_SIZE[0], RAIL_BAR_HEIGHT
    y = foot_y(machine)
    # The words as large as the rail leaves room for, so that they read where a narrow window shrinks the frame.
    return group(sprite(art.box(width, height, darker(color, 0.5), height / 2)).at(0, y),
                 label("RESPINS", 16, CREAM).at(-width * 0.38, y),
                 label("0", 22, GOLD, 40, tag=COUNT_TAG).at(-width * 0.22, y),
                 label("WIN", 16, CREAM).at(-width * 0.06, y),
                 label("0", 22, GOLD, width * 0.46, tag=WIN_TAG).at(width * 0.22, y))


def round_pictures(machine, looks, color, bar_size, bolts, locks, pearl, tall_wild_at=1):
    key = machine.key
    with machine.folder():
        # The lightning pearl that opens a round: it pops up ("tanchu"), strikes ("shandian") and is taken back
        # ("shouhui"); the screen waits for each.
        pearl = group(sprite(art.glow(420, 420), blend="add"), icon(pearl, 220))
        pearl.play("tanchu", motion.pop_in(), motion.pulse(0.6, 1.2, 2))
        pearl.play("shandian", motion.pulse(0.2, 1.35, 4))
        pearl.play("shouhui", motion.pop_out(0, 0.4))
        layout(f"Socre_{key}_Special_2", group(pearl, tag=135),
               {"tanchu": 1.8, "shandian": 0.8, "shouhui": 0.4, "idleframe": 0})
        looks.own("Socre_%s_Special_2")
        # The round's bar: respins left and the running win.
        bar = rail_bar(machine, color) if locks else side_bar(color)
        # Each part pulses in its own place, so that neither swells over the title.
        for part in bar.children:
            part.play(["freespin", "freespinnum", "3show", "jiesuan", "jiesuan2", "winshow"], motion.pulse(0.4, 1.06))
        layout(f"Socre_{key}_Middlebar", bar)
        # The bolts that carry a coin's value, stretched by the screen from the bar: long and short.
        lightning_bolts(machine, bolts)
    # The free spins' bar: left and total.
    free_spin_bar(machine, color, bar_size)
    for rows in (2, 3):
        looks.covering(f"Socre_%s_Wild{rows}", rows, shown_at=tall_wild_at)


def bolt_machine(key, locks, bar, bar_size, bolts, pearl, coin=None, free_look=False, locked_at=None, tall_wild_at=1,
                 big_at=1):
    """`bar_size`: that of the free spins' bar, which `bar` places; None for one in the place of the title that
    stands between the pools, over it alone. `bolts`: the (name, length) of its long and short bolt, the lengths
    that the screen stretches them by; `coin`: the colour, rim and glyph of the machine's own value coins and big
    special; None keeps the shared coin. `pearl`: the bolt that the pearl opening a round shows. `free_look`: free
    spins light a glow round the cabinet and the pools' panel ("freespin", put out by "normal"). `locked_at`: the scale
    at which the screen shows a coin that locks for a round, which then lies on a plate that fills its cell; None
    leaves it unplated. `tall_wild_at`: the scale at which the screen shows a stop's tall wilds, whose art is drawn so
    much larger that they still cover their cells. `big_at`: the scale at which the screen and the reels show the big
    symbol of free spins, which still spans the middle reels."""
    machine = BY_KEY[key]
    header = jackpot_panel(machine, locks, free_look)
    if bar_size is None:
        bar_size, shift = header.title_place
        bar = bar.at(shift, bar_y(machine))
    looks = Looks(machine)
    if coin:
        color, rim, glyph = coin
        for name in ("Special_1", "Special_3", "Special_Rase"):
            plated = locked_at is not None and name == "Special_Rase"
            looks.valued_coin(f"Socre_%s_{name}", color=color, rim=rim, glyph=glyph, plated=plated,
                              shown_at=locked_at if plated else 1)
        looks.wide("Socre_%s_BigSymbol", coin=coin, shown_at=big_at)
    round_pictures(machine, looks, machine.palette.mid, bar_size, bolts, locks, pearl, tall_wild_at)
    if locks:
        lock_wave(machine)
    with machine.folder():
        if not locks:
            # A jackpot coin's frame: its amount on the child 113 of the child 100, one timeline a tier.
            amount = label("0", 56, GOLD, 520, tag=FRAME_LABEL_TAG)
            frame = group(sprite(art.box(620, 200, darker(machine.palette.dark, 0.5), 30)), heading("JACKPOT", 48),
                          amount.at(0, -50), tag=FRAME_PANEL_TAG)
            layout(f"Socre_{key}_JackpotWon", group(frame), {f"jackpot_{tier}": 2.0 for tier in range(4)})
            banner(f"Socre_{key}_MoreFreeSpins", "+3 FREE SPINS", glyph=machine.scatter, color=RED, hold=1.4,
                   centred=True)
    machine_screen(machine, header=header,
                   behind=[free_spin_glow(machine)] if free_look else (),
                   extras=[lock_prompt(machine) if locks else ()],
                   # The round's bar, which stands on the frame's rail where it meets a row, and the bolts that it
                   # sends stand over the coins locked there.
                   over_coins=[bar],
                   over_reels=group(member="node_bigsymbol"),
                   timelines=free_spin_timelines() if free_look else None)
