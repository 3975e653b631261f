"""Firefly Hollow (DudorEderav): three coins lock for a round of respins; the coins joined to them light up inside a
glowing outline and grow, and only they pay. The scatters offer free spins or a round; in free spins wilds slide
down onto whole reels."""

from content.catalogue import BY_KEY
from content.freespins.themed import NUMBERED, banners
from content.jackpots.link import COUNTER_PLATE, COUNTER_X, free_spin_glow, free_spin_timelines, tagged_pools
from content.jackpots.popups import jackpot_won
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_backdrop, machine_screen
from content.machine.wins.pay_figures import game_numbers, words
from content.machine.wins.pay_tables import choice_of_round, link_notes, pay_table
from content.reels.effects import reel_frame
from content.reels.symbols import JACKPOTS, VALUE_TAG, Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["DudorEderav"]
KEY = MACHINE.key
WIDTH, HEIGHT = MACHINE.cell_size
GLOW = (255, 236, 120)
RESPINS = 3


def lanterns():
    """The coins: a firefly lantern whose value shows on a plate below its light once it is lit (the plate is the
    value's own layout, laid on the lantern's anchor, tag 1234); and the wild that slides down a reel, three
    cells tall from the cell it enters at."""
    looks = Looks(MACHINE)
    looks.own("Socre_%s_Special_2")  # The round's tip.
    side = min(WIDTH, HEIGHT)
    face = art.layered(WIDTH, HEIGHT, art.glow(side, side, GLOW, 1.4), (art.coin(side * 0.8, side * 0.8, GREEN), 0, 0),
                       (art.emoji(side * 0.46, side * 0.46, "🪔"), 0, side * 0.12))
    lantern = sprite(face).play("jump", motion.bob(0.5, 8)).play("jump2", motion.pulse(0.6, 1.15))
    lantern.play("actionframe", motion.flash(0.5))
    anchor = group(tag=VALUE_TAG).at(0, -side * 0.24)
    looks.symbol("Socre_%s_Special_1", lantern, anchor,
                 timelines={"jump": 0.5, "jump2": 0.6, "actionframe": 0.5, "buling": 0.3, "end": 0})
    # The jackpot coins that a lit lantern turns into hop and beat with the lanterns, by the same timelines.
    for jackpot in JACKPOTS:
        coin = sprite(looks.coin(jackpot)).play("jump", motion.bob(0.5, 8)).play("jump2", motion.pulse(0.6, 1.15))
        looks.symbol(f"Socre_%s_Special_Jackpot_{jackpot}", coin, timelines={"jump": 0.5, "jump2": 0.6})
    plate = sprite(art.panel(side * 0.78, side * 0.3, MACHINE.palette, 12, 2))
    value = label("", round(side * 0.2), GOLD, width=round(side * 0.68), tag=VALUE_TAG)
    for node in (plate, value):
        node.play("scale", motion.pop_in(0, 0.3)).play("scale2", motion.pulse(0.4, 1.2))
    looks.symbol("Socre_%s_Special_Rase", plate, value, timelines={"scale": 0.3, "scale2": 0.4})
    looks.standing("Socre_%s_Wild2_Move", looks.tall_wild(PINK, 3))


def free_spins_count():
    """The free spins left, on the pools' panel (child 1, then 2, then the label 108): the panel's "freespin_show"
    puts it up as free spins start, and its "freespin_hide" takes it down as they end."""
    # A plaque beside the left post, under its corner ornament: narrow enough for the strip that a window 1024 points
    # wide shows between the post and its edge (about 99 of the panel's points), and clear of the post at 1370.
    caption = [label(word, 15, CREAM, 70).at(0, y) for word, y in (("FREE", 30), ("SPINS", 12))]
    count = label("0", 32, GOLD, 64, tag=108).at(0, -20)
    plate = sprite(art.panel(84, 100, MACHINE.palette, 14, 3))
    shown = group(group(plate, *caption, count, tag=2), tag=1, visible=False).at(-557, -80)
    return shown.play("freespin_show", motion.shown()).play("freespin_hide", motion.shown(False))


def lit_group():
    """The outline round the lit coins, a piece a side of a cell, and the backdrops a reel behind them."""
    bar = 10
    pieces = {"Up": ((WIDTH, bar), (0, HEIGHT / 2 - bar / 2)), "Down": ((WIDTH, bar), (0, -HEIGHT / 2 + bar / 2)),
              "Right": ((bar, HEIGHT), (WIDTH / 2 - bar / 2, 0)), "Left": ((bar, HEIGHT), (-WIDTH / 2 + bar / 2, 0))}
    with MACHINE.folder():
        for side, ((width, height), (x, y)) in pieces.items():
            glow = sprite(art.glow(width + 16, height + 16, GLOW), blend="add").at(x, y)
            edge = sprite(art.box(width, height, GOLD, 4)).at(x, y)
            layout(f"Socre_{KEY}_Border{side}", group(glow, edge).play("idle", motion.blink(1.2, 170, 255)),
                   {"idle": Timeline(loop=True)}, "idle")
        # Laid at the lowest lit cell of a reel, rising over the cells above it.
        for count in (1, 2, 3):
            tall = HEIGHT * count
            back = sprite(art.box(WIDTH - 6, tall - 6, lighter(MACHINE.palette.dark, 0.2), 18, 0.8)).at(0, (tall - HEIGHT) / 2)
            layout(f"Socre_{KEY}_Symbol_Bg_{count}", group(back))
        apart = [sprite(art.box(WIDTH - 6, HEIGHT - 6, lighter(MACHINE.palette.dark, 0.2), 18, 0.8)).at(0, row * HEIGHT)
                 for row in (0, 2)]
        layout(f"Socre_{KEY}_Symbol_Bg_2_Empty", group(*apart))


def round_pieces():
    """The round's tip, its counter bar, the collect's flash and the round's win panel."""
    with MACHINE.folder():
        banner(f"Socre_{KEY}_Special_2", "FIREFLY RESPINS!", glyph="✨", color=GOLD, timeline="show", hold=3.4,
               centred=True)
        # The bar stands in the place of the Grand and the Major, left of the title; each part shrinks away in its
        # own place.
        width, height = COUNTER_PLATE
        parts = [sprite(art.panel(width, height, MACHINE.palette, 22, 4)).at(-COUNTER_X, 0),
                 label("RESPINS LEFT", 18, CREAM, width - 24).at(-COUNTER_X, height * 0.25),
                 group(tag=109).at(-COUNTER_X, -height * 0.14)]
        for part in parts:
            part.play("hide", motion.pop_out(0, 0.3))
        layout(f"Socre_{KEY}_Middlebar", group(*parts), {"hide": 0.3})
        # The counter: one timeline a change, from the count before to the count after.
        digits = [label(str(count), 40, GOLD, 70, visible=count == 0) for count in range(RESPINS + 1)]
        changes = {}
        for before in range(RESPINS + 1):
            for after in range(RESPINS + 1):
                name = f"{before}_{after}"
                for count, digit in enumerate(digits):
                    digit.play(name, motion.shown(count == after))
                changes[name] = 0.3
        counter = group(*digits).play(list(changes), motion.pulse(0.3, 1.2))
        layout(f"Socre_{KEY}_Middlebar2", counter, changes)

        flash = sprite(art.glow(260, 120, GLOW), blend="add").play("actionframe", motion.flash(0.5))
        layout(f"{KEY}_Specialrim", group(flash), {"actionframe": 0.5})

        win = label("0", 64, GOLD, 520, tag=101)
        panel = group(sprite(art.panel(620, 260, MACHINE.palette)), heading("FIREFLY WIN", 50, GOLD).at(0, 70),
                      group(win, tag=1).at(0, -30)).play("start", motion.pop_in())
        layout(f"Socre_{KEY}_WinLayer", panel, {"start": 0.3}, "start")


def free_spins():
    """The first free spin's banner with its count (child 1, then 2, then 113), the moving wilds' sign under the
    pools, and the dust where a moving wild reaches the bottom."""
    with MACHINE.folder():
        count = group(group(label("5", 96, GOLD, 200, tag=113), tag=2), tag=1)
        banner(f"Socre_{KEY}_Freespin", "FREE SPINS", glyph=MACHINE.scatter, body=[count], color=GOLD, hold=3.6,
               centred=True)
        sign = group(sprite(art.panel(340, 60, MACHINE.palette, 20, 3)), label("WILDS SLIDE IN!", 26, GOLD))
        layout(f"Socre_{KEY}_Freespin_2", sign.play("idle", motion.pulse(0.8, 1.06)), {"idle": Timeline(loop=True)}, "idle")
        dust = sprite(art.glow(WIDTH + 40, 80, GLOW), blend="add").play("actionframe", motion.flash(0.6))
        layout(f"Socre_{KEY}_Wild2_Effect", group(dust), {"actionframe": 0.6}, "actionframe")


def choice():
    cards = []
    for member, glyph, caption, timeline in (("touch_sprite1", MACHINE.scatter, "FREE SPINS", "freespin"),
                                             ("touch_sprite2", "✨", "FIREFLY RESPINS", "lock")):
        card = sprite(art.layered(300, 360, art.panel(300, 360, MACHINE.palette), (art.emoji(170, 170, glyph), 0, 50),
                                  (art.words(270, 54, caption, GOLD), 0, -80)), member=member)
        card.play(timeline, motion.pulse(0.5, 1.15))
        cards.append(card)
    # The free spins on offer, under the free-spin card's caption.
    offer = label("5", 44, GOLD, 90, member="freespin_num").at(-195, -165)
    overlay("GameScreenDudorEderavChoose", [heading("LIGHT YOUR WAY", 56).at(0, 250), row(*cards, spacing=90).at(0, -30),
                                            offer],
            cls="game_screen_choose", timelines={"freespin": 1.0, "lock": 1.0})


# The counter bar stands where the Grand and the Major do, which make way for it; the moving wilds' sign below the
# reels. Free spins turn the backdrop to its night, light a glow round the cabinet and a rim round the pools, each by
# a timeline of its own.
_, FRAME_HEIGHT = frame_size(MACHINE)
SCREEN_LOOK = ("ChangtaiToFreespin",), ("FreespinToChangtai",)
machine_backdrop(MACHINE, fades=(("tofreespin",), ("tozhengchang",)))
# The screen draws the Grand's and the Major's figures at 1.35 / 1.6 of their size while the Grand holds eight to ten
# figures, as it does from the opening bet: they are lettered for that scale, on plates wide enough for them, where at
# the lower pools' size they came down to 12 pixels on a 4:3 window.
UPPER_POOL_SCALE = 1.35 / 1.6
UPPER_POOL_FIGURES = 126
machine_screen(MACHINE, header=tagged_pools(extras=[free_spins_count()], title=MACHINE, free_look=MACHINE,
                                            label_widths=[UPPER_POOL_FIGURES] * 2 + [None] * 2,
                                            label_scale=[(UPPER_POOL_SCALE, UPPER_POOL_SCALE)] * 2 + [None] * 2,
                                            free_timelines=(("freespin_show",), ("freespin_hide",))),
               behind=[free_spin_glow(MACHINE, *SCREEN_LOOK)], timelines=free_spin_timelines(*SCREEN_LOOK),
               extras=[group(group(member="node_middlebar"), member="node_middleshow").at(0, REELS_Y + FRAME_HEIGHT / 2 + 20),
                       group(member="node_addwild").at(0, REELS_Y - FRAME_HEIGHT / 2 - 40)])
lanterns()
lit_group()
round_pieces()
free_spins()
choice()
jackpot_won(MACHINE.key)
banners(MACHINE, (None, NUMBERED[0]), (False, False))
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")

_looks = Looks(MACHINE)
# The reels that a free spin slides a wild onto, by its level table's count draw.
_most_wild_reels = max(count for count, weight in enumerate(BASE_ROWS[MACHINE.key]["random_change_big_symbol_prob"][1:])
                       if weight)
pay_table(MACHINE, link_notes(_looks, grand=True) + [
    (_looks.wild(), "In free spins no wild lands by itself, but a wild "
                    f"{words(game_numbers('themes/dudorederav/DudorEderavRules.cpp', 'kWildHeight')[0])} cells tall "
                    f"may slide down onto up to {words(_most_wild_reels)} reels that show no scatter."),
], free_spins=[
    choice_of_round(_looks, game_numbers("themes/dudorederav/DudorEderavRules.h", "kOfferedFreeSpins")[0]),
    (_looks.scatter(), "Free spins land no coins; their scatters add free spins of their own."),
])
