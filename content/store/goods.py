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


def package_cards(tiers, note_of, callback, member, palette=ROYAL, width=236, named_notes=False):
    """Coin packages side by side: (the cards, the menu of their buttons). `note_of(tier)` says what is added; with
    `named_notes` each note is the member "more_CODE", which the popup rewrites with what buying there adds."""
    cards = [boxed(sprite(coin_goods(tier, 130), extent=(140, 130)), label(f"{PACKAGES[tier][1]:,}", 30, GOLD, width=width - 26),
                   label(note_of(tier), 26, width=width - 30, **({"member": f"more_{COIN_CODES[tier]}"} if named_notes else {})),
                   gap(0, 62), size=(width, 320), palette=palette, spacing=8)
             for tier in tiers]
    spread(cards, 16)
    buys = [button(price_of(tier), callback, COIN_CODES[tier], size=(width - 46, 62)).at(card.keys["pos"][0], -108)
            for tier, card in zip(tiers, cards)]
    return cards, menu(buys, member=member)


@art.painter
def piggy_bank(image):
    """A glazed piggy bank, whole: a round pink body on four stubby legs, turned a little towards the player, its head
    to the left with a flat snout, ears and a bright eye, a curled tail behind, and a gold coin half into the slot on
    its back. Lit from the upper left, glossy as glaze, and standing on its shadow. The set's pig is a head alone."""
    size = width, height = image.size
    s = width / 256
    pink, deep = (255, 150, 190), (206, 70, 128)

    def box(left, top, right, bottom):
        """Margins from the left, top, right and bottom edges, on a square of 256."""
        return (left * s, top * s, right * s, bottom * s)

    def pinked(mask, light=0.35):
        paint.fill(image, mask, paint.gradient(size, lighter(pink, light), pink, deep))

    paint.fill(image, paint.blurred(paint.ellipse(size, box(34, 214, 30, 18)), 6 * s), INK, 0.45)
    # The far legs and ear, in the body's shade, then the body and head over them.
    for left in (74, 172):
        leg = paint.rounded(size, 10 * s, box(left, 176, 256 - left - 30, 34))
        paint.fill(image, leg, darker(pink, 0.35))
    body = paint.ellipse(size, box(36, 62, 18, 50))
    head = paint.ellipse(size, box(14, 78, 142, 62))
    ear_far = paint.polygon(size, [(x * s, y * s) for x, y in ((92, 92), (106, 60), (122, 50), (130, 70), (128, 100))])
    paint.fill(image, ear_far, darker(pink, 0.3))
    whole = paint.ImageChops.lighter(body, head)
    paint.shadow(image, whole, 4 * s, 4 * s, 0.4)
    pinked(whole)
    # The near legs, round-toed, before the body's underside.
    for left in (56, 150):
        leg = paint.rounded(size, 12 * s, box(left, 184, 256 - left - 34, 24))
        paint.shadow(image, leg, 2 * s, 2 * s, 0.35)
        pinked(leg, 0.2)
        paint.fill(image, paint.rounded(size, 6 * s, box(left + 4, 222, 256 - left - 30, 24)), darker(pink, 0.45), 0.8)
    # Where the head meets the body, and the glaze's shade underneath.
    paint.fill(image, paint.both(body, paint.blurred(paint.ellipse(size, box(10, 74, 138, 58)), 8 * s)), deep, 0.25)
    paint.inner_shadow(image, whole, 10 * s, -8 * s, 0.35)
    # The snout, a flat disc turned half towards the player, and its nostrils side by side.
    snout = paint.ellipse(size, box(4, 122, 194, 74))
    paint.shadow(image, snout, 2 * s, 3 * s, 0.35)
    paint.fill(image, snout, paint.gradient(size, lighter(pink, 0.5), lighter(pink, 0.1), deep))
    paint.fill(image, paint.without(snout, paint.shifted(snout, 3 * s, 3 * s)), WHITE, 0.5)
    for left in (16, 38):
        paint.fill(image, paint.ellipse(size, box(left, 136, 256 - left - 9, 96)), darker(deep, 0.5))
    # The near ear, folded forwards, lit on its rim.
    ear = paint.polygon(size, [(x * s, y * s) for x, y in ((56, 94), (60, 64), (72, 46), (90, 58), (106, 84))])
    paint.shadow(image, ear, 2 * s, 3 * s, 0.4)
    pinked(ear, 0.45)
    paint.fill(image, paint.polygon(size, [(66 * s, 86 * s), (72 * s, 58 * s), (92 * s, 82 * s)]), deep, 0.45)
    # The eye: dark, with its catch-light, and a blush below it.
    paint.fill(image, paint.ellipse(size, box(76, 110, 168, 130)), INK)
    paint.fill(image, paint.ellipse(size, box(80, 113, 172, 138)), WHITE)
    paint.fill(image, paint.blurred(paint.ellipse(size, box(70, 142, 152, 96)), 5 * s), (255, 90, 130), 0.5)
    # The tail, curled behind.
    curl = [(224 * s, 126 * s), (240 * s, 118 * s), (244 * s, 104 * s), (234 * s, 98 * s), (228 * s, 108 * s),
            (238 * s, 114 * s)]
    paint.fill(image, paint.stroke(size, 8 * s, curl), darker(pink, 0.15))
    paint.fill(image, paint.stroke(size, 3 * s, curl[:3]), lighter(pink, 0.4), 0.7)
    # The slot on its back and the coin going in, lit gold over the glaze.
    slot = paint.rounded(size, 4 * s, box(128, 70, 78, 178))
    coin = art.coin(round(50 * s), round(50 * s)).image()
    paint.place(image, coin, (152 * s, 56 * s))
    paint.fill(image, paint.rounded(size, 4 * s, box(120, 76, 70, 170)), paint.gradient(size, lighter(pink), pink))
    paint.fill(image, slot, darker(deep, 0.6))
    paint.fill(image, paint.without(paint.shifted(slot, 0, 2 * s), slot), lighter(pink, 0.6), 0.8)
    # The glaze: a broad shine on its back, and a bright streak where the light meets it.
    paint.fill(image, paint.both(whole, paint.blurred(paint.ellipse(size, box(70, 70, 90, 150)), 12 * s)), WHITE, 0.35)
    streak = [(x * s, y * s) for x, y in ((176, 84), (204, 98), (216, 118))]
    paint.fill(image, paint.blurred(paint.stroke(size, 5 * s, streak), 2 * s), WHITE, 0.75)
    paint.fill(image, paint.polygon(size, paint.star_points((194 * s, 92 * s), 11 * s, 2 * s, 4)), WHITE, 0.9)


@art.painter
def pig_cracks(image):
    """Cracks running through the piggy bank's glaze from a blow on its back: jagged dark splits, branching as they
    run down its sides, each with a lit edge where the glaze breaks, on a picture the size of the pig's."""
    size = width, height = image.size
    s = width / 256
    splits = [[(128, 62), (120, 88), (134, 104), (118, 132), (128, 150), (112, 178)],
              [(120, 88), (96, 98), (84, 122), (64, 130)],
              [(134, 104), (160, 112), (170, 136), (196, 146)],
              [(118, 132), (98, 150), (92, 176)],
              [(128, 150), (150, 166), (156, 188)]]
    splits = [[(x * s, y * s) for x, y in split] for split in splits]
    for split, reach in zip(splits, (7, 5, 5, 4, 4)):
        crack = paint.stroke(size, reach * s, split)
        paint.fill(image, paint.shifted(crack, 2 * s, 2 * s), WHITE, 0.7)
        paint.fill(image, crack, darker(PINK, 0.78))
