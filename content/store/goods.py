"""Pictures of the store's goods and of the VIP tiers, and the parts that all offers are made of."""

from content.kit import *
from content.tables.sales import PACKAGES

COIN_CODES = [101, 104, 109, 119, 149, 199]
VIP_COLORS = [COPPER, SILVER, GOLD, (170, 214, 226), GREEN, BLUE, RED, (236, 214, 226), ORANGE, (96, 214, 250),
              (70, 66, 88), PURPLE, TEAL, PINK, (150, 20, 60)]


def coin_goods(tier, size):
    """More coins for each tier: a heap, then a bag and a crown behind it."""
    if tier < 3:
        return art.coin_pile(size * (0.62 + 0.17 * tier), size * (0.56 + 0.15 * tier), tier + 2)
    behind = art.emoji(size * 0.82, size * 0.82, ["💰", "🏆", "👑"][tier - 3])
    heap = art.coin_pile(size * 0.56, size * 0.44, 3)
    return art.layered(size * 1.1, size, (behind, 0, size * 0.08), (heap, -size * 0.26, -size * 0.27), (heap, size * 0.26, -size * 0.27))


def gem_goods(tier, size):
    """More gems for each tier: a heap that grows, then a chest and a crown behind a heap."""
    if tier < 4:
        places = [(0, 0), (-0.24, -0.14), (0.24, -0.14), (-0.2, 0.2), (0.2, 0.2), (0, -0.24)][:tier + 1]
        gem = art.gem(size * (0.7 if tier == 0 else 0.54))
        return art.layered(size * 1.1, size * 1.1,
                           *[(gem, x * size, y * size) for x, y in sorted(places, key=lambda at: -at[1])])
    behind = art.emoji(size * 0.86, size * 0.86, ["🧰", "👑"][tier - 4])
    gem = art.gem(size * 0.42)
    return art.layered(size * 1.1, size * 1.1, (behind, 0, size * 0.12), (gem, -size * 0.28, -size * 0.3),
                       (gem, size * 0.28, -size * 0.3), (gem, 0, -size * 0.36))


def offer_goods(gems, size):
    """Coins or gems of an offer that is none of the store's packages: a plain heap, larger than any package's and
    without a package's emblem, so that it passes for none of them."""
    if not gems:
        return art.coin_pile(size * 1.02, size * 0.9, 5)
    places = [(0, 0), (-0.24, -0.14), (0.24, -0.14), (-0.2, 0.2), (0.2, 0.2), (0, -0.24)]
    gem = art.gem(size * 0.5)
    return art.layered(size * 1.1, size * 1.1,
                       *[(gem, x * size, y * size) for x, y in sorted(places, key=lambda at: -at[1])])


def question_goods():
    """What the sandbox store's question shows of the goods that the player chose, by picture name: each package of
    the store as its card draws it, and plain coins or gems for any other offer."""
    goods = {"coins": offer_goods(False, 130), "gems": offer_goods(True, 120)}
    for tier in range(6):
        goods[f"coins{tier + 1}"] = coin_goods(tier, 130)
        goods[f"gems{tier + 1}"] = gem_goods(tier, 120)
    return goods


@art.painter
def vip_seal(image, color, lit=False):
    """A tier's seal: a domed enamel disc of its colour, lit from the upper left, in a bevelled gold ring on a
    scalloped golden star; the lit one shines brighter all round."""
    size = width, height = image.size
    rim_color = CREAM if lit else GOLD
    scallops = paint.polygon(size, paint.star_points((width / 2, height / 2), width / 2 - 1, width * 0.43, 14))
    paint.shadow(image, scallops, width / 40, width / 30, 0.5)
    paint.fill(image, scallops, paint.metal(size, rim_color))
    inset = width * 0.08
    ring = paint.ellipse(size, inset)
    paint.fill(image, ring, darker(rim_color, 0.6))
    paint.fill(image, paint.ellipse(size, inset + 1), paint.gradient(size, lighter(rim_color, 0.75), rim_color,
                                                                      darker(rim_color, 0.45)))
    face = paint.ellipse(size, inset + width * 0.06)
    paint.fill(image, face, paint.gradient(size, darker(rim_color, 0.35), lighter(rim_color, 0.4)))
    enamel = paint.ellipse(size, inset + width * 0.075)
    paint.fill(image, enamel, paint.gradient(size, lighter(color, 0.4), color, darker(color, 0.5)))
    shine = paint.ellipse(size, (width * 0.24, height * 0.18, width * 0.46, height * 0.56))
    paint.fill(image, paint.both(enamel, paint.blurred(shine, width / 14)), WHITE, 0.45)
    paint.inner_shadow(image, enamel, width / 30, width / 40, 0.55)
    paint.gloss(image, enamel, 0.3, 0.42)
    if lit:
        paint.fill(image, paint.without(paint.blurred(scallops, width / 20), scallops), lighter(GOLD, 0.5), 0.8)


def vip_badge(level, size, lit=False):
    return art.layered(size, size, vip_seal(size, size, VIP_COLORS[level - 1], lit),
                       (art.words(size * 0.5, size * 0.22, "VIP", WHITE), 0, size * 0.17),
                       (art.words(size * 0.56, size * 0.46, str(level), WHITE), 0, -size * 0.09))


for vip_level in range(1, len(VIP_COLORS) + 1):
    vip_badge(vip_level, 110).named(f"Orchard_vip_v_{vip_level - 1}.png")
    vip_badge(vip_level, 110).named(f"vipcard_{vip_level - 1}.png")
    vip_badge(vip_level, 76).named(f"vip_{vip_level}.png")
    vip_badge(vip_level, 76, lit=True).named(f"vip_{vip_level}_{vip_level}.png")


def price_of(tier):
    return f"${PACKAGES[tier][0]:.2f}"


def sticker(*content, size=130, color=RED, **keys):
    return sprite(art.star(size, size, color, 16, 0.84), column(content, spacing=0), rotation=12, **keys)


def crossed_out(member, size=26, width=220):
    """A price or an amount that the offer beats."""
    return group(label("", size, SILVER, width=width, member=member), sprite(art.box(width * 0.8, 3, RED), rotation=-4))


def vip_line(member, size=26):
    return row(label("VIP POINTS", size - 4, CREAM), label("", size, GOLD, width=110, member=member, align="left"), spacing=12)


def package_cards(tiers, note_of, callback, member, palette=ROYAL, width=236):
    """Coin packages side by side: (the cards, the menu of their buttons). `note_of(tier)` says what is added."""
    cards = [boxed(sprite(coin_goods(tier, 130), extent=(140, 130)), label(f"{PACKAGES[tier][1]:,}", 30, GOLD, width=width - 26),
                   label(note_of(tier), 26, width=width - 30), gap(0, 62), size=(width, 320), palette=palette, spacing=8)
             for tier in tiers]
    spread(cards, 16)
    buys = [button(price_of(tier), callback, COIN_CODES[tier], size=(width - 46, 62)).at(card.keys["pos"][0], -108)
            for tier, card in zip(tiers, cards)]
    return cards, menu(buys, member=member)
