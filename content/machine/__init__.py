"""What all machines share."""
