#!/usr/bin/env python3
"""Draws the desktop icon of the game at every size of the icon theme.

    python3 tools/gen_icons.py [--out DIR]

Each size is drawn from the same shapes at its own resolution (no scaling
of a bitmap), with outlines snapped to whole pixels and fewer details at
the small sizes, so every size stays sharp.  The output goes to
data/desktop/icons/NxN.png; the build installs them into the hicolor theme.
The drawing is deterministic: a second run gives the same bytes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixmap import (Pixmap, mix, sd_box, sd_circle, sd_ellipse, sd_polygon, sd_subtract,
                    sd_union)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'data', 'desktop', 'icons')
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

INK = (12, 22, 42)
WATER_TOP = (72, 178, 200)
WATER_DEEP = (16, 70, 120)
FISH = (246, 150, 50)
FISH_DARK = (196, 92, 26)
FISH_LIGHT = (255, 206, 120)
EYE = (255, 255, 255)


def draw_icon(n):
    """The icon at n x n pixels: a tile of water holding a fish and bubbles."""
    p = Pixmap(n, n)
    s = n / 32.0                     # the shapes are laid out on a 32-unit grid
    border = max(1.0, round(s))      # a whole number of pixels, at least one
    radius = max(2.0, round(6 * s))
    tile = sd_box(0, 0, n, n, radius)
    p.shade(tile, INK)
    p.shade(sd_box(border, border, n - border, n - border, max(1.0, radius - border)),
            lambda x, y, d: mix(WATER_TOP, WATER_DEEP, y / float(n)))

    # The fish looks left: body, tail, fin, eye.
    cx, cy = 14 * s, 18 * s
    body = sd_ellipse(cx, cy, 10 * s, 6 * s)
    tail = sd_polygon([(22 * s, cy), (29 * s, cy - 6 * s), (29 * s, cy + 6 * s)])
    outline = max(1.0, round(1.2 * s))
    shape = sd_union(body, tail)
    p.shade(lambda x, y: shape(x, y) - outline, INK)
    p.shade(shape, lambda x, y, d: mix(FISH_LIGHT, FISH, min(1.0, max(0.0, (y - (cy - 6 * s)) / (8 * s)))))
    if n >= 32:
        stripe = sd_subtract(sd_ellipse(cx + 3 * s, cy, 1.6 * s, 5.2 * s), sd_ellipse(cx + 4 * s, cy, 1.0 * s, 5.0 * s))
        p.shade(lambda x, y: max(stripe(x, y), body(x, y)), FISH_DARK)
        fin = sd_polygon([(cx - 1 * s, cy + 3 * s), (cx + 4 * s, cy + 3 * s), (cx + 2 * s, cy + 7 * s)])
        p.shade(lambda x, y: max(fin(x, y), -body(x, y) - 0.0), FISH_DARK)
    eye_r = max(1.0, 2.0 * s)
    ex, ey = cx - 6 * s, cy - 1.5 * s
    if n < 24:
        # One bright pixel with a dark one beside it reads as an eye at this size.
        p.put(int(ex), int(ey), EYE + (255,))
        p.put(int(ex), int(ey) + 1, INK + (255,))
    else:
        p.shade(sd_circle(ex, ey, eye_r), EYE)
        p.shade(sd_circle(ex - 0.5 * s, ey + 0.3 * s, eye_r * 0.5), INK)

    # Bubbles rising from its mouth.
    bubbles = [(8 * s, 7 * s, 2.6 * s)]
    if n >= 24:
        bubbles.append((13 * s, 4.5 * s, 1.6 * s))
    for bx, by, r in bubbles:
        r = max(1.5, r)
        ring = max(1.0, round(0.7 * s))
        p.shade(sd_subtract(sd_circle(bx, by, r), sd_circle(bx, by, r - ring)), (230, 250, 255, 230))
        if n >= 48:
            p.shade(sd_circle(bx - r * 0.35, by - r * 0.35, max(0.8, r * 0.28)), (255, 255, 255, 240))
    return p


def main(argv):
    out = OUT
    if len(argv) >= 2 and argv[0] == '--out':
        out = argv[1]
    os.makedirs(out, exist_ok=True)
    for n in SIZES:
        draw_icon(n).save(os.path.join(out, '%dx%d.png' % (n, n)))


if __name__ == '__main__':
    main(sys.argv[1:])
