#!/usr/bin/env python3
"""screen_pair.py BEFORE.png AFTER.png OUT.png: the two gallery shots side by side at half size, before on the left.

Reads the 8-bit RGB or RGBA PNGs the gallery writes (no interlacing) with the standard library only, so a pair for a
review can be made on a machine with nothing more than Python installed. Pairs are shown in reviews, not kept in the
tree.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace != 0:
                sys.exit(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def half(width, height, channels, rows):
    out = []
    for y in range(0, height - 1, 2):
        line = bytearray()
        for x in range(0, width - 1, 2):
            for k in range(3):
                i = x * channels + k
                line.append((rows[y][i] + rows[y][i + channels] + rows[y + 1][i] + rows[y + 1][i + channels]) // 4)
        out.append(line)
    return out


def write_png(path, width, rows):
    raw = b"".join(b"\x00" + bytes(line) for line in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: screen_pair.py BEFORE.png AFTER.png OUT.png")
    before, after = (half(*read_png(p)) for p in sys.argv[1:3])
    gap = bytearray(b"\x20\x20\x28" * 8)
    write_png(sys.argv[3], len(before[0]) // 3 + 8 + len(after[0]) // 3, [b + gap + a for b, a in zip(before, after)])


if __name__ == "__main__":
    main()
