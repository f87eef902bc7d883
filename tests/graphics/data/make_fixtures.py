#!/usr/bin/env python3
"""Writes the picture, icon, cursor and metafile fixtures of the media tests
into this folder, and the metafiles again as seeds of the emf_records and
icon_file fuzz targets. Everything is written byte by byte with struct and
zlib, except quadrants.gif and quadrants.jpg, which ImageMagick converts
from the 32-bit PNG (named PNG32: so that it keeps every channel).

    tests/graphics/data/make_fixtures.py     (run from anywhere)
"""
import os
import shutil
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FUZZ_SEEDS = os.path.join(HERE, "..", "..", "..", "fuzz", "seeds")

# The quadrants picture: 16 x 16, red, green / blue, white, as (r, g, b, a).
RED, GREEN, BLUE, WHITE = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (255, 255, 255, 255)


def quadrants(size=16, corner_alpha=None):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            top, left = y < size // 2, x < size // 2
            pixel = (RED if left else GREEN) if top else (BLUE if left else WHITE)
            if corner_alpha is not None and x < 4 and y < 4:
                pixel = pixel[:3] + (corner_alpha,)
            row.append(pixel)
        rows.append(row)
    return rows


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# --- PNG ---------------------------------------------------------------------

def png(rows, alpha=True):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + b"".join(bytes(p if alpha else p[:3]) for p in row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


# --- BMP and TIFF ------------------------------------------------------------

def bmp24(rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    body = b""
    for row in reversed(rows):
        line = b"".join(bytes((b, g, r)) for r, g, b, _ in row)
        body += line + b"\0" * (stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + 40 + len(body), 0, 0, 54) + info + body


def tiff_rgb(*pages):
    """A TIFF of one RGB page per picture, in order."""
    data = b"II*\0" + struct.pack("<I", 8)
    for i, rows in enumerate(pages):
        data += tiff_page(rows, len(data), i + 1 == len(pages))
    return data


def tiff_page(rows, ifd_at, last):
    height, width = len(rows), len(rows[0])
    pixels = b"".join(bytes(p[:3]) for row in rows for p in row)
    entries = [  # tag, type, count, value
        (256, 3, 1, width), (257, 3, 1, height), (258, 3, 3, None), (259, 3, 1, 1), (262, 3, 1, 2),
        (273, 4, 1, None), (277, 3, 1, 3), (278, 3, 1, height), (279, 4, 1, len(pixels)), (284, 3, 1, 1),
    ]
    ifd_size = 2 + 12 * len(entries) + 4
    bits_at = ifd_at + ifd_size
    pixels_at = bits_at + 6
    ifd = struct.pack("<H", len(entries))
    for tag, kind, count, value in entries:
        if tag == 258:
            value = bits_at
        if tag == 273:
            value = pixels_at
        packed = struct.pack("<H", value) + b"\0\0" if kind == 3 and count == 1 else struct.pack("<I", value)
        ifd += struct.pack("<HHI", tag, kind, count) + packed
    page = ifd + struct.pack("<I", 0) + struct.pack("<HHH", 8, 8, 8) + pixels
    page += b"\0" * (len(page) % 2)
    next_at = 0 if last else ifd_at + len(page)
    return page[:ifd_size - 4] + struct.pack("<I", next_at) + page[ifd_size:]


# --- Animated GIF ------------------------------------------------------------

def gif(frames, palette):
    """An animated GIF of full-size frames of palette indices (at most 4
    colours), each shown for 0.1 s. Its LZW data clears the table after every
    two codes, so that the codes stay 3 bits wide and need no dictionary."""
    height, width = len(frames[0]), len(frames[0][0])
    table = b"".join(bytes(c) for c in palette) + b"\0" * 3 * (4 - len(palette))
    data = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x81, 0, 0) + table
    data += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\0\0\0"
    for indices in frames:
        data += b"\x21\xf9\x04\x04" + struct.pack("<H", 10) + b"\0\0"
        data += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0) + b"\x02"
        codes = []
        flat = [i for row in indices for i in row]
        for at in range(0, len(flat), 2):
            codes += [4] + flat[at:at + 2]
        codes.append(5)
        bits = sum(code << (3 * k) for k, code in enumerate(codes))
        packed = bits.to_bytes((3 * len(codes) + 7) // 8, "little")
        for at in range(0, len(packed), 255):
            block = packed[at:at + 255]
            data += bytes((len(block),)) + block
        data += b"\0"
    return data + b"\x3b"


def turned_quadrants(size, turn):
    """Indices of the quadrants' four colours, each quadrant moved on by `turn`."""
    return [[((0 if y < size // 2 else 2) + (0 if x < size // 2 else 1) + turn) % 4 for x in range(size)]
            for y in range(size)]


# --- Icons and cursors -------------------------------------------------------

def dib_image(rows, bits, transparent):
    """A BMP-style icon image: header (twice the height), colour table, XOR and
    AND rows, bottom-up. transparent(x, y) marks AND bits of 1."""
    height, width = len(rows), len(rows[0])
    palette = []
    if bits <= 8:
        palette = sorted({p[:3] for row in rows for p in row})
        palette += [(0, 0, 0)] * ((1 << bits) - len(palette))
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    xor_stride = (width * bits + 31) // 32 * 4
    and_stride = (width + 31) // 32 * 4
    xor = b""
    masks = b""
    for y in reversed(range(height)):
        row = rows[y]
        if bits == 32:
            line = b"".join(bytes((b, g, r, a)) for r, g, b, a in row)
        elif bits == 24:
            line = b"".join(bytes((b, g, r)) for r, g, b, _ in row)
        else:
            indices = [palette.index(p[:3]) for p in row]
            per = 8 // bits
            line = bytes(sum(indices[x + k] << (8 - bits * (k + 1)) for k in range(per) if x + k < width)
                         for x in range(0, width, per))
        xor += line + b"\0" * (xor_stride - len(line))
        bitsrow = bytearray(and_stride)
        for x in range(width):
            if transparent(x, y):
                bitsrow[x // 8] |= 0x80 >> (x % 8)
        masks += bytes(bitsrow)
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, len(xor) + len(masks), 0, 0, 0, 0)
    return header + table + xor + masks


def icon_file(images, kind=1, hot_spots=None):
    """images: (width, height, colours, bits, bytes) per entry; a cursor (kind 2)
    keeps its hot spot where an icon keeps planes and bit count."""
    data = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for i, (width, height, colours, bits, image) in enumerate(images):
        first, second = hot_spots[i] if hot_spots else (1, bits)
        data += struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0, first, second, len(image), offset)
        offset += len(image)
        body += image
    return data + body


# --- Enhanced metafiles ------------------------------------------------------

def record(kind, body):
    return struct.pack("<II", kind, 8 + len(body)) + body


def emf(records, bounds, handles):
    """A metafile of the records between its header and its end record."""
    eof = record(14, struct.pack("<III", 0, 16, 20))
    body = b"".join(records) + eof
    count = len(records) + 2
    left, top, right, bottom = bounds
    frame = (left * 2540 // 96, top * 2540 // 96, right * 2540 // 96, bottom * 2540 // 96)
    header_body = (struct.pack("<iiii", *bounds) + struct.pack("<iiii", *frame) +
                   struct.pack("<IIIIHHIIIiiii", 0x464D4520, 0x10000, 0, count, handles, 0, 0, 0, 0,
                               1024, 768, 271, 203) + struct.pack("<III", 0, 0, 0) + struct.pack("<ii", 271000, 203000))
    header = record(1, header_body)
    size = len(header) + len(body)
    header = header[:48] + struct.pack("<I", size) + header[52:]
    return header + body


def rectl(l, t, r, b):
    return struct.pack("<iiii", l, t, r, b)


def create_brush(index, colorref):
    return record(39, struct.pack("<IIII", index, 0, colorref, 0))


def create_pen(index, width, colorref):
    return record(38, struct.pack("<IIiiI", index, 0, width, 0, colorref))


def select(index):
    return record(37, struct.pack("<I", index))


def box(kind, l, t, r, b, extra=b""):
    return record(kind, rectl(l, t, r, b) + extra)


def polygon(points, short=False):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    packed = b"".join(struct.pack("<hh" if short else "<ii", x, y) for x, y in points)
    return record(86 if short else 3, rectl(min(xs), min(ys), max(xs), max(ys)) + struct.pack("<I", len(points)) + packed)


def create_font(index, height, weight, italic, face):
    name = face.encode("utf-16-le").ljust(64, b"\0")
    logfont = struct.pack("<iiiiiBBBBBBBB", height, 0, 0, 0, weight, italic, 0, 0, 0, 0, 0, 0, 0) + name
    return record(82, struct.pack("<I", index) + logfont)


def text_out(x, y, chars, wide):
    """EMR_EXTTEXTOUTW or A with the characters right after the record's fixed part."""
    data = chars.encode("utf-16-le") if wide else chars
    count = len(chars)
    padded = data + b"\0" * (-len(data) % 4)
    fixed = 76
    emrtext = struct.pack("<iiIII", x, y, count, fixed, 0) + rectl(0, 0, 0, 0) + struct.pack("<I", 0)
    return record(84 if wide else 83, rectl(x, y - 16, x + 40, y + 4) + struct.pack("<Iff", 1, 1.0, 1.0) + emrtext + padded)


def stretch_dibits(l, t, r, b, width, height, pixels, gap=8):
    """EMR_STRETCHDIBITS of a 32-bit top-down DIB whose bits lie `gap` bytes
    after its BITMAPINFO, as nothing obliges a writer to keep them together."""
    info = struct.pack("<IiiHHIIiiII", 40, width, -height, 1, 32, 0, len(pixels), 0, 0, 0, 0)
    fixed = 80
    off_info = fixed
    off_bits = fixed + len(info) + gap
    body = (rectl(l, t, r, b) + struct.pack("<iiiiii", l, t, 0, 0, width, height) +
            struct.pack("<IIIIIIii", off_info, len(info), off_bits, len(pixels), 0, 0x00CC0020, r - l, b - t))
    return record(81, body + info + b"\0" * gap + pixels)


def stretch_blt(l, t, r, b, width, height, pixels):
    info = struct.pack("<IiiHHIIiiII", 40, width, -height, 1, 32, 0, len(pixels), 0, 0, 0, 0)
    fixed = 108
    body = (rectl(l, t, r, b) + struct.pack("<iiiiI", l, t, r - l, b - t, 0x00CC0020) + struct.pack("<ii", 0, 0) +
            struct.pack("<ffffff", 1, 0, 0, 1, 0, 0) + struct.pack("<III", 0, 0, fixed) +
            struct.pack("<III", len(info), fixed + len(info), len(pixels)) + struct.pack("<ii", width, height))
    return record(77, body + info + pixels)


def metafiles():
    red, blue, green = 0x0000FF, 0xFF0000, 0x00FF00
    files = {
        # The header, a red brush selected and one rectangle.
        "rectangle.emf": emf([create_brush(1, red), select(1), box(43, 10, 20, 110, 70)], (10, 20, 110, 70), 2),
        # Pens of width 0 and 3 outlining a triangle and a square of 16-bit
        # points; a stock pen selected after them keeps the second pen.
        "pens.emf": emf([create_pen(1, 0, blue), select(1), polygon([(0, 0), (40, 0), (20, 30)]),
                         create_pen(2, 3, green), select(2), polygon([(50, 0), (90, 0), (90, 40), (50, 40)], True),
                         select(0x80000007), box(43, 0, 50, 20, 60)], (0, 0, 90, 60), 3),
        # A bold italic font of height -16 with wide text, then one of height
        # 16 with five ANSI bytes, "é" among them.
        "text.emf": emf([create_font(1, -16, 700, 1, "Liberation Sans"), select(1), record(24, struct.pack("<I", blue)),
                         text_out(5, 20, "Hi", True), create_font(2, 16, 400, 0, "Liberation Serif"), select(2),
                         text_out(5, 40, b"Caf\xe9!", False)], (0, 0, 100, 50), 3),
        # An oval, a rounded rectangle, a pie and a line.
        "shapes.emf": emf([create_brush(1, green), select(1), box(42, 0, 0, 40, 20),
                           box(44, 50, 0, 90, 30, struct.pack("<ii", 8, 6)),
                           box(47, 0, 40, 40, 80, struct.pack("<iiii", 40, 60, 20, 40)),
                           record(27, struct.pack("<ii", 5, 90)), record(54, struct.pack("<ii", 85, 95))],
                          (0, 0, 90, 95), 2),
        # Two 2 x 2 bitmaps, one with its bits away from its header.
        "bitmaps.emf": emf([stretch_dibits(10, 10, 12, 12, 2, 2, bytes([0, 0, 255, 0, 0, 255, 0, 0,
                                                                          255, 0, 0, 0, 255, 255, 255, 0])),
                            stretch_blt(20, 20, 22, 22, 2, 2, bytes([255, 0, 0, 0] * 4))], (0, 0, 30, 30), 1),
        # Records that say more than they hold, a pen beyond the handle table,
        # and one good rectangle.
        "malformed.emf": emf([record(3, rectl(0, 0, 9, 9) + struct.pack("<I", 1000) + struct.pack("<ii", 1, 1)),
                              record(84, rectl(0, 0, 9, 9) + struct.pack("<Iff", 1, 1, 1) +
                                     struct.pack("<iiIII", 0, 0, 50, 4000, 0) + rectl(0, 0, 0, 0) + struct.pack("<I", 0)),
                              record(81, rectl(0, 0, 9, 9) + struct.pack("<iiiiii", 0, 0, 0, 0, 2, 2) +
                                     struct.pack("<IIIIIIii", 80, 40, 9000, 16, 0, 0x00CC0020, 2, 2)),
                              create_pen(7, 3, red), select(7), box(43, 1, 2, 31, 12)], (0, 0, 31, 12), 2),
    }
    return files


def main():
    write("quadrants.png", png(quadrants()))
    write("quadrants-rgb.png", png(quadrants(), alpha=False))
    write("corner-clear.png", png(quadrants(corner_alpha=0)))
    write("quadrants.bmp", bmp24(quadrants()))
    write("quadrants.tif", tiff_rgb(quadrants()))
    write("two-pages.tif", tiff_rgb(quadrants(), quadrants(8)))
    write("animated.gif", gif([turned_quadrants(8, turn) for turn in range(3)],
                              [c[:3] for c in (RED, GREEN, BLUE, WHITE)]))
    for kind in ("gif", "jpg"):
        subprocess.run(["convert", "PNG32:" + os.path.join(HERE, "quadrants.png"), "-quality", "95",
                        os.path.join(HERE, "quadrants." + kind)], check=True)

    clear_corner = lambda x, y: x < 4 and y < 4
    icon16 = dib_image(quadrants(16, corner_alpha=0), 32, clear_corner)
    icon32 = dib_image(quadrants(32), 4, lambda x, y: x < 8)
    write("two-sizes.ico", icon_file([(16, 16, 0, 32, icon16), (32, 32, 16, 4, icon32)]))
    write("png-entry.ico", icon_file([(16, 16, 0, 32, png(quadrants(corner_alpha=0)))]))
    write("hotspot.cur", icon_file([(32, 32, 16, 4, icon32)], kind=2, hot_spots=[(5, 9)]))
    write("two-sizes.cur", icon_file([(16, 16, 0, 32, icon16), (32, 32, 16, 4, icon32)], kind=2,
                                     hot_spots=[(2, 3), (5, 9)]))

    seeds = {"emf_records": {}, "icon_file": {}}
    for name, data in metafiles().items():
        write(name, data)
        seeds["emf_records"][name] = data
    for name in ("two-sizes.ico", "png-entry.ico", "hotspot.cur", "two-sizes.cur"):
        with open(os.path.join(HERE, name), "rb") as f:
            seeds["icon_file"][name] = f.read()
    for target, files in seeds.items():
        folder = os.path.join(FUZZ_SEEDS, target)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        for name, data in files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
