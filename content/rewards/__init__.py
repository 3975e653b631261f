"""The bonuses, wheels, video offers, promotions and prompts."""
