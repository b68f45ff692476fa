#!/usr/bin/env python3
"""Writes the small fonts the font service tests list through a fontconfig configuration of
their own: TrueType faces whose every character is a square, and a bitmap-only BDF face.

Run from anywhere; the files land beside this script:  python3 make-fonts.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

LATIN = list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))
LETTERS = list(range(0x41, 0x5B)) + list(range(0x61, 0x7B))
CYRILLIC = list(range(0x400, 0x460))
# Punctuation, kana, full-width forms and the unified ideographs: what Japanese text needs.
JAPANESE = list(range(0x3000, 0x3100)) + list(range(0xFF00, 0xFFF0)) + list(range(0x4E00, 0xA000))


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def cmap_format4(codes):
    """A format 4 subtable mapping every code to glyph 1 through the glyph id array."""
    runs = []
    for code in sorted(codes):
        if runs and runs[-1][1] == code - 1:
            runs[-1][1] = code
        else:
            runs.append([code, code])
    runs.append([0xFFFF, 0xFFFF])
    seg = len(runs)
    ends = [r[1] for r in runs]
    starts = [r[0] for r in runs]
    deltas = [0] * (seg - 1) + [1]
    offsets, glyph_ids = [], []
    for i, (start, end) in enumerate(runs[:-1]):
        offsets.append(2 * (seg - i) + 2 * len(glyph_ids))
        glyph_ids += [1] * (end - start + 1)
    offsets.append(0)
    power = 1
    while power * 2 <= seg:
        power *= 2
    body = struct.pack(">HHHH", seg * 2, power * 2, power.bit_length() - 1, seg * 2 - power * 2)
    body += struct.pack(">%dH" % seg, *ends) + b"\0\0"
    body += struct.pack(">%dH" % seg, *starts)
    body += struct.pack(">%dh" % seg, *deltas)
    body += struct.pack(">%dH" % seg, *offsets)
    body += struct.pack(">%dH" % len(glyph_ids), *glyph_ids)
    return struct.pack(">HHH", 4, 6 + len(body), 0) + body


def cmap_format13(codes):
    """A format 13 subtable mapping every run of codes to glyph 1: large ranges stay small."""
    runs = []
    for code in sorted(codes):
        if runs and runs[-1][1] == code - 1:
            runs[-1][1] = code
        else:
            runs.append([code, code])
    groups = b"".join(struct.pack(">III", start, end, 1) for start, end in runs)
    return struct.pack(">HHIII", 13, 0, 16 + len(groups), 0, len(runs)) + groups


def square_glyph():
    flags = bytes([0x01] * 4)  # on-curve points, coordinates as 16-bit deltas
    xs = struct.pack(">4h", 100, 0, 400, 0)
    ys = struct.pack(">4h", 0, 600, 0, -600)
    glyph = struct.pack(">hhhhh", 1, 100, 0, 500, 600) + struct.pack(">HH", 3, 0)
    glyph += flags + xs + ys
    return glyph + b"\0" * (len(glyph) % 2)


def name_table(family, style):
    records = [(1, family), (2, style), (4, family if style == "Regular" else family + " " + style),
               (6, (family + "-" + style).replace(" ", "").replace("@", "V"))]
    storage, entries = b"", b""
    for name_id, text in records:
        encoded = text.encode("utf-16-be")
        entries += struct.pack(">HHHHHH", 3, 1, 0x409, name_id, len(encoded), len(storage))
        storage += encoded
    return struct.pack(">HHH", 0, len(records), 6 + len(entries)) + entries + storage


def truetype(family, style, codes, symbol=False, codepages=(1 << 0) | (1 << 2)):
    bold = style == "Bold"
    glyphs = [b"", square_glyph()]
    glyf = b"".join(glyphs)
    loca = struct.pack(">3H", 0, 0, len(glyphs[1]) // 2)
    if len(codes) > 2000:
        cmap = struct.pack(">HHHHI", 0, 1, 3, 10, 12) + cmap_format13(codes)
    else:
        cmap = struct.pack(">HHHHI", 0, 1, 3, 0 if symbol else 1, 12) + cmap_format4(codes)
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B,
                       1000, 0, 0, 0, 0, 500, 600, 1 if bold else 0, 8, 2, 0, 0)
    hhea = struct.pack(">Ihhh H hhh hhh hhhh hH".replace(" ", ""), 0x00010000, 800, -200, 0,
                       600, 0, 100, 500, 1, 0, 0, 0, 0, 0, 0, 0, 2)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, 2, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    hmtx = struct.pack(">HhHh", 600, 0, 600, 100)
    post = struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
    os2 = struct.pack(">HhHHH" + "h" * 11 + "10s" + "IIII" + "4s" + "HHH" + "hhh" + "HH" + "II",
                      1, 500, 700 if bold else 400, 5, 0,
                      650, 700, 0, 140, 650, 700, 0, 480, 50, 250, 0,
                      b"\0" * 10, 0, 0, 0, 0, b"ZELT",
                      0x20 if bold else 0x40, min(codes), min(max(codes), 0xFFFF),
                      800, -200, 0, 800, 200, codepages, 0)
    tables = {b"OS/2": os2, b"cmap": cmap, b"glyf": glyf, b"head": head, b"hhea": hhea,
              b"hmtx": hmtx, b"loca": loca, b"maxp": maxp, b"name": name_table(family, style),
              b"post": post}
    count = len(tables)
    power = 1
    while power * 2 <= count:
        power *= 2
    directory = struct.pack(">IHHHH", 0x00010000, count, power * 16, power.bit_length() - 1,
                            count * 16 - power * 16)
    offset = 12 + 16 * count
    body = b""
    for tag in sorted(tables):
        data = tables[tag]
        directory += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    font = bytearray(directory + body)
    head_at = offset + body.index(head)
    struct.pack_into(">I", font, head_at + 8, (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF)
    return bytes(font)


def bdf(family, codes):
    lines = ["STARTFONT 2.1",
             "FONT -zelta-%s-medium-r-normal--8-80-75-75-c-80-iso10646-1" % family,
             "SIZE 8 75 75", "FONTBOUNDINGBOX 8 8 0 0", "STARTPROPERTIES 5",
             'FAMILY_NAME "%s"' % family, 'WEIGHT_NAME "Medium"', "PIXEL_SIZE 8",
             'CHARSET_REGISTRY "ISO10646"', 'CHARSET_ENCODING "1"', "ENDPROPERTIES",
             "CHARS %d" % len(codes)]
    for code in codes:
        lines += ["STARTCHAR U+%04X" % code, "ENCODING %d" % code, "SWIDTH 1000 0",
                  "DWIDTH 8 0", "BBX 8 8 0 0", "BITMAP"] + ["FF"] * 8 + ["ENDCHAR"]
    return ("\n".join(lines + ["ENDFONT"]) + "\n").encode("ascii")


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(data)


write("ZeltaFixtureSans.ttf", truetype("Zelta Fixture Sans", "Regular", LATIN + CYRILLIC))
write("ZeltaFixtureSans-Bold.ttf", truetype("Zelta Fixture Sans", "Bold", LATIN + CYRILLIC))
write("ZeltaFixtureVertical.ttf", truetype("@Zelta Fixture Sans", "Regular", LATIN + CYRILLIC))
write("ZeltaFixtureMincho.ttf", truetype("Zelta Fixture Mincho", "Regular", LATIN + JAPANESE,
                                         codepages=(1 << 0) | (1 << 17)))  # 1252 and 932
write("ZeltaFixtureSymbol.ttf", truetype("Zelta Fixture Symbol", "Regular",
                                         [0xF000 + c for c in range(0x20, 0x7F)], symbol=True,
                                         codepages=1 << 31))
write("ZeltaFixtureBitmap.bdf", bdf("Zelta Fixture Bitmap", LETTERS))
