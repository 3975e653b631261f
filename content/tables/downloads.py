"""The tables on the content server, and the control table that switches their stages on.

One failed download ends the game's chain, so a stage or row is switched on only when the pack has the pictures and
archives that it names; the module that draws them needs only to declare them. Versions are digests of what a device
receives, taken once every picture is painted and named by its bytes, so an old profile fetches exactly what has
changed, and nothing again after a painter's code changes without changing what it paints.
"""

from pathlib import PurePosixPath

from content.kit import pack

from .cells import labelled, ship_table, table
from .lobby import TILES
from .sales import PACKAGED_SALES, POPUP_LIMIT, STORE_SALES

TABLES = "SlotOrchard/PromInfoNew"
COMMON = "CommonRes"
PACKAGES = "CommonRes/SlotOrchard"

EVENTS = ["FirstQuest", "Quest", "CollectActivity", "SnakeLadder"]

# Made-up games to promote: a short name for their files, and a title.
OTHER_APPS = {"Bingo": "Bingo Harbour", "Cards": "Solitaire Meadow", "Gems": "Gem Garden"}
INSTALL_REWARD = 2_000_000

# The trial machines, each offered until the level that unlocks its tile, by their place in the lobby.
TRIALS = {6: 20, 8: 40, 11: 60}

# A cell holds no comma and no line break: "0xffff" and "\\n" stand for them.
RELEASE_NOTES = "\\n\\n".join(["- New machines to unlock", "- Fresh events and bonuses", "- Fixes and smoother play"])
VERSIONS = [
    ["PromVersion"],
    ["ForceUpdate", labelled(on=False, text="Please update to keep playing.\\n\\n" + RELEASE_NOTES, version="1.0.0")],
    ["NormalUpdate", labelled(on=False, text="New machines are waiting0xffff update now!\\n\\n" + RELEASE_NOTES,
                              version="1.0.0")],
]

ADS = [[placement, labelled(admob=60, vungle=30, unity3d=10), *labelled(stuff="admob", time=seconds)]
       for placement, seconds in dict(gamead=600, backad=600, lobbyad=900, eventad=600, videoad=60).items()]

REVIEWS = [["RateInfo", labelled(name=name, text=text)] for name, text in [
    ("Annie Morgan", "So many machines to try. The orchard is my favourite!"),
    ("Ben Ross", "The bonus games keep me coming back."),
    ("Cleo Tan", "Bright and cheerful. Just right for a coffee break."),
    ("Dev Kumar", "I won my first tournament today!"),
]]
ship_table("Cvs_Rate", REVIEWS)


def _for_markets(path, suffixes=("_Amazon", "_Ios")):
    """Gives a file of the server, if it has it, its names on the other markets."""
    if pack.served(path):
        for suffix in suffixes:
            pack.serve_copy(path, str(PurePosixPath(path).with_stem(PurePosixPath(path).stem + suffix)))
    return path


def _serve_table(name, rows):
    """The table's path; None for one without rows."""
    if not rows:
        return None
    pack.serve(f"{TABLES}/{name}.csv", table(rows))
    return _for_markets(f"{TABLES}/{name}.csv")


def _version(*paths):
    return int(pack.digest(repr([pack.received(path) for path in paths]))[:7], 16)


def _stage(name, *paths, **more):
    return [name, labelled(on=all(map(pack.served, paths)), version=_version(*paths), **more)]


def _link(app):
    return f"https://example.com/{app.lower()}"


def _scheme(app):
    return f"com.example.{app.lower()}"


def _promotion_stages():
    excite = [["PromUrl", [_link(app), app, _scheme(app), INSTALL_REWARD, title]] for app, title in OTHER_APPS.items()]
    tiles = [["PromZipInfo", [_link(app), app, f"Prom_{app}.ccbi", _scheme(app)]] for app in OTHER_APPS]
    games = [["PromUrl", [_link(app), _scheme(app), _link(app)]] for app in OTHER_APPS]
    return (
        _stage("Excite_Info", _serve_table("Cvs_Excite", excite),
               *(f"{COMMON}/Excite_{app}.png" for app in OTHER_APPS)),
        _stage("Prom_Info", _serve_table("Cvs_Prom", [["PromFlag", 1], ["PromForceFlag", 0], *tiles]),
               *(f"{COMMON}/Prom_{app}.zip" for app in OTHER_APPS)),
        _stage("GamePromotion_Info", _serve_table("Cvs_Game_Prom", [["PromShow", [1, 0]], *games]),
               _for_markets(f"{COMMON}/Game_Prom_Orchard.zip")),
    )


def _trial_stage():
    trials = [[TILES[place].machine.key, level, place] for place, level in TRIALS.items() if place < len(TILES)]
    return _stage("Experience_Info", _serve_table("Cvs_Experience", trials),
                  *(f"{COMMON}/SlotOrchard_Experience/experience_{key}.png" for key, *_ in trials))


def _event_stage():
    archives = {name: f"{PACKAGES}/{name}.zip" for name in EVENTS}
    return _stage("Activity_Info", _serve_table("Orchard_Activity", [
        labelled(id=index, on=bool(pack.served(path)), version=_version(path), name=name, note="event", zip=name, end=0)
        for index, (name, path) in enumerate(archives.items())]))


def _sale_archive(name):
    return f"{PACKAGES}/{name}.zip"


@pack.last
def _serve_sales():
    """Each sale whose pictures the pack has carries its definition in its archive."""
    for name, definition in PACKAGED_SALES.items():
        if pack.served(path := _sale_archive(name)):
            with pack.folder(name, path):
                pack.add(f"{name}.csv", table(definition))
            _for_markets(path, ["_Ios"])


def _serve_sale_control():
    rows = [labelled(PopupLimit=POPUP_LIMIT)]
    for index, name in enumerate(PACKAGED_SALES):
        path = _sale_archive(name)
        rows.append(labelled(id=index, on=bool(pack.served(path)), version=_version(path), name=name, zip=name, end=0,
                             priority=index))
    _serve_table("Orchard_Sale_Control", rows)


@pack.once_named
def _serve_control_table():
    _serve_sale_control()
    excite, promotion, game_promotion = _promotion_stages()
    _serve_table("Cvs_Control_Info", [
        _stage("Version_Info", _serve_table("Cvs_Version", VERSIONS)),
        excite,
        promotion,
        _stage("Ads_Info", _serve_table("Cvs_Ads", ADS)),
        _stage("Sale_Info_New", _serve_table("Orchard_Sale", STORE_SALES), _for_markets(f"{COMMON}/Orchard_Sale.zip")),
        _stage("Holiday_Info", _for_markets(f"{COMMON}/Cvs_Holiday.zip"), minApp="1.0.0"),
        _stage("Rate_Info", _serve_table("Cvs_Rate", REVIEWS)),
        game_promotion,
        _trial_stage(),
        _stage("AdSwitch_Info"),
        _event_stage(),
        ["Odds_Control", 95, 2],
        ["Pub_Unclock_Control", 0, "1.0.0"],
    ])
