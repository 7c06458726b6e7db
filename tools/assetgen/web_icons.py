"""The web app's icons: the four pads in a diamond on the app's dark purple.

WEB_ICONS maps file names to drawers. A maskable icon fills its whole square
(the home screen cuts its own shape out of it) and keeps the pads inside the
central circle that every such shape leaves whole.
"""

from .raster import WHITE, Canvas, darken, hexc, lighten, linear_gradient, rounded_rect
from .sprites import ARROW_TURN, PAD_COLOURS, arrow_shape

BACKGROUND_TOP = hexc("#2d1b4e")
BACKGROUND_BOTTOM = hexc("#1b1030")

# Where each pad sits in the diamond, in units of one pad's pitch.
PAD_PLACES = {"up": (0, -1), "left": (-1, 0), "right": (1, 0), "down": (0, 1)}


def _background(c, size, maskable):
    paint = linear_gradient(0, 0, 0, size, [(0.0, BACKGROUND_TOP), (1.0, BACKGROUND_BOTTOM)])
    corner = 0 if maskable else size * 0.18
    c.fill(rounded_rect(0, 0, size, size, corner), paint)


def _pad(c, cx, cy, side, direction):
    base = PAD_COLOURS[direction]
    half = side / 2
    r = side * 0.22
    c.fill(rounded_rect(cx - half, cy - half, cx + half, cy + half, r), darken(base, 0.28))
    lip = side * 0.06
    face = rounded_rect(cx - half + lip * 0.6, cy - half + lip * 0.5, cx + half - lip * 0.6,
                        cy + half - lip, r * 0.85)
    c.fill(face, lighten(base, 0.12))
    c.fill(arrow_shape(cx, cy - lip * 0.25, side * 0.62, ARROW_TURN[direction]), WHITE)


def draw_app_icon(size, maskable):
    c = Canvas(size, size)
    _background(c, size, maskable)
    # A maskable icon's safe zone is the central circle of 40% radius; the
    # outer corners of the pads stay well inside it.
    pitch = size * (0.20 if maskable else 0.26)
    side = pitch * 0.92
    centre = size / 2
    for direction, (dx, dy) in PAD_PLACES.items():
        _pad(c, centre + dx * pitch, centre + dy * pitch, side, direction)
    return c


WEB_ICONS = {
    "icon-192.png": lambda: draw_app_icon(192, False),
    "icon-512.png": lambda: draw_app_icon(512, False),
    "icon-maskable-512.png": lambda: draw_app_icon(512, True),
}
