"""The lists of tournaments and of waiting prizes."""

import random

from content.kit import *
from content.quests.pictures import signboard
from content.tables.contests import ROOM_TITLES, TOURNAMENTS

LOOKS = [("🥉", FOREST), ("🥈", OCEAN), ("🥇", EMBER)]
TABLE = (1246, 438)
CARD = (320, 370)
ROSETTE_CLEARANCE = 46  # From each side of a card's panel to the inner side of the rosettes in its corners, with room.

art.coin(44, 44).named("Orchard_coin_dollar.png")
art.coin(44, 44).named("Orchard_coin_dollar2.png")
art.box(TABLE[0], 2, ROYAL.light, 0, 0.5).named("Orchard_tournament_line_1.png")
# The players are two friends' faces: the set's busts in silhouette are dark grey, lost on the dark rows.
art.friends(54, 54).named("Orchard_tournament_people.png")
for name, glyph in dict(clock="⏰", result_cup="🏆").items():
    art.emoji(54, 54, glyph).named(f"Orchard_tournament_{name}.png")
for state, color in dict(up=darker(GREEN, 0.25), down=darker(GREEN, 0.5), invaild=darker(SILVER)).items():
    art.button(290, 100, color, 26).named(f"Orchard_tournament_collect_{state}.png")
effects.sparkles("Orchard_tournaments_bg_star.plist", area=(300, 200))


def card(name, glyph, colors):
    title = art.layered(270, 104, art.card(270, 104, colors), (art.emoji(70, 70, glyph), -92, 0),
                        (art.words(160, 80, name.upper().replace(" ", "\n")), 38, 0))
    title.named(f"Orchard_{name}.png")
    title.named(f"Orchard_{name}_2.png")
    # The name keeps clear of the rosettes in the panel's upper corners, which touched a long one's first and last
    # letters.
    figures = column(label(name.upper(), 34, GOLD, CARD[0] - 16 - 2 * ROSETTE_CLEARANCE), icon(glyph, 80), label("PRIZE POOL", 20),
                     amount("prize_pool", size=32, width=270, palette=colors),
                     row(sprite(art.friends(36, 30)), label("", 26, width=56, member="people"), gap(8), icon("⏳", 30),
                         label("", 32, width=190, member="time_left", extent=(120, 36)), spacing=4),
                     # A card takes no touch, so it says where the player joins: by spinning on those machines.
                     text("Spin on " + ", ".join(ROOM_TITLES[name]), 18, CREAM, width=270, lines=2), spacing=8)
    # The lines of machines run nearly the panel's width, so they stand above the rosettes in its lower corners,
    # which they touched at the foot of the card.
    layout(f"Orchard_Tournament_{name}",
           group(sprite(art.panel(CARD[0] - 16, CARD[1], colors, 26, 4)), figures.at(0, 14), cls=f"Tournament_{name}",
                 size=CARD))


for index, (name, *_) in enumerate(TOURNAMENTS):
    card(name, *LOOKS[index % len(LOOKS)])


def list_buttons(x, y, results_y):
    """The home button at (x, y), and the results button with its caption and sign."""
    results = button("", "btn_result", 2, GREEN, (280, 72)).at(0, results_y)
    return [menu(close_button("btn_home", 1).at(x, y), results, member="menu"),
            label("MY PRIZES", 32, member="lab_results").at(0, results_y + 3),
            badge(caption="!", size=42).set(member="spr_red").at(130, results_y + 28)]


@art.painter
def prize_podium(image):
    """The winners' podium waiting for its next champion, on a round stage under three spotlights: three steps of
    polished plum edged in gold, numbered two, one and three, the champion's cup on the highest, a medal on each of the
    others, and confetti in the air at the sides."""
    size = width, height = image.size
    middle, foot = width / 2, height * 0.9
    chance = random.Random(7)
    # The beams come out of the dark above: nothing of them at the picture's upper edge.
    fade = paint.Image.linear_gradient("L").resize((width, round(height * 0.4)))
    above = paint.Image.new("L", size, 255)
    above.paste(fade, (0, 0))
    for x, lean in ((0.5, 0), (0.2, 0.16), (0.8, -0.16)):
        top, end = width * x, width * (x + lean)
        beam = paint.polygon(size, [(top - width * 0.03, 0), (top + width * 0.03, 0), (end + width * 0.14, foot),
                                    (end - width * 0.14, foot)])
        paint.fill(image, paint.both(paint.blurred(beam, width * 0.02), above), lighter(ROYAL.light, 0.5),
                   0.3 if lean == 0 else 0.16)
    # The round stage the podium stands on, its deck lit where the beams meet it and its rim in gold.
    across = width * 0.4
    deck = paint.ellipse(size, (middle - across, foot - height * 0.14, middle - across, height - foot - height * 0.02))
    side = paint.shifted(deck, 0, height * 0.06)
    body = paint.ImageChops.lighter(deck, side)
    paint.shadow(image, body, 8, 6, 0.6)
    paint.fill(image, side, paint.gradient(size, ROYAL.mid, darker(ROYAL.mid, 0.6)))
    paint.fill(image, deck, paint.radial(size, lighter(ROYAL.light, 0.25), darker(ROYAL.mid, 0.2)))
    paint.fill(image, paint.without(deck, paint.shifted(deck, 0, -4)), paint.metal(size, GOLD))
    steps = ((-1, 0.5, "2", SILVER), (0, 0.34, "1", GOLD), (1, 0.6, "3", COPPER))
    step_width = width * 0.16
    for _ in range(40):
        x, y = chance.uniform(0.04, 0.96) * width, chance.uniform(0.02, 0.7) * height
        if abs(x - middle) < step_width * 1.8:
            continue  # The air over the podium stays clear for the cup and the medals.
        bit = paint.canvas(14, 14)
        paint.fill(bit, paint.rounded(bit.size, 2, (3, 5, 3, 5)), chance.choice(RAINBOW + (GOLD,)))
        paint.place(image, bit.rotate(chance.uniform(0, 180)), (x, y), chance.uniform(0.5, 0.9))
    for place, top_share, number, color in steps:
        left = middle + place * step_width - step_width / 2
        top = height * top_share
        front = paint.rounded(size, 6, (left, top + height * 0.05, width - left - step_width, height - foot + 4))
        paint.shadow(image, front, 4, 4, 0.5)
        paint.fill(image, front, paint.gradient(size, lighter(ROYAL.mid, 0.25), ROYAL.mid, darker(ROYAL.mid, 0.45)))
        deck = paint.rounded(size, 6, (left - 4, top, width - left - step_width - 4, height - top - height * 0.07))
        paint.fill(image, deck, paint.metal(size, GOLD))
        face = paint.rounded(size, 4, (left, top + 3, width - left - step_width, height - top - height * 0.06))
        paint.fill(image, face, paint.gradient(size, lighter(ROYAL.light, 0.3), ROYAL.light))
        paint.gloss(image, front, 0.18, 0.4)
        digit = paint.lettering(number, height * 0.16, lighter(color, 0.3), INK)
        paint.place(image, digit, (left + step_width / 2, (top + foot) / 2 + height * 0.04))
        if place:
            medal = art.emoji(round(height * 0.22), round(height * 0.22), "🥈" if place < 0 else "🥉").image()
            paint.place(image, medal, (left + step_width / 2, top - medal.height * 0.42))
    cup = paint._emoji("🏆")
    cup = paint.fitted(cup.crop((0, 0, cup.width, round(cup.height * 0.64))), width * 0.14, height * 0.3)
    top = height * 0.34
    paint.place(image, art.rays(height * 0.7, height * 0.7, GOLD, 16).image(), (middle, top - cup.height * 0.55), 0.6)
    paint.place(image, cup, (middle, top - cup.height / 2 + 2))
    for x, y, side in ((0.4, 0.1, 0.05), (0.6, 0.06, 0.04), (0.58, 0.26, 0.03), (0.42, 0.3, 0.035)):
        paint.place(image, art.sparkle(height * side * 2, height * side * 2).image(), (width * x, height * y), 0.8)


def table_popup(name, title, *extras):
    """As wide as the design; the code shrinks "spr_main" on a narrower window."""
    frame = sprite(art.panel(1310, 610, ROYAL), sprite(art.well(TABLE[0] + 16, TABLE[1] + 12, ROYAL)).at(0, 22),
                   group(member="tableview_node").at(-TABLE[0] / 2, 22 - TABLE[1] / 2), heading(title).at(0, 300),
                   extras, member="spr_main")
    layout(f"Orchard_{name}", layer(shade(), frame.pin("centre", 0, -16), cls=name))


table_popup("TournamentScene", "TOURNAMENTS", list_buttons(636, 290, -250))
table_popup("TournamentResultScene", "YOUR PRIZES", menu(close_button("btn_back").at(636, 290), member="menu"),
            # The balance that a collected prize counts up into, named so that it reads as the player's own.
            label("YOUR BALANCE", 26, CREAM).at(-360, -250), amount("lab_coin", size=44, width=480).at(0, -250),
            column(sprite(prize_podium(720, 250)),
                   label("NO PRIZES WAITING", 36, CREAM),
                   text("Finish a tournament among the winners, and your prize waits here to be collected.", 26,
                        width=640), spacing=14, member="node_empty", visible=False).at(0, 22),
            # Under a short list; the code puts it in the middle of the room that the rows leave.
            row(icon("🏅", 72), column(label("MORE PRIZES AHEAD", 28, CREAM),
                                      text("Every tournament you finish among the winners adds its prize here.", 22,
                                           width=460), spacing=6),
                spacing=24, member="node_more", visible=False))

ARENA = (1780, 600)
TROPHY_AT = 0.322  # Where a trophy stands at each side, of the arena's width from its middle.


@art.painter
def trophy_stand(image):
    """The champion's cup in a burst of light on a board of planks nailed with brass, as the quest map's stops stand,
    and across the board a red ribbon edged in gold that reads "CHAMPION" over three lit stars, as the store's best
    offers are tagged: the set's cup stands on a bare block with a blank plate."""
    size = width, height = image.size
    cup = paint._emoji("🏆")
    cup = cup.crop((0, 0, cup.width, round(cup.height * 0.64)))  # Down to its foot, above the set's block.
    cup = paint.fitted(cup, width * 0.8, height * 0.52)
    middle = width / 2
    paint.place(image, art.rays(width, width, GOLD, 16).image(), (middle, height * 0.3), 0.75)
    paint.place(image, signboard(round(width * 0.84), round(height * 0.42)).image(), (middle, height * 0.77))
    paint.place(image, cup, (middle, height * 0.31))
    # The prize at the cup's foot: a heap of coins each side of it.
    pile = art.coin_pile(round(width * 0.3), round(width * 0.2)).image()
    for side in (-1, 1):
        paint.place(image, pile, (middle + side * width * 0.3, height * 0.55))

    # The ribbon: its tails folded behind, its front in a gold rim, the word in the headings' lettering.
    top, bottom, tail = height * 0.63, height * 0.8, width * 0.1
    tails = [[(0, top + 8), (tail * 2, top + 8), (tail * 2, bottom + 8), (0, bottom + 8), (tail * 0.7, (top + bottom) / 2 + 8)]]
    tails.append([(width - x, y) for x, y in tails[0]])
    paint.fill(image, paint.polygon(size, *tails), paint.gradient(size, darker(RED, 0.3), darker(RED, 0.6)))
    front = paint.rounded(size, 6, (tail, top, tail, height - bottom))
    paint.shadow(image, front, 2, 3, 0.55)
    paint.fill(image, front, paint.metal(size, GOLD))
    face = paint.rounded(size, 4, (tail + 3, top + 3, tail + 3, height - bottom + 3))
    paint.fill(image, face, paint.gradient(size, lighter(RED, 0.15), RED, darker(RED, 0.4)))
    paint.gloss(image, face, 0.3, 0.5)
    words = paint.lettering("CHAMPION", height * 0.075, WHITE, INK, width - 2 * tail - 14)
    paint.place(image, words, (middle, (top + bottom) / 2))
    for step in (-1, 0, 1):
        star = art.star(height * 0.09, height * 0.09, GOLD, 5, 0.45).image()
        glow = art.glow(height * 0.16, height * 0.16, GOLD).image()
        at = (middle + step * height * 0.1, height * 0.885 - (step == 0) * 4)
        paint.place(image, glow, at, 0.6)
        paint.place(image, star, at)


@art.painter
def arena(image):
    """Where the cards stand: spotlights from above crossing over a round stage with a golden edge, the light that a
    trophy stands in at each side, and confetti in the air."""
    size = width, height = image.size
    chance = random.Random(5)
    paint.fill(image, paint.falloff(size, 1.4), lighter(ROYAL.light, 0.25), 0.45)
    for x, lean in ((0.22, 0.2), (0.78, -0.2), (0.5, 0)):
        top, foot = width * x, width * (x + lean)
        beam = paint.polygon(size, [(top - 30, 0), (top + 30, 0), (foot + 260, height * 0.86), (foot - 260, height * 0.86)])
        paint.fill(image, paint.blurred(beam, 24), WHITE, 0.14)
    # The stage, its top lit in the middle and its front face in shadow, under the cards' feet.
    centre, top, across = width / 2, height * 0.76, width * 0.36
    front = paint.ellipse(size, (centre - across, top + 14, width - centre - across, height - top - 86))
    face = paint.ImageChops.lighter(front, paint.rounded(size, 0, (centre - across, top + 14, width - centre - across,
                                                                   height - top - 50)))
    paint.shadow(image, face, 14, 10, 0.6)
    paint.fill(image, face, paint.gradient(size, ROYAL.light, ROYAL.mid, darker(ROYAL.mid, 0.6)))
    deck = paint.ellipse(size, (centre - across, top - 30, width - centre - across, height - top - 58))
    paint.fill(image, deck, paint.radial(size, lighter(ROYAL.light, 0.2), darker(ROYAL.mid, 0.2)))
    rim = paint.without(deck, paint.ellipse(size, (centre - across + 10, top - 24, width - centre - across + 10,
                                                   height - top - 50)))
    paint.fill(image, rim, paint.metal(size, GOLD))
    for side in (-1, 1):
        x = centre + side * width * TROPHY_AT
        paint.fill(image, paint.blurred(paint.ellipse(size, (x - 150, height * 0.2, width - x - 150, height * 0.3)), 30),
                   GOLD, 0.35)
    for _ in range(70):
        x, y = chance.uniform(0, width), chance.uniform(0, height * 0.7)
        if abs(x - centre) < width * 0.28 or abs(abs(x - centre) - width * TROPHY_AT) < 100 and y > height * 0.3:
            continue  # Clear of the cards and of the plates on the trophies' plinths.
        bit = paint.canvas(18, 18)
        paint.fill(bit, paint.rounded(bit.size, 2, (4, 6, 4, 6)), chance.choice(RAINBOW + (GOLD,)))
        paint.place(image, bit.rotate(chance.uniform(0, 180)), (x, y), chance.uniform(0.5, 0.9))


# A trophy at each side, between the cards and the edge of a wide window. They stand apart from the frame, which a
# narrow window scales: the screen moves each clear of the cards, smaller where the room is short, and leaves out one
# that has too little room.
trophies = group(*(sprite(trophy_stand(190, 236)).at(side * ARENA[0] * TROPHY_AT, 0) for side in (-1, 1)),
                 member="node_trophies")
band = group(sprite(art.panel(1800, 620, ROYAL)), sprite(arena(*ARENA)), group(member="node_particle").at(-420, 0),
             group(member="node_particle2").at(420, 0), heading("TOURNAMENTS").at(0, 306),
             list_buttons(620, 300, -304), member="top_node")
strip = Node("scroll", size=(100, 100), size_percent=True, direction="horizontal", member="scrollview")
# A narrow window scales the band down with the frame: behind it the band's full height stays in its deep colour,
# so that the lobby's tiles do not show between the band and the bars.
backing = Node("color", color=ROYAL.dark, opacity=255, size=(4000, 620)).pin("centre", -2000, -310)
layout("Orchard_NewTournamentLayer",
       layer(shade(), backing, band.pin(), trophies.pin(), group(member="node_default").pin("centre", -CARD[0], 0), strip,
             cls="NewTournamentLayer"))
