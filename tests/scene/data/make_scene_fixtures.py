#!/usr/bin/env python3
"""Writes the scene tests' pictures into res/, byte by byte from known pixels (standard library
only):

sheet.png  48 x 32: a sprite sheet of 2 rows x 3 columns of 16 x 16 cells, each one colour:
           row 0 red, green, blue; row 1 yellow, cyan, magenta (cells 0 to 5, row by row).
arrow.png  32 x 16: left half red, right half white, with a black 4 x 4 square in the top-left
           corner, so that mirroring and turning show.
arrow.msk  the collision mask of the arrow's red half: 2 x 1 pixels, the left one solid.

The manifest res/scene.xml and the atlas res/atlas.xml are written by hand; res/fonts/ holds a copy of
the bitmap-font fixture that tests/gfx/data/fonts/make_pixel_font.py writes.

Run it in this folder; the output is deterministic."""
import struct
import zlib

SHEET_COLOURS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0), (0, 255, 255), (255, 0, 255)]


def png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def sheet(x, y):
    return SHEET_COLOURS[(y // 16) * 3 + x // 16] + (255,)


def arrow(x, y):
    if x < 4 and y < 4:
        return (0, 0, 0, 255)
    return (255, 0, 0, 255) if x < 16 else (255, 255, 255, 255)


def mask(path, width, height, columns):
    with open(path, "wb") as f:
        f.write(struct.pack("<ii", width, height) + bytes(columns))


png("res/sheet.png", 48, 32, sheet)
png("res/arrow.png", 32, 16, arrow)
mask("res/arrow.msk", 2, 1, [255, 0])
