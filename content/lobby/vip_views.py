"""The VIP views: the benefits of every level with its questions and answers, the level-up popup, the points that
rise to a VIP bar, and the cards that picture each level."""

import colorsys

from PIL import ImageEnhance

from content.kit import *
from content.kit.colors import Palette
from content.store.goods import VIP_COLORS, vip_badge

NAMES = ["BRONZE", "SILVER", "GOLD", "PLATINUM", "EMERALD", "SAPPHIRE", "RUBY", "PEARL", "AGATE", "DIAMOND", "BLACK",
         "MASTER", "NOBEL", "ZEVI", "KING"]
CARD = (200, 126)


def tinted(color):
    return Palette(darker(color, 0.6), color, lighter(color, 0.3), GOLD)


@art.painter
def vip_gem(image, color):
    """A level's jewel: the lit, cut gem turned to the level's colour, a grey level's gem drained to steel as light or dark as the level, in a
    halo of its light."""
    size = width, height = image.size
    red, green, blue = color
    hue, saturation, value = colorsys.rgb_to_hsv(red / 255, green / 255, blue / 255)
    paint.fill(image, paint.blurred(paint.ellipse(size, width * 0.16), width / 8), lighter(color, 0.5), 0.75)
    jewel = paint.glyph(f"💎~{round(hue * 360)}", round(min(size) * 0.86))
    if saturation < 0.25:
        jewel = ImageEnhance.Brightness(ImageEnhance.Color(jewel).enhance(0.15)).enhance(0.5 + 1.1 * value)
    paint.place(image, jewel, (width / 2, height / 2))


def vip_card(level):
    """A level's emblem: its jewel over a ribbon that names the level, with the seal that numbers it pinned at the
    jewel's side, in a glow of the level's light."""
    width, height = CARD
    color = VIP_COLORS[level - 1]
    return art.layered(width, height, (art.glow(width, height, lighter(color, 0.4)), 0, 6),
                       (vip_gem(height * 0.8, height * 0.8, color), 0, 12),
                       (art.ribbon(width, 42, darker(color, 0.25)), 0, -height * 0.33),
                       (art.words(width * 0.62, 26, NAMES[level - 1], WHITE), 0, -height * 0.33 + 2),
                       (vip_badge(level, 50), width * 0.3, height * 0.2))


# The level's number in the level-up popup stands right after "YOU ARE NOW VIP": its picture is as wide as its digits.
LEVEL_DIGITS = 74


def level_number(level):
    text = str(level)
    return art.words(paint.lettering(text, LEVEL_DIGITS).width, 90, text, GOLD, LEVEL_DIGITS)


for level in range(1, len(NAMES) + 1):
    vip_card(level).named(f"Orchard_vipcard_{level - 1}.png")
    level_number(level).named(f"vip_levelup_font_{level}.png")


def coming_soon_card():
    """The card beyond the highest level, drawn as the levels' are: a veiled steel jewel marked with a question over
    a ribbon that says it is coming, where a flat grey card said so in black."""
    width, height = CARD
    color = (150, 112, 220)
    return art.layered(width, height, (art.glow(width, height, lighter(color, 0.4)), 0, 6),
                       (vip_gem(height * 0.8, height * 0.8, (96, 92, 110)), 0, 12),
                       (art.words(height * 0.4, height * 0.46, "?", WHITE), 0, 14),
                       (art.ribbon(width, 42, darker(color, 0.25)), 0, -height * 0.33),
                       # Lettered to read at 14 pixels and more on the ribbon's plate, where it shrank to 13.
                       (art.words(width * 0.68, 26, "COMING SOON", WHITE, 17), 0, -height * 0.33 + 2))


coming_soon_card().named("Orchard_vipcard_comingsoon.png")

# The benefits of each level stand in a column; the player's own is lit and marked. The list shows an odd number
# of whole columns, and the one it centres on the player's level has as many whole ones at either side: a list
# that held part of one more cut a column and its name at its edge.
PAGE = (860, 270)
LEGEND = 170
SHOWN = 5
GUTTER = 10
PITCH = (PAGE[0] - LEGEND) // SHOWN
COLUMN = (PITCH - GUTTER, 250)
art.card(*COLUMN, ROYAL, 18).named("Orchard_vipshop_level_bg0.png")
art.card(*COLUMN, tinted(GOLD), 18).named("Orchard_vipshop_level_bg1.png")
art.frame(COLUMN[0] + GUTTER, COLUMN[1] + 14, GOLD, 20, 6, 8).named("Orchard_vipshop_level_choose.png")
ROWS = [("🪙", "COINS", 0), ("💎", "GEMS", -48), ("📅", "LOGIN", -96)]


def level_column(level):
    header = group(sprite(vip_badge(level, 60)).at(0, 84), label(NAMES[level - 1], 20, CREAM, width=COLUMN[0] - 16).at(0, 42),
                   tag=1)
    figures = [label("0%", 30, GOLD, width=COLUMN[0] - 28, tag=tag).at(0, y) for tag, (_, _, y) in zip((2, 3, 4), ROWS)]
    return group(sprite("Orchard_vipshop_level_bg0.png", extent=COLUMN, tag=0), header, figures,
                 tag=level - 1).at(PITCH * (level - 0.5), PAGE[1] / 2)


columns_width = len(NAMES) * PITCH
columns = group(*[level_column(level) for level in range(1, len(NAMES) + 1)], size=(columns_width, PAGE[1]))
list_width = SHOWN * PITCH
benefits = Node("scroll", columns, member="vip_info", size=(list_width, PAGE[1]), direction="horizontal")
legend = group(*[row(icon(glyph, 30), label(caption, 22, CREAM, width=76, align="left"), spacing=6).at(-20, y)
                 for glyph, caption, y in ROWS],
               label("LEVEL", 24, GOLD, width=110).at(-20, 84))
tips = menu(*[round_button("info", "button", tag, BLUE, 34).at(LEGEND - 30, y) for tag, (_, _, y) in zip((1, 2, 3), ROWS)],
            round_button("info", "button", 4, PURPLE, 34).at(LEGEND - 30, 84), member="menu_btn_bonus")
TIPS = ["Every coin package you buy gives this much more.",
        "Every gem package you buy gives this much more.",
        "Your daily login gift grows by this much.",
        "Collect VIP points with every purchase to climb the ladder. VIP 2 opens the VIP room."]
tip_bubbles = [boxed(text(caption, 22, width=300), style=art.well, palette=OCEAN, padding=14, visible=False)
               .at(-PAGE[0] / 2 + LEGEND + 170, y + 10).play(f"bonus tip{index}", motion.pop_in(), motion.shown(), motion.pop_out(2.6))
               for index, (caption, y) in enumerate(zip(TIPS, [row_y for _, _, row_y in ROWS] + [84]))]
frame = sprite(art.well(list_width + 12, PAGE[1] + 12, ROYAL, 20)).at(PAGE[0] / 2 - list_width / 2, 0)
benefits_page = group(legend.at(-PAGE[0] / 2 + 70, 0), tips.at(-PAGE[0] / 2, 0), frame,
                      benefits.at(PAGE[0] / 2 - list_width, -PAGE[1] / 2), tip_bubbles, name="benefits_page", extent=PAGE)

FAQ = [("How do I earn VIP points?", "Every purchase in the store, sales and offers adds VIP points."),
       ("What do VIP levels give me?", "More coins and gems with every package, and a bigger login gift."),
       ("What is the VIP room?", "A lounge of machines found nowhere else. It opens at VIP level 2, and more machines open as you climb."),
       ("Can my VIP level go down?", "Never. Your points and your level are yours to keep."),
       ("How many levels are there?", f"{len(NAMES)}, from {NAMES[0]} to {NAMES[-1]}.")]
answers = column(*[column(label(question, 26, GOLD, width=PAGE[0] - 80), text(answer, 22, width=PAGE[0] - 80), spacing=6)
                   for question, answer in FAQ], spacing=22)
faq_height = answers.room[1] + 30
faq = Node("scroll", group(answers.at(PAGE[0] / 2, faq_height / 2), size=(PAGE[0], faq_height)), member="vip_faq",
           size=PAGE, direction="vertical")
faq_page = group(faq.at(-PAGE[0] / 2, -PAGE[1] / 2), name="faq_page", extent=PAGE, visible=False)


for name, on_benefits in {"benefits": True, "faq": False, **{f"bonus tip{n}": True for n in range(4)}}.items():
    benefits_page.play(name, motion.shown(on_benefits))
    faq_page.play(name, motion.shown(not on_benefits))


def tab(caption, member, x):
    plate = art.button(210, 56, ROYAL.mid, 20)
    lit = sprite(art.button(210, 56, GOLD, 20), label(caption, 28, INK, outline=None).at(0, 2), member=member)
    return group(sprite(plate), label(caption, 28, CREAM).at(0, 2), lit).at(x, 0)


def standing(card, title, caption):
    return column(label(caption, 20, CREAM), sprite("Orchard_vipcard_0.png", extent=CARD, member=card),
                  label("", 26, GOLD, width=CARD[0] + 30, member=title), spacing=6)


bar = art.bar(300, 26, PURPLE)
points = column(label("VIP POINTS", 24, CREAM),
                group(sprite(art.well(320, 40, ROYAL, 20)), sprite(bar, member="spr_exp", anchor=(0, 0.5)).at(-150, 0),
                      extent=(320, 40)),
                label("", 28, GOLD, width=300, member="label_exp"), spacing=8)
head = row(standing("now_vipcard", "now_viplevel", "YOUR LEVEL"), points, standing("next_vipcard", "next_viplevel", "NEXT LEVEL"),
           spacing=40)
tabs = group(tab("BENEFITS", "spr_benefits", -115), tab("FAQ", "spr_faq", 115), extent=(440, 56))
popup("Orchard_VipShow", cls="vip_show_layer", title="VIP CLUB", palette=ROYAL, ribbon=PURPLE, opening="act_show",
      closing=["act_hide1", "act_hide2"], spacing=14,
      close=menu(close_button("button", 5), member="menu_btn_quit"),
      body=[head, tabs, group(benefits_page, faq_page, extent=PAGE)],
      timelines={"benefits": 0.1, "faq": 0.1, **{f"bonus tip{n}": 3.0 for n in range(4)}})

# A row of the table of bonuses.
for number, color in ((1, ROYAL.mid), (2, ROYAL.dark)):
    art.box(838, 62, color, 14, 0.9).named(f"vip_tiao{number}.png")

# It comes up over the store that the purchase was made in, which stays open under it: darkened as a bare popup
# darkens the lobby, or the store's red ribbon stood over its own as one more heading of it.
popup("Orchard_VipLevelUpTip", cls="VipLevelUpTip", title="VIP LEVEL UP!", palette=ROYAL, ribbon=PURPLE, dim=BARE_VEIL, body=[
    group(sprite(art.rays(360, 360, GOLD, 12), scale=0.8, blend="add").play("idle", motion.turn(2.0, 30)),
          sprite("Orchard_vipcard_0.png", extent=CARD, member="spr_vipcard").play("start", motion.pop_in(0.1, 0.4)),
          extent=(260, 200)),
    # The code puts the player's level in place of the first; wider numbers grow to the right.
    row(label("YOU ARE NOW VIP", 34, CREAM),
        sprite("vip_levelup_font_1.png", extent=level_number(1).size, anchor=(0, 0.5), member="spr_level"), spacing=10),
    text("Your VIP bonus on coin and gem packs rises with every level.", width=460),
    buttons("menu_btn", "button", {1: "GREAT!"}),
])

rising = {"move": [[0, (0, 0), "out"], [1.0, (0, 70)]], "opacity": [[0, 255], [0.6, 255], [1.0, 0]]}
layout("VipProgressEffect", group(row(icon("👑", 40), label("", 40, GOLD, width=160, member="add_ponits", align="left"), spacing=6)
                                  .play("rise", rising), cls="VipProgressEffect"), {"rise": 1.0}, "rise")
