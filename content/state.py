"""The game-state file that seeds a new profile. UserDataCenter falls back on the same values when it is unusable."""

from content.kit import pack

NEW_PLAYER = {"coinNum": 6_000_000, "diamondNum": 10, "tableTime": 0, "currLevelNum": 1, "betNum": 0,
              "experValue": 0, "starNum": 0, "totalSpinNum": 0}

fields = "".join(f"        <{name}>{value}</{name}>\n" for name, value in NEW_PLAYER.items())
pack.ship("Config/Orchard_gameInfoConfig.xml",
          f'<?xml version="1.0" encoding="UTF-8"?>\n<gameInfo>\n    <player>\n{fields}    </player>\n</gameInfo>\n')
