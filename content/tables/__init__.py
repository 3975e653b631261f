"""The configuration tables: those that ship with the game, and those that it downloads at every start."""
