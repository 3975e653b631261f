"""The coin and gem store, and the receipt."""

from content.kit import *

from .goods import COIN_CODES, coin_goods, gem_goods, price_of, vip_line

SIZE = (990, 690)
CARD = (300, 226)
BAR = (210, 20)

# Where a card's goods stand, from its middle: the light on the card's face gathers there.
GOODS_AT = (-76, 48)


@art.painter
def shelf_card(image, palette=ROYAL, framed=False):
    """A package's card on the store's shelf: a raised tile of polished metal round a face that is lit where the goods
    stand and glossed along its top, with a few beams behind the goods; the chosen card stands in a gold frame."""
    size = width, height = image.size
    radius = 20
    paint.shadow(image, paint.rounded(size, radius, (3, 2, 3, 5)), 3, 4, 0.6)
    body = paint.rounded(size, radius, (2, 0, 2, 4))
    paint.fill(image, body, paint.metal(size, lighter(palette.light, 0.2) if not framed else GOLD))
    face = paint.rounded(size, radius - 3, (6, 4, 6, 8))
    paint.fill(image, face, paint.gradient(size, mix(palette.mid, palette.light, 0.45), palette.mid,
                                           darker(palette.mid, 0.3)))
    at = (width / 2 + GOODS_AT[0], height / 2 - GOODS_AT[1])
    lit = paint.canvas(*size)
    paint.place(lit, art.rays(height * 1.1, height * 1.1, lighter(palette.light, 0.4), 12).image(), at, 0.35)
    glow = paint.canvas(height * 0.9, height * 0.9)
    paint.fill(glow, paint.falloff(glow.size, 1.4), lighter(palette.light, 0.5), 0.6)
    paint.place(lit, glow, at)
    lit.putalpha(paint.both(lit.getchannel("A"), face))
    image.alpha_composite(lit)
    paint.inner_shadow(image, face, 5, 3, 0.5)
    paint.gloss(image, paint.rounded(size, radius - 5, (9, 7, 9, height * 0.52)), 0.16)
    if framed:
        paint.fill(image, paint.without(paint.rounded(size, radius - 3, (6, 4, 6, 8)),
                                        paint.rounded(size, radius - 5, (9, 7, 9, 11))), lighter(GOLD, 0.5), 0.8)


shelf_card(*CARD, ROYAL).named("store_chose_3.png")
shelf_card(*CARD, BERRY).named("store_chose_1.png")
shelf_card(*CARD, OCEAN, True).named("store_chose_2.png")
art.bar(*BAR, GOLD).named("stor_progress.png")
art.bar(*BAR, GREEN).named("stor_progress2.png")


def shelves(nodes, dy=0):
    for node in tile(nodes, 3, (CARD[0] + 12, CARD[1] + 12)):
        node.at(node.keys["pos"][0], node.keys["pos"][1] + dy)
    return nodes


def buy_menu(member, first_code=0):
    buys = [button(price_of(tier), "button_buy", code + first_code, size=(210, 60)) for tier, code in enumerate(COIN_CODES)]
    return menu(shelves(buys, -68), member=member)


# The room of a package's coins: the longest, at the highest VIP level, shrinks to it and keeps well inside the card's
# face, clear of its rounded rim.
TOTAL_WIDTH = 240


def coin_shelf(tier):
    number = tier + 1
    with_bonus = group(
        label("", 22, CREAM, width=150, member=f"coin_favorable{number}").at(62, 72),
        label("", 34, lighter(GREEN), width=150, member=f"coin_vip{number}").at(62, 38),
        label("", 36, GOLD, width=TOTAL_WIDTH, member=f"coin_total{number}").at(0, -12),
        member=f"coin_node1_{number}")
    plain = group(label("COINS", 30).at(62, 54),
                  label("", 36, GOLD, width=TOTAL_WIDTH, member=f"coin_total{number}_2").at(0, -12),
                  member=f"coin_node2_{number}")
    note = {3: "POPULAR", 5: "BEST VALUE"}.get(tier)
    return group(sprite("store_chose_3.png", extent=CARD, member=f"coin_spr{number}", tag=COIN_CODES[tier]),
                 sprite(coin_goods(tier, 92)).at(-80, 56), with_bonus, plain,
                 note and sprite(art.button(140, 28, ORANGE), label(note, 17)).at(62, 106), extent=CARD)


# The gem cards deepen tier by tier from the sea to jewels and gold, and the three dearest stand in a gold frame, lit
# behind their goods.
GEM_CARDS = (LAGOON, OCEAN, palette(236, drift=-14), ROYAL, BERRY, palette(36, drift=10))


def gem_card(tier):
    return shelf_card(*CARD, GEM_CARDS[tier], tier >= 3)


def gem_shelf(tier):
    lit = sprite(art.rays(170, 170, lighter(GOLD, 0.3), 12), blend="add", opacity=110).at(-72, 38) if tier >= 3 else None
    return group(sprite(gem_card(tier)), lit, sprite(gem_goods(tier, 110 if tier < 3 else 122)).at(-72, 38),
                 label("", 52, WHITE, width=130, member=f"gem_total{tier + 1}").at(66, 54), label("GEMS", 26, CREAM).at(66, 8),
                 extent=CARD)


def tab(caption, tag):
    """The tab that shows is the disabled one."""
    def face(color, letters):
        return art.layered(136, 58, art.button(136, 58, color, 16), (art.words(110, 34, caption, letters), 0, 2))

    return Node("button", picture=face(darker(PURPLE), SILVER), disabled_picture=face(ORANGE, WHITE), callback="button",
                tag=tag, extent=(136, 58), name=f"tab_{caption.lower()}")


vip_bar = group(
    sprite(art.well(BAR[0] + 10, BAR[1] + 10, radius=15)).at(20, -10),
    group(member="progress_node").at(20 - BAR[0] / 2, -10),
    sprite("vip_1.png", extent=(76, 76), member="spr_viplevel").at(-138, 0).play("previewvip2", motion.pulse(1.2, 1.15, 2)),
    # "+2000 VIP POINTS FOR $19.99": the chosen package's points before their name, and the price that brings
    # them, in letters that the narrowest window, which draws the store at some 0.9 of its size, shows at 14 pixels
    # or more: the info button stands as far right as the gift's present leaves it, for their room, and the bar
    # stands a little left of the middle, as close to the tabs as its badge's pulse leaves it.
    label("", 19, GOLD, width=70, member="add_ponits", align="right").at(-35, 20)
    .play(["previewvip1", "previewvip2"], motion.pulse(1.2, 1.15, 2)),
    label("", 17, CREAM, width=190, member="add_ponits_for", align="left").at(-30, 20),
    menu(round_button("info", "button", 4, size=48, name="vip_info"), member="button_vip").at(186, 0),
)

gift = group(menu(button("FREE GIFT", "buttongiftCallback", color=PINK, size=(220, 58)), member="menu_gift"),
             icon("🎁", 60).at(-102, 4), member="gift_rootnode")
# The gift's coins, which rise where the gift stood once it is taken; the code writes the amount.
gift_taken = label("", 34, GOLD, 240, outline=INK, member="gift_taken", visible=False)

store = window("STORE", size=SIZE, close=menu(close_button("button", 3), member="button_close"), extras=[
    menu(spread([tab("COINS", 1), tab("GEMS", 2)], 8), member="menu_buycoin_layer").at(-322, 232),
    vip_bar.at(10, 232),
    gift.at(356, 232),
    gift_taken.at(356, 232),
    group(shelves([coin_shelf(tier) for tier in range(6)]), buy_menu("menu_buy_coin"), buy_menu("menu_buy_coin_2"),
          member="node_coin").at(0, -70),
    group(shelves([gem_shelf(tier) for tier in range(6)]), buy_menu("menu_buy_gem", 100), member="node_gem").at(0, -70),
    group(member="tableview_node"),
])
store.find("panel").set(member="store_bg")
store.play(["hide", "show"], motion.pulse(0.3, 0.97))
overlay("Orchard_ZQCoinStoreLayer", store.at(0, -14), "coin_diamond_store_layer", timelines={"govipinfo": 0.2, "backstore": 0.2})

# The receipt's lotto cards stand inside the VIP points' well, 52 high, clear of its rounded end.
CARD = (36, 44)
for metal, color in (("silver", SILVER), ("gold", GOLD)):
    # A lotto card: a ticket on the metal of its kind.
    art.layered(*CARD, art.button(*CARD, color, 7), art.emoji(28, 28, "🎟️")).named(f"receipt_card_{metal}.png")


def amounts(currency, symbol):
    def line(member, y):
        return label("", 30, width=280, member=member, align="right").at(250, y)

    return group(line(f"lab_buy{currency}", 74), line(f"lab_bonus{currency}", 32),
                 amount(f"lab_total{currency}", width=520, symbol=symbol).at(0, -72), member=f"node_{currency}")


# The bought and the bonus coins stand on a ledger card, ruled between its lines, over the total that they make;
# a purchase in the VIP room shows its total alone.
LEDGER = (560, 104)
ledger = group(sprite(art.well(*LEDGER, ROYAL, 20)), sprite(art.box(LEDGER[0] - 48, 2, lighter(ROYAL.light, 0.2), 1),
                                                            opacity=110), extent=LEDGER).at(0, 53)
ordinary = group(
    ledger,
    label("", 28, CREAM, width=200, member="lab_buyType", align="left").at(-250, 74),
    label("BONUS", 28, CREAM, align="left").at(-250, 32),
    label("TOTAL", 22, CREAM, align="right").at(-5, -16), label("", 22, CREAM, width=100, member="lab_totalFont", align="left").at(5, -16),
    amounts("coin", "coin"), amounts("diamond", "gem"), member="node_normal", extent=(520, 220))
# The VIP room's total, named as the ordinary receipt's is and larger, fills the room where that one shows its ledger.
vip_room = column(label("TOTAL", 26, CREAM), amount("lab_vip_total", size=60, width=520), spacing=12, member="node_viproom")
# The well holds two rewards: the VIP points on its left, and, past a rule, the lotto cards that the purchase
# adds, named, where a bare ticket beside the points read as a part of them. The code centres the points when the
# purchase adds no cards, and hides the cards' half whole.
CARDS_AT = 96
cards = group(group(sprite(art.box(2, 32, lighter(ROYAL.light, 0.2), 1), opacity=150).at(-CARDS_AT + 16, 0),
                    label("+", 30).at(-CARDS_AT + 38, 0),
                    label("LOTTO\nCARDS", 17, CREAM, align="left").at(-CARDS_AT + 134, 0), member="scratch_add"),
              label("", 30, GOLD, width=26, member="scratch_card").at(-CARDS_AT + 62, 0),
              sprite("receipt_card_silver.png", extent=CARD, member="scratch_spr").at(-CARDS_AT + 104, 0))

# The store's celebration of a purchase: a gift before the store's beams, party poppers either side of it throwing
# their streamers out, and twinkles over it.
poppers = [icon("🎉", 72, flip_x=side < 0 or None).at(side * 130, -14).play(
    "idle", rotation=[(0, 0, "inOut"), (1.0, side * 6, "inOut"), (2.0, 0)]) for side in (-1, 1)]
with pack.folder("Common"):
    receipt_twinkles = effects.sparkles("receipt_twinkles.plist", area=(360, 150), count=14, size=(44, 8))
hero = group(prize("🎁", 124), *poppers, particles(receipt_twinkles), extent=(360, 124))

# It comes up over the popup that sold the goods, which stays open under it: it grows in whole, where fading in it
# mixed with the store beneath.
popup("Orchard_BuyTip", cls="BuyTip", title="THANK YOU!", ribbon=GREEN, arrival=motion.grow_in(), body=[
    hero,
    group(ordinary, vip_room, extent=(520, 220)),
    group(sprite(art.well(520, 52, ROYAL, 26)), vip_line("lab_vippoint").set(member="vip_line").at(-112, 0),
          cards.at(CARDS_AT, 0), extent=(520, 56)),
    buttons("menu_btn", "button", {1: "COLLECT"}),
])
