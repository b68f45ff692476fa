#!/usr/bin/env python3
"""Draws the editor window's 16 x 16 toolbar images and writes them as PNG files, one per image
key: ImgPPIcons/<key>.png for the formatting toolbar (each icon in the language variants 1033
English, 1031 German, 1034 Spanish, 1036 French) and imgLXIcons/<key>.png for the
translation-memory toolbar. The background is silver (0xC0C0C0), the image lists' transparent
colour, so no picture uses silver itself.

Run from anywhere; the files land beside this script:  python3 make-images.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

SILVER = (0xC0, 0xC0, 0xC0)
BLACK = (0, 0, 0)
WHITE = (0xFF, 0xFF, 0xFF)
GREY = (0x80, 0x80, 0x80)
LIGHT = (0xE0, 0xE0, 0xE0)
RED = (0xD0, 0x10, 0x10)
GREEN = (0x10, 0x90, 0x20)
BLUE = (0x10, 0x40, 0xC0)
NAVY = (0x00, 0x00, 0x80)
YELLOW = (0xF0, 0xC8, 0x30)
BROWN = (0x90, 0x60, 0x10)
ORANGE = (0xE0, 0x70, 0x10)
TEAL = (0x00, 0x80, 0x80)

# Letters 5 wide and 9 high for the style icons.
STYLE_LETTERS = {
    "A": ["..#..", ".#.#.", "#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "#...#", "####.", "#...#", "#...#", "#...#", "####."],
    "F": ["#####", "#....", "#....", "#....", "####.", "#....", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#....", "#..##", "#...#", "#...#", "#...#", ".###."],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#....", "##...", "#.#..", "#..#.", "#...#"],
    "N": ["#...#", "##..#", "##..#", "#.#.#", "#.#.#", "#..##", "#..##", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "S": [".###.", "#...#", "#....", "#....", ".###.", "....#", "....#", "#...#", ".###."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", "..#..", ".....", "..#..", "..#.."],
}

# Small letters 3 wide and 5 high for labels on the translation-memory icons.
SMALL_LETTERS = {
    "P": ["##.", "#.#", "##.", "#..", "#.."],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "S": [".##", "#..", ".#.", "..#", "##."],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "x": ["...", "#.#", ".#.", "#.#", "..."],
    "%": ["#.#", "..#", ".#.", "#..", "#.#"],
}

# The style letters of Bold, Italic, Underline and Shadow in each language variant.
STYLE_INITIALS = {
    "1033": {"Bold": "B", "Italic": "I", "Underline": "U", "Shadow": "S"},
    "1031": {"Bold": "F", "Italic": "K", "Underline": "U", "Shadow": "S"},
    "1034": {"Bold": "N", "Italic": "K", "Underline": "S", "Shadow": "S"},
    "1036": {"Bold": "G", "Italic": "I", "Underline": "S", "Shadow": "O"},
}


class Canvas:
    def __init__(self):
        self.pixels = [[SILVER] * 16 for _ in range(16)]

    def set(self, x, y, colour):
        if 0 <= x < 16 and 0 <= y < 16:
            self.pixels[y][x] = colour

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1 + 1):
            self.set(x, y0, colour)
            self.set(x, y1, colour)
        for y in range(y0, y1 + 1):
            self.set(x0, y, colour)
            self.set(x1, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        error = dx + dy
        while True:
            self.set(x0, y0, colour)
            if (x0, y0) == (x1, y1):
                return
            doubled = 2 * error
            if doubled >= dy:
                error += dy
                x0 += sx
            if doubled <= dx:
                error += dx
                y0 += sy

    def glyph(self, rows, x0, y0, colour, bold=False, slant=False):
        height = len(rows)
        for r, row in enumerate(rows):
            shift = (height - 1 - r) // 3 if slant else 0
            for c, ink in enumerate(row):
                if ink == "#":
                    self.set(x0 + c + shift, y0 + r, colour)
                    if bold:
                        self.set(x0 + c + shift + 1, y0 + r, colour)

    def png(self):
        raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in self.pixels)

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", 16, 16, 8, 2, 0, 0, 0)  # 8-bit RGB
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# Shapes shared by several icons.

def page(c, x0, y0, x1, y1, label=None, label_colour=BLACK):
    c.fill(x0, y0, x1, y1, WHITE)
    c.frame(x0, y0, x1, y1, BLACK)
    c.set(x1, y0, SILVER)  # the folded corner
    c.set(x1 - 1, y0 + 1, BLACK)
    if label:
        c.glyph(SMALL_LETTERS[label], (x0 + x1) // 2 - 1, (y0 + y1) // 2 - 2, label_colour)
    else:
        for y in range(y0 + 3, y1 - 1, 2):
            c.line(x0 + 2, y, x1 - 2, y, GREY)


def arrow_down(c, x, y, colour):  # tip at (x, y + 6)
    c.fill(x - 1, y, x + 1, y + 3, colour)
    for i in range(3):
        c.line(x - 3 + i, y + 4 + i, x + 3 - i, y + 4 + i, colour)


def arrow_right(c, x, y, colour):  # tip at (x + 6, y)
    c.fill(x, y - 1, x + 3, y + 1, colour)
    for i in range(3):
        c.line(x + 4 + i, y - 3 + i, x + 4 + i, y + 3 - i, colour)


def arrow_left(c, x, y, colour):  # tip at (x - 6, y)
    c.fill(x - 3, y - 1, x, y + 1, colour)
    for i in range(3):
        c.line(x - 4 - i, y - 3 + i, x - 4 - i, y + 3 - i, colour)


def check(c, x, y, colour):  # a tick 9 wide from its left end at (x, y)
    for i in range(3):
        c.line(x + i, y + i, x + i, y + i + 1, colour)
    for i in range(6):
        c.line(x + 3 + i, y + 2 - i, x + 3 + i, y + 3 - i, colour)


def folder(c, x0, y0, x1, y1):
    c.fill(x0, y0 + 1, x0 + 4, y0 + 2, YELLOW)
    c.frame(x0, y0 + 1, x0 + 4, y0 + 2, BROWN)
    c.fill(x0, y0 + 2, x1, y1, YELLOW)
    c.frame(x0, y0 + 2, x1, y1, BROWN)
    c.line(x0 + 1, y0 + 3, x1 - 1, y0 + 3, WHITE)


def magnifier(c, x, y):  # lens centred at (x, y), handle to the lower right
    for dx, dy in [(-1, -3), (0, -3), (1, -3), (-3, -1), (-3, 0), (-3, 1), (3, -1), (3, 0), (3, 1),
                   (-1, 3), (0, 3), (1, 3), (-2, -2), (2, -2), (-2, 2), (2, 2)]:
        c.set(x + dx, y + dy, BLACK)
    c.fill(x - 2, y - 1, x + 2, y + 1, LIGHT)
    c.fill(x - 1, y - 2, x + 1, y + 2, LIGHT)
    c.set(x - 1, y - 1, WHITE)
    for i in range(4):
        c.fill(x + 3 + i, y + 3 + i, x + 4 + i, y + 3 + i, BROWN)


def tag(c, letter, colour, x0, y0):  # a coloured label 7 x 9 with a white letter
    c.fill(x0, y0, x0 + 6, y0 + 8, colour)
    c.frame(x0, y0, x0 + 6, y0 + 8, BLACK)
    c.glyph(SMALL_LETTERS[letter], x0 + 2, y0 + 2, WHITE)


# The formatting toolbar's icons; `language` picks the style letters.

def style_icon(name, language):
    c = Canvas()
    letter = STYLE_LETTERS[STYLE_INITIALS[language][name]]
    if name == "Bold":
        c.glyph(letter, 5, 3, BLACK, bold=True)
    elif name == "Italic":
        c.glyph(letter, 4, 3, BLACK, slant=True)
    elif name == "Underline":
        c.glyph(letter, 5, 2, BLACK, bold=True)
        c.line(3, 13, 12, 13, BLACK)
    elif name == "Shadow":
        c.glyph(letter, 6, 4, GREY, bold=True)
        c.glyph(letter, 5, 3, BLACK, bold=True)
    return c


def emboss_icon(_language):
    c = Canvas()
    a = STYLE_LETTERS["A"]
    c.glyph(a, 4, 2, WHITE, bold=True)
    c.glyph(a, 6, 4, GREY, bold=True)
    c.glyph(a, 5, 3, LIGHT, bold=True)
    return c


def format_painter_icon(_language):
    c = Canvas()
    c.fill(2, 2, 11, 5, YELLOW)  # the brush's head
    c.frame(2, 2, 11, 5, BLACK)
    c.fill(12, 3, 13, 4, BLACK)
    c.line(13, 4, 13, 8, BLACK)  # the bent handle
    c.line(13, 8, 7, 8, BLACK)
    c.fill(6, 8, 8, 14, BROWN)
    c.frame(6, 8, 8, 14, BLACK)
    return c


def help_icon(_language):
    c = Canvas()
    c.glyph(STYLE_LETTERS["?"], 5, 3, BLUE, bold=True)
    return c


def show_all_icon(_language):
    c = Canvas()  # the paragraph mark
    c.fill(4, 2, 8, 6, BLACK)
    c.set(4, 2, SILVER)
    c.set(4, 6, SILVER)
    c.fill(8, 2, 9, 13, BLACK)
    c.fill(11, 2, 12, 13, BLACK)
    c.line(8, 2, 13, 2, BLACK)
    return c


def sub_super_icon(_language):
    c = Canvas()
    c.glyph(STYLE_LETTERS["A"], 1, 4, BLACK, bold=True)
    c.glyph(SMALL_LETTERS["2"], 10, 1, BLUE)
    c.glyph(SMALL_LETTERS["2"], 10, 10, RED)
    return c


def text_colour_icon(_language):
    c = Canvas()
    c.glyph(STYLE_LETTERS["A"], 5, 1, BLACK, bold=True)
    c.fill(3, 12, 13, 14, RED)  # the colour bar the window draws over
    c.frame(3, 12, 13, 14, BLACK)
    return c


PP_ICONS = {
    "Bold": lambda lang: style_icon("Bold", lang),
    "Emboss": emboss_icon,
    "FormatPainter": format_painter_icon,
    "Help": help_icon,
    "Italic": lambda lang: style_icon("Italic", lang),
    "Shadow": lambda lang: style_icon("Shadow", lang),
    "ShowAll": show_all_icon,
    "SubSuper": sub_super_icon,
    "TextColour": text_colour_icon,
    "Underline": lambda lang: style_icon("Underline", lang),
}


# The translation-memory toolbar's icons.

def lx_open(c):
    folder(c, 1, 3, 14, 13)


def lx_open_get(c):
    folder(c, 0, 6, 10, 14)
    arrow_down(c, 12, 1, BLUE)


def lx_get(c):
    page(c, 2, 6, 11, 15)
    arrow_down(c, 7, 0, BLUE)


def lx_preview(c):
    c.fill(1, 2, 14, 11, NAVY)  # a screen showing a slide
    c.frame(1, 2, 14, 11, BLACK)
    c.fill(3, 4, 12, 9, WHITE)
    c.line(4, 5, 9, 5, BLUE)
    c.line(4, 7, 11, 7, GREY)
    c.line(7, 12, 8, 12, BLACK)
    c.line(4, 13, 11, 13, BLACK)


def lx_restore_source(c):
    page(c, 5, 5, 14, 15, "S")
    for x, y in [(2, 6), (1, 5), (1, 4), (1, 3), (2, 2), (3, 1), (4, 1), (5, 1), (6, 1), (7, 2)]:
        c.set(x, y, GREEN)  # a turning arrow back to the source
        c.set(x + 1, y, GREEN)
    c.line(0, 5, 4, 5, GREEN)
    c.line(1, 6, 3, 6, GREEN)
    c.set(2, 7, GREEN)


def lx_copy_source(c):
    page(c, 0, 0, 8, 9, "S")
    page(c, 7, 6, 15, 15, "T")


def lx_set_close_next_open_get(c):
    check(c, 0, 5, GREEN)
    arrow_right(c, 8, 11, BLUE)


def lx_translate_to_fuzzy(c):
    for x0 in (1, 7):  # fast forward
        for i in range(5):
            c.line(x0 + i, 3 + i, x0 + i, 11 - i, BLUE)
    c.glyph(SMALL_LETTERS["%"], 12, 10, BLACK)


def lx_set_close(c):
    check(c, 3, 6, GREEN)


def lx_close(c):
    for i in range(10):
        c.fill(3 + i, 3 + i, 4 + i, 3 + i, RED)
        c.fill(3 + i, 12 - i, 4 + i, 12 - i, RED)


def lx_concordance(c):
    page(c, 1, 0, 12, 12)
    magnifier(c, 8, 8)


def lx_placeable_or_term(letter, colour, direction):
    def draw(c):
        if direction == "previous":
            tag(c, letter, colour, 8, 1)
            arrow_left(c, 7, 12, BLACK)
        elif direction == "next":
            tag(c, letter, colour, 1, 1)
            arrow_right(c, 8, 12, BLACK)
        else:
            tag(c, letter, colour, 4, 0)
            arrow_down(c, 7, 9, BLACK)
    return draw


LX_ICONS = {
    "Open": lx_open,
    "OpenGet": lx_open_get,
    "Get": lx_get,
    "Preview": lx_preview,
    "RestoreSource": lx_restore_source,
    "CopySource": lx_copy_source,
    "SetCloseNextOpenGet": lx_set_close_next_open_get,
    "TranslateToFuzzy": lx_translate_to_fuzzy,
    "SetClose": lx_set_close,
    "Close": lx_close,
    "Concordance": lx_concordance,
    "GetPreviousPlaceable": lx_placeable_or_term("P", ORANGE, "previous"),
    "GetCurrentPlaceable": lx_placeable_or_term("P", ORANGE, "current"),
    "GetNextPlaceable": lx_placeable_or_term("P", ORANGE, "next"),
    "GetPreviousTerm": lx_placeable_or_term("T", TEAL, "previous"),
    "GetCurrentTerm": lx_placeable_or_term("T", TEAL, "current"),
    "GetNextTerm": lx_placeable_or_term("T", TEAL, "next"),
}


def write(folder_name, key, canvas):
    os.makedirs(os.path.join(HERE, folder_name), exist_ok=True)
    with open(os.path.join(HERE, folder_name, key + ".png"), "wb") as out:
        out.write(canvas.png())


def main():
    for name, draw in PP_ICONS.items():
        for language in STYLE_INITIALS:
            write("ImgPPIcons", name + language, draw(language))
    for key, draw in LX_ICONS.items():
        canvas = Canvas()
        draw(canvas)
        write("imgLXIcons", key, canvas)


if __name__ == "__main__":
    main()
