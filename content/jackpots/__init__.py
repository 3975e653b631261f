"""The jackpots: their meters, table, popups and ladder games."""
