"""Witch's Brew (Vovaro): the witch's flight over the reels, the choice between free spins and the bottles, the
bottle-picking game and its result."""

from collections import Counter
from fractions import Fraction

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_figures import game_numbers, share_words, words
from content.machine.wins.pay_tables import pay_table, scatter_note
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["Vovaro"]
BOTTLE_SIZE, CHOICE_SIZE = 150, 300
FLIGHT = 2.5  # The screen turns the cells into wilds as she leaves.
VALUE_SHOWN = 1.5  # Within the pause after a pick, before the next bottle can be opened.

looks = Looks(MACHINE)


def witch():
    """The flying figure. The screen stands it at the bottom-left corner of the machine; she crosses the reels."""
    rider = group(particles(effects.trail("Vovaro_broom_trail.plist", PURPLE)), icon("🧙‍♀️", 180), visible=False)
    rider.play("zhong", visible=[(0, True), (FLIGHT, False)],
               move=[(0, (-220, 300)), (FLIGHT / 2, (685, 470), "inOut"), (FLIGHT, (1590, 330))])
    layout("Score_Vovaro_Big_Wil3", group(rider), {"zhong": FLIGHT})
    effects.sparkles("vovaroParticle.plist", PURPLE, area=(1400, 780), size=(26, 6))
    # The special big symbol of reels 2 and 4, and its call before the flight.
    looks.standing("Score_%s_Big_Wild", looks.tall_wild(PURPLE))
    # The small wilds she leaves behind her pop up on their cells as she passes.
    small = sprite(looks.wild()).play("actionframe2", motion.pop_in(0, 0.3), motion.pulse(0.6, 1.1))
    looks.symbol("Score_%s_Wild", small, timelines={"actionframe2": 0.9})


# The glow that lights each bottle in its niche, and the brews of her choice.
NICHE_GLOW = art.glow(BOTTLE_SIZE + 10, BOTTLE_SIZE + 30, lighter(MACHINE.palette.light, 0.4), 1.1)
BOARD_CORNER = 64  # Clear of the board's rosettes, so that they stay round at any size.


def gilded_board(size):
    """The witch's gilded board, stretched to `size` from one small picture."""
    side = 2 * BOARD_CORNER + 32
    return nine_slice(boards.pick_board(side, side, MACHINE.palette, rim=16), size, insets=[BOARD_CORNER] * 4)


def choice():
    cards = []
    # Each brew on a gilded board of the witch's cabinet, lit by her own symbol for it: her moon's broom for the
    # spins, her bubbling bottle for the bonus.
    for number, (glyph, caption, timeline) in enumerate(((MACHINE.scatter, "FREE SPINS", "freesping"),
                                                         (MACHINE.bonus, "BOTTLE BONUS", "bounsgame")), 1):
        card = sprite(art.blank(CHOICE_SIZE, CHOICE_SIZE + 60), gilded_board((CHOICE_SIZE, CHOICE_SIZE + 60)),
                      sprite(NICHE_GLOW, scale=1.6).at(0, 40), icon(glyph, 170).at(0, 40),
                      label(caption, 40, GOLD, CHOICE_SIZE - 50).at(0, -110), member=f"touch_sprite{number}")
        cards.append(card.play(timeline, motion.pulse(0.6, 1.15, beats=2)))
    overlay("GameScreenVovaroChoose", [heading("CHOOSE YOUR BREW", 56).at(0, 250), row(cards, spacing=90).at(0, -30)],
            "game_screen_choose", timelines={"freesping": 1.4, "bounsgame": 1.4})


def bottles():
    picked, passed = "actionframe1", "actionframe2"
    # Each bottle glows in a gilded niche of the witch's cabinet until it is opened.
    niche = art.layered(BOTTLE_SIZE, BOTTLE_SIZE + 30, art.well(BOTTLE_SIZE, BOTTLE_SIZE + 30, MACHINE.palette, 26),
                        (NICHE_GLOW, 0, 4),
                        art.frame(BOTTLE_SIZE, BOTTLE_SIZE + 30, GOLD, 26, 5),
                        (art.emoji(112, 112, "🧪"), 0, 4))
    for bottle in range(1, 9):
        cover = sprite(niche)
        cover.play([picked, passed], motion.flip_away())
        # An opened bottle stands emptied over its prize, on the glow that lit it in its niche.
        faces = [sprite(art.layered(BOTTLE_SIZE, BOTTLE_SIZE + 30, art.well(BOTTLE_SIZE, BOTTLE_SIZE + 30, MACHINE.palette, 26),
                                    art.frame(BOTTLE_SIZE, BOTTLE_SIZE + 30, color, 26, 4)),
                        sprite(NICHE_GLOW).at(0, -10), icon(MACHINE.bonus, 170, scale=0.36).at(0, 46),
                        label("0", 54, color, BOTTLE_SIZE - 30, member=member).at(0, -22), visible=False).play(timeline, motion.flip_up())
                 for member, color, timeline in (("label_score", GOLD, picked), ("label_score_hui", SILVER, passed))]
        layout(f"Socre_Vovarobouns_pingzi_{bottle}",
               layer(sprite(art.blank(BOTTLE_SIZE, BOTTLE_SIZE + 30), member="touch_sprite"), cover, faces,
                     cls="bonus_reward", size=(0, 0)), {picked: 1.0, passed: 1.0})

    figures = [column(label(caption, 26), amount(member, size=36, width=230, symbol=None), spacing=4)
               for caption, member in (("BET", "bonus_bet"), ("TOTAL", "bonus_multy"), ("WIN", "bonus_win"),
                                       ("PICKS LEFT", "bonus_step"))]
    # An opened bottle's value swells up under the board as it pours into the total, and goes. Each stays dark
    # until its bottle opens (lit at once, they would tell which bottle hides what), and none stays on: left
    # lit in a row of their own, they read as stray copies of the bottles' numbers.
    values = group(*[label("0", 44, GOLD, 200, member=f"type{bottle}", visible=False)
                     .play(f"actionframe{bottle}", motion.pop_in(0, 0.25), motion.fade_out(1.1, 0.4),
                           visible=[(0, True), (VALUE_SHOWN, False)])
                     for bottle in range(1, 9)])
    # When the picking ends the bottles go up in the witch's smoke: a puff swells where each stood and clears
    # before her brew pays, so that the board never stands empty under its title.
    # A soft cloud loses nothing drawn at half size and doubled.
    puff = art.glow((BOTTLE_SIZE + 70) // 2, (BOTTLE_SIZE + 90) // 2, lighter(PURPLE, 0.25), 1.2)
    puffs = [sprite(puff, opacity=0).play("chu", opacity=[(0, 0), (0.15, 235), (0.8, 190), (1.2, 0)],
                                          scale=[(0, 1.0, "out"), (0.5, 2.4), (1.2, 2.9)])
             for _ in range(8)]
    # The bottles stand on the witch's gilded board, as her choice's brews do.
    cabinet = group(gilded_board((850, 470)), pick_grid(8, 4, (200, 210), member="touch_node"),
                    group(*tile(puffs, 4, (200, 210))), extent=(800, 420))
    board = column(heading("OPEN FOUR BOTTLES", 56), cabinet, values,
                   row(figures), spacing=22, member="scale_node")
    screen("BonusGameVovaro", board, cls="bonus_game", palette=MACHINE.palette,
           scenery=machine_scenery(MACHINE),
           timelines={**{f"actionframe{bottle}": VALUE_SHOWN for bottle in range(1, 9)}, "chu": 1.2})


def result():
    # MULTIPLY on the left and COLLECT on the right, as on every other result of a win; the count of wheels on
    # MULTIPLY's corner.
    hit = {"increase": ("MULTIPLY", BLUE), "collect": ("COLLECT", GREEN)}
    buttons_row = row([sprite(art.button(250, 84, color), label(caption, 38, WHITE, 220), member=member)
                       for member, (caption, color) in hit.items()], spacing=60)
    wheels = badge("lab_wheelnum", "0").set(member="spr_multi").at(-35, 34)
    figures = row([column(label(caption, 28), amount(member, size=44, width=260, symbol=None), spacing=4)
                   for caption, member in (("BET", "bonus_bet"), ("TOTAL", "bonus_multy"))], spacing=30)
    popup("BonusGameJiesuan", cls="BonusGameJiesuan", title="THE BREW PAYS",
          body=[figures, amount("bonus_win", size=64, width=560), group(buttons_row, wheels)], palette=MACHINE.palette)


with MACHINE.folder():
    witch()
    choice()
    bottles()
    result()
# The free spins that turn a reel into a whole wild column, by the level table's draw.
_none, _some = BASE_ROWS[MACHINE.key]["fs_bonus_prob"][1:]
_COLUMN_SPINS = share_words(_some / (_none + _some))
# The free spins that three bonus symbols offer beside the bonus game, drawn evenly from the rules' list.
_OFFERED = Counter(game_numbers("themes/vovaro/VovaroRules.h", "kOfferedSpins"))
(_USUAL, _), (_MORE, _TIMES) = _OFFERED.most_common()
_SHARE = Fraction(_TIMES, _OFFERED.total())
_RARELY = f"{words(_SHARE.numerator)} time{'s' if _SHARE.numerator > 1 else ''} in {words(_SHARE.denominator)}"
pay_table(MACHINE, [
    (looks.tall_wild(PURPLE), "A whole witch's column on the 2nd or 4th reel sends her over the reels, and she leaves "
                              "wilds behind her."),
    (looks.wild(), f"In free spins no wild lands by itself, but {_COLUMN_SPINS} of the free spins turn a whole reel "
                   "wild: on the 2nd or 4th reel, that column is the witch's.")],
    free_spins=[scatter_note(looks),
                (art.emoji(200, 200, "🧪"), f"Three bonus symbols offer {_USUAL} free spins, or {_RARELY} {_MORE}, "
                                            "and you choose them or the bonus game, OPEN FOUR BOTTLES: eight bottles "
                                            "hide 50 to 350 times the line bet each, and the fourth one opened ends "
                                            "it.")])
