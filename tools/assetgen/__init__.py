"""Procedural asset generator for beatpad (standard library only).

Modules:
    png      -- minimal PNG writer and reader (RGBA, 8 bits per channel)
    raster   -- anti-aliased shapes (signed distance fields) and an RGBA canvas
    synth    -- oscillators, envelopes, filters and a 16-bit mono WAV writer
    manifest -- the list of generated files with their sizes and limits
    sprites  -- the drawings of every sprite
    sounds   -- the recipes of every sound clip
"""
