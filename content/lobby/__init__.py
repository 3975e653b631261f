"""The lobby: its bars, its list of machines and their tiles."""
