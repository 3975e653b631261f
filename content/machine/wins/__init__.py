"""How a machine shows its wins."""
