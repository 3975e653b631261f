"""Lucky Dice (Zarer): the dice panel that a bonus symbol rolls, and the six faces of its dice."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zarer"]
looks = Looks(MACHINE)
DIE = 120
# Where the pips of each face lie, in thirds of the face from its middle, y upwards.
PIPS = {1: [(0, 0)], 2: [(-1, 1), (1, -1)], 3: [(-1, 1), (0, 0), (1, -1)], 4: [(-1, 1), (1, 1), (-1, -1), (1, -1)],
        5: [(-1, 1), (1, 1), (0, 0), (-1, -1), (1, -1)], 6: [(-1, 1), (1, 1), (-1, 0), (1, 0), (-1, -1), (1, -1)]}


@art.painter
def die(image, face):
    """A white die showing a face; the one is red."""
    size = width, height = image.size
    body = paint.rounded(size, width * 0.2, 3)
    paint.shadow(image, body, 3, 3)
    paint.fill(image, body, paint.gradient(size, WHITE, (226, 226, 236)))
    paint.inner_shadow(image, body, 4, 2, 0.3)
    pip = width * (0.24 if face == 1 else 0.17)
    for dx, dy in PIPS[face]:
        x, y = width / 2 + dx * width * 0.27, height / 2 - dy * height * 0.27
        paint.fill(image, paint.ellipse(size, (x - pip / 2, y - pip / 2, width - x - pip / 2, height - y - pip / 2)),
                   RED if face == 1 else INK)


def dice_panel():
    faces = [die(DIE, DIE, face) for face in range(1, 7)]
    panel = group(
        sprite(art.panel(560, 330, MACHINE.palette)),
        heading("LUCKY DICE", 40, width=400).at(0, 150),
        [sprite(faces[index], member=f"sprite{index + 1}").at((index - 1) * 150, 30) for index in range(3)],
        label("", 54, GOLD, width=460, member="lable2").at(0, -100),
        cls="special_symbol",
    )
    panel.play("ru", motion.pop_in(0, 0.4), motion.shake(0.6, 6)).play("chu", motion.pop_out(0, 0.3))
    with MACHINE.folder():
        for face, picture in enumerate(faces, 1):
            picture.named(f"Zarer_guzi_{face}.png")
        layout("Socre_Zarer_Guzi", panel, {"ru": 1.0, "chu": 0.3})


dice_panel()
pay_table(MACHINE, [
    (looks.bonus(), "A bonus symbol rolls three dice, in any spin: they pay their sum times the total bet."),
    (looks.wild(), "In free spins a reel may turn into a big wild for the spin."),
])
