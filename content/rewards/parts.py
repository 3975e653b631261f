"""What the layouts of the rewards are made of."""

from content.kit import *

GLYPHS = {"respin": "🔁", "double": "⚡", "wheel": "🎡‍🪙"}
PRIVILEGES = {"respin": "RESPIN TIME", "double": "DOUBLE XP", "wheel": "MULTIPLIER WHEEL"}


def pane(title, body, member, items=(), close=None, spacing=22, **options):
    """A window whose last row of buttons and whose `close` button are in the one menu that its class binds."""
    items = spread(items, 24)
    slot = group(extent=(sum(item.room[0] + 24 for item in items) - 24, 72)) if items else None
    made = window(title, [*body, slot], spacing=spacing, **options)
    width, height = made.find("panel").extent
    for item in items:
        item.at(item.keys["pos"][0], slot.keys["pos"][1] + made.children[1].keys["pos"][1])
    return made.add(menu(items, close and close.at(width / 2 - 16, height / 2 - 16), member=member))


def dialog(name, cls, title, body, member, items=(), close=None, palette=ROYAL, ribbon=RED, **options):
    """A `pane` as a popup; `options` are the overlay's."""
    return overlay(name, pane(title, body, member, items, close, palette=palette, ribbon=ribbon).at(0, -12), cls, **options)


def anchored(*children, cls):
    """The root of a layer class that is placed, and scaled, about its position."""
    return layer(*children, cls=cls, size=(0, 0))


def picture_button(pattern, caption, color, size):
    """Declares the two faces of a button that code dresses: `pattern` has a {} for "up" and "down"."""
    for state, tint in (("up", color), ("down", darker(color))):
        button_face(caption, tint, size).named(pattern.format(state))
    return dict(picture=pattern.format("up"), pressed_picture=pattern.format("down"))


def button_face(caption, color, size):
    return art.layered(*size, art.button(*size, color), (art.words(size[0] * 0.78, size[1] * 0.5, caption, WHITE), 0, 2))


def star_row(menu_member, lit_members, size=92):
    """Five stars to press, tagged from 0, and the lit ones that code shows over them."""
    dull = spread([hit_box((size, size), sprite(art.star(size, size, (96, 84, 130))), callback="start", tag=tag)
                   for tag in range(5)], 14)
    lit = spread([sprite(art.star(size, size), member=member, visible=False) for member in lit_members], 14)
    return group(menu(dull, member=menu_member), lit)


def only_in(node, timelines):
    """Hides a node except while these timelines play, and after them until the next."""
    return node.set(visible=False).play(timelines, motion.shown())


def except_in(node, timelines):
    return node.play(timelines, motion.shown(False))
