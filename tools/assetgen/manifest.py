"""What the generator writes, with the limits that check_assets.py enforces.

Paths are relative to the assets folder (``assets/`` in the repository).
"""

SPRITE_DIR = "sprites"
CLIP_DIR = "clips"

DIRECTIONS = ("left", "down", "up", "right")

CHAR_SIZE = (220, 260)

# name -> (width, height)
SPRITES = {
    "block.png": (100, 100),
    "pad_left.png": (180, 180),
    "pad_down.png": (180, 180),
    "pad_up.png": (180, 180),
    "pad_right.png": (180, 180),
    "button_wide.png": (360, 110),
    "button_round.png": (120, 120),
    "icon_gear.png": (100, 100),
    "icon_home.png": (100, 100),
    "icon_back.png": (100, 100),
    "icon_sound_on.png": (100, 100),
    "icon_sound_off.png": (100, 100),
    "icon_cheer.png": (100, 100),
    "icon_menu.png": (100, 100),
    "panel.png": (480, 640),
    "banner_ad.png": (480, 80),
    "interstitial_ad.png": (540, 960),
    "title_star.png": (200, 200),
    "chooser_1.png": (220, 220),
    "chooser_2.png": (220, 220),
    "chooser_3.png": (220, 220),
    "char_idle_0.png": CHAR_SIZE,
    "char_idle_1.png": CHAR_SIZE,
}
for _d in DIRECTIONS:
    for _i in range(3):
        SPRITES["char_%s_%d.png" % (_d, _i)] = CHAR_SIZE

# Sample peak limit: -6 dBFS. Each pad press plays its clip twice at once,
# so the sum must still fit in 16 bits.
PEAK_LIMIT = 16422
# What the generator aims for, leaving a margin below the limit.
PEAK_TARGET_DBFS = -7.0

# name -> (shortest, longest) duration in seconds
CLIPS = {}
for _s in (1, 2, 3):
    for _d in DIRECTIONS:
        CLIPS["set%d_%s.wav" % (_s, _d)] = (0.2, 0.8)
CLIPS["cheer.wav"] = (0.2, 1.2)
CLIPS["click.wav"] = (0.02, 0.2)
