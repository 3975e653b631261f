"""The pay lines of the "3-3-6-3-3" layout. The first thirty keep to the rows that a short middle reel has."""

from content.kit import pack

SHORT = """11111 22222 00000 21012 01210 12221 10001 22100 00122 10121
           12101 21112 01110 21212 01010 11211 11011 22022 00200 20002
           02220 10201 12021 20202 02020 02120 20102 12121 10101 00012""".split()
# Ten shapes, each through the three upper rows of the tall reel.
SIDES = "11.11 22.22 00.00 01.10 12.21 21.12 10.01 02.20 01.12 21.10".split()
TALL = [shape.replace(".", row) for row in "345" for shape in SIDES]

pack.ship("Orchard_GameLine_Info.json", pack.json_text({"3-3-6-3-3": [{
    "LINE_1-30": list(range(1, 31)),
    "LINE_1-60": list(range(1, 61)),
    "ROW_INFO": [[int(row) for row in line] for line in SHORT + TALL],
}]}))
