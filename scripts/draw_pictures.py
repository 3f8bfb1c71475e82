#!/usr/bin/env python3
"""Draws the pictures of the web project template (resources/Ressources/pic/*.gif).

Plain Python, no imaging library: each picture is drawn on a small palette
canvas and written as a GIF89a file with a transparent background.
Run it again after changing a drawing; the GIF files are committed.
"""
import math
import os
import struct
import sys

PALETTE = [
    (255, 255, 255),  # 0 transparent background
    (0, 0, 0),        # 1 black
    (255, 255, 255),  # 2 white
    (46, 110, 180),   # 3 blue
    (126, 170, 220),  # 4 light blue
    (46, 150, 70),    # 5 green
    (200, 50, 45),    # 6 red
    (240, 190, 60),   # 7 folder yellow
    (200, 140, 30),   # 8 folder shade
    (120, 120, 120),  # 9 grey
    (200, 200, 200),  # 10 light grey
    (240, 130, 40),   # 11 orange
    (25, 60, 110),    # 12 navy
    (225, 235, 245),  # 13 pale blue
    (150, 215, 160),  # 14 light green
    (245, 160, 150),  # 15 light red
]
TRANSPARENT, BLACK, WHITE, BLUE, LIGHT_BLUE, GREEN, RED, YELLOW, SHADE, GREY, LIGHT_GREY, ORANGE, NAVY, PALE, LIGHT_GREEN, LIGHT_RED = range(16)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [TRANSPARENT] * (width * height)

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = colour

    def rect(self, x0, y0, x1, y1, colour):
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

    def disc(self, cx, cy, r, colour, inner=-1.0):
        for y in range(self.height):
            for x in range(self.width):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if inner <= d <= r:
                    self.set(x, y, colour)

    def polygon(self, points, colour):
        for y in range(self.height):
            for x in range(self.width):
                if inside(points, x + 0.5, y + 0.5):
                    self.set(x, y, colour)

    def stroke(self, points, width, colour):
        """A polyline of the given thickness."""
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            for y in range(self.height):
                for x in range(self.width):
                    if segment_distance(x + 0.5, y + 0.5, ax, ay, bx, by) <= width / 2:
                        self.set(x, y, colour)


def inside(points, x, y):
    result = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def lzw(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out = bytearray()
    bits = nbits = 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    def fresh():
        return {(i,): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, size = fresh()
    emit(clear, size)
    word = ()
    for k in indices:
        candidate = word + (k,)
        if candidate in table:
            word = candidate
            continue
        emit(table[word], size)
        if next_code == 4096:
            emit(clear, size)
            table, next_code, size = fresh()
        else:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        word = (k,)
    if word:
        emit(table[word], size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def gif(canvas):
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", canvas.width, canvas.height, 0xF3, 0, 0)  # global table of 16 colours
    for r, g, b in PALETTE:
        data += bytes((r, g, b))
    data += b"\x21\xF9\x04\x01\x00\x00" + bytes((TRANSPARENT,)) + b"\x00"  # transparent index
    data += b"\x2C" + struct.pack("<HHHHB", 0, 0, canvas.width, canvas.height, 0)
    min_code_size = 4
    data.append(min_code_size)
    packed = lzw(canvas.pixels, min_code_size)
    for i in range(0, len(packed), 255):
        chunk = packed[i:i + 255]
        data.append(len(chunk))
        data += chunk
    data += b"\x00\x3B"
    return bytes(data)


def button(face, edge):
    c = Canvas(24, 24)
    c.disc(12, 12, 11, edge)
    c.disc(12, 12, 10, face)
    return c


def back():
    c = Canvas(16, 16)
    c.polygon([(1, 8), (8, 1), (8, 5), (15, 5), (15, 11), (8, 11), (8, 15)], BLUE)
    c.stroke([(2.5, 8), (8, 2.5)], 1, LIGHT_BLUE)
    return c


def ok():
    c = button(GREEN, NAVY)
    c.stroke([(6, 12.5), (10, 16.5), (18, 7.5)], 3, WHITE)
    return c


def cancel():
    c = button(RED, NAVY)
    c.stroke([(7.5, 7.5), (16.5, 16.5)], 3, WHITE)
    c.stroke([(16.5, 7.5), (7.5, 16.5)], 3, WHITE)
    return c


def delete():
    c = Canvas(24, 24)
    c.rect(5, 5, 18, 6, GREY)         # lid
    c.rect(9, 3, 14, 4, GREY)         # handle
    c.polygon([(6, 8), (18, 8), (17, 21), (7, 21)], LIGHT_GREY)
    c.frame(6, 8, 17, 21, GREY)
    for x in (9, 12, 15):
        c.rect(x, 10, x, 19, GREY)
    return c


def help_picture():
    c = Canvas(16, 16)
    c.disc(8, 8, 7.5, BLUE)
    c.stroke([(5.5, 6), (6.5, 4), (9.5, 4), (10.5, 6), (8, 8.5), (8, 10)], 1.6, WHITE)
    c.rect(7, 12, 8, 13, WHITE)
    return c


def puce():
    c = Canvas(9, 9)
    c.disc(4.5, 4.5, 4, BLUE)
    c.disc(3.5, 3.5, 1.3, LIGHT_BLUE)
    return c


def puce1():
    c = Canvas(9, 9)
    c.polygon([(4.5, 0), (9, 4.5), (4.5, 9), (0, 4.5)], ORANGE)
    return c


def puce2():
    c = Canvas(9, 9)
    c.polygon([(1, 0), (8.5, 4.5), (1, 9)], GREEN)
    return c


def refresh():
    c = Canvas(16, 16)
    c.disc(8, 8, 7, GREEN, inner=4.2)
    c.rect(8, 0, 16, 8, TRANSPARENT)  # open quarter
    c.polygon([(8, 0), (15, 3.5), (8, 7.5)], GREEN)
    return c


def logo():
    c = Canvas(120, 32)
    c.rect(0, 0, 119, 31, PALE)
    c.frame(0, 0, 119, 31, NAVY)
    c.disc(16, 16, 11, BLUE, inner=6.5)       # the ring of the mark
    c.disc(16, 16, 4, ORANGE)
    for i, width in enumerate((80, 62, 70)):  # three "lines of code"
        y = 8 + i * 7
        c.rect(34, y, 34 + width, y + 3, (NAVY, BLUE, LIGHT_BLUE)[i])
    return c


def folder(opened):
    c = Canvas(16, 16)
    c.rect(1, 3, 6, 4, SHADE)  # tab
    c.rect(1, 4, 14, 13, SHADE)
    if opened:
        c.rect(2, 5, 13, 7, WHITE)  # a sheet inside
        c.polygon([(3, 7), (16, 7), (13.5, 14), (0.5, 14)], YELLOW)
    else:
        c.rect(1, 6, 14, 13, YELLOW)
    return c


PICTURES = {
    "back.gif": back,
    "cancel.gif": cancel,
    "help.gif": help_picture,
    "ok.gif": ok,
    "puce.gif": puce,
    "puce1.gif": puce1,
    "puce2.gif": puce2,
    "refresh.gif": refresh,
    "delete.gif": delete,
    "logo.gif": logo,
    "folder.gif": lambda: folder(False),
    "folderopen.gif": lambda: folder(True),
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "Ressources", "pic")
    os.makedirs(target, exist_ok=True)
    for name, draw in PICTURES.items():
        with open(os.path.join(target, name), "wb") as f:
            f.write(gif(draw()))


if __name__ == "__main__":
    main()
