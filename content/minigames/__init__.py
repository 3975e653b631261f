"""The reward mini-games: the holiday slot, the lotto and the scratch cards."""
