"""Minimal PNG support: write and read 8-bit RGBA images (colour type 6).

Pixels are passed around as a flat ``bytes``/``bytearray`` of R, G, B, A
values, row after row, top row first.
"""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filter_sub(row, bpp):
    return bytes((row[i] - (row[i - bpp] if i >= bpp else 0)) & 0xFF for i in range(len(row)))


def _filter_up(row, prev):
    return bytes((a - b) & 0xFF for a, b in zip(row, prev))


def _cost(filtered):
    # The usual heuristic: sum of the bytes read as signed values.
    return sum(b if b < 128 else 256 - b for b in filtered)


def encode_png(width, height, rgba):
    """Return the bytes of a PNG file for ``width`` x ``height`` RGBA pixels."""
    stride = width * 4
    if len(rgba) != stride * height:
        raise ValueError("pixel buffer has the wrong size")
    raw = bytearray()
    prev = bytes(stride)
    for y in range(height):
        row = bytes(rgba[y * stride:(y + 1) * stride])
        # Pick the cheapest of three filters per row (None, Sub, Up).
        options = [(0, row), (1, _filter_sub(row, 4)), (2, _filter_up(row, prev))]
        kind, data = min(options, key=lambda o: (_cost(o[1]), o[0]))
        raw.append(kind)
        raw += data
        prev = row
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (SIGNATURE + _chunk(b"IHDR", ihdr)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + _chunk(b"IEND", b""))


def write_png(path, width, height, rgba):
    with open(path, "wb") as f:
        f.write(encode_png(width, height, rgba))


class PngError(Exception):
    pass


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(data):
    """Decode an 8-bit RGB or RGBA, non-interlaced PNG.

    Returns (width, height, rgba bytes). Checks the signature, every chunk CRC,
    the IHDR fields and the amount of decompressed data; raises PngError.
    """
    if data[:8] != SIGNATURE:
        raise PngError("not a PNG file (bad signature)")
    pos = 8
    ihdr = None
    idat = bytearray()
    seen_end = False
    while pos < len(data):
        if pos + 8 > len(data):
            raise PngError("truncated chunk header")
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        crc_bytes = data[pos + 8 + length:pos + 12 + length]
        if len(body) != length or len(crc_bytes) != 4:
            raise PngError("truncated chunk %r" % kind)
        if zlib.crc32(kind + body) & 0xFFFFFFFF != struct.unpack(">I", crc_bytes)[0]:
            raise PngError("bad CRC in chunk %r" % kind)
        pos += 12 + length
        if kind == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            seen_end = True
            break
    if ihdr is None or not seen_end:
        raise PngError("missing IHDR or IEND")
    width, height, depth, colour, _comp, _filt, interlace = ihdr
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise PngError("unsupported PNG format (depth %d, colour type %d, interlace %d)"
                       % (depth, colour, interlace))
    bpp = 4 if colour == 6 else 3
    stride = width * bpp
    try:
        raw = zlib.decompress(bytes(idat))
    except zlib.error as e:
        raise PngError("bad image data: %s" % e)
    if len(raw) != (stride + 1) * height:
        raise PngError("image data has %d bytes, expected %d" % (len(raw), (stride + 1) * height))
    out = bytearray()
    prev = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                up_left = prev[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + _paeth(left, prev[i], up_left)) & 0xFF
        elif kind != 0:
            raise PngError("bad filter type %d in row %d" % (kind, y))
        if bpp == 4:
            out += line
        else:
            for i in range(0, stride, 3):
                out += line[i:i + 3] + b"\xff"
        prev = line
    return width, height, bytes(out)


def read_png(path):
    with open(path, "rb") as f:
        return decode_png(f.read())
