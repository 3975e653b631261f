"""What the twin rapid machines share: the rapid symbols of each side, a bonus and a wild in the side's colour and
the wild that both sides share; and the jackpot panel, a ladder of five rows a side over the reels."""

from content.jackpots.parts import amount_plate, celebration
from content.kit import *
from content.kit.colors import *
from content.machine.screen import frame_size, header_board, machine_backdrop, reels_y, title_plate
from content.machine.wins.pay_figures import FOR_THREE, game_numbers, words
from content.machine.wins.pay_tables import mixed_bars, pay_table, wild_leads
from content.reels.symbols import Looks

# The twins' popups all darken the machine alike, the side choice and the free spins' as much as a ladder win.
VEIL = 200
# The two ladders stand one over the other, each of its five meters wide enough for its amount in a legible size,
# between the tournament box at the screen's top left corner and the right edge of the narrowest window: a row's
# amounts grow with its count, by a thousand times the bet at nine, so that each meter is wider than the one before.
# Each ladder opens with its side's tag, so that a player tells the two apart.
METER_WIDTHS = (128, 132, 138, 146, 170)
METER_HEIGHT = 32
METER_SPACING = 6
TAG_WIDTH = 40
# The title over the ladders, between the bar over the screen and the ladders' top; the ladders over the frame's
# top rail, which the header's origin lies 20 points above.
TITLE_HEIGHT, TITLE_RISE, LADDERS_RISE = 58, 86, 20
BOARD_MARGIN = 8  # Of the ladders' board round them.
GLOW_REACH = 30  # A won row's glow, beyond the row.
GLOW_WIDTH = 150  # The row that a won row's glow is drawn for.
# A row's count and the mask's "BET UP" are set as labels of this size, which a narrow window, drawing the header at
# some 0.85 of its size, still shows at 14 pixels or more: lettered into the pictures, they came down to 6 to 9.
LADDER_LETTERS = 18
# A row's amount may reach nine digits. Where its meter's room holds them only smaller than this size, the amount is
# set narrower than its font, by as much as that takes, so that a narrow window still shows it at 14 pixels: at the
# font's own width the shorter rows drew "999,999,999" at 11.6 to 13.
AMOUNT_LETTERS = 17


def twin_symbols(machine, yin=TEAL, yang=RED, shared=GOLD):
    """A side's rapid symbols show the machine's `rapid` picture, so that a player tells them from its wild."""
    assert machine.rapid, f"{machine.key} names no picture for its rapid symbols"
    looks = Looks(machine)
    looks.symbol("Socre_%s_Bonus", looks.bonus(yin))
    looks.symbol("Socre_%s_Bonus1", looks.bonus(yang))
    looks.symbol("Socre_%s_Wild1", looks.wild(yin, "RAPID", glyph=machine.rapid))
    looks.symbol("Socre_%s_Wild2", looks.wild(yang, "RAPID", glyph=machine.rapid))
    looks.symbol("Socre_%s_Wild3", looks.wild(shared, "RAPID", glyph=machine.rapid))
    return looks


def _meter(count, value, width, height, color):
    """A rapid row's meter: the count of rapid symbols on a badge at its left, and the pool's amount."""
    badge = height - 4
    left = -width / 2 + badge / 2 + 3
    plate = art.layered(width, height, art.box(width - 4, height - 4, darker(color, 0.8), height / 2 - 2),
                        art.frame(width, height, color, height / 2, 3),
                        (art.medal(badge, badge, color, GOLD), left, 0))
    return sprite(plate, label(str(count), LADDER_LETTERS, WHITE).at(left, 0), value.at(badge / 2 + 1, 0))


def _side_tag(mark, color):
    """A ladder's tag at its left end: its side's own picture on a plate of the side's colour."""
    plate = art.layered(TAG_WIDTH, METER_HEIGHT, art.box(TAG_WIDTH - 2, METER_HEIGHT - 2, darker(color, 0.55), 10),
                        art.frame(TAG_WIDTH, METER_HEIGHT, color, 11, 3), (art.emoji(26, 26, mark), 0, 0))
    return sprite(plate)


def _ladder(side, color, mark):
    """Five rows of a side, from five rapid symbols to nine, after the side's tag with its `mark`; a row that the bet
    cannot win is masked."""
    height = METER_HEIGHT
    badge = height - 4
    rows = [_side_tag(mark, color)]
    for count, width in zip(range(5, 10), METER_WIDTHS):
        room = width - badge - 14
        narrow = min(1, room / fonts.text_width("999,999,999", AMOUNT_LETTERS))
        value = label("0", 21, GOLD, room / narrow, member=f"lab_jp_{side}range_{count}", scale=(narrow, 1))
        # It hides the value, which the bet cannot win, and leaves the row's count on its badge readable.
        cover = width - badge - 6
        mask = sprite(art.box(cover, height - 4, INK, height / 2 - 2), label("BET UP", LADDER_LETTERS, SILVER),
                      member=f"{side}mask{count - 4}", visible=False, z=2).at(badge / 2 + 1, 0)
        # A won row glows while its rapid symbols play ("<side>jackPot1" is the row of nine); "idleframe" puts
        # every row out.
        # One picture of a won row's glow, stretched to each row's width.
        glow = sprite(art.glow(GLOW_WIDTH + GLOW_REACH, height + GLOW_REACH, GOLD), blend="add", visible=False, z=1,
                      scale=((width + GLOW_REACH) / (GLOW_WIDTH + GLOW_REACH), 1))
        glow.play(f"{side}jackPot{10 - count}", motion.shown(), motion.blink(0.5, 120, 255, beats=5))
        glow.play("idleframe", motion.shown(False))
        rows.append(group(_meter(count, value, width, height, color), glow, mask))
    return row(*rows, spacing=METER_SPACING)


def jackpot_panel(machine, yin, yang, marks, *extras):
    """The panel's two ladders in a layout of its own ("<key>JackPotLayer"), with `extras` over them; gives the
    machine's screen header: its title, and under it the node that the code hangs the panel under, over the frame's
    top rail (the twins' shorter reels, which stand on the others' bottom line, leave the room). `marks` are the
    pictures of the yin and the yang side that tag their ladders."""
    # One over the other by the meters' height alone: their glows may overlap.
    pitch = METER_HEIGHT / 2 + 2
    ladders = group(_ladder("yin", yin, marks[0]).at(0, pitch), _ladder("yang", yang, marks[1]).at(0, -pitch))
    # A row's room takes in its last meter's glow at the right, and its tag has none at the left: what it draws is
    # that much narrower, and stands in the middle once moved right by half of it.
    drawn = ladders.room[0] - GLOW_REACH / 2
    ladders.at(GLOW_REACH / 4, 0)
    panel = layer(ladders, *extras, cls="RapidJackPotLayer", size=(0, 0))
    with machine.folder():
        layout(f"{machine.key}JackPotLayer", panel, {"actionframe": 1.0})
    # The ladders stand on a board of the cabinet's, which reaches down to the frame's top, as far inside its ends as
    # inside its top and foot; their rows stand as far apart as their glows are wide.
    board = header_board(machine, drawn + 2 * BOARD_MARGIN, 2 * METER_HEIGHT + 4 + 2 * BOARD_MARGIN)
    board.set(name="jackpot_board")
    header = group(title_plate(machine, height=TITLE_HEIGHT).at(0, TITLE_RISE),
                   group(member="jackpotNode").at(0, LADDERS_RISE))
    header.stand = board.at(0, LADDERS_RISE)
    return header


def settlement_popups(machine, sides, two_layouts=False, both_sides=False):
    """The popup of a ladder win and of the free spins added. `sides` gives each side's (picture file, glyph,
    colour); the ladder popup shows the first side's picture until the code sets the side. The popup of the free
    spins knows no side: with `both_sides` it shows both sides' pictures beside the machine's rosette, under a gold
    ribbon that is neither side's colour."""
    with machine.folder():
        for picture, glyph, color in sides:
            art.layered(180, 180, art.medal(180, 180, color, GOLD), (art.emoji(120, 120, glyph), 0, 0)).named(picture)
    collect = menu(button("COLLECT", "collectMenuCallback", color=GREEN, member="m_menuitemCollect"), member="m_pMenu")
    count = phrase(label("0", 44, GOLD, 70, member="m_jackpotTypeLabel"), label("RAPID", 36, CREAM), spacing=10)
    overlay(f"{machine.key}_JackPot",
            [heading("JACKPOT", 64).at(0, 230), sprite(sides[0][0], extent=(180, 180), member="m_jackpotSpr").at(0, 110),
             count.at(0, 0),
             amount_plate(label("0", 72, GOLD, 560, member="m_jackPotWinsLabel"), 600, machine.palette).at(0, -100),
             label("x2", 44, ORANGE, 100, member="m_multipleLabel").at(330, -100), collect.at(0, -220)],
            "RapidJackPotSettlementLayer", dim=VEIL, opening="start", closing="end",
            timelines={"await": 1.0}, behind=celebration(["start", "await"]))
    layouts = [(f"{machine.key}_FreeSpin", "FREE SPINS")]
    if two_layouts:
        layouts.append((f"{machine.key}_FreeSpinMore", "MORE FREE SPINS"))
    for name, title in layouts:
        _free_spins_added(machine, name, title, [picture for picture, _, _ in sides] if both_sides else [])


def _free_spins_added(machine, name, title, beside):
    """The free spins just added, under the title that says so, on a panel of the machine's: its mascot before a gold
    rosette, the count and START, in beams of the machine's light and of gold. The pictures `beside`, two, stand at
    the rosette's sides."""
    start = menu(button("START", "startMenuCallback", color=GREEN, size=(280, 78), member="m_menuitemStart"),
                 member="m_pMenu")
    count = phrase(label("+", 80, GOLD, 50), label("0", 104, GOLD, 124, member="m_addFreeSpinNumLabel"), spacing=4)
    with machine.folder():
        emblem = group(sprite(boards.emblem(220, 220, machine.palette)), prize(machine.mascot, 150, timelines="await")
                       .at(0, 10), extent=(220, 220))
    if beside:
        emblem = row(sprite(beside[0], extent=(180, 180), scale=0.6), emblem, sprite(beside[1], extent=(180, 180), scale=0.6),
                     spacing=18)
    # A timeline's scale multiplies the one that the layout gives the beams.
    beams = [sprite(art.rays(360, 360, tint, count), scale=scale, blend="add", opacity=120).at(0, 80)
             .play("start", opacity=[(0, 0), (0.4, 120)], scale=[(0, 0.5, "out"), (0.6, 1)])
             .play("await", motion.turn(1.0, turn))
             for tint, count, scale, turn in ((lighter(machine.palette.mid, 0.5), 10, 2.6, -6), (GOLD, 14, 2.0, 6))]
    popup(name, "RapidFreeSpinSettlementLayer", title, palette=machine.palette, spacing=6, dim=VEIL,
          ribbon=GOLD if beside else RED,
          body=[emblem, count, gap(0, 4), start], opening="start", closing="end",
          timelines={"await": 1.0}, behind=beams)


CHOICE_CARD = (320, 420)


def side_choice(machine, sides):
    """The side choice that three scatters open ("<key>_pick"): a card a side. Touching one down plays its "choice1"
    or "choice2", lifting on it plays "end", after which the code opens that side's roulette. `sides` gives each
    side's (name, picture, colour, what it gives): the picture is the side's jackpot picture, and what it gives two
    lines, its roulette and its jackpots."""
    cards = []
    for number, (name, picture, color, gives) in enumerate(sides, 1):
        side = shades(color)
        with machine.folder():
            board = boards.pick_board(*CHOICE_CARD, side)
        light = sprite(art.glow(260, 260, lighter(color, 0.3)), blend="add", opacity=170).at(0, 96)
        light.play("await", motion.blink(1.0, 110, 190))
        emblem = sprite(picture, extent=(180, 180), scale=0.86).at(0, 96)
        title = sprite(art.ribbon(250, 66, color), label(name, 40, GOLD, 200).at(0, 4)).at(0, -14)
        lines = column([row(icon(glyph, 34), text(caption, 22, CREAM, 200, lines=1), spacing=8)
                        for glyph, caption in zip(("🎡", "🏆"), gives)], spacing=8).at(0, -102)
        card = sprite(board, light, emblem, title, lines, member="m_yinSpr" if number == 1 else "m_yangSpr")
        cards.append(card.play(f"choice{number}", motion.pulse(0.4, 1.08)))
    # Between the two, the choice itself.
    either = sprite(art.medal(104, 104, INK, GOLD), label("OR", 40, GOLD, 80).at(0, 2))
    hint = label("TOUCH A SIDE", 32, CREAM, 420).play("await", motion.pulse(1.0, 1.06))
    overlay(f"{machine.key}_pick", [heading("CHOOSE YOUR SIDE", 56).at(0, 270),
                                     row(cards[0], either, cards[1], spacing=36).at(0, -4), hint.at(0, -262)],
            "RapidChooseRouletteTypeLayer", dim=VEIL, opening="start", closing="end",
            timelines={"await": 1.0, "choice1": 0.4, "choice2": 0.4})


UPPER_WHEEL, LOWER_WHEEL = 470, 300
# Beside the lower wheel, the pair of them stand about the middle.
UPPER_ASIDE, LOWER_AT = 150, 300


# The longer ones stand on two lines: on one they shrank to fit their segments, under 12 pixels on a 4:3 window.
SEGMENT_KINDS = ("FREE\nSPINS", "RAPID", "RAPID +\nMULTI")
# What a segment's value counts is lettered at a size that a 4:3 window, which draws a side's roulette at some 0.75 of
# its size, still shows at 14 pixels: at a thirtieth of the wheel it came down to 12.
SEGMENT_WORDS = 19


def _segment(member, mask, size, kind=None):
    """A segment's value, which the code writes, under it what the value counts, and on the upper wheel its lock mask,
    hidden until the bet locks it."""
    if kind is None:
        # The lower wheel's factor stands alone on its segment, in white and larger: in gold it sank into its gold
        # segments' sheen.
        return label("0", round(size / 9), WHITE, size * 0.24, member=member)
    caption = label("0", round(size / 13), GOLD, size * 0.2, member=member)
    words = SEGMENT_KINDS[kind]
    what = label(words, round(SEGMENT_WORDS * size / UPPER_WHEEL), CREAM, size * 0.2).at(
        0, -size * (0.085 if "\n" in words else 0.06))
    shut = sprite(art.medal(size * 0.13, size * 0.13, INK, SILVER), icon("🔒", round(size * 0.07)), member=mask,
                  visible=False, z=2)
    return group(caption.at(0, size * 0.02), what, shut, extent=(size * 0.2, size * 0.16))


def roulette(machine, side, title, color, fits_window=True, rim=None):
    """A side's two-wheel roulette ("<key>_lunpan_<side>"), its SPIN in the side's `color`. The upper wheel's segment
    k stands under the pointer at k times 360 / S degrees; the lower wheel rises on "lunpan2up" and sinks on
    "lunpan2down". `fits_window` gives it the root node that the code fits to a narrow window; otherwise the code
    places the whole layer. `rim` colours the band of the upper wheel's rim, the kit's red by default."""
    upper_count = len(machine.features["up_roulette_reward_type"])
    lower_count = len(machine.features["bottom_roulette_reward_num"])
    kinds = machine.features["up_roulette_reward_type"]
    upper = wheel([_segment(f"uplabelfont{k}", f"upmengbanspr{k}", UPPER_WHEEL, kinds[k]) for k in range(upper_count)],
                  member="m_upRouletteSpr", size=UPPER_WHEEL, colors=(color, machine.palette.dark), clockwise=False,
                  band=rim)
    lower = wheel([_segment(f"bottomlabelfont{k}", None, LOWER_WHEEL) for k in range(lower_count)],
                  member="m_bottomRouletteSpr", size=LOWER_WHEEL, colors=(GOLD, machine.palette.mid), clockwise=False,
                  hub="✖️")
    lower = group(lower, label("MULTIPLIER", 30, GOLD, 260).at(0, -LOWER_WHEEL / 2 - 24), visible=False)
    lower.play("lunpan2up", motion.shown(), motion.slide_in(0, -520, time=0.6))
    lower.play("lunpan2down", motion.slide_out(0, -520, time=0.5), visible=[(0.5, False)])
    glow = sprite(art.glow(300, 130, GOLD), blend="add", member="m_spinMenuItemEffect1")
    glow.play("await", motion.blink(1.0, 110, 255))
    flash = sprite(art.rays(220, 220, GOLD, 12), blend="add").play("actionframe", motion.turn(0.6, 90), motion.fade_out(0.3, 0.3))
    with machine.folder():
        layout(f"{machine.key}_spin_flash", group(flash), {"actionframe": 0.6})
    spin = menu(button("SPIN", "touchSpinCallback", color=color, size=(220, 84), member="m_spinMenuItem"), member="m_pMenu")
    under = -UPPER_WHEEL / 2 - 62
    # The upper wheel stands in the middle, under the title, and steps aside while the lower one stands beside it.
    upper_stage = group(upper, glow.at(0, under), spin.at(0, under),
                        nested(f"{machine.key}_spin_flash", member="m_spinMenuItemEffect2", extent=(220, 220))
                        .at(0, under), extent=(UPPER_WHEEL, UPPER_WHEEL + 2 * 62 + 84))
    upper_stage.play("lunpan2up", move=[(0, (0, 0), "inOut"), (0.6, (-UPPER_ASIDE, 0))])
    upper_stage.play("lunpan2down", move=[(0, (-UPPER_ASIDE, 0), "inOut"), (0.5, (0, 0))])
    stage = group(heading(title, 48, color).at(0, UPPER_WHEEL / 2 + 56), upper_stage, lower.at(LOWER_AT, -20),
                  member="m_rootNode" if fits_window else None)
    overlay(f"{machine.key}_lunpan_{side}", [stage], "RapidRouletteLayer", dim=VEIL, opening="start", closing="end",
            timelines={"await": 1.0, "lunpan2up": 0.6, "lunpan2down": 0.5})


def side_looks(machine, colors, screen_timelines=True):
    """The looks that a side's free spins give the machine: the backdrop tinted in the side's colour ("changeBlue"
    for yin, "changeRed" for yang, "idleRed" plain), and where `screen_timelines` is set a glow round the reels in
    it ("changeBlue", "changeRed", plain "idleBlueRed"). Gives the glows, for the screen's `extras`."""
    tints = []
    for timeline, color in zip(("changeBlue", "changeRed"), colors):
        tint = sprite(art.box(*art.SCREEN, color, 0, 0.22), blend="add", visible=False)
        other = "changeRed" if timeline == "changeBlue" else "changeBlue"
        tints.append(tint.play(timeline, motion.shown(), motion.fade_in(time=0.8)).play([other, "idleRed"], motion.shown(False)))
    machine_backdrop(machine, extras=[tint.pin() for tint in tints],
                     timelines={"idleRed": 0.1, "changeBlue": 0.8, "changeRed": 0.8})
    if not screen_timelines:
        return []
    width, height = frame_size(machine)
    glows = []
    for timeline, color in zip(("changeBlue", "changeRed"), colors):
        other = "changeRed" if timeline == "changeBlue" else "changeBlue"
        # Laid over the cabinet, not added to it: added, the colour washes out to white on the cabinet's bright rim. A
        # rim of the side's own metal stands in the glow's pale line.
        rim = sprite(art.frame(width + 4, height + 4, color, 34, 8))
        ring = sprite(art.frame(width + 40, height + 40, color, 34, 8, 18), rim, visible=False, opacity=200)
        glows.append(ring.play(timeline, motion.shown(), motion.fade_in(time=0.8)).play([other, "idleBlueRed"], motion.shown(False))
                     .at(0, reels_y(machine)))
    return glows


def twin_pay_table(machine):
    """A twin's pay table: its ladders, the side choice with its roulette, and the spins that scatters add in free
    spins, as the twins' rules give them."""
    looks = Looks(machine)
    ladder = "themes/rapid/RapidRules.h"
    lowest, top = game_numbers(ladder, "kLowestRow")[0], game_numbers(ladder, "kTopRow")[0]
    rules = "themes/rapid/TwinRapidRules.h"
    three, more = game_numbers(rules, "kThreeScattersAdd")[0], game_numbers(rules, "kFourScattersAdd")[0]
    screen = "themes/rapid/TwinRapidGameLayer.cpp"
    three_pays, four_pays = game_numbers(screen, "kThreePay")[0], game_numbers(screen, "kFourPay")[0]
    below = "a total bet" if three_pays == 1 else f"{words(three_pays)} total bets"
    rapid = looks.wild(GOLD, "RAPID", glyph=machine.rapid)
    pay_table(machine, [
        # A side's bonus symbol is one of its rapid symbols: it counts, and opens no game of its own.
        (rapid, f"{words(lowest).capitalize()} to {words(top)} rapid symbols of a side, bonus symbols too, win its "
                f"jackpot of their count; seven or more need a higher bet. Three of one side pay {below}, and four "
                f"{words(four_pays)} total bets."),
        *([(rapid, "Some rapid symbols of a jackpot spin show the other side's icon, and do not count.")]
          if "mix_jackpot_icontype_prob" in machine.features else []),
        mixed_bars(looks, f"themes/{machine.key.lower()}/{machine.key}Rules.cpp"),
        wild_leads(looks),
    ], free_spins=[
        (looks.scatter(), "Three or more scatters after the first reel open CHOOSE YOUR SIDE. Your side's roulette "
                          "pays its jackpots, sometimes the multiplier wheel, until it lands on free spins."),
        (looks.scatter(), f"In free spins three scatters add {three} spins, and four or more {more}."),
        (looks.scatter(), f"A scatter on the first reel counts only for plain free spins: three on a line with it "
                          f"start {FOR_THREE} free spins."),
    ])
