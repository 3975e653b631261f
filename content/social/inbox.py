"""The inbox and its rows, and the present of a community link."""

from content.kit import *

ROW = (1280, 100)
LIST = (1280, 520)
SIZE = (1330, 680)
ACTION_X = 520
BUTTON = (190, 64)



def mailbox(glyph, size):
    """A mailbox in a pool of light, with letters flying to it."""
    return group(sprite(art.glow(size * 2.2, size * 2.2, GOLD), blend="add", opacity=120),
                 icon(glyph, size), icon("💌", size * 0.42, rotation=-16).at(-size * 0.66, size * 0.42),
                 icon("✉️", size * 0.36, rotation=14).at(size * 0.7, size * 0.5), extent=(size * 1.7, size * 1.3))


inbox = window("INBOX", size=SIZE, extras=[
    sprite(art.well(LIST[0] + 16, LIST[1] + 12)).at(0, 16),
    # The well is lit in its middle, where a short list leaves room.
    sprite(art.glow(LIST[0], LIST[1], lighter(ROYAL.light, 0.2)), blend="add", opacity=70).at(0, 16),
    group(member="node_listview").at(-LIST[0] / 2, 16 - LIST[1] / 2),
    column(mailbox("📭", 140), label("NO NEW MAIL", 36, CREAM),
           text("Gifts from your friends and news of the game arrive here. Come back soon!", 26, width=620),
           spacing=14, member="node_empty"),
    # Under a short list; the code puts it in the middle of the room that the rows leave.
    row(mailbox("📬", 110), column(label("MORE ON THE WAY", 30, CREAM),
                              text("Gifts from your friends and news of the game arrive here.", 24, width=420),
                              spacing=6), spacing=28, member="node_more", visible=False),
    menu(button("COLLECT ALL", "pressBtn", 1, size=(300, 64)).at(0, -292),
         close_button("pressBtn", 2).at(SIZE[0] / 2 - 24, SIZE[1] / 2 - 16), member="menu"),
])
overlay("Orchard_InboxLayer", inbox.at(0, -14), "InboxLayer", widest=1400)

art.gem(76).named("Orchard_close_baoshi.png")
art.layered(*ROW, art.card(ROW[0], 96, BERRY), (art.emoji(72, 72, "📺"), -570, 2),
            (art.words(760, 44, "WATCH A VIDEO FOR A SURPRISE GIFT", WHITE), -120, 2)).named("Orchard_inbox_info_3.png")
for suffix, color in (("0", ORANGE), ("02", darker(ORANGE, 0.2)), ("03", darker(SILVER, 0.4))):
    art.layered(*BUTTON, art.button(*BUTTON, color), (art.words(140, 36, "WATCH", WHITE), 0, 3)).named(f"Orchard_inbox_bt_{suffix}.png")


def award(name, picture, x):
    return group(group(sprite(picture, member=f"sprite_{name}"), member=f"node_sprite_{name}"),
                 text("", 32, GOLD, 100, 1, member=f"label_{name}", align="left").at(34, 0), member=f"node_{name}").at(x, 0)


layout("Orchard_InboxItem", layer(group(
    sprite(art.card(ROW[0], 96, OCEAN), member="item_bg"),
    sprite(art.medal(80, 80, PURPLE), member="sprite_gift_bg").at(-570, 2),
    icon("🎁", 56, member="sprite_gift").at(-570, 2),
    sprite(art.layered(80, 80, art.medal(80, 80, ORANGE), art.mark(42, 42, "up")), member="sprite_type_unknow").at(-570, 2),
    text("", 20, member="label_title").at(-300, 34),
    text("", 26, WHITE, 620, 1, member="label_content", align="left").at(-510, 2),
    award("coin", art.coin(50, 50), 140), award("gem", art.gem(50), 300),
    menu(button("COLLECT", "pressBtn", 1, size=BUTTON), member="menu").at(ACTION_X, 2),
    group(menu(round_button("close", "pressBtn", 31, RED, 56).at(-140, 0), button("UPDATE", "pressBtn", 32, BLUE, BUTTON),
               member="menu_update"), member="node_update").at(ACTION_X, 2),
    group(menu(button("BUY", "pressBtn", 33, ORANGE, BUTTON), member="menu_discount"), member="node_discount").at(ACTION_X, 2),
    text("", 32, GOLD, 160, 1, member="label_left_time").at(320, 2),
).at(ROW[0] / 2, ROW[1] / 2), size=ROW, cls="InboxItem"))

size = (640, 460)
popup("Orchard_FBCommunityLayer", "FBCommunityLayer", label("", 44, width=280, member="label_title"), size=size, palette=OCEAN, spacing=12, body=[
    icon("💌", 120),
    row(group(sprite(art.coin(56, 56), member="sprite_coin"), sprite(art.gem(56), member="sprite_gem")),
        text("", 50, GOLD, 260, 1, member="label_reward_info", align="left"), spacing=12),
    text("", 28, width=540, lines=1, member="label_reward"), gap(0, 68),
], extras=[menu(button("OK", "pressBtn", 1).at(0, -160), close_button("pressBtn", 2).at(size[0] / 2 - 16, size[1] / 2 - 16), member="menu")])
