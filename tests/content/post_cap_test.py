"""What caps a frame's posts shows, and a machine's own post beside the frame stands out of its scene. Golden Orchard's
apples stand under its jackpots' plates, whole beside the frame, where the plates covered all but a sliver of them, and
the plates rise along its arched top towards the title, under the top bar;
every machine's own cap sits on its post's capital, where the hourglass, spire, stepped pyramid, fronds and egg floated
over it, and Tidal Throne's pearl in its scallop fills its post's top, where a small fan stood;
and Golden Ox's lacquered pillar is lit, where its red read dark against the festival's red; and a machine's own posts
at both sides of its frame are lit from the left, as the frame and the symbols are, where the right one was the left's
mirror, its sheen on its far side."""

import sys
from pathlib import Path
from statistics import fmean

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import BY_KEY, MACHINES  # noqa: E402
from content.kit import paint  # noqa: E402
from content.machine import painters, pillars  # noqa: E402
from content.machine.cabinets import FINIAL_HEIGHT, FLANK_WIDTH, PILLARS, cabinet_of  # noqa: E402
from content.machine.screen import POST_WIDTH, SCREEN_HEIGHT, _flanks, _posts, frame_size, reels_y  # noqa: E402
from content.themes.orchard import METER_SIZE, header  # noqa: E402

SHOWN = 64  # An alpha that shows.
HEADER_OVER_FRAME = 20  # Where the screen stands a header's middle over the frame's top.


def shown(image):
    return image.getchannel("A").point(lambda a: 255 if a >= SHOWN else 0).getbbox()


def lightness(image, box):
    grey = image.convert("L").crop(box)
    return [sum(grey.getpixel((x, y)) for y in range(grey.height)) / grey.height for x in range(grey.width)]


def main():
    failures = []

    # Golden Orchard: the plates of its jackpots stand over the frame's top, where the posts' tops were.
    orchard = BY_KEY["OrchardNew"]
    width, height = frame_size(orchard)
    # The plates step along the frame's arched top: the lowest stand over the posts, at the ends.
    header_y = reels_y(orchard) + height / 2 + HEADER_OVER_FRAME
    plates = sorted((meter for meter in header().children if meter.room[0] == METER_SIZE[0]),
                    key=lambda meter: meter.keys["pos"][0])
    heights = [header_y + meter.keys["pos"][1] for meter in plates]
    plates_bottom = min(heights) - METER_SIZE[1] / 2
    # They rise towards the title, none higher than what the top bar leaves.
    if not heights[0] == heights[-1] < heights[1] == heights[2]:
        failures.append(f"Golden Orchard's jackpots do not rise along its arch towards its title: {heights}")
    plate = plates[1].keys["picture"]
    reach = max(heights) + plate.size[1] / 2 - shown(plate._render())[1]
    if reach > SCREEN_HEIGHT / 2 - 3:
        failures.append(f"Golden Orchard's jackpots reach {reach:.0f}, at the top bar from {SCREEN_HEIGHT / 2:.0f}")
    left = min(_posts(orchard, width, height), key=lambda post: post.keys["pos"][0])
    picture = left.keys["picture"]
    left_x, top, right_x, _ = shown(picture._render())
    x, y = left.keys["pos"]
    cap_top = y + picture.size[1] / 2 - top
    if cap_top > plates_bottom:
        failures.append(f"Golden Orchard's apple rises to {cap_top:.0f}, under the jackpots' plates from {plates_bottom:.0f}")
    inside = (x - picture.size[0] / 2 + right_x) - (-width / 2)
    if inside > (right_x - left_x) / 3:
        failures.append(f"{inside:.0f} of the apple's {right_x - left_x} points stand behind the frame's rim")

    # Every machine's own cap sits on its post's capital, none floating over it; Tidal Throne's pearl in the
    # scallop fills the post's top.
    capped = [machine for machine in BY_KEY.values() if cabinet_of(machine).finial in pillars.CAP_KINDS]
    if len(capped) < len(pillars.CAP_KINDS):
        failures.append(f"only {len(capped)} machines cap their posts with the {len(pillars.CAP_KINDS)} caps")
    for machine in capped:
        # Where the bare post shows its capital, or its knob's top.
        bare = painters.post(POST_WIDTH, FINIAL_HEIGHT + 120, machine.palette, machine.look, "cap", FINIAL_HEIGHT)
        seat = shown(bare._render())[1]
        cap = paint.canvas(POST_WIDTH, FINIAL_HEIGHT + 40)
        pillars.cap(cap, cabinet_of(machine).finial, FINIAL_HEIGHT, machine.palette, machine.look)
        left_x, top, right_x, bottom = shown(cap)
        if abs(bottom - seat) > 3:
            failures.append(f"{machine.title}'s {cabinet_of(machine).finial} ends at {bottom}, off the capital at {seat:.0f}")
        if machine.key == "Zaviriv" and (right_x - left_x < POST_WIDTH * 0.9 or bottom - top < FINIAL_HEIGHT * 1.2):
            failures.append(f"Tidal Throne's shell shows {right_x - left_x}x{bottom - top}, small on its post")

    # Golden Ox: the shaft, between its capital and its base, is lighter than the red scene behind it (about 50 to
    # 70 in lightness), with the light running down it.
    style = PILLARS["oxhorns"]
    post = paint.canvas(FLANK_WIDTH, height)
    pillars.pillar(post, style, BY_KEY["Zivevozo"].palette)
    x, top, foot = FLANK_WIDTH * style.x, height * style.top, height - 6
    columns = lightness(post, (round(x - style.half * 0.8), round(top + 30), round(x + style.half * 0.8), round(foot - 60)))
    mean = sum(columns) / len(columns)
    if mean < 85 or max(columns) < 150:
        failures.append(f"Golden Ox's pillar is {mean:.0f} light, its lightest line {max(columns):.0f}: dark on its red")

    # Each machine's own posts as its screen stands them at the sides: the shaft's lit half is its left one at both.
    for machine in MACHINES:
        kind = cabinet_of(machine).flank
        if machine.retired or kind not in PILLARS:
            continue
        style = PILLARS[kind]
        width, height = frame_size(machine)
        for standing in _flanks(machine, width, height, (-1, 1)):
            picture = standing.keys["picture"]._render()
            if standing.keys.get("flipX"):
                picture = picture.transpose(paint.Image.FLIP_LEFT_RIGHT)
            side = "right" if standing.keys["pos"][0] > 0 else "left"
            x = picture.width * (style.x if side == "left" else 1 - style.x)
            top, foot = picture.height * style.top, picture.height - 6
            # Down its edges, clear of what dresses its face, over the lower part of the shaft, which a pole's
            # taper leaves as wide as its foot.
            rows = round(top + (foot - top) * 0.55), round(top + (foot - top) * 0.75)
            near, far = (fmean(lightness(picture, (round(x + edge * style.half), rows[0],
                                                   round(x + (edge + 0.4) * style.half), rows[1])))
                         for edge in (-0.85, 0.45))
            if near <= far:
                failures.append(f"{machine.title}'s {side} post is lit from the right: {near:.1f} light down its left "
                                f"edge, {far:.1f} down its right")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
