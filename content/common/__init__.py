"""Content that the whole game shares."""
