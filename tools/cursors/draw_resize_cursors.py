#!/usr/bin/env python3
"""Draws the list header's three column-resize cursors as 32 x 32 monochrome
.cur files: a double bar with arrows both ways (free), only leftwards (the
column is at its maximum width) and only rightwards (at its minimum).
Run from the repository root; the files land in src/dll/cursors/."""
import struct
import sys

SIZE = 32
HOT = (15, 15)


def shape(left, right):
    """The black pixels and their white outline as two sets of (x, y)."""
    black = set()
    for y in range(8, 24):  # the double bar
        black.update({(14, y), (16, y)})
    for x, grow in ((left, -1), (right, 1)):
        if not x:
            continue
        base = 13 if grow < 0 else 18
        for i in range(6):  # the shaft
            black.add((base + grow * i, 15))
        for i in range(5):  # the head, a triangle pointing outwards
            x0 = base + grow * (9 - i)
            for dy in range(-i, i + 1):
                black.add((x0, 15 + dy))
    white = set()
    for (x, y) in black:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                p = (x + dx, y + dy)
                if p not in black and 0 <= p[0] < SIZE and 0 <= p[1] < SIZE:
                    white.add(p)
    return black, white


def cursor_file(black, white):
    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):  # bottom-up rows
        xor_bits = and_bits = 0
        for x in range(SIZE):
            bit = 1 << (31 - x)
            if (x, y) in white:
                xor_bits |= bit
            elif (x, y) not in black:
                and_bits |= bit
        xor_rows.append(struct.pack(">I", xor_bits))
        and_rows.append(struct.pack(">I", and_bits))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    image = header + palette + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, HOT[0], HOT[1], len(image), 22)
    return directory + entry + image


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "src/dll/cursors"
    for name, left, right in (("resize", True, True), ("resize-at-maximum", True, False),
                              ("resize-at-minimum", False, True)):
        with open(f"{out}/{name}.cur", "wb") as f:
            f.write(cursor_file(*shape(left, right)))


if __name__ == "__main__":
    main()
