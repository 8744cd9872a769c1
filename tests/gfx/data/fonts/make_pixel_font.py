#!/usr/bin/env python3
"""Writes the bitmap-font fixture: pixel.xml (a "DovuvFont" description) and its two glyph pages
pixel_0.png (space, A to M, punctuation) and pixel_1.png (N to Z), from 5 x 7 patterns drawn at
twice their size, white on transparent. Every glyph is placed with a lead offset of 1 and a drop of
2, and advances 2 pixels past its width. Run it in this folder."""
import struct
import zlib

SCALE = 2
CELL_W, CELL_H = 5 * SCALE, 7 * SCALE
PAGE_W, PAGE_H = 128, 64
PATTERNS = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'G': ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'J': ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'N': ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'Q': ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    'X': ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    'Z': ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    '.': ["0", "0", "0", "0", "0", "0", "1"],
    ',': ["00", "00", "00", "00", "01", "01", "10"],
    '^': ["00100", "01010", "10001", "00000", "00000", "00000", "00000"],
}
FIRST_PAGE = " ABCDEFGHIJKLM.,^"
SECOND_PAGE = "NOPQRSTUVWXYZ"


def png(width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def page(chars, page_id, records):
    rgba = bytearray(PAGE_W * PAGE_H * 4)
    x, y = 1, 1
    for c in chars:
        pattern = PATTERNS.get(c, ["0"] * 7)
        width = len(pattern[0]) * SCALE if c != ' ' else 3 * SCALE
        if x + width + 1 > PAGE_W:
            x, y = 1, y + CELL_H + 2
        for row, bits in enumerate(pattern):
            for col, bit in enumerate(bits):
                if bit == "1" and c != ' ':
                    for dy in range(SCALE):
                        for dx in range(SCALE):
                            at = ((y + row * SCALE + dy) * PAGE_W + x + col * SCALE + dx) * 4
                            rgba[at:at + 4] = b"\xff\xff\xff\xff"
        records.append((c, page_id, x, y, x + width - 1, y + CELL_H - 1, width + 2, 2))
        x += width + 2
    return png(PAGE_W, PAGE_H, rgba)


records = []
open("pixel_0.png", "wb").write(page(FIRST_PAGE, 0, records))
open("pixel_1.png", "wb").write(page(SECOND_PAGE, 1, records))
lines = ['<?xml version="1.0" encoding="utf-8"?>',
         '<DovuvFont name="Pixel" style="Regular" size="14" ascent="12" descent="2" height="18" kerning="0">',
         '  <ImagePlanes>',
         '    <Plane id="0" path="pixel_0.png"/>',
         '    <Plane id="1" path="pixel_1.png"/>',
         '  </ImagePlanes>',
         '  <FontTable>']
for c, page_id, x1, y1, x2, y2, advance, drop in records:
    lines.append(f'    <Char code="{c}" graphic_id="{page_id}" sx1="{x1}" sy1="{y1}" sx2="{x2}" sy2="{y2}" '
                 f'advance="{advance}" x_offset="1" y_offset="{drop}"/>')
lines += ['  </FontTable>', '</DovuvFont>', '']
open("pixel.xml", "w").write("\n".join(lines))
