#!/usr/bin/env python3
"""Draws the four 16 x 16 button faces of the PowerPoint toolbar button and menu and writes them
as Windows bitmaps (BMP), the pictures of the hidden paste-board form:

  Pennor.bmp   16 colours (4 bits per pixel, the standard 16-colour palette): the product logo,
               a blue "Z" over a pen
  Open.bmp     24-bit colour: an opening folder
  OpenGet.bmp  24-bit colour: the folder with a green arrow fetching into it
  Help.bmp     24-bit colour: a question mark in a blue circle

The background is silver (0xC0C0C0), the colour command bars treat as transparent for a pasted
face. The component embeds these files when it is built.

Run from anywhere; the files land beside this script:  python3 make-icons.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# The 16-colour palette in its usual order; the logo uses only these.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = PALETTE[0:8]
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = PALETTE[8:16]
# Colours of the 24-bit faces beyond the palette.
FOLDER = (0xF0, 0xC8, 0x30)
FOLDER_DARK = (0xA0, 0x78, 0x10)
ARROW = (0x10, 0x90, 0x20)
HELP_BLUE = (0x20, 0x50, 0xC8)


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

    def rows_bottom_up(self):
        return list(reversed(self.pixels))


def bitmap(info_bits, palette, pixel_bytes):
    """A BMP file: file header, 40-byte info header, palette, pixel rows bottom-up."""
    offset = 14 + 40 + 4 * len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, 16, 16, 1, info_bits, 0, len(pixel_bytes), 2835, 2835,
                       len(palette), 0)
    colours = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    header = b"BM" + struct.pack("<IHHI", offset + len(pixel_bytes), 0, 0, offset)
    return header + info + colours + pixel_bytes


def bmp4(canvas):
    data = bytearray()
    for row in canvas.rows_bottom_up():
        indices = [PALETTE.index(pixel) for pixel in row]
        data += bytes((indices[i] << 4) | indices[i + 1] for i in range(0, 16, 2))  # 8 bytes a row
    return bitmap(4, PALETTE, bytes(data))


def bmp24(canvas):
    data = bytearray()
    for row in canvas.rows_bottom_up():
        data += b"".join(bytes((b, g, r)) for (r, g, b) in row)  # 48 bytes a row, no padding
    return bitmap(24, [], bytes(data))


def pennor():
    c = Canvas()
    # A pen coming in from the lower right, its red point at the centre.
    c.line(15, 14, 9, 8, BLACK)
    c.line(14, 15, 8, 9, BLACK)
    c.line(15, 15, 8, 8, YELLOW)
    c.set(7, 7, RED)
    # A bold blue Z over it.
    c.fill(2, 2, 13, 3, BLUE)
    c.fill(2, 12, 13, 13, BLUE)
    for i in range(8):
        c.fill(12 - i - 1, 4 + i, 12 - i, 4 + i, BLUE)
    return bmp4(c)


def folder(c):
    c.fill(1, 4, 6, 5, FOLDER_DARK)
    c.fill(1, 5, 12, 13, FOLDER)
    c.line(1, 13, 12, 13, FOLDER_DARK)
    c.line(12, 5, 12, 13, FOLDER_DARK)
    # The opened front flap.
    c.line(3, 8, 14, 8, FOLDER_DARK)
    c.line(3, 8, 1, 13, FOLDER_DARK)
    c.line(14, 8, 12, 13, FOLDER_DARK)


def open_icon():
    c = Canvas()
    folder(c)
    return bmp24(c)


def open_get_icon():
    c = Canvas()
    folder(c)
    # A green arrow coming down into the folder from the upper right.
    c.fill(11, 0, 12, 3, ARROW)
    for i in range(3):
        c.line(9 + i, 4 + i, 14 - i, 4 + i, ARROW)
    return bmp24(c)


def help_icon():
    c = Canvas()
    for y in range(16):
        for x in range(16):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 7.2 ** 2:
                c.set(x, y, HELP_BLUE)
    question = ["..###..", ".#...#.", ".....#.", "....#..", "...#...", "...#...", ".......", "...#..."]
    for r, row in enumerate(question):
        for col, ink in enumerate(row):
            if ink == "#":
                c.set(4 + col, 4 + r, WHITE)
                c.set(5 + col, 4 + r, WHITE)
    return bmp24(c)


FACES = {"Pennor.bmp": pennor, "Open.bmp": open_icon, "OpenGet.bmp": open_get_icon, "Help.bmp": help_icon}

if __name__ == "__main__":
    for name, draw in FACES.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(draw())
