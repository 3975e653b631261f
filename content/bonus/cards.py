"""The card-deal and card-pair games."""

from dataclasses import replace

from content.catalogue import BY_KEY
from content.kit import *
from content.kit.templates import NARROWEST_SCREEN

from .frame import FOOT, digits, disc_of, figure, game, hint, in_rows, markers, on_machine, result_panel, tile_of, total_win
from .painters import mirrored, playing_card

CARD = (172, 224)
# The rows' pitch, and the board's room round them: its inlaid line lies 32 points in from its edge, and the rows keep
# 13 points off it at the sides and 10 at the top and the bottom.
PITCH = (240, 244)
BOARD = (2 * PITCH[0] + CARD[0] + 2 * (32 + 13), PITCH[1] + CARD[1] + 2 * (32 + 10))


def card(color, glyph=None, caption=None):
    lift = 31 if glyph and caption else 0
    picture = [(art.emoji(112, 112, glyph), 0, lift)] if glyph else []
    words = [(art.words(146, 70 if glyph else 100, caption, WHITE if glyph else GOLD), 0, -2 * lift)] if caption else []
    return art.layered(*CARD, playing_card(*CARD, color), *picture, *words)


def deal_game(machine, name, cls, title, pictures, fail, foot, multiplier_back=None, mirror=None, opened=True):
    """The code mirrors the numbers of some games: their "faces" end their turn mirrored, or their "board" lies so.
    `opened` is false for a game that no spin opens."""
    faces = [card(RED, fail[0], "STOP"), card(GREEN, "🔄", "NEXT\nDEAL")]
    faces += [card(machine.palette.light, glyph) for glyph in reversed(machine.pay_glyphs[:4])]
    back = card(machine.palette.mid, machine.bonus)
    for number, face in enumerate(faces):
        (mirrored(*CARD, face) if mirror else face).named(f"{pictures}{number}.png")
    (mirrored(*CARD, back) if mirror == "board" else back).named(f"{pictures}back.png")

    board = markers(in_rows(6, 3, PITCH), "coin_parent", scale=(-1, 1) if mirror == "board" else 1).at(0, -12)
    ending = "leads to a multiplier" if multiplier_back else "ends the game"
    told = f"Turn cards to win line bets. The {fail[1]} {ending}."
    advice = [hint(told)]
    if multiplier_back:
        card(PURPLE, caption="×?").named(f"{pictures}{multiplier_back}.png")
        for multiple in (2, 3, 5):
            card(ORANGE, caption=f"×{multiple}").named(f"{pictures}x{multiple}.png")
        advice[0].play("level2", motion.fade_out())
        advice.append(hint("Pick a card to multiply your win by 2, 3 or 5!", opacity=0).play("level2", motion.fade_in(0.2, 0.3)))
        told = (f"Turn cards to win line bets. The {fail[1]} ends the deals, and a card picked then multiplies the win "
                "by 2, 3 or 5.")
    # The cards lie on the pick games' framed board, thin-rimmed and with no rosettes, which the cards' corners would
    # half cover. The multipliers' row stands on the rows' columns.
    table = sprite(boards.pick_board(*BOARD, machine.palette, rim=17, rosettes=False), name="deal_board").at(0, -12)
    game(machine, name, cls, title, advice, table, board, markers(in_rows(3, 3, (PITCH[0], 0)), "multi_parent"), foot,
         told=told, opened=opened)


def sum_and_bet(machine):
    return row(figure(machine, "PRIZE", "number", 130), figure(machine, "× LINE BET", "bet", 170),
               figure(machine, "= WIN", "totalwin", 270, "coin"), spacing=12).at(0, FOOT)


for key, name, title, fail, back, mirror in (("Vuzod", "BonusGameVuzod", "CARD TRICKS", ("🥧‍🤡", "pie"), 6, None),
                                             ("Lion", "BonusGameLion", "THE HUNT", ("🐊", "crocodile"), 6, None),
                                             ("Thor", "ThorBonusGame", "RUNE CARDS", ("🐍‍🌊", "serpent"), 7, "faces")):
    with on_machine(key) as machine:
        deal_game(machine, name, f"{key}GameLayer", title, f"{key}_card_", fail, total_win(machine, "totalwin"), back, mirror)

with on_machine("Jungle") as machine:
    deal_game(machine, "FurorGameLayer", "FurorGameLayer", "JUNGLE CARDS", "card_13_", ("🦂", "scorpion"),
              total_win(machine, "number"))

for key, title, fail, mirror in (("Monkey", "MONKEY BUSINESS", ("👹", "demon"), None),
                                 ("Zeus", "CARDS OF THE GODS", ("⛈️", "storm"), "board")):
    with on_machine(key) as machine:
        deal_game(machine, f"{key}BonusGame", f"{key}GameLayer", title, f"{key}_card_", fail, sum_and_bet(machine), mirror=mirror)

# No spin opens it: Cowboy's spins open its bottles.
cowgirl = replace(BY_KEY["Cowboy"], bonus="👢", glyphs="🤠 🐎 🪕 🌵")
deal_game(cowgirl, "BonusGameCowgirl", "CowgirlGameLayer", "SALOON CARDS", "Cowgirl_card_", ("🐍‍👢", "rattlesnake"),
          total_win(cowgirl, "totalwin"), mirror="board", opened=False)


def pair_card(name, cover, size, number, turns, seconds, scale=1):
    """The code shows what lies under the cover at the touch; the turn brings it into view. The card stands at
    `scale` where the code leaves it as laid out."""
    higher = art.layered(size, size, art.medal(size, size, GREEN), (art.mark(size * 0.4, size * 0.4, "up"), 0, size * 0.2),
                         (art.words(size * 0.7, size * 0.26, "HIGHER", WHITE), 0, -size * 0.1))
    under = group(sprite(boards.prize_coin(size, size), member="coin"), sprite(higher, member="higher_win"), number)
    under.play(turns, motion.flip_up(seconds - 0.15)).play("over", motion.pulse(0.9, 1.2, 3))
    lid = group(cover).play(turns, motion.shake(seconds - 0.3), motion.flip_away(seconds - 0.3))
    lid.play("over", motion.shown(False))
    body = group(lid, under).play(["fadeout", "fadeout2"], motion.fade_out(time=0.5))
    if len(turns) > 1:  # Turned cards fade too.
        lid.play("fadeout", motion.shown(False))
    layout(name, group(body, cls="europe_zerod", scale=scale))


# A relic's prize is drawn half as large again as the first level shows it: the card stands there at two thirds, and
# the code shows the later levels' cards at 0.6 whatever their layout, so that their prizes read nearly as large as the
# first level's, where they read at 0.6 of them. The relics' covers are the code's pictures: the first level's is
# drawn as much larger, so that it shows as it did, and the later levels' keep their size.
PRIZE_SCALE = 1.5
# The height of the digits of a relic's prize, which the code lays side by side on its coin of 180 points.
DIGIT = 60

PAIRS = "Turn them until two match. A pair pays {}; a pair of HIGHER leads to bigger prizes."

with on_machine("Europe") as machine:
    pair_card("EuropeZerod", sprite(tile_of(machine, machine.bonus, 128), member="barrel"), 128,
              label("", 60, WHITE, 96, member="win_num"), ["disappear"], 1.0)
    # The luggage stands on the pick games' framed board, a margin wider than its rows: three of four, then four.
    game(machine, "EuropeBonusGame", "EuropeBonusGame", "MATCH THE LUGGAGE", PAIRS.format("total bets"),
         sprite(boards.pick_board(820, 575, machine.palette, rim=18)).at(0, -14),
         markers(in_rows(4, 4, (190, 0)), "position_layer").at(0, -196), result_panel(machine, bet="BET", shown="?"))

with on_machine("Pharaoh") as machine:
    for name, glyph, size in (("scarab", "🪲", round(92 * PRIZE_SCALE)), ("eye", "👁️", 92), ("holygrail", "🏆", 92)):
        disc_of(glyph, size, machine.palette.accent).named(f"{name}_Egypt.png")
    # Three digits stand inside the prize coin's rim, a tenth of its width clear of it at each side, where three of
    # 52 points reached across the rim.
    digits("bonuswin_num_{}.png", DIGIT)
    slots = [sprite(art.blank(round(DIGIT * 0.68), DIGIT), member=f"spr{place}WinNum") for place in ("Hun", "Ten", "")]
    number = row(slots, spacing=0)
    pair_card("PharaohZerod", sprite(art.blank(92, 92), member="barrel"), round(120 * PRIZE_SCALE), number,
              ["disappear", "disappear2", "disappear3"], 0.8, scale=1 / PRIZE_SCALE)
    # The code deals each level's rows up from these slots, 50 points over them and a screen's height less 100 points
    # apart in all, the relics turned up to 1.3 times their pictures and shrunk for the later levels: the first
    # level's reach from 10 points under the slots to 555 over them, the last level's from 14 to 620. They lie on
    # the pick games' framed board, drawn smaller so that they keep within its inlaid line, the board's middle
    # halfway between the first and the last level's: the code scales the rows about it to a tenth more than a
    # narrow window's share of the design's width, up to 1.1 times on a window a little narrower than the design,
    # and the board leaves them room for that; on the narrowest window it is drawn as much smaller as they are. The
    # game writes no figure during play nor at its end, where the result tells the win, so its foot has no bar of
    # them.
    narrowed = NARROWEST_SCREEN / art.SCREEN[0] + 0.1
    board = sprite(boards.pick_board(730, 632, machine.palette, rim=18), name="pair_board",
                   fit=round(NARROWEST_SCREEN / narrowed))
    rows = markers([(x, -295) for x, _ in in_rows(4, 4, (210, 0))], "position_layer")
    game(machine, "PharaohBonusGame", "PharaohBonusGame", "MATCH THE RELICS", PAIRS.format("line bets"),
         sprite(art.glow(1200, 760, machine.palette.dark, 0.7), member="spr_bg").at(0, -40),
         group(board, group(rows, scale=0.78)).at(0, -44))
