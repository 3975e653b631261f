"""The friends popup, and the pictures of the stand-in server's sample friends."""

from content.kit import *

SIZE = (1040, 610)
TABLE = (975, 335)
ROW = (483, 104)
TAB = (220, 60)


def portrait(glyph, color):
    return art.layered(80, 80, art.medal(80, 80, color, SILVER), art.emoji(56, 56, glyph))


for number, animal in enumerate("🦊🐻🐱🐼🦉🐸🐰🐯"):
    pack.serve(f"friends/friend{number}.png", portrait(animal, RAINBOW[number % len(RAINBOW)]))

# The face of the desktop's own account, which its login shows beside the name.
art.layered(110, 110, art.medal(110, 110, TEAL, GOLD), art.emoji(78, 78, "🧑")).named("social_account.png")

art.well(300, 54, radius=16).named("Orchard_invite_sousuo.png")
art.layered(52, 52, art.mark(42, 42, "check", lighter(GREEN))).named("Orchard_invite_daduihaokuag_down.png")
art.mark(42, 42, "check", lighter(GREEN)).named("Orchard_invite_xiaokuag_down.png")
for dimmer in ("feiends", "invite2"):
    art.box(*TAB, INK, TAB[1] / 2, 0.55).named(f"Orchard_invite_{dimmer}_down.png")

gift_types = shade(160, member="layer_gift_type", visible=False).add(
    buttons("menu_gift_type", "pressBtn", {11: "COINS", 12: "GEMS", 13: "BONUS", 14: "SCRATCH"}).at(1600, 1200))

friends = window("FRIENDS", size=SIZE, extras=[
    group(member="node_friends").at(-TABLE[0] / 2, -186),
    icon("🔍", 44).at(160, 196), group(member="node_editbox").at(172, 196),
    group(label("SEARCH RESULTS", 20, CREAM), member="node_search_friends").at(0, -242),
    sprite(art.words(170, 36, "SELECT ALL", CREAM), member="sprite_select_all").at(-330, -242),
    menu(button("SEND GIFTS", "pressBtn", 3, ORANGE, TAB, member="menuitem_friends").at(-376, 196),
         button("INVITE", "pressBtn", 4, ORANGE, TAB, member="menuitem_invite_tab").at(-144, 196),
         hit_box((52, 52), sprite(art.well(52, 52, radius=12)), callback="pressBtn", tag=5, member="menuitem_checkbox").at(-456, -242),
         button("INVITE THEM", "pressBtn", 6, size=(280, 68), member="menuitem_invite").at(346, -242),
         button("SEND COINS", "pressBtn", 7, size=(280, 68), member="menuitem_send_gift").at(346, -242),
         close_button("pressBtn", 2).at(SIZE[0] / 2 - 16, SIZE[1] / 2 - 16), member="menu"),
    gift_types,
])
overlay("Orchard_InviteLayer", friends.at(0, -12), "InviteLayer", widest=1200)

layout("Orchard_InviteItem", layer(group(
    menu(hit_box(ROW, sprite(art.card(*ROW, OCEAN)), callback="pressBtn", tag=4), member="menu"),
    sprite(portrait("👤", BLUE), member="sprite_head").at(-186, 2),
    text("", 30, WHITE, 230, 1, member="label_name", align="left").at(-132, 2),
    text("Gift sent", 24, GOLD, member="label_gift_sent").at(172, 2),
    group(sprite(art.well(52, 52, OCEAN, 12)), member="node_checkbox").at(190, 2),
).at(ROW[0] / 2, ROW[1] / 2), size=ROW, cls="InviteItem"))
