#!/usr/bin/env python3
"""Draws the program's icon, platform/win32/resources/ProgramIcon.png: a brass magnifying glass whose
lens shows a keyhole, 32 x 32 pixels, straight alpha on a transparent ground.

Each pixel is the average of 4 x 4 samples, so the edges are smooth. The build embeds the picture in
the program (tools/embedpicture/); run this again only to change the picture. The output is
deterministic. Standard library only.
"""

import math
import os
import struct
import zlib

SIZE = 32
SUBSAMPLES = 4
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "win32", "resources",
                   "ProgramIcon.png")

LENS_CENTRE = (13.0, 13.0)
LENS_RADIUS = 8.0
RIM_WIDTH = 2.6
HANDLE_FROM = (19.5, 19.5)
HANDLE_TO = (28.5, 28.5)
HANDLE_RADIUS = 2.4

RIM = (196, 150, 58, 255)
RIM_SHADE = (120, 84, 28, 255)
GLASS = (176, 214, 236, 150)
GLINT = (255, 255, 255, 210)
KEYHOLE = (38, 28, 46, 255)
HANDLE = (92, 52, 30, 255)


def distance_to_segment(p, a, b):
    ax, ay = a
    bx, by = b
    px, py = p
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def in_keyhole(x, y):
    cx, cy = LENS_CENTRE
    if math.hypot(x - cx, y - (cy - 1.6)) <= 2.3:
        return True
    # The slot widens downwards, from 1.2 to 2.2 pixels either side.
    top, bottom = cy - 0.5, cy + 4.2
    if top <= y <= bottom:
        half = 1.2 + (y - top) / (bottom - top) * 1.0
        return abs(x - cx) <= half
    return False


def sample(x, y):
    """The colour at a point of the picture, or None where the ground shows."""
    cx, cy = LENS_CENTRE
    from_centre = math.hypot(x - cx, y - cy)
    if from_centre <= LENS_RADIUS - RIM_WIDTH:
        if in_keyhole(x, y):
            return KEYHOLE
        # A glint in the upper left of the glass.
        if math.hypot(x - (cx - 3.2), y - (cy - 3.2)) <= 1.6:
            return GLINT
        return GLASS
    if from_centre <= LENS_RADIUS:
        # The rim is lit from the upper left.
        light = ((cx - x) + (cy - y)) / (2 * LENS_RADIUS) + 0.5
        return tuple(round(s + (r - s) * max(0.0, min(1.0, light))) for r, s in zip(RIM, RIM_SHADE))
    if distance_to_segment((x, y), HANDLE_FROM, HANDLE_TO) <= HANDLE_RADIUS:
        return HANDLE
    return None


def pixel(px, py):
    """Averages the samples of one pixel with straight alpha: colour weighted by coverage and alpha."""
    total_alpha = 0.0
    colour = [0.0, 0.0, 0.0]
    count = SUBSAMPLES * SUBSAMPLES
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            found = sample(px + (sx + 0.5) / SUBSAMPLES, py + (sy + 0.5) / SUBSAMPLES)
            if found is None:
                continue
            alpha = found[3] / 255.0
            total_alpha += alpha
            for i in range(3):
                colour[i] += found[i] * alpha
    if total_alpha == 0:
        return (0, 0, 0, 0)
    return tuple(round(c / total_alpha) for c in colour) + (round(255 * total_alpha / count),)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def main():
    rows = b""
    for y in range(SIZE):
        rows += b"\x00" + bytes(c for x in range(SIZE) for c in pixel(x, y))
    png = (b"\x89PNG\r\n\x1a\n"
           + png_chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
           + png_chunk(b"IDAT", zlib.compress(rows, 9))
           + png_chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
