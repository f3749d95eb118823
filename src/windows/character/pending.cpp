// Declared for their callers, and not built yet.
