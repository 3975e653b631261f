"""Pay lines: the pictures that wins are drawn with, and the one layout whose lines are a file."""
