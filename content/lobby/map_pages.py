"""The map-style lobby: pages of six tiles along a winding path, one pair of layouts for each level map, and the
carousel's place among the tiles. The code fills the first six anchors of a page; the arrows switch maps."""

from content.common.sounds import name_sound
from content.kit import *

name_sound("sound_map_point.mp3", "pop")  # The map settles on a level.
PITCH = 300
FIRST_X = 190
HIGH, LOW = 430, 330
SHOWN = 6
# A large tile fills most of its pitch and of the height between the path and the top.
TILE_SCALE = 0.9
PATH_BELOW = 250
PAGE_WIDTH = FIRST_X * 2 + PITCH * (SHOWN - 1) + 110
MAPS = [palette(250, drift=24), LAGOON, FOREST, SUNSET, OCEAN, BERRY]
GLYPHS = [("🎰", "🍒", "💎"), ("🌊", "🐚", "⚓"), ("🌲", "🍄", "🦉"), ("🌅", "🌵", "🦂"), ("🐳", "🐠", "🪸"), ("🍇", "🍓", "🍒")]


def anchors():
    places = [(FIRST_X + PITCH * index, HIGH if index % 2 == 0 else LOW) for index in range(SHOWN)]
    path = []
    for (x0, y0), (x1, y1) in zip(places, places[1:]):
        for step in range(1, 6):
            t = step / 6
            path.append(sprite(art.medal(16, 16, GOLD, CREAM), opacity=170).at(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - PATH_BELOW))
    slots = [group(member=f"node_level_ui{index + 1}", scale=TILE_SCALE).at(x, y) for index, (x, y) in enumerate(places)]
    return path, slots


def arrows():
    return menu(round_button("left", "transfer_before_btn", None, BLUE, 70).pin("bottom-left", 60, 110),
                round_button("right", "transfer_next_btn", None, BLUE, 70).pin("bottom-right", -60, 110))


for number, (look, glyphs) in enumerate(zip(MAPS, GLYPHS), 1):
    page_name = "Orchard_MainMenuSceneScrollLayer1" if number == 1 else f"MainMenuSceneScrollLayer{number}"
    background_name = "Orchard_MainMenuSceneBg1" if number == 1 else f"MainMenuSceneBg{number}"
    path, slots = anchors()
    layout(page_name, layer(*path, *slots, arrows(), cls="MainMenuSceneScrollLayer", size=(PAGE_WIDTH, 768)))
    layout(background_name, layer(backdrop(look, glyphs, cover=True).pin(), cls="MainMenuSceneBg"))

# The carousel's tile: the page puts the banner itself in its anchor.
layout("Orchard_CarouselNode_1", group(cls="CarouselNode_1", size=(320, 240), anchor=(0.5, 0.5)))
