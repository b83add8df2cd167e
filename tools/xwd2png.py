#!/usr/bin/env python3
"""Turns an X window dump (xwd's output, 24 or 32 bits a pixel) into a PNG.

    xwd -id WINDOW | python3 tools/xwd2png.py OUT.png

Only the Python standard library is used; the PNG is written with zlib.
"""

import struct
import sys
import zlib


def read_xwd(data):
    fields = struct.unpack('>25I', data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, colours = fields[14:17], fields[19]
    size = 4 if bits_per_pixel == 32 or bytes_per_line >= width * 4 else 3
    start = header_size + colours * 12
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    rows = []
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * size]
        out = bytearray(width * 3)
        for x in range(width):
            pixel = int.from_bytes(row[x * size:x * size + size], 'little' if byte_order == 0 else 'big')
            for c in range(3):
                out[x * 3 + c] = (pixel & masks[c]) >> shifts[c]
        rows.append(bytes(out))
    return width, height, rows


def png(width, height, rows):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    raw = b''.join(b'\x00' + row for row in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main(argv):
    if len(argv) != 1:
        sys.exit('usage: xwd2png.py OUT.png < DUMP')
    width, height, rows = read_xwd(sys.stdin.buffer.read())
    with open(argv[0] + '.tmp', 'wb') as f:
        f.write(png(width, height, rows))
    import os
    os.replace(argv[0] + '.tmp', argv[0])


if __name__ == '__main__':
    main(sys.argv[1:])
