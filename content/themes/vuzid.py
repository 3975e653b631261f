"""Vault Breaker (Vuzid): coins lock for a round of respins and merge into vault doors, each worth a multiple of the
bet or a jackpot, which open one by one when the round ends."""

from content.catalogue import BY_KEY
from content.freespins.themed import banners, respin_win
from content.jackpots.link import round_banner
from content.jackpots.parts import STACKED_TAB, TIERS, tier_meter
from content.jackpots.popups import tiered_popup
from content.kit import *
from content.machine.screen import header_board, machine_screen, title_plate
from content.machine.wins.pay_figures import game_numbers, words
from content.machine.wins.pay_tables import choice_of_round, jackpot_notes, link_notes, pay_table
from content.reels.effects import reel_frame
from content.reels.symbols import REEL_GAP, VALUE_TAG, Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["Vuzid"]
looks = Looks(MACHINE)
WIDTH, HEIGHT = MACHINE.cell_size
# The eleven doors, by their reels and rows; the code finds their value and their tier by these tags.
BLOCKS = ((1, 1), (1, 2), (1, 3), (2, 2), (3, 2), (2, 3), (4, 2), (3, 3), (5, 2), (4, 3), (5, 3))
VALUE_HOLDER, JACKPOT_HOLDER, JACKPOT_SPRITE = 123, 124, 1235
STEEL = (150, 164, 178)
# The pools stand two a side of the title, so that the towers that the frame raises at its top corners show beside
# them, low enough that the upper ones' names stand under the widest window's bar, and the lower ones still rest
# on their board clear of the frame's top rail.
METER_SIZE, TITLE_HEIGHT, METER_RISE = (176, 40), 56, -2
# The pools' names, as large as their figures need to read in a narrow window, which draws the screen at 0.65.
NAME_SIZE = 22
BOARD_MARGIN, BOARD_HEIGHT = 36, 96  # As the other link machines' board under their pools.


def header():
    """The four pools, Grand first: labels tagged 102 to 105 on the panel tagged 101, the Grand over the Major left of
    the title and the Minor over the Mini right of it, on a board of the cabinet's that the screen lays under the
    header, between the frame's towers."""
    # Without the family's fan behind it, which the pools leave no room for: its letters take the width.
    title = title_plate(MACHINE, height=TITLE_HEIGHT, crest=False, mascot=True)
    width, height = METER_SIZE
    x, y = title.room[0] / 2 + 4 + width / 2, height / 2 + 1
    places = ((-x, y), (-x, -y), (x, y), (x, -y))
    meters, labels = [], []
    for place, (tier, (px, py)) in enumerate(zip(reversed(TIERS), places)):
        meters.append(tier_meter(tier, group(), width, height, tab=STACKED_TAB, name_size=NAME_SIZE).at(px, py + METER_RISE))
        labels.append(label("0", 26, GOLD, width - 20, member=f"lab_{tier.lower()}", tag=102 + place)
                      .at(px, py + METER_RISE - 8))
    header = group(title, group(group(*meters, *labels, tag=101), member="jackpotLayer"))
    header.stand = header_board(MACHINE, 2 * (x + width / 2) + BOARD_MARGIN, BOARD_HEIGHT)
    return header


def jackpot_pictures():
    with MACHINE.folder():
        for tier, color in TIERS.items():
            art.layered(220, 90, art.ribbon(220, 90, color), (art.words(170, 52, tier.upper(), WHITE), 0, 4)).named(
                f"Vault_font_{tier.lower()}_1.png")


def door(reels, rows):
    """A vault door over `reels` by `rows` cells, its origin the centre of its lowest-left cell."""
    width, height = reels * WIDTH + (reels - 1) * REEL_GAP, rows * HEIGHT
    side = min(width, height)
    plate = art.layered(width, height, art.box(width - 6, height - 6, darker(MACHINE.palette.mid, 0.7), 22),
                        art.frame(width, height, STEEL, 22, 7, 10),
                        (art.medal(side * 0.62, side * 0.62, darker(STEEL, 0.75), GOLD), 0, 0),
                        (art.emoji(side * 0.36, side * 0.36, MACHINE.bonus), 0, 0))
    value = group(label("", round(min(side * 0.26, 56)), CREAM, width=round(width * 0.8), tag=VALUE_TAG),
                  tag=VALUE_HOLDER, visible=False)
    tier = group(sprite("", extent=(0, 0), tag=JACKPOT_SPRITE, scale=min(1.0, width / 240)), tag=JACKPOT_HOLDER,
                 visible=False)
    middle = ((reels - 1) * (WIDTH + REEL_GAP) / 2, (rows - 1) * HEIGHT / 2)
    face = sprite(plate).at(*middle)
    # Laid anew, it slams shut; at the payout it swings open and shows what it holds.
    face.play("reloadframe", scale=[(0, 1.25, "out"), (0.25, 0.95, "inOut"), (0.4, 1)])
    face.play("WinActionframe", scale=[(0, 1, "out"), (0.2, 1.12, "inOut"), (0.45, 1)],
              rotation=[(0, 0), (0.1, -4), (0.2, 4), (0.3, 0)])
    value.play("WinActionframe", scale=[(0, 0.2, "backOut"), (0.3, 1)])
    return group(face, value.at(*middle), tier.at(*middle))


def coins():
    """A coin is worth what the door that it joins is worth, which the round's end decides: as it lands it bears
    the machine's coin, and no plate for a value that it does not have yet."""
    face = looks.coin(glyph=MACHINE.bonus, band=False)
    for name in ("Special_1", "Special_2", "Special_3"):
        looks.symbol(f"Socre_%s_{name}", face)


def blocks():
    with MACHINE.folder():
        for reels, rows in BLOCKS:
            layout(f"Socre_Vuzid_TemplateMartix_{reels}x{rows}", door(reels, rows), {"idleframe": 0})


def sweep():
    """The light that crosses the reels and leaves the new doors behind it."""
    beam = sprite(art.glow(220, 620), blend="add", scale=(0.6, 1))
    edge = sprite(art.box(14, 560, CREAM, 7, opacity=0.8), blend="add")
    with MACHINE.folder():
        layout("Vault_MoveEffect", group(beam, edge, particles(effects.sparkles("Vault_sweep_sparkles.plist", area=(40, 500), size=(24, 6)))))


def choice():
    cards = []
    for member, glyph, caption, timeline in (("touch_sprite1", "🔒", "LOCK & RESPIN", "lock"),
                                             ("touch_sprite2", MACHINE.scatter, "FREE SPINS", "freespin")):
        card = sprite(art.layered(300, 360, art.panel(300, 360, MACHINE.palette), (art.emoji(170, 170, glyph), 0, 40),
                                  (art.words(260, 54, caption, GOLD), 0, -110)), member=member)
        card.play(timeline, motion.pulse(0.5, 1.15), motion.pulse(0.5, 1.15))
        cards.append(card)
    count = label("5", 64, GOLD, 120, member="freespin_num").at(280, 100)
    overlay("Vault_ChooseView", [heading("CRACK THE VAULT", 56).at(0, 250), row(*cards, spacing=90).at(0, -30), count],
            cls="game_screen_choose", timelines={"freespin": 1.5, "lock": 1.5})


# A block of the round, handed to the reels when it has paid, stands in the cell of its lowest-left coin and reaches
# over the reels to its right.
machine_screen(MACHINE, header=header(), left_reels_over=True)
# It pops in and stands until the screen takes it away, three and a half seconds after it appeared.
round_banner(MACHINE, "Vuzid_ReSpinStart", "VAULT RESPINS!", timeline="show", hold=3.2)
jackpot_pictures()
coins()
blocks()
sweep()
choice()
tiered_popup("Vuzid_JackpotWin", "JackpotWinLayer", "labWinCoin", "button_collect", "jackpot{}_start", "jackpot{}_over")
banners(MACHINE, ("Vault_FreeSpinStart", "Vault_FreeSpinMore"), (True, False))
respin_win(MACHINE, "Vault_ReSpinOver")
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")

_row = BASE_ROWS[MACHINE.key]


def _most(draw):
    """The most that a level-table draw gives: its last weighted position."""
    return max(value for value, weight in enumerate(draw[1:]) if weight)


_heights = " or ".join(words(height) for height, weight in enumerate(_row["random_big_symbol_length_prob"][1:]) if weight)
pay_table(MACHINE, link_notes(looks) + [
    (looks.bonus(), "The locked coins join into blocks of up to fifteen cells, each worth a multiple of the bet or a "
                    "jackpot."),
], free_spins=[choice_of_round(looks, game_numbers("themes/vuzid/VuzidRules.h", "kOfferedFreeSpins")[0]),
                               (looks.scatter(), "In free spins scatters add free spins.")],
          extra=[("JACKPOTS", jackpot_notes(looks)),
                 ("WILD RUNS", [(looks.wild(), "Free spins land no coins. Instead every free spin may turn up to "
                                               f"{words(_most(_row['random_change_big_symbol_prob']))} runs of "
                                               f"{_heights} cells down a reel into wilds.")])])
