#!/usr/bin/env python3
"""How much of a window's picture matches a reference render of it.

Usage: window_matches.py SHOT.ppm REFERENCE.ppm

SHOT is a screenshot that holds the window's client area somewhere inside
whatever frame the window has, REFERENCE the client area alone (as the
offscreen render gives it). Prints the share of the reference's pixels that
the screenshot has equal, where the client area fits best.
"""
import sys


def ppm(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b'P6' or fields[3] != b'255':
        sys.exit(f'{path}: not an 8-bit binary PPM')
    return int(fields[1]), int(fields[2]), data[pos + 1:]


sw, sh, shot = ppm(sys.argv[1])
rw, rh, ref = ppm(sys.argv[2])
if sw < rw or sh < rh:
    sys.exit(f'the screenshot ({sw}x{sh}) is smaller than the reference ({rw}x{rh})')


def px(img, w, x, y):
    i = 3 * (y * w + x)
    return img[i:i + 3]


# The frame's offset: the one where a grid of sample points matches best.
samples = [(x, y) for y in range(0, rh, 5) for x in range(0, rw, 5)]
best = max(((dx, dy) for dy in range(sh - rh + 1) for dx in range(sw - rw + 1)),
           key=lambda o: sum(px(shot, sw, x + o[0], y + o[1]) == px(ref, rw, x, y) for x, y in samples))
dx, dy = best
same = sum(px(shot, sw, x + dx, y + dy) == px(ref, rw, x, y) for y in range(rh) for x in range(rw))
print(f'{same / (rw * rh):.4f} {dx} {dy}')
