"""A machine's stars, and the three boxes of a fully lit window."""

from content.kit import *

STARS = range(1, 6)


def _star_socket(size, **keys):
    return sprite(art.star(size, size, darker(ROYAL.mid, 0.5)), sprite(art.star(size, size), visible=False, **keys))


popup("Orchard_StarLayer", "StarLayer", "YOUR STARS", close=menu(close_button("button_close"), member="menu"), body=[
    label("BIGGEST WIN", 28), amount("highest_win", width=480),
    row([column(_star_socket(104, member=f"sprStarLevel_{star}"), label("–", 28, GOLD, 120, member=f"labStarlevel_{star}"),
                spacing=4) for star in STARS], spacing=10),
    text("Beat an amount in one spin to earn its star.", 24)])

_sockets = [_star_socket(28, member=f"sprStarLevel_{star}") for star in STARS]
for _star, _socket in zip(STARS, _sockets):
    _socket.children[0].play([f"actionframe{count}" for count in STARS[_star - 1:]], motion.shown(), motion.pop_in(0.1 * _star))
layout("Orchard_StarLight", group(menu(hit_box((160, 40), sprite(art.well(160, 40, ROYAL, 20)), row(_sockets, spacing=0),
                                               callback="buttonClick"), member="menu"), cls="StarLight"))


def full_lighting_reward(key):
    """The picked box opens first, and the two decoys follow, dimmed."""
    choices = [f"choice{box}" for box in (1, 2, 3)]
    boxes = []
    for box, choice in enumerate(choices, 1):
        lid = icon("🎁", 200, member=f"touch_sprite{box}")
        reward = sprite(art.medal(210, 210, PURPLE), label("", 52, GOLD, 170, member=f"rewardlabel{box}"), visible=False)
        for played in choices:
            start = 0 if played == choice else 1.0
            lid.play(played, motion.flip_away(start))
            reward.play(played, motion.flip_up(start + 0.15), opacity=[(0, 255 if played == choice else 130)])
        lid.play("actionframeover", motion.shown(False))
        boxes.append(group(lid, reward.play("actionframeover", motion.shown())))
    popup(f"{key}_FullLightingRewardLayer", "FullLightingRewardLayer", "PICK A BOX", [row(boxes, spacing=40)],
          closing="actionframeover", timelines={choice: Timeline(2.8, "actionframeover") for choice in choices})
