"""What the set pieces show, for each machine of the catalogue that can start them."""
