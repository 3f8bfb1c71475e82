#!/usr/bin/env python3
"""Draws the program's desktop icon: the database with a plug that the windows
paint as their own icon (ui/pictures.cpp), in the same proportions and colours.

One drawing gives the scalable icon (SVG) and the 48x48 and 128x128 PNG files
in resources/icons/; plain Python, no imaging library (each pixel is the mean
of 8x8 samples). Run it again after changing the drawing; the files are committed.
"""
import math
import os
import struct
import sys
import zlib

STROKE = (0, 110, 160)   # the accent of the connection button
FILL = (17, 181, 255)    # that colour made lighter (QColor::lighter(170))
SIZE = 64.0              # the drawing's own units (SVG view box)
PEN = 2.5

# The glyph, in units of SIZE: a cylinder 0.15..0.70 wide, 0.15..0.85 high,
# its rims 0.2 high, and the plug's cord at mid-height to the right edge.
LEFT, RIGHT = 0.15 * SIZE, 0.70 * SIZE
CX, RX, RY = (LEFT + RIGHT) / 2, (RIGHT - LEFT) / 2, 0.1 * SIZE
TOP_CY, BOTTOM_CY = 0.25 * SIZE, 0.75 * SIZE
CORD_Y = 0.5 * SIZE


def ellipse_value(x, y, cy):
    return ((x - CX) / RX) ** 2 + ((y - cy) / RY) ** 2


def near_ellipse(x, y, cy, lower_half_only=False):
    if lower_half_only and y < cy:
        return False
    f = ellipse_value(x, y, cy) - 1.0
    gx, gy = 2 * (x - CX) / RX ** 2, 2 * (y - cy) / RY ** 2
    return abs(f) / max(math.hypot(gx, gy), 1e-9) <= PEN / 2


def colour_at(x, y):
    """The colour painted at (x, y), or None for the transparent background."""
    colour = None
    in_body = (LEFT <= x <= RIGHT and TOP_CY <= y <= BOTTOM_CY) or ellipse_value(x, y, BOTTOM_CY) <= 1
    if in_body:
        colour = FILL
    sides = (abs(x - LEFT) <= PEN / 2 or abs(x - RIGHT) <= PEN / 2) and TOP_CY <= y <= BOTTOM_CY
    if sides or near_ellipse(x, y, BOTTOM_CY, lower_half_only=True):
        colour = STROKE
    # The middle rim, as on the program's picture, then the top.
    if near_ellipse(x, y, BOTTOM_CY - 0.25 * SIZE, lower_half_only=True):
        colour = STROKE
    if ellipse_value(x, y, TOP_CY) <= 1:
        colour = FILL
    if near_ellipse(x, y, TOP_CY):
        colour = STROKE
    if RIGHT <= x <= SIZE - PEN / 2 and abs(y - CORD_Y) <= PEN / 2:
        colour = STROKE
    # The plug: a small block with two pins at the cord's end.
    if SIZE - 7 <= x <= SIZE - 2 and abs(y - CORD_Y) <= 4:
        colour = STROKE
    if SIZE - 2 <= x <= SIZE and abs(abs(y - CORD_Y) - 2) <= 0.8:
        colour = STROKE
    return colour


def svg():
    s = SIZE
    hex_ = lambda c: "#%02x%02x%02x" % c
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{s:g}" height="{s:g}" viewBox="0 0 {s:g} {s:g}">
  <g stroke="{hex_(STROKE)}" stroke-width="{PEN:g}" fill="{hex_(FILL)}">
    <path d="M {LEFT:g} {TOP_CY:g} V {BOTTOM_CY:g} A {RX:g} {RY:g} 0 0 0 {RIGHT:g} {BOTTOM_CY:g} V {TOP_CY:g} Z"/>
    <path d="M {LEFT:g} {BOTTOM_CY - 0.25 * s:g} A {RX:g} {RY:g} 0 0 0 {RIGHT:g} {BOTTOM_CY - 0.25 * s:g}" fill="none"/>
    <ellipse cx="{CX:g}" cy="{TOP_CY:g}" rx="{RX:g}" ry="{RY:g}"/>
    <path d="M {RIGHT:g} {CORD_Y:g} H {s - 7:g}" fill="none"/>
  </g>
  <g fill="{hex_(STROKE)}">
    <rect x="{s - 7:g}" y="{CORD_Y - 4:g}" width="5" height="8"/>
    <rect x="{s - 2:g}" y="{CORD_Y - 2.8:g}" width="2" height="1.6"/>
    <rect x="{s - 2:g}" y="{CORD_Y + 1.2:g}" width="2" height="1.6"/>
  </g>
</svg>
"""


def png(pixels_size, samples=8):
    scale = SIZE / pixels_size
    rows = []
    for py in range(pixels_size):
        row = bytearray([0])  # filter: none
        for px in range(pixels_size):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((px + (sx + 0.5) / samples) * scale, (py + (sy + 0.5) / samples) * scale)
                    if c:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            if a:
                row += bytes([round(r / a), round(g / a), round(b / a), round(255 * a / samples ** 2)])
            else:
                row += bytes(4)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", pixels_size, pixels_size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "icons")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "orvala.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    for size in (48, 128):
        with open(os.path.join(folder, f"orvala-{size}.png"), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
