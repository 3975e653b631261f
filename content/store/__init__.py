"""Layouts of the store, the sales and the piggy bank."""
