"""What each quest asks and pays. A quest starts on the day a player first meets it, and lasts `days`.

Rewards and coin targets are given for the smallest bet bracket; the game scales them to the player's own bet.
"""

from content.kit import pack
from content.tables.lobby import TILES

from . import FIRST_QUEST, QUEST, archive
from .pictures import level_icon


def spins(count, text="Spin %s times"):
    return {"taskName": "Spin", "taskDescribe": text, "needNum": count}


def wins(count, text="Win %s times"):
    return {"taskName": "WinTimes", "taskDescribe": text, "needNum": count}


def coins(amount, text="Win %s coins"):
    return {"taskName": "WinCoin", "taskDescribe": text, "needNum": amount}


def wilds(count, text="Land %s wilds"):
    return {"taskName": "SYMBOL_WILD", "taskDescribe": text, "needNum": count}


def big_wins(count, text="Land %s big wins"):
    return {"taskName": "BigWin", "taskDescribe": text, "needNum": count}


def free_spins(count, text="Play %s free spins"):
    return {"taskName": "FreeSpinTimes", "taskDescribe": text, "needNum": count}


def level(machine, reward, describe, congratulate, *tasks):
    return {"levelName": machine, "reward": reward, "describe": describe, "congratulate": congratulate,
            "taskInfo": list(tasks)}


# The stops of each trail, in the lobby's order of machines: (reward, tasks) at 1x; each difficulty multiplies
# the counts by its factor. The texts name the machine.
FIRST_TRAIL = [
    (150_000, [spins(5)]),
    (250_000, [spins(8), wins(2)]),
    (400_000, [spins(10), coins(200_000)]),
    (800_000, [spins(12), wins(4), coins(400_000)]),
]
QUEST_TRAIL = [
    (200_000, [spins(10), wins(3)]),
    (300_000, [spins(15), coins(300_000)]),
    (450_000, [spins(20), wins(6), coins(500_000)]),
    (600_000, [spins(25), wilds(5)]),
    (800_000, [spins(30), coins(900_000)]),
    (1_000_000, [spins(35), wins(10), big_wins(1)]),
    (1_500_000, [spins(40), coins(1_500_000)]),
    (3_000_000, [spins(50), wins(15), coins(2_500_000)]),
]
GREETINGS = ["The trail starts at {}.", "Next stop: {}!", "Push on through {}.", "Onward to {}!"]
CHEERS = ["{} is conquered!", "Well played at {}!", "{} is behind you!", "What a run at {}!"]


def _stops(trail, first=False):
    machines = [entry.machine for entry in TILES][:len(trail)]
    stops = []
    for index, (machine, (reward, tasks)) in enumerate(zip(machines, trail)):
        describe = GREETINGS[index % len(GREETINGS)].format(machine.title)
        congratulate = CHEERS[index % len(CHEERS)].format(machine.title)
        if index + 1 == len(trail):
            describe = f"The last stop, {machine.title}: claim the grand prize!"
            congratulate = "You finished your first quest!" if first else "You conquered the quest!"
        stops.append((machine.key, reward, describe, congratulate, tasks))
    return stops


DIFFICULTIES = {"easy": (0.6, 1), "normal": (1.0, 5), "hard": (1.6, 20)}
# Total bet to scaling factor in 1/10000: a richer player's rewards and coin targets grow with the bet.
BRACKETS = [(50_000, 10_000), (250_000, 15_000), (1_000_000, 25_000), (5_000_000, 40_000)]


def _tasks(tasks, factor):
    return [{**task, "needNum": max(1, round(task["needNum"] * factor))} for task in tasks]


def _difficulty(trail, factor, tickets):
    reward_factor = 0.8 + 0.4 * factor
    return {"tickests": tickets,
            "levelInfo": [level(machine, round(reward * reward_factor, -3), describe, congratulate,
                                *_tasks(tasks, factor)) for machine, reward, describe, congratulate, tasks in trail]}


def document(key, name, trail, days, limit, pool=None):
    doc = {"activityType": key, "activityName": name, "supportVersion": "1.0.0", "limitLevel": limit,
           "totalLevel": len(trail), "startTime": "0", "endTime": str(days),
           "difficulty": [{"bet": bet, "difficult": factor} for bet, factor in BRACKETS]}
    if pool:
        doc["lottoPool"] = pool
    for difficulty, (factor, tickets) in DIFFICULTIES.items():
        doc[difficulty] = _difficulty(trail, factor, tickets)
    return doc


QUESTS = {
    FIRST_QUEST: document(FIRST_QUEST, "First Steps", _stops(FIRST_TRAIL, first=True), days=7, limit=1),
    QUEST: document(QUEST, "Harvest Trail", _stops(QUEST_TRAIL), days=14, limit=1, pool=120_000_000),
}

for _key, _document in QUESTS.items():
    with archive(_key):
        pack.add(f"{_key}.json", pack.json_text(_document))
        for _level in _document["normal"]["levelInfo"]:
            pack.add(f"quest_{_level['levelName']}.png", level_icon(_level["levelName"]))
