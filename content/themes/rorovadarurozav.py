"""Mermaid's Pearls (RorovadArurozav): pearl coins that lock for a round of respins, a big symbol over the middle
reels in free spins, and reels full of pearls that win a jackpot under a bolt of lightning."""

from content.catalogue import BY_KEY
from content.freespins.themed import START_AND_MORE, banners, respin_result
from content.jackpots.link import PILL_WIDTH, TITLED_POOL, lock_prompt_item, lock_wave, side_pool
from content.jackpots.parts import TIERS
from content.jackpots.popups import jackpot_won
from content.kit import *
from content.machine.screen import machine_screen, title_plate
from content.reels.effects import reel_frame
from content.reels.symbols import JACKPOTS, Looks
from content.machine.wins.pay_tables import big_symbol_free_spins, link_notes, pay_table, tall_wilds

MACHINE = BY_KEY["RorovadArurozav"]
looks = Looks(MACHINE)
KEY = MACHINE.key

# The tags that the screen reads on its jackpot panel (the child 106 of "jackpotLayer").
GRAND_TAG, PANEL_TAG = 102, 106
DESCRIBE_NUMBER, DESCRIBE_NORMAL, DESCRIBE_FREE, DESCRIBE_RESPINS = 86, 87, 88, 89
DESCRIBE_WIDTH = 420
# The title over the line stands a little short and low, so that a completed challenge's toast, which hangs from the
# top bar, hangs clear of its banner's rim on a wide window, where it lay on it; the line stays over the frame's top.
TITLE_HEIGHT, TITLE_DROP = 48, 3


def jackpot_panel():
    """The title over the line that says what the pearls do, between the pools stacked two a side, as the family's
    titled pools stand; the mermaid at the left opens the jackpots' board."""
    width, height = TITLED_POOL
    words = [label(caption, 20, CREAM, 330, tag=tag, visible=tag == DESCRIBE_NORMAL)
             for tag, caption in ((DESCRIBE_NORMAL, "PEARLS FILL THE REELS FOR THE GRAND"),
                                  (DESCRIBE_FREE, "FREE SPINS LEFT"), (DESCRIBE_RESPINS, "RESPINS LEFT"))]
    # On a dark plate, since the line stands over the frame's top rail. The code sets the number beside the text
    # that shows, the two centred on the plate together.
    describe = group(sprite(art.box(DESCRIBE_WIDTH, 28, darker(MACHINE.palette.dark, 0.5), 12), opacity=220),
                     label("15", 24, GOLD, 50, tag=DESCRIBE_NUMBER), *words)
    title = title_plate(MACHINE, height=TITLE_HEIGHT, crest=False, mascot=False, widest=DESCRIBE_WIDTH)
    x = DESCRIBE_WIDTH / 2 + 8 + width / 2
    y = height / 2 + 2
    pools = []
    for index, (tier, (px, py)) in enumerate(zip(reversed(TIERS), ((-x, y), (-x, -y), (x, y), (x, -y)))):
        plate, number = side_pool(tier, GRAND_TAG + index, width, height)
        pools += [plate.at(px, py), number.at(px + PILL_WIDTH / 2 + 2, py)]
    mermaid = menu(hit_box((84, 84), icon(MACHINE.mascot, 76), callback="addJackpotIllustrationBoard"),
                   member="mermaid_menu").at(-x - width / 2 - 46, 4)
    return group(group(*pools, column(title, describe, spacing=0).at(0, -TITLE_DROP), mermaid, tag=PANEL_TAG),
                 member="jackpotLayer")


def round_pictures():
    width, height = looks.width, looks.height
    with MACHINE.folder():
        # The dark tile under a locked pearl.
        layout(f"Socre_{KEY}_Special_Black", group(sprite(art.box(width - 8, height - 8, darker(MACHINE.palette.dark, 0.5), 18),
                                                          opacity=200)), {"idleframe": 0})
        # The banner that opens a round, its rule on a plate that reads over the pearls; the screen waits for its
        # "auto" to end.
        banner(f"{KEY}_CustomRespinStart", "PEARL RESPINS", glyph="🐚", color=TEAL, timeline="auto", hold=1.6,
               centred=True,
               above=boxed(label("3 RESPINS - EACH NEW PEARL RESETS THEM", 30, CREAM), style=art.panel, padding=14))
        # The light burst behind each banner and popup of a round.
        burst = sprite(art.rays(520, 520, TEAL, 14), blend="add", opacity=170).play("actionframe", motion.turn(3.0, 60))
        layout(f"Socre_{KEY}_Light", group(burst), {"actionframe": 3.0, "idleframe": 0})
        # The flash on the last win as a pearl's value lands.
        flash = sprite(art.glow(260, 120), blend="add").play("actionframe", motion.flash(0.5))
        layout(f"{KEY}_Specialrim", group(flash), {"idleframe": 0, "actionframe": 0.5})
        # The lightning over three, four or five full reels, from the first reel of the run.
        bolts = []
        for count in (3, 4, 5):
            reach = count * 202
            bolt = sprite(art.glow(reach, looks.height * MACHINE.rows), blend="add", visible=False)
            bolts.append(bolt.at(reach / 2 - 404 - 101, 0).play(f"shandian{count - 2}", motion.shown(),
                                                                 motion.blink(2.0, beats=4)))
        layout(f"Socre_{KEY}_shandian", group(*bolts), {f"shandian{count - 2}": 2.0 for count in (3, 4, 5)})
        # Three more free spins from a big scatter.
        banner(f"Socre_{KEY}_MoreFreeSpins", "+3 FREE SPINS", glyph=MACHINE.scatter, color=TEAL, hold=1.4, centred=True)
    # The tall wilds of two and three cells.
    for rows in (2, 3):
        looks.covering(f"Socre_%s_Wild_{rows}", rows)


def jackpot_locks():
    """The prompt that a tier opened or closed, read into "jackpotLayer" over the describe line, and the wave across
    the pools. No bet locks a tier of this machine, so its play never shows them."""
    with MACHINE.folder():
        layout(f"Socre_{KEY}_Lefbar", group(lock_prompt_item(MACHINE).at(0, -30)))
    lock_wave(MACHINE)


def pearls():
    """The value coins are pearls in a silver ring, a shell over the value; the big special of free spins is one.
    Every pearl and jackpot coin locked in a round beats as the round's show ends ("auto"), as the big one does."""
    pearl = ((226, 222, 240), SILVER, "🐚")
    ending = {"auto": motion.pulse(0.8, 1.06, 2)}
    for name in ("Special_1", "Special_2", "Special_3", "Special_Rase"):
        looks.valued_coin(f"Socre_%s_{name}", *pearl, moves=ending)
    for number, jackpot in enumerate(JACKPOTS, 1):
        looks.jackpot_coin(f"Socre_%s_Special_Jackpot{number}", jackpot, moves=ending)
    looks.wide("Socre_%s_BigSymbol", coin=pearl)


pearls()
round_pictures()
jackpot_locks()
machine_screen(MACHINE, header=jackpot_panel(), extras=group(member="winMoney").at(0, 250),
               over_reels=group(member="node_bigsymbol"))
jackpot_won(MACHINE.key, new_names=True)

# The board that shows the four pools and how they are won.
popup("GameScreenRorovadArurozav_tanban", "JackpotIllustrationBoardLayer", "FOUR JACKPOTS", opening="Timeline1",
      closing="Timeline2", body=[
          row([sprite(art.medal(150, 150, color), label(tier, 32)) for tier, color in TIERS.items()]),
          text("Win them in the respins. The higher your bet, the more they pay!", 28, width=640)])
banners(MACHINE, START_AND_MORE, (True, False))
respin_result(MACHINE)
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")

pay_table(MACHINE, link_notes(looks) + [
    (looks.bonus(), "In free spins a big symbol may cover the three middle reels, and the last free spin may start a "
                    "round."),
    ("💰", "Three or more neighbouring reels full of coins win the MINOR, MAJOR or GRAND."),
    tall_wilds(looks),
], free_spins=big_symbol_free_spins(looks))
