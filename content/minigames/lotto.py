"""The lotto screen, its shop, its prize table and the pictures of its cards and prizes.

The buttons' tags are those of `LottoLayer::Button`: 0 back, 1 prize table, 2 collect, and per tier 100, 200, 300
to open a card and one more to buy cards.
"""

import math

from content.kit import *
from content.rewards.parts import only_in

from . import painters

TIERS = ["copper", "silver", "golden"]
TIER_COLOURS = {"copper": COPPER, "silver": SILVER, "golden": GOLD}
TIER_PALETTES = {"copper": palette(22, accent=COPPER), "silver": palette(220, accent=SILVER, saturation=0.3),
                 "golden": palette(44, accent=GOLD)}
TIER_EMBLEMS = {"copper": "🥉", "silver": "🥈", "golden": "🥇"}
# A card's three numbers are drawn as it opens: until then its balls ask.
HIDDEN = ("?", "?", "?")
# The labels that the screen numbers as a card opens, named after the card's tier: a card's three numbers are
# tagged 0 to 2, left to right, and the two drawn numbers that miss it 3 and 4. The seven balls that tumble in the
# drum, "number_drum", are tagged 5 to 11: the screen gives them numbers that the draw leaves in it.
NUMBER_TAG_MISS = 3
NUMBER_TAG_DRUM, IN_DRUM = 5, 7
# The card pictures go by the number in their names: 1 golden, 2 silver, 3 copper.
CARD_NUMBERS = {"golden": 1, "silver": 2, "copper": 3}
CARD = (170, 230)
NIGHT = palette(262, accent=GOLD)
PACKS = (5, 15, 25)
PRICES = {"copper": ("1.99", "3.99", "4.99"), "silver": ("4.99", "8.99", "11.99"), "golden": ("8.99", "16.99", "23.99")}
PRIZES = {"cion": "💰", "diamond": "💎", "respintime": "🔁", "doubleexp": "⚡", "multiplewheel": "🎡‍🪙", "jackpot": "🏆"}
# Prizes of minutes, shown as "15min" or "1h".
TIMED = ("respintime", "doubleexp")
PRIVILEGES = [("lab_respintime", "🔁", "RESPINS"), ("lab_doubletime", "⚡", "DOUBLE XP"), ("lab_multiwheel", "🎡‍🪙", "WHEELS")]
OPEN_X = (-300, 0, 300)


def card_picture(tier, width, height):
    return painters.lotto_card(width, height, tier, TIER_COLOURS[tier], TIER_PALETTES[tier], TIER_EMBLEMS[tier], HIDDEN)


def numbered_ball(size, hue, tier, tag, **keys):
    """A ball whose number the screen writes as the card opens; every ball's lettering is that of a drawn ball,
    scaled to its size."""
    number = label("", round(BALL * 0.34), INK, BALL * 0.5, outline=None, name=f"number_{tier}", tag=tag,
                   scale=size / BALL)
    return sprite(painters.lotto_ball(size, size, None, hue), number, **keys)


def pictures():
    for tier, number in CARD_NUMBERS.items():
        card_picture(tier, *CARD).named(f"Orchard_lotto_Lottery_big_{number}.png")
    card_picture("silver", 96, 130).named("Orchard_lotto_introduce_Lottery_2.png")
    for name, glyph in PRIZES.items():
        # The prize is the reward panel's hero: large, over the panel's beams.
        emblem = art.timed_emoji(150, 150, glyph) if name in TIMED else art.emoji(140, 140, glyph)
        art.layered(180, 180, (art.rays(180, 180, GOLD, 12)), (emblem, 0, 0)).named(f"Orchard_lotto_{name}.png")
    art.bar(492, 24, GOLD).named("Orchard_lotto_jindutiao_2.png")
    for frame in range(1, 7):
        art.glow(560, 70, lighter(GOLD, 0.1 * frame)).named(f"Orchard_lotto_progress_light_{frame}.png")
    effects.trail("Orchard_star_biubiu.plist", GOLD, size=(60, 8))
    layout("Orchard_LightBeam", group(sprite(art.rays(300, 300, GOLD, 10), blend="add", opacity=150)
                                      .play("idle", motion.turn(6.0, 60))), {"idle": Timeline(loop=True)}, "idle")


def tier_column(index, tier):
    tag = 100 * (index + 1)
    holder = group(sprite(art.glow(260, 300, TIER_COLOURS[tier])).set(opacity=120),
                   sprite(f"Orchard_lotto_Lottery_big_{CARD_NUMBERS[tier]}.png", extent=CARD).play("star_shake", motion.bob(2.4, 6)))
    count = label("x0", 40, GOLD, 150, member=f"lab_{tier}_num").at(0, -142)
    choices = menu(button("OPEN", "button", tag, GREEN, (176, 62)), button("GET MORE", "button", tag + 1, BLUE, (176, 62)),
                   member=f"menu_{tier}").at(0, -202)
    return group(holder, count, choices).at(OPEN_X[index], 70)


# The card's flight: the screen dims and the card reaches the middle. Beside it a drum of balls tumbles, and its
# numbers are drawn one by one: each ball rises out of the drum, stands large while its number is called, and goes
# to the card when the card prints it, where it stamps its number, or down to the tray under the drum when it does
# not. The count of matches stands on the other side. When the card's three numbers are all out, it trembles and
# turns away for its prize. Each ball has landed, and its stamp faded, before the next leaves the drum: the ball on
# show is always the one whose number is being called or stamped.
ARRIVED, FIRST_BALL, BALL_PITCH = 0.5, 0.8, 0.9
# Seconds from a ball's start: out of the drum, its number called, and landed on the card or in the tray.
RISEN, CALLED, LANDS = 0.12, 0.4, 0.65
STAMP = 0.25  # The flash on the card's number, over before the next ball is out.
CARD_SCALE = 1.8
CARD_MIDDLE = (0, 40)
DRUM = (-480, 10)
DRUM_SIZE = 200
CALL_SPOT = (DRUM[0], DRUM[1] + 205)
CALLED_SCALE = 1.6  # How large a ball stands while its number is called.
TRAY = (DRUM[0], DRUM[1] - 150)
MISSED_REST = 0.85  # The scale at which a ball that misses the card rests in the tray.
# The count of matches, clear of the golden card's rim on every window's shape.
TALLY = (480, 40)
# Each tier's draw, in the order the balls come: which of the card's three numbers each ball brings, None for a
# number that misses. A ball has the colour of its place on the card.
DRAWS = {"copper": (1, None, 0, None, 2), "silver": (1, None, 2, None, 0), "golden": (2, None, 0, None, 1)}
MISS_HUE = (150, 110, 200)
BALL = round(CARD[0] * 0.2 * CARD_SCALE)
LANDED = FIRST_BALL + (len(DRAWS["copper"]) - 1) * BALL_PITCH + LANDS
DRAWN = LANDED + 0.25
TURNED = DRAWN + 0.55


def card_spot(ball):
    """Where the card prints its `ball`th number, on the card grown in the middle."""
    return (CARD_MIDDLE[0] + (ball - 1) * CARD[0] * 0.2 * 1.15 * CARD_SCALE,
            CARD_MIDDLE[1] + (CARD[1] / 2 - CARD[1] * 0.6) * CARD_SCALE)


def ball_times(order):
    """When the `order`th ball starts out of the drum, has risen, has been called, and lands."""
    start = FIRST_BALL + order * BALL_PITCH
    return start, start + RISEN, start + CALLED, start + LANDS


def drawn_ball(tier, place, order, misses):
    """The `order`th ball of the draw: it rises out of the drum, its number is called, and it stamps the card's
    `place`th number on the card, or drops to the tray as the `misses`th that missed (`place` None)."""
    name = f"fly_card_{tier}"
    start, risen, called, lands = ball_times(order)
    matches = place is not None
    x, y = card_spot(place) if matches else (TRAY[0] + (misses - 0.5) * BALL * 0.95, TRAY[1])
    rest = 1.15 if matches else MISSED_REST
    hue, tag = (painters.BALL_HUES[place], place) if matches else (MISS_HUE, NUMBER_TAG_MISS + misses)
    picture = numbered_ball(BALL, hue, tier, tag, name="drawn_ball")
    if matches:
        # It rests a little larger than the printed ball, in a golden ring, so that the drawn numbers stand out.
        ring = sprite(art.frame(BALL + 20, BALL + 20, GOLD, (BALL + 20) / 2, 5, halo=6))
        ring.play(name, opacity=[(0, 0), (lands, 0), (lands + 0.1, 255)])
        picture.add(ring)
    picture.play(name, move=[(0, DRUM), (start, DRUM, "out"), (risen, CALL_SPOT), (called, CALL_SPOT, "inOut"),
                             (lands, (x, y))],
                 scale=[(0, 0.4), (start, 0.4, "backOut"), (risen, CALLED_SCALE), (called, CALLED_SCALE, "in"), (lands, rest, "out"),
                        (lands + 0.1, rest * 1.2, "inOut"), (lands + 0.25, rest)],
                 opacity=[(0, 0), (start, 0), (start + 0.05, 255), (DRAWN + 0.25, 255 if matches else 190),
                          (DRAWN + 0.4, 0)])
    return only_in(picture, name)


FLIGHTS = [f"fly_card_{tier}" for tier in TIERS]
# Every tier's draw has its matches and misses in the same turns, so the drum, the calls and the count serve all.
MATCHING = [place is not None for place in DRAWS["copper"]]
LANDINGS = [ball_times(order)[3] for order, matches in enumerate(MATCHING) if matches]


def shown_for_the_draw(node):
    return only_in(node.play(FLIGHTS, opacity=[(0, 0), (ARRIVED - 0.1, 0), (ARRIVED + 0.2, 255), (DRAWN + 0.25, 255),
                                               (DRAWN + 0.4, 0)]), FLIGHTS)


def drum():
    """A glass drum of balls that tumble while the numbers are drawn."""
    inside = [numbered_ball(round(BALL * 0.55), painters.BALL_HUES[step % 3], "drum", NUMBER_TAG_DRUM + step)
              .at(DRUM_SIZE * 0.24 * math.cos(step * math.tau / IN_DRUM), DRUM_SIZE * 0.24 * math.sin(step * math.tau / IN_DRUM))
              for step in range(IN_DRUM)]
    tumble = group(*inside).play(FLIGHTS, rotation=[(0, 0), (LANDINGS[-1], 540)])
    # The pictures of the card's glow and of a drawn ball's ring, which the screen has already.
    glass = sprite(art.glow(420, 420, TIER_COLOURS["silver"]), scale=DRUM_SIZE / 420, opacity=150)
    ring = sprite(art.frame(BALL + 20, BALL + 20, GOLD, (BALL + 20) / 2, 5, halo=6), scale=DRUM_SIZE / (BALL + 20))
    # The caption heads the column over the spot where the numbers are called: every ball leaves that spot downwards,
    # for the card or the tray, so none passes over it.
    caption = label("LUCKY DRAW", 26, CREAM).at(0, CALL_SPOT[1] - DRUM[1] + BALL * CALLED_SCALE / 2 + 28)
    # The tray's own caption, under the balls that miss the card, which would otherwise lie there unexplained.
    missed = label("MISSED", 22, CREAM).at(TRAY[0] - DRUM[0], TRAY[1] - DRUM[1] - BALL * MISSED_REST / 2 - 18)
    return shown_for_the_draw(group(glass, tumble, ring, caption, missed).at(*DRUM))


def calls():
    """The light behind each ball while its number is called."""
    light = sprite(art.glow(BALL * 3, BALL * 3, GOLD), blend="add").at(*CALL_SPOT)
    opacity, scale = [(0, 0)], []
    for order in range(len(MATCHING)):
        start, risen, called, _ = ball_times(order)
        opacity += [(start, 0), (risen, 220), (called, 160), (called + 0.1, 0)]
        scale += [(start, 0.5), (called, 1.1)]
    return only_in(light.play(FLIGHTS, opacity=opacity, scale=scale), FLIGHTS)


def tally():
    """The count of the card's numbers drawn, going up as each lands."""
    counts = []
    for matched, (since, until) in enumerate(zip([0, *LANDINGS], [*LANDINGS, None])):
        count = label(f"{matched} / {len(LANDINGS)}", 56, GOLD, visible=False)
        count.play(FLIGHTS, visible=[(0, not since)] + ([(since, True)] if since else []) + ([(until, False)] if until else []))
        if matched:
            count.play(FLIGHTS, scale=[(since, 1.4, "out"), (since + 0.25, 1)])
        counts.append(count)
    return shown_for_the_draw(group(label("MATCHED", 26, CREAM).at(0, 54), *counts).at(*TALLY))


def stamps():
    """A flash on each of the card's three numbers as its ball lands there."""
    flashes = []
    for place in range(3):
        flash = sprite(art.glow(BALL * 3, BALL * 3, GOLD), blend="add").at(*card_spot(place))
        for tier in TIERS:
            lands = LANDINGS[[drawn for drawn in DRAWS[tier] if drawn is not None].index(place)]
            flash.play(f"fly_card_{tier}", opacity=[(0, 0), (lands, 0), (lands + 0.05, 255), (lands + STAMP, 0)],
                       scale=[(lands, 0.5), (lands + STAMP, 1.2)])
        flashes.append(only_in(flash, FLIGHTS))
    return flashes


def flying_card(tier, index):
    """The card leaves its column for the middle and grows; its numbers are drawn onto it; it trembles and turns
    over, and its back gives way to the prize."""
    name = f"fly_card_{tier}"
    # The card's own numbers, drawn as it opens, over the balls that asked for them.
    ball = round(CARD[0] * 0.2)
    numbers = [numbered_ball(ball, hue, tier, place).at((place - 1) * ball * 1.15, CARD[1] / 2 - CARD[1] * 0.6)
               for place, hue in enumerate(painters.BALL_HUES)]
    picture = sprite(f"Orchard_lotto_Lottery_big_{CARD_NUMBERS[tier]}.png", *numbers, extent=CARD)
    shake = DRAWN + 0.05
    keys = dict(move=[(0, (OPEN_X[index], 70), "inOut"), (ARRIVED, CARD_MIDDLE)],
                scale=[(0, 1, "out"), (ARRIVED, CARD_SCALE), (TURNED - 0.2, CARD_SCALE, "in"), (TURNED, (0, CARD_SCALE))],
                rotation=[(shake, 0), (shake + 0.08, 6), (shake + 0.16, -6), (shake + 0.24, 4), (shake + 0.3, 0)],
                visible=[(0, True), (TURNED, False)])
    glow = sprite(art.glow(420, 420, TIER_COLOURS[tier]), blend="add").at(*CARD_MIDDLE)
    glow.play(name, opacity=[(ARRIVED - 0.05, 0), (DRAWN, 200), (TURNED - 0.1, 255), (TURNED, 0)],
              scale=[(ARRIVED - 0.05, 0.6), (TURNED, 1.3)])
    balls, misses = [], 0
    for order, place in enumerate(DRAWS[tier]):
        balls.append(drawn_ball(tier, place, order, misses))
        misses += place is None
    assert [place is not None for place in DRAWS[tier]] == MATCHING, tier
    # The rest of the screen steps back while the numbers are called, and stays back to the flight's end, where the
    # prize's own shade takes over from it at once: the screen never lights up between the card and its prize. The
    # flight ends as the card has turned away, so that the prize turns up at once where it went.
    dim = shade(0, name="dim").play(name, opacity=[(0, 0), (ARRIVED, 160), (TURNED, 160)])
    return group(only_in(dim, name), only_in(glow, name), only_in(picture.set(pos=(0, 0)), name).play(name, **keys)), balls


REVEALED = 0.3


def reward_panel():
    """The prize turns up where the card turned away, then its amount, then the button that takes it."""
    reveal = {"show_green": GREEN, "show_blue": BLUE, "show_orange": ORANGE}
    beams = [only_in(sprite(art.rays(460, 460, colour, 14), blend="add"), name).play(name, motion.turn(3.0, 90))
             for name, colour in reveal.items()]
    prize = sprite("Orchard_lotto_cion.png", member="reward_icon").at(0, 44)
    prize.play(list(reveal), scale=[(0, (0, 1), "out"), (REVEALED, 1, "out"), (REVEALED + 0.15, 1.25, "inOut"),
                                    (REVEALED + 0.35, 1)])
    amount = label("", 56, GOLD, 460, member="reward_num").at(0, -84)
    amount.play(list(reveal), motion.pop_in(REVEALED + 0.3, 0.3))
    # What the amount counts: "x1" alone does not say.
    name = label("", 26, CREAM, 460, member="reward_name").at(0, -136)
    name.play(list(reveal), motion.pop_in(REVEALED + 0.45, 0.3))
    collect = menu(button("COLLECT", "button", 2, GREEN, (240, 72))).at(0, -200)
    collect.play(list(reveal), motion.pop_in(REVEALED + 0.7, 0.25))
    # Its ribbon stands clear below the screen's title.
    panel = group(sprite(art.panel(560, 450, NIGHT)).at(0, -30), heading("YOU WON!", 44).at(0, 190), *beams, prize, amount,
                  name, collect)
    panel.play(list(reveal), motion.fade_in(0, 0.2))
    body = group(shade(170, name="dim"), panel).play(list(reveal), motion.shown()).play("defaultRun2", motion.pop_out(0, 0.25))
    body.play("defaultRun2", visible=[(0, True), (0.25, False)])
    return body.set(visible=False, member="node_reward")


def privilege(member, glyph, caption):
    return group(sprite(art.card(210, 78, NIGHT)), icon(glyph, 46).at(-74, 0), label(caption, 18, CREAM, 130).at(26, 20),
                 label("00:00:00", 28, GOLD, 130, member=member).at(26, -12))


def screen_layout():
    flights = [flying_card(tier, index) for index, tier in enumerate(TIERS)]
    cards, balls = [card for card, _ in flights], [ball for _, tier_balls in flights for ball in tier_balls]
    stars = [icon("✨", 40, opacity=0).at(x, y).play("star_shake", motion.flash(1.6 + 0.3 * step))
             for step, (x, y) in enumerate([(-470, 250), (450, 230), (-420, -40), (460, -60), (-150, 300), (180, 280)])]
    top = row(amount("lab_coin", "0", 34, 360), amount("lab_diamond", "0", 34, 200, "gem", WHITE), spacing=30)
    # The count stands over the bar's fill, which the code adds to "node_progress". The bar starts clear of the hand
    # that points at the first OPEN on a first visit, which hangs below that button over where the bar began.
    bar = group(meter(None, (508, 36), GOLD, 0), group(member="node_progress").at(-246, 0),
                label("0/10", 22, WHITE, 120, member="lab_progress"),
                sprite("Orchard_lotto_introduce_Lottery_2.png", member="silver_card", scale=0.6).at(300, 4),
                label("OPEN 10 CARDS FOR A FREE SILVER CARD", 18, CREAM, 480).at(0, 32))
    interface = group(*[tier_column(index, tier) for index, tier in enumerate(TIERS)], bar.at(30, -212),
                      row(*[privilege(*item) for item in PRIVILEGES], spacing=16).at(0, -306), member="node_ui")
    screen("Orchard_LottoLayer",
           group(sprite(art.glow(900, 300, GOLD)).set(opacity=60).at(0, 80), *stars, member="node_bg"),
           interface,
           top.pin("top", 0, -42),
           menu(round_button("left", "button", 0, BLUE, 72), member="menu_back").pin("top-left", 60, -46),
           menu(round_button("?", "button", 1, PURPLE, 72), member="menu_info").pin("top-right", -60, -46),
           heading("LUCKY LOTTO", 40, PURPLE).pin("top", 0, -112),
           # The draw, which a narrow screen shrinks whole, as it does the prize after it.
           group(*cards, drum(), calls(), *stamps(), tally(), *balls, member="node_ball"),
           reward_panel(),
           cls="LottoLayer", palette=NIGHT, glyphs=("🎟️", "⭐", "🍀"),
           timelines={"star_shake": Timeline(loop=True), "defaultRun2": 0.3})


def shop():
    packs = []
    for index, cards in enumerate(PACKS):
        # A larger pack shows a wider fan of cards, in rays.
        fan = [(0, 0, 0)] if index == 0 else [(-30, 0, -12), (30, 0, 12)] if index == 1 else \
            [(-42, -6, -16), (42, -6, 16), (0, 6, 0)]
        faces = [only_in(group(sprite(art.rays(240, 240, lighter(GOLD, 0.2), 12), blend="add", opacity=110).at(0, 20),
                               *[sprite(f"Orchard_lotto_Lottery_big_{CARD_NUMBERS[tier]}.png", extent=CARD, scale=0.62,
                                        rotation=turn).at(dx, 20 + dy) for dx, dy, turn in fan],
                               label(f"{cards} CARDS", 30, GOLD, 190).at(0, -110)), timeline)
                 for tier, timeline in zip(TIERS, ("Bronze1", "Silver1", "gold1"))]
        prices = [only_in(label(f"${PRICES[tier][index]}", 30, WHITE, 150), timeline)
                  for tier, timeline in zip(TIERS, ("Bronze1", "Silver1", "gold1"))]
        packs.append(group(sprite(art.card(220, 330, NIGHT)), *[face.at(0, 30) for face in faces]).at(-250 + 250 * index, 10))
        packs.append(button(group(*prices), "button", index + 1, GREEN, (190, 64)).at(-250 + 250 * index, -190))
    body = group(*[node for node in packs if node.type != "button"],
                 menu(*[node for node in packs if node.type == "button"], close_button("button", 0).at(370, 250), member="menu"))
    popup("Orchard_LottoShop", cls="LottoShop", title="LOTTO CARDS", body=[body], size=(800, 560), palette=NIGHT,
          opening=["Bronze1", "Silver1", "gold1"])


def buy_tip():
    beams = sprite(art.rays(360, 360, GOLD, 12), blend="add").play("idle", motion.turn(2.0, 30))
    card = group(beams, sprite("Orchard_lotto_Lottery_big_3.png", member="icon", extent=CARD), extent=CARD)
    popup("Orchard_LottoBuyTip", cls="LottoBuyTip", title="CARDS ADDED!", closing="disappear", palette=NIGHT,
          body=[card, label("x 0", 48, GOLD, 300, member="num"), menu(button("GREAT", "button", 1), member="menu")])


def prize_table():
    columns = [("coin", "COINS"), ("diamond", "GEMS"), ("respin", "RESPINS"), ("double", "DOUBLE XP"), ("multip", "WHEELS"),
               ("copper_ticket", "COPPER"), ("silver_ticket", "SILVER"), ("golden_ticket", "GOLDEN"), ("jackpot", "JACKPOT")]
    pitch = 40
    top = pitch * len(columns) / 2 - 24
    rows = [label(caption, 22, CREAM, 170).at(-270, top - pitch * index) for index, (_, caption) in enumerate(columns)]
    heads = [label(tier.upper(), 26, TIER_COLOURS[tier], 150).at(-80 + 170 * index, top + pitch) for index, tier in enumerate(TIERS)]
    cells = [label("", 22, WHITE, 160, member=f"lab_{tier}_{column}").at(-80 + 170 * tier_index, top - pitch * index)
             for tier_index, tier in enumerate(TIERS) for index, (column, _) in enumerate(columns)]
    stripes = [sprite(art.box(660, pitch - 4, WHITE, 8, 0.06)).at(0, top - pitch * index) for index in range(0, len(columns), 2)]
    popup("Orchard_LottoInfoLayer", cls="LottoInfoLayer", title="PRIZES", closing="disappear", palette=NIGHT,
          body=[group(*stripes, *heads, *rows, *cells, extent=(680, pitch * (len(columns) + 1) - 20))],
          close=menu(close_button("button", 0), member="menu"))


pictures()
screen_layout()
shop()
buy_tip()
prize_table()
