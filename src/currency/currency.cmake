# Header-only for now.
