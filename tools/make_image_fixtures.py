#!/usr/bin/env python3
"""Writes the image-codec test fixtures to tests/gfx/data/<codec>/.

Every picture is built here byte by byte from known pixels (standard library only: zlib, struct),
so the expected result does not come from the code under test. Beside each fixture that must
decode, "<name>.rgba" holds the expected picture: width and height (little-endian int32), the
has-alpha byte, then width x height pixels as red, green, blue, alpha, top row first.

Run it again after changing it; the output is deterministic.
"""

import math
import os
import random
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "gfx", "data")


def write(rel, data):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def expect(rel, w, h, has_alpha, pixels):
    assert len(pixels) == w * h
    body = bytes(c for p in pixels for c in p)
    write(rel + ".rgba", struct.pack("<iiB", w, h, 1 if has_alpha else 0) + body)


def noise(w, h, seed, alpha=False):
    rnd = random.Random(seed)
    return [(rnd.randrange(256), rnd.randrange(256), rnd.randrange(256), rnd.randrange(256) if alpha else 255)
            for _ in range(w * h)]


def pack_samples(values, depth):
    """One row of samples, most significant bits first, big-endian for 16 bits."""
    if depth == 8:
        return bytes(values)
    if depth == 16:
        return b"".join(struct.pack(">H", v) for v in values)
    per = 8 // depth
    out = bytearray()
    for i in range(0, len(values), per):
        group = values[i:i + per]
        acc = 0
        for v in group:
            acc = (acc << depth) | v
        out.append(acc << (depth * (per - len(group))))
    return bytes(out)


# ---------------------------------------------------------------------------------------------- PNG

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_ihdr(w, h, depth, color_type, interlace=0):
    return png_chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, depth, color_type, 0, 0, interlace))


def png_raw(w, h, samples, depth, interlace=False):
    """samples: one tuple of channel values per pixel, top row first; filter type 0 on every row."""
    raw = b""
    passes = ADAM7 if interlace else [(0, 0, 1, 1)]
    for x0, y0, dx, dy in passes:
        xs, ys = range(x0, w, dx), range(y0, h, dy)
        if not xs or not ys:
            continue
        for y in ys:
            raw += b"\x00" + pack_samples([s for x in xs for s in samples[y * w + x]], depth)
    return raw


def png_file(w, h, depth, color_type, samples, extra=b"", interlace=False):
    raw = png_raw(w, h, samples, depth, interlace)
    return (PNG_SIGNATURE + png_ihdr(w, h, depth, color_type, 1 if interlace else 0) + extra
            + png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


def raw_deflate(data):
    co = zlib.compressobj(9, zlib.DEFLATED, -15)
    return co.compress(data) + co.flush()


def cgbi_file(w, h, color_type, stored, cgbi_data=b"\x50\x00\x20\x06"):
    """A CgBI picture: the CgBI chunk first, raw-deflate image data split over two chunks."""
    deflated = raw_deflate(png_raw(w, h, stored, 8))
    half = len(deflated) // 2
    return (PNG_SIGNATURE + png_chunk(b"CgBI", cgbi_data) + png_ihdr(w, h, 8, color_type)
            + png_chunk(b"IDAT", deflated[:half]) + png_chunk(b"IDAT", deflated[half:]) + png_chunk(b"IEND", b""))


def make_png():
    # Palette with transparency for the first three entries; the rest are opaque.
    palette = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (10, 20, 30), (200, 150, 100)]
    alphas = [0, 128, 200]
    plte = png_chunk(b"PLTE", bytes(c for e in palette for c in e))
    trns = png_chunk(b"tRNS", bytes(alphas))
    w, h = 4, 3
    idx = [(x + 2 * y) % 5 for y in range(h) for x in range(w)]
    write("png/palette_trns.png", png_file(w, h, 8, 3, [(i,) for i in idx], plte + trns))
    expect("png/palette_trns.png", w, h, True, [palette[i] + ((alphas[i] if i < 3 else 255),) for i in idx])

    # Two-bit palette without transparency: unpacked, three channels.
    w, h = 5, 2
    idx = [(x * 3 + y) % 4 for y in range(h) for x in range(w)]
    write("png/palette2.png", png_file(w, h, 2, 3, [(i,) for i in idx], plte))
    expect("png/palette2.png", w, h, False, [palette[i] + (255,) for i in idx])

    # 16-bit RGB: the high byte of each sample is kept.
    w, h = 3, 2
    rnd = random.Random(16)
    samples = [tuple(rnd.randrange(65536) for _ in range(3)) for _ in range(w * h)]
    write("png/rgb16.png", png_file(w, h, 16, 2, samples))
    expect("png/rgb16.png", w, h, False, [tuple(v >> 8 for v in s) + (255,) for s in samples])

    w, h = 4, 2
    grey = [(x * 60 + y * 17) % 256 for y in range(h) for x in range(w)]
    write("png/grey.png", png_file(w, h, 8, 0, [(v,) for v in grey]))
    expect("png/grey.png", w, h, False, [(v, v, v, 255) for v in grey])

    # Four-bit grey of odd width: expanded by bit replication (v * 17).
    w, h = 5, 2
    grey = [(x * 3 + y * 7) % 16 for y in range(h) for x in range(w)]
    write("png/grey4.png", png_file(w, h, 4, 0, [(v,) for v in grey]))
    expect("png/grey4.png", w, h, False, [(v * 17, v * 17, v * 17, 255) for v in grey])

    write("png/grey_alpha.png", png_file(2, 2, 8, 4, [(10, 255), (20, 128), (30, 0), (40, 64)]))

    w, h = 8, 8
    pixels = noise(w, h, 3)
    write("png/rgb.png", png_file(w, h, 8, 2, [p[:3] for p in pixels]))
    expect("png/rgb.png", w, h, False, pixels)
    whole = open(os.path.join(OUT, "png/rgb.png"), "rb").read()
    idat = whole.index(b"IDAT")
    write("png/truncated.png", whole[:idat + 4 + 40])

    # Adam7 over a picture whose size leaves some passes short.
    w, h = 9, 9
    pixels = noise(w, h, 7, alpha=True)
    write("png/interlaced.png", png_file(w, h, 8, 6, pixels, interlace=True))
    expect("png/interlaced.png", w, h, True, pixels)

    # CgBI, stored blue, green, red, alpha with premultiplied colour.
    stored = [(64, 32, 128, 128), (10, 20, 30, 0), (200, 100, 50, 100), (0, 0, 0, 255),
              (255, 255, 255, 255), (1, 2, 3, 4), (90, 60, 30, 200), (5, 5, 5, 5)]

    def straight(p):
        b, g, r, a = p
        if a == 0:
            return (r, g, b, a)
        return ((r * 255 // a) & 0xFF, (g * 255 // a) & 0xFF, (b * 255 // a) & 0xFF, a)

    write("png/cgbi.png", cgbi_file(4, 2, 6, stored))
    expect("png/cgbi.png", 4, 2, True, [straight(p) for p in stored])
    stored_rgb = [(1, 2, 3), (40, 50, 60), (255, 0, 128), (7, 8, 9), (100, 110, 120), (0, 0, 0)]
    write("png/cgbi_rgb.png", cgbi_file(3, 2, 2, stored_rgb))
    expect("png/cgbi_rgb.png", 3, 2, False, [(r, g, b, 255) for b, g, r in stored_rgb])
    write("png/cgbi_length8.png", cgbi_file(4, 2, 6, stored, cgbi_data=b"\x50\x00\x20\x06\x00\x00\x00\x00"))
    bad_crc = bytearray(cgbi_file(4, 2, 6, stored))
    bad_crc[20] ^= 0xFF  # the CgBI chunk's CRC
    write("png/cgbi_badcrc.png", bytes(bad_crc))

    huge = PNG_SIGNATURE + png_ihdr(9000, 9000, 8, 2) + png_chunk(b"IDAT", zlib.compress(b"\x00" * 64)) + png_chunk(b"IEND", b"")
    write("png/huge.png", huge)


# --------------------------------------------------------------------------------------------- JPEG
# A baseline encoder: 8 x 8 blocks, no subsampling, every quantiser 1 (so the only losses are
# rounding), and Huffman tables of fixed-length codes, which are valid if not small.

def zigzag():
    order = []
    for s in range(15):
        cells = [(r, s - r) for r in range(8) if 0 <= s - r < 8]
        if s % 2 == 0:
            cells.reverse()
        order += [r * 8 + c for r, c in cells]
    return order


ZIGZAG = zigzag()
COS = [[(math.sqrt(0.5) if u == 0 else 1.0) * math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)] for u in range(8)]
DC_SYMBOLS = list(range(12))
AC_SYMBOLS = [0x00, 0xF0] + [(run << 4) | size for run in range(16) for size in range(1, 11)]
DC_CODES = {s: (i, 4) for i, s in enumerate(DC_SYMBOLS)}
AC_CODES = {s: (i, 8) for i, s in enumerate(AC_SYMBOLS)}


def fdct(block):
    rows = [[sum(COS[u][x] * block[y][x] for x in range(8)) / 2 for u in range(8)] for y in range(8)]
    return [[sum(COS[v][y] * rows[y][u] for y in range(8)) / 2 for u in range(8)] for v in range(8)]


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def bits(self, value, count):
        for i in range(count - 1, -1, -1):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.n += 1
            if self.n == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc = self.n = 0

    def flush(self):
        while self.n:
            self.bits(1, 1)
        return bytes(self.out)


def encode_block(bw, plane, bx, by, pred):
    block = [[plane[by * 8 + y][bx * 8 + x] - 128 for x in range(8)] for y in range(8)]
    coeffs = fdct(block)
    zz = [int(round(coeffs[i // 8][i % 8])) for i in ZIGZAG]

    def magnitude(v):
        size = abs(v).bit_length()
        return size, (v if v >= 0 else v + (1 << size) - 1)

    size, bits = magnitude(zz[0] - pred)
    bw.bits(*DC_CODES[size])
    bw.bits(bits, size)
    run = 0
    for c in zz[1:]:
        if c == 0:
            run += 1
            continue
        while run > 15:
            bw.bits(*AC_CODES[0xF0])
            run -= 16
        size, bits = magnitude(c)
        bw.bits(*AC_CODES[(run << 4) | size])
        bw.bits(bits, size)
        run = 0
    if run:
        bw.bits(*AC_CODES[0x00])
    return zz[0]


def jpeg_marker(code, payload):
    return bytes([0xFF, code]) + struct.pack(">H", len(payload) + 2) + payload


def jpeg_file(w, h, planes, adobe=False):
    """planes: one list of h rows of w samples per component. Returns the file and the offset just
    past the first MCU's entropy-coded bytes."""
    assert w % 8 == 0 and h % 8 == 0
    n = len(planes)
    ids = list(range(1, n + 1))
    head = b"\xff\xd8"
    if adobe:
        head += jpeg_marker(0xEE, b"Adobe" + struct.pack(">HHHB", 100, 0, 0, 0))
    else:
        head += jpeg_marker(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    head += jpeg_marker(0xDB, bytes([0]) + bytes([1] * 64))
    head += jpeg_marker(0xC0, struct.pack(">BHHB", 8, h, w, n) + b"".join(bytes([i, 0x11, 0]) for i in ids))
    dc_bits = [0] * 16
    dc_bits[3] = len(DC_SYMBOLS)
    ac_bits = [0] * 16
    ac_bits[7] = len(AC_SYMBOLS)
    head += jpeg_marker(0xC4, bytes([0x00] + dc_bits + DC_SYMBOLS) + bytes([0x10] + ac_bits) + bytes(AC_SYMBOLS))
    head += jpeg_marker(0xDA, bytes([n]) + b"".join(bytes([i, 0x00]) for i in ids) + bytes([0, 63, 0]))
    bw = BitWriter()
    preds = [0] * n
    first_mcu_end = None
    for by in range(h // 8):
        for bx in range(w // 8):
            for c in range(n):
                preds[c] = encode_block(bw, planes[c], bx, by, preds[c])
            if first_mcu_end is None:
                first_mcu_end = len(head) + len(bw.out) + 1
    return head + bw.flush() + b"\xff\xd9", first_mcu_end


def clamp(v):
    return max(0, min(255, int(round(v))))


def make_jpeg():
    w, h = 16, 8
    grey = [[(x * 13 + y * 9 + 40) % 256 for x in range(w)] for y in range(h)]
    data, _ = jpeg_file(w, h, [grey])
    write("jpg/grey.jpg", data)
    expect("jpg/grey.jpg", w, h, False, [(v, v, v, 255) for row in grey for v in row])

    w, h = 16, 16
    rgb = [[(clamp(40 + 10 * x), clamp(200 - 8 * y), clamp(60 + 5 * x + 5 * y)) for x in range(w)] for y in range(h)]

    def ycc(r, g, b):
        return (0.299 * r + 0.587 * g + 0.114 * b, -0.168736 * r - 0.331264 * g + 0.5 * b + 128,
                0.5 * r - 0.418688 * g - 0.081312 * b + 128)

    planes = [[[clamp(ycc(*p)[c]) for p in row] for row in rgb] for c in range(3)]
    data, first_mcu_end = jpeg_file(w, h, planes)
    write("jpg/rgb.jpg", data)
    expect("jpg/rgb.jpg", w, h, False, [p + (255,) for row in rgb for p in row])
    # Cut inside the second MCU; the first one decodes whole.
    write("jpg/truncated.jpg", data[:first_mcu_end + 2])
    expect("jpg/truncated.jpg", w, h, False, [p + (255,) for row in rgb for p in row])

    flat = [[128] * 8 for _ in range(8)]
    data, _ = jpeg_file(8, 8, [flat, flat, flat, flat], adobe=True)
    write("jpg/cmyk.jpg", data)

    data, _ = jpeg_file(8, 8, [flat])
    sof = data.index(b"\xff\xc0")
    huge = data[:sof + 5] + struct.pack(">HH", 65000, 65000) + data[sof + 9:]
    write("jpg/huge.jpg", huge)
    write("jpg/not_jpeg.jpg", b"GIF89a, not a JPEG file")


# ---------------------------------------------------------------------------------------------- TGA

def tga_header(image_type, w, h, depth, descriptor=0, id_field=b"", cmap=None, cmap_first=0, cmap_bits=24):
    cmap_len = len(cmap) if cmap else 0
    head = struct.pack("<BBBHHBHHhhBB", len(id_field), 1 if cmap else 0, image_type, cmap_first, cmap_len,
                       cmap_bits if cmap else 0, 0, 0, w, h, depth, descriptor)
    table = b"".join(bytes([b, g, r]) for r, g, b in cmap) if cmap else b""
    return head + id_field + table


def tga_value(p, depth):
    r, g, b, a = p
    if depth == 24:
        return bytes([b, g, r])
    if depth == 32:
        return bytes([b, g, r, a])
    raise ValueError(depth)


def tga_order(pixels, w, h, descriptor):
    """The pixels in the order the file stores them."""
    rows = range(h) if descriptor & 0x20 else range(h - 1, -1, -1)
    cols = range(w - 1, -1, -1) if descriptor & 0x10 else range(w)
    return [pixels[y * w + x] for y in rows for x in cols]


def make_tga():
    # Colour-mapped, with an ID field and a map whose first index is 5 (entries still count from 0).
    cmap = [(10, 20, 30), (40, 50, 60), (70, 80, 90), (250, 0, 5), (0, 128, 255), (9, 9, 9)]
    w, h = 4, 3
    idx = [(x + y * 2) % 6 for y in range(h) for x in range(w)]
    body = bytes(tga_order(idx, w, h, 0))
    write("tga/colormapped.tga", tga_header(1, w, h, 8, id_field=b"abc", cmap=cmap, cmap_first=5) + body)
    expect("tga/colormapped.tga", w, h, False, [cmap[i] + (255,) for i in idx])

    # A map longer than the 256 entries that 8-bit pixels can reach.
    big = [((i * 7) % 256, (i * 3) % 256, i % 256) for i in range(300)]
    idx = [0, 255, 17, 128]
    write("tga/bigmap.tga", tga_header(1, 2, 2, 8, cmap=big) + bytes(tga_order(idx, 2, 2, 0)))
    expect("tga/bigmap.tga", 2, 2, False, [big[i] + (255,) for i in idx])

    # Greyscale without a colour map.
    grey = [0, 77, 128, 255, 3, 200]
    write("tga/grey8.tga", tga_header(3, 3, 2, 8, descriptor=0x20) + bytes(grey))
    expect("tga/grey8.tga", 3, 2, False, [(v, v, v, 255) for v in grey])

    # 15 and 16 bits: five bits per channel, bit 15 ignored.
    values = [0x7FFF, 0xFFFF, 0x7C00, 0x03E0, 0x001F, 0x4210]

    def five(v):
        return (((v >> 10) & 31) << 3, ((v >> 5) & 31) << 3, (v & 31) << 3, 255)

    for depth in (15, 16):
        body = b"".join(struct.pack("<H", v) for v in tga_order(values, 3, 2, 0))
        write("tga/rgb%d.tga" % depth, tga_header(2, 3, 2, depth) + body)
        expect("tga/rgb%d.tga" % depth, 3, 2, False, [five(v) for v in values])

    # 24 and 32 bits, in each origin: bottom-left (0), top-left (0x20), top-right (0x30).
    for depth, descriptor, name in ((24, 0x00, "rgb24"), (32, 0x28, "rgba32_top"), (24, 0x30, "rgb24_top_right")):
        w, h = 4, 3
        pixels = noise(w, h, depth + descriptor, alpha=depth == 32)
        body = b"".join(tga_value(p, depth) for p in tga_order(pixels, w, h, descriptor))
        write("tga/%s.tga" % name, tga_header(2, w, h, depth, descriptor) + body)
        expect("tga/%s.tga" % name, w, h, depth == 32, pixels)

    # Run-length: per row a raw packet then a run packet that ends exactly at the row's end, and a
    # row made of one run packet.
    w, h = 5, 3
    a, b, c, d = (1, 2, 3, 255), (200, 100, 50, 255), (9, 8, 7, 255), (0, 255, 0, 255)
    rows_top_down = [[a, b, c, c, c], [d, d, d, d, d], [c, a, b, b, b]]
    body = b""
    for row in reversed(rows_top_down):  # bottom-up
        if row.count(row[0]) == w:
            body += bytes([0x80 | (w - 1)]) + tga_value(row[0], 24)
        else:
            body += bytes([1]) + tga_value(row[0], 24) + tga_value(row[1], 24)
            body += bytes([0x80 | 2]) + tga_value(row[2], 24)
    write("tga/rle24.tga", tga_header(10, w, h, 24) + body)
    expect("tga/rle24.tga", w, h, False, [p for row in rows_top_down for p in row])

    w, h = 3, 2
    pixels = noise(w, h, 32, alpha=True)
    body = bytes([0x80 | 1]) + tga_value(pixels[0], 32) + bytes([0]) + tga_value(pixels[2], 32)
    body += bytes([2]) + b"".join(tga_value(p, 32) for p in pixels[3:6])
    pixels[1] = pixels[0]
    write("tga/rle32_top.tga", tga_header(10, w, h, 32, descriptor=0x28) + body)
    expect("tga/rle32_top.tga", w, h, True, pixels)

    # Failures.
    write("tga/rle_overrun.tga", tga_header(10, 5, 1, 24) + bytes([2]) + bytes(9) + bytes([0x83]) + bytes(3))
    write("tga/rle_truncated.tga", tga_header(10, 5, 2, 24) + bytes([0x84]) + bytes(3) + bytes([0x84, 1]))
    write("tga/truncated.tga", tga_header(2, 4, 4, 24) + bytes(40))
    write("tga/badmap.tga", tga_header(1, 1, 1, 8, cmap=[(1, 2, 3)], cmap_bits=16) + bytes(1))
    write("tga/baddepth.tga", tga_header(2, 1, 1, 12) + bytes(2))
    write("tga/huge.tga", tga_header(2, 32767, 32767, 24) + bytes(3))


# ---------------------------------------------------------------------------------------------- GIF

def lzw_encode(indices, min_size, clear_when_full=True):
    """Codes as the decoder expects them, with the decoder's state tracked to size each code."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    codes = []
    dec = {"size": min_size + 1, "next": clear + 2, "after_clear": True}

    def emit(code):
        assert code < (1 << dec["size"])
        codes.append((code, dec["size"]))
        if code == clear:
            dec.update(size=min_size + 1, next=clear + 2, after_clear=True)
        elif code == end:
            pass
        elif dec["after_clear"]:
            dec["after_clear"] = False
        elif dec["next"] < 4096:
            dec["next"] += 1
            if dec["next"] > (1 << dec["size"]) - 1 and dec["size"] < 12:
                dec["size"] += 1

    def fresh():
        return {(i,): i for i in range(clear)}, clear + 2

    table, free = fresh()
    emit(clear)
    current = ()
    for k in indices:
        longer = current + (k,)
        if longer in table:
            current = longer
            continue
        emit(table[current])
        if free < 4096:
            table[longer] = free
            free += 1
        if free == 4096 and clear_when_full:
            emit(clear)
            table, free = fresh()
        current = (k,)
    if current:
        emit(table[current])
    emit(end)

    return lzw_pack(codes)


def lzw_pack(codes):
    """(code, size) pairs packed least significant bit first into data sub-blocks and their end."""
    out, acc, n = bytearray(), 0, 0
    for code, size in codes:
        acc |= code << n
        n += size
        while n >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            n -= 8
    if n:
        out.append(acc & 0xFF)
    blocks = b"".join(bytes([len(out[i:i + 255])]) + bytes(out[i:i + 255]) for i in range(0, len(out), 255))
    return blocks + b"\x00"


def gif_table(colors):
    n = len(colors)
    assert n >= 2 and n & (n - 1) == 0
    return (n.bit_length() - 2), b"".join(bytes(c) for c in colors)


def gif_file(sw, sh, colors, background, blocks, version=b"GIF89a"):
    flags, table = 0, b""
    if colors:
        bits, table = gif_table(colors)
        flags = 0x80 | bits
    return version + struct.pack("<HHBBB", sw, sh, flags, background, 0) + table + b"".join(blocks) + b"\x3b"


def gif_image(left, top, w, h, indices, min_size, interlaced=False, colors=None, clear_when_full=True):
    flags, table = 0x40 if interlaced else 0, b""
    if colors:
        bits, table = gif_table(colors)
        flags |= 0x80 | bits
    rows = list(range(h))
    if interlaced:
        rows = [y for start, step in ((0, 8), (4, 8), (2, 4), (1, 2)) for y in range(start, h, step)]
    ordered = [indices[y * w + x] for y in rows for x in range(w)]
    return (b"\x2c" + struct.pack("<HHHHB", left, top, w, h, flags) + table + bytes([min_size])
            + lzw_encode(ordered, min_size, clear_when_full))


def canvas(sw, sh, left, top, w, h, indices, palette, background):
    cw, ch = max(sw, left + w), max(sh, top + h)
    out = [palette[background] + (255,)] * (cw * ch)
    for y in range(h):
        for x in range(w):
            out[(top + y) * cw + left + x] = palette[indices[y * w + x]] + (255,)
    return cw, ch, out


def make_gif():
    colors = [(0, 0, 0), (250, 10, 20)]
    write("gif/tiny.gif", gif_file(1, 1, colors, 0, [gif_image(0, 0, 1, 1, [1], 2)], version=b"GIF87a"))
    expect("gif/tiny.gif", 1, 1, False, [(250, 10, 20, 255)])

    # Ten rows, each its own colour, so the interlaced row order shows.
    palette = [(i * 16, 255 - i * 16, (i * 40) % 256) for i in range(16)]
    w, h = 3, 10
    idx = [y for y in range(h) for _ in range(w)]
    cw, ch, pixels = canvas(w, h, 0, 0, w, h, idx, palette, 0)
    write("gif/interlaced.gif", gif_file(w, h, palette, 0, [gif_image(0, 0, w, h, idx, 4, interlaced=True)]))
    expect("gif/interlaced.gif", cw, ch, False, pixels)

    # An image at (2, 3) on a 4 x 4 screen: a 6 x 7 canvas, the rest in the background colour.
    idx = [(x * y + x) % 16 for y in range(4) for x in range(4)]
    cw, ch, pixels = canvas(4, 4, 2, 3, 4, 4, idx, palette, 5)
    write("gif/offset.gif", gif_file(4, 4, palette, 5, [gif_image(2, 3, 4, 4, idx, 4)]))
    expect("gif/offset.gif", cw, ch, False, pixels)

    # Application, graphic-control and comment extensions ahead of the image, and long runs for
    # the decoder's code-equals-next-free case.
    app = b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    gce = b"\x21\xf9\x04\x01\x0a\x00\x03\x00"
    comment = b"\x21\xfe\x05hello\x00"
    w, h = 8, 4
    idx = [0] * 12 + [3] * 9 + [1, 2, 1, 2, 1, 2] + [0] * 5
    cw, ch, pixels = canvas(w, h, 0, 0, w, h, idx, palette, 0)
    data = gif_file(w, h, palette, 0, [app, gce, comment, gif_image(0, 0, w, h, idx, 4)])
    write("gif/extensions.gif", data)
    expect("gif/extensions.gif", cw, ch, False, pixels)
    # The same, cut right after the image data's minimum code size: all background.
    cut = data.index(b"\x2c") + 10 + 1
    write("gif/truncated.gif", data[:cut])
    expect("gif/truncated.gif", cw, ch, False, [palette[0] + (255,)] * (cw * ch))

    # A local colour table that overrides the global one; the background comes from it too. The
    # decoder wants 13 bytes beyond a colour table, so the image is not too small.
    local = [(1, 1, 1), (2, 200, 2), (3, 3, 250), (100, 100, 100)]
    w, h = 6, 5
    idx = [(x * x + y * 3) % 4 for y in range(h) for x in range(w)]
    cw, ch, pixels = canvas(8, 6, 1, 0, w, h, idx, local, 1)
    image = gif_image(1, 0, w, h, idx, 2, colors=local)
    assert len(image) - 10 + 1 >= 3 * len(local) + 13
    write("gif/local_table.gif", gif_file(8, 6, palette, 1, [image]))
    expect("gif/local_table.gif", cw, ch, False, pixels)

    # Enough high-entropy pixels to fill the code table: once with a clear code at 4096 codes, once
    # without (the table then stays full).
    rnd = random.Random(99)
    grey = [(i, i, i) for i in range(256)]
    w, h = 72, 64
    idx = [rnd.randrange(256) for _ in range(w * h)]
    for name, clear_when_full in (("table_clear", True), ("table_full", False)):
        write("gif/%s.gif" % name, gif_file(w, h, None, 0, [gif_image(0, 0, w, h, idx, 8, clear_when_full=clear_when_full)]))
        expect("gif/%s.gif" % name, w, h, False, [grey[i] + (255,) for i in idx])

    # After the clear code and one pixel, a code beyond the next free one (6 here): decoding stops
    # there, the pixel before it stays, the rest shows the background, and the picture is made.
    colors = [(0, 0, 0), (250, 10, 20), (10, 250, 20), (10, 20, 250)]
    image = b"\x2c" + struct.pack("<HHHHB", 0, 0, 4, 1, 0) + bytes([2]) + lzw_pack([(4, 3), (1, 3), (7, 3)])
    write("gif/invalid_code.gif", gif_file(4, 1, colors, 2, [image]))
    expect("gif/invalid_code.gif", 4, 1, False, [(250, 10, 20, 255)] + [(10, 250, 20, 255)] * 3)

    write("gif/trailer_only.gif", gif_file(4, 4, None, 0, []))
    write("gif/unknown_block.gif", gif_file(1, 1, None, 0, [b"\x99\x00"]))
    write("gif/huge.gif", gif_file(65535, 65535, None, 0, [gif_image(0, 0, 1, 1, [1], 2)]))


# ---------------------------------------------------------------------------------------------- BMP

def bmp_row(samples, depth):
    if depth in (1, 4, 8):
        row = pack_samples(samples, depth)
    else:
        row = b"".join(samples)
    return row + b"\x00" * (-len(row) % 4)


def bmp_file(w, h, depth, pixel_data, table=b"", compression=0, masks=None, core=False, colors_used=0, header_size=40):
    if core:
        info = struct.pack("<IhhHH", 12, w, h, 1, depth)
    else:
        info = struct.pack("<IiiHHIIiiII", header_size, w, h, 1, depth, compression, len(pixel_data), 2835, 2835,
                           colors_used, 0)
        info += b"\x00" * (header_size - 40)
    extra = struct.pack("<III", *masks) if masks else b""
    offset = 14 + len(info) + len(extra) + len(table)
    return b"BM" + struct.pack("<IHHI", offset + len(pixel_data), 0, 0, offset) + info + extra + table + pixel_data


def bmp_table(colors, entry=4):
    return b"".join(bytes([b, g, r] + ([0] if entry == 4 else [])) for r, g, b in colors)


def bottom_up(rows):
    return list(reversed(rows))


def make_bmp():
    # Indexed depths: each row stored bottom-up and padded to four bytes.
    colors16 = [((i * 37) % 256, (i * 91) % 256, (i * 53) % 256) for i in range(16)]
    for depth, w, h in ((1, 10, 3), (4, 3, 2), (8, 5, 3)):
        count = 4 if depth == 8 else 1 << depth  # the 8-bit file lists only the four colours it uses
        idx = [(x * 3 + y * 5) % count for y in range(h) for x in range(w)]
        rows = [idx[y * w:(y + 1) * w] for y in range(h)]
        data = b"".join(bmp_row(r, depth) for r in bottom_up(rows))
        write("bmp/%dbit.bmp" % depth, bmp_file(w, h, depth, data, bmp_table(colors16[:count]), colors_used=count if depth == 8 else 0))
        expect("bmp/%dbit.bmp" % depth, w, h, False, [colors16[i] + (255,) for i in idx])

    # OS/2 core header, 4 bits, three-byte table entries.
    w, h = 4, 2
    idx = [3, 0, 15, 7, 1, 2, 9, 4]
    data = b"".join(bmp_row(idx[y * w:(y + 1) * w], 4) for y in (1, 0))
    write("bmp/core4.bmp", bmp_file(w, h, 4, data, bmp_table(colors16, 3), core=True))
    expect("bmp/core4.bmp", w, h, False, [colors16[i] + (255,) for i in idx])

    def five(v):
        return (((v >> 10) & 31) << 3, ((v >> 5) & 31) << 3, (v & 31) << 3, 255)

    def six(v):
        return (((v >> 11) & 31) << 3, ((v >> 5) & 63) << 2, (v & 31) << 3, 255)

    values = [0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x4210, 0x8001]
    w, h = 3, 2
    data = b"".join(bmp_row([struct.pack("<H", v) for v in values[y * w:(y + 1) * w]], 16) for y in (1, 0))
    write("bmp/16bit.bmp", bmp_file(w, h, 16, data))
    expect("bmp/16bit.bmp", w, h, False, [five(v) for v in values])
    write("bmp/bitfields555.bmp", bmp_file(w, h, 16, data, compression=3, masks=(0x7C00, 0x3E0, 0x1F)))
    expect("bmp/bitfields555.bmp", w, h, False, [five(v) for v in values])
    values565 = [0xFFFF, 0xF800, 0x07E0, 0x001F, 0x8410, 0x0821]
    data = b"".join(bmp_row([struct.pack("<H", v) for v in values565[y * w:(y + 1) * w]], 16) for y in (1, 0))
    write("bmp/bitfields565.bmp", bmp_file(w, h, 16, data, compression=3, masks=(0xF800, 0x7E0, 0x1F)))
    expect("bmp/bitfields565.bmp", w, h, False, [six(v) for v in values565])

    for name, height in (("24bit", 2), ("topdown", -2)):
        w = 3
        pixels = noise(w, 2, 24 + height)
        rows = [[bytes([b, g, r]) for r, g, b, _ in pixels[y * w:(y + 1) * w]] for y in range(2)]
        stored = rows if height < 0 else bottom_up(rows)
        write("bmp/%s.bmp" % name, bmp_file(w, height, 24, b"".join(bmp_row(r, 24) for r in stored)))
        expect("bmp/%s.bmp" % name, w, 2, False, pixels)

    w, h = 2, 2
    pixels = noise(w, h, 32, alpha=True)
    rows = [[bytes([b, g, r, a]) for r, g, b, a in pixels[y * w:(y + 1) * w]] for y in range(h)]
    data = b"".join(bmp_row(r, 32) for r in bottom_up(rows))
    write("bmp/32bit.bmp", bmp_file(w, h, 32, data))
    expect("bmp/32bit.bmp", w, h, True, pixels)
    write("bmp/bitfields32.bmp", bmp_file(w, h, 32, data, compression=3, masks=(0xFF0000, 0xFF00, 0xFF)))
    expect("bmp/bitfields32.bmp", w, h, True, pixels)
    rows = [[bytes([a, b, g, r]) for r, g, b, a in pixels[y * w:(y + 1) * w]] for y in range(h)]
    data = b"".join(bmp_row(r, 32) for r in bottom_up(rows))
    write("bmp/bitfields32high.bmp", bmp_file(w, h, 32, data, compression=3, masks=(0xFF000000, 0xFF0000, 0xFF00)))
    expect("bmp/bitfields32high.bmp", w, h, False, [(r, g, b, 255) for r, g, b, a in pixels])

    make_bmp_rle(colors16)

    # Failures.
    write("bmp/badheader.bmp", bmp_file(1, 1, 24, bytes(4), header_size=40)[:14] + struct.pack("<I", 20) + bytes(40))
    write("bmp/baddepth.bmp", bmp_file(4, 1, 2, bytes(4)))
    write("bmp/rle8_depth4.bmp", bmp_file(4, 1, 4, b"\x00\x01", bmp_table(colors16), compression=1))
    write("bmp/truncated.bmp", bmp_file(3, 4, 24, bytes(12 * 4))[:-10])
    write("bmp/badmasks.bmp", bmp_file(1, 1, 16, bytes(4), compression=3, masks=(0xF00, 0xF0, 0xF)))
    write("bmp/rle_truncated.bmp", bmp_file(4, 2, 8, b"\x02\x01\x00", bmp_table(colors16), compression=1))
    write("bmp/badcompression.bmp", bmp_file(1, 1, 24, bytes(4), compression=4))
    write("bmp/huge.bmp", bmp_file(100000, 100000, 24, bytes(4)))


def make_bmp_rle(colors16):
    """Run-length pictures built from a list of operations, decoded here by the same rules."""

    def build(w, h, rle8, table_colors, ops):
        table = bmp_table(table_colors)
        raw = table[:4]
        skipped = (raw[0], raw[1], raw[2], raw[3])
        stored = [[skipped] * w for _ in range(h)]
        state = {"x": 0, "row": 0}
        data = bytearray()

        def put(i):
            if state["x"] >= w:
                state["x"] = 0
                state["row"] += 1
            if state["row"] < h:
                stored[state["row"]][state["x"]] = table_colors[i] + (255,)
            state["x"] += 1

        for op in ops:
            kind = op[0]
            if kind == "run":
                count, value = op[1], op[2]
                data += bytes([count, value])
                for i in range(count):
                    put(value if rle8 else (value >> 4 if i % 2 == 0 else value & 15))
            elif kind == "eol":
                data += b"\x00\x00"
                state["x"] = 0
                state["row"] += 1
            elif kind == "eob":
                data += b"\x00\x01"
            elif kind == "move":
                data += bytes([0, 2, op[1], op[2]])
                state["x"] += op[1]
                state["row"] += op[2]
            elif kind == "abs":
                values = op[1]
                if rle8:
                    payload = bytes(values)
                else:
                    payload = pack_samples(values, 4)
                data += bytes([0, len(values)]) + payload + b"\x00" * (len(payload) % 2)
                for v in values:
                    put(v)
        return data, [p for row in reversed(stored) for p in row]

    table_colors = colors16[:16]
    w, h = 6, 4
    # Absolute run of 3 (three bytes and a pad), a run that wraps onto the next row, a move, and
    # data that ends with a move, leaving pixels at the table's raw first four bytes.
    ops = [("run", 2, 5), ("abs", [1, 2, 3]), ("run", 3, 7), ("move", 2, 1), ("run", 2, 9), ("eol",),
           ("abs", [4, 4, 6]), ("move", 1, 0), ("eob",)]
    data, pixels = build(w, h, True, table_colors, ops)
    write("bmp/rle8.bmp", bmp_file(w, h, 8, bytes(data), bmp_table(table_colors), compression=1))
    expect("bmp/rle8.bmp", w, h, False, pixels)

    w, h = 7, 4
    # Runs alternate high and low halves; an absolute run of 3 takes two bytes (no pad).
    ops = [("run", 5, 0x12), ("abs", [3, 4, 5]), ("eol",), ("move", 3, 0), ("run", 3, 0xAB), ("eol",),
           ("abs", [15, 14, 13, 12, 11]), ("eob",)]
    data, pixels = build(w, h, False, table_colors, ops)
    write("bmp/rle4.bmp", bmp_file(w, h, 4, bytes(data), bmp_table(table_colors), compression=2))
    expect("bmp/rle4.bmp", w, h, False, pixels)


if __name__ == "__main__":
    make_png()
    make_jpeg()
    make_tga()
    make_gif()
    make_bmp()
