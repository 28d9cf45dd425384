"""The binding generator: declarations in, C++ binding units out."""
