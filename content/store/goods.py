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
    places = [(0, 0), (-0.24, -0.14), (0.24, -0.14), (-0.2, 0.2), (0.2, 0.2), (0, -0.24)][:tier + 1]
    gem = art.gem(size * (0.7 if tier == 0 else 0.54))
    return art.layered(size * 1.1, size * 1.1, *[(gem, x * size, y * size) for x, y in sorted(places, key=lambda at: -at[1])])


def vip_badge(level, size, lit=False):
    return art.layered(size, size, art.star(size, size, CREAM if lit else GOLD, 14, 0.86),
                       art.medal(size * 0.84, size * 0.84, VIP_COLORS[level - 1]),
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
