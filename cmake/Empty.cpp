// Lets a component be configured before it has sources.
