"""The classic bonus games, each in the colours and glyphs of its machine."""
