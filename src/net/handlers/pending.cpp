// Packets that the client accepts and does not act on yet.
