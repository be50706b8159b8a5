#!/usr/bin/env python3
"""Turns a terminal capture (text with ANSI SGR colour sequences, as
`tmux capture-pane -e -p` writes it) into an SVG picture of the screen.

    ansi_to_svg.py COLUMNS ROWS < capture > picture.svg

Each cell keeps its glyph, its foreground and its background; the 16
standard colours are drawn in the PC's VGA palette, as the programs mean
them. Runs of cells with the same colours become one rectangle and one
text element each, so the picture stays small."""
import re
import sys
from html import escape

CELL_W, CELL_H, FONT_SIZE = 9, 18, 15
# ANSI colour order (black, red, green, yellow, blue, magenta, cyan, white,
# then the bright ones) in the VGA palette.
PALETTE = ["#000000", "#aa0000", "#00aa00", "#aa5500", "#0000aa", "#aa00aa", "#00aaaa", "#aaaaaa",
           "#555555", "#ff5555", "#55ff55", "#ffff55", "#5555ff", "#ff55ff", "#55ffff", "#ffffff"]
DEFAULT_FG, DEFAULT_BG = PALETTE[7], PALETTE[0]
SGR = re.compile(r"\x1b\[([0-9;:]*)m")


def colour_256(n):
    if n < 16:
        return PALETTE[n]
    if n >= 232:
        v = 8 + 10 * (n - 232)
        return "#%02x%02x%02x" % (v, v, v)
    n -= 16
    steps = [0, 95, 135, 175, 215, 255]
    return "#%02x%02x%02x" % (steps[n // 36], steps[n // 6 % 6], steps[n % 6])


class Pen:
    def __init__(self):
        self.reset()

    def reset(self):
        self.fg, self.bg, self.reverse = DEFAULT_FG, DEFAULT_BG, False

    def apply(self, params):
        codes = [int(p) if p else 0 for p in re.split("[;:]", params)] if params else [0]
        i = 0
        while i < len(codes):
            c = codes[i]
            if c == 0:
                self.reset()
            elif c == 7:
                self.reverse = True
            elif c == 27:
                self.reverse = False
            elif 30 <= c <= 37:
                self.fg = PALETTE[c - 30]
            elif 90 <= c <= 97:
                self.fg = PALETTE[c - 90 + 8]
            elif 40 <= c <= 47:
                self.bg = PALETTE[c - 40]
            elif 100 <= c <= 107:
                self.bg = PALETTE[c - 100 + 8]
            elif c == 39:
                self.fg = DEFAULT_FG
            elif c == 49:
                self.bg = DEFAULT_BG
            elif c in (38, 48) and i + 1 < len(codes):
                if codes[i + 1] == 5 and i + 2 < len(codes):
                    value, i = colour_256(codes[i + 2]), i + 2
                elif codes[i + 1] == 2 and i + 4 < len(codes):
                    value, i = "#%02x%02x%02x" % tuple(codes[i + 2:i + 5]), i + 4
                else:
                    value = None
                if value:
                    setattr(self, "fg" if c == 38 else "bg", value)
            i += 1

    def cell(self, ch):
        fg, bg = (self.bg, self.fg) if self.reverse else (self.fg, self.bg)
        return ch, fg, bg


def parse(text, cols, rows):
    """The screen as rows of (glyph, fg, bg) cells, padded to its size."""
    pen = Pen()
    screen = []
    for line in text.split("\n")[:rows]:
        cells = []
        pos = 0
        for m in SGR.finditer(line):
            cells += [pen.cell(ch) for ch in line[pos:m.start()]]
            pen.apply(m.group(1))
            pos = m.end()
        cells += [pen.cell(ch) for ch in line[pos:]]
        cells = cells[:cols]
        cells += [(" ", DEFAULT_FG, DEFAULT_BG)] * (cols - len(cells))
        screen.append(cells)
    while len(screen) < rows:
        screen.append([(" ", DEFAULT_FG, DEFAULT_BG)] * cols)
    return screen


def runs(cells, key):
    """(start, length, key value) for each run of cells with the same key."""
    start = 0
    for i in range(1, len(cells) + 1):
        if i == len(cells) or key(cells[i]) != key(cells[start]):
            yield start, i - start, key(cells[start])
            start = i


def svg(screen, cols, rows):
    width, height = cols * CELL_W, rows * CELL_H
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (width, height, width, height),
           '<rect width="100%%" height="100%%" fill="%s"/>' % DEFAULT_BG,
           '<g shape-rendering="crispEdges">']
    for y, cells in enumerate(screen):
        for start, length, bg in runs(cells, lambda c: c[2]):
            if bg != DEFAULT_BG:
                out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                           % (start * CELL_W, y * CELL_H, length * CELL_W, CELL_H, bg))
    out.append('</g>')
    out.append('<g font-family="DejaVu Sans Mono, Consolas, Menlo, monospace" font-size="%d" '
               '>' % FONT_SIZE)
    baseline = CELL_H - 5
    for y, cells in enumerate(screen):
        # One element a word (glyphs of one colour between blanks), held
        # to the width of its cells, so that frames line up whatever the
        # viewer's font.
        for start, length, (fg, blank) in runs(cells, lambda c: (c[1], c[0] == " ")):
            if blank:
                continue
            word = "".join(c[0] for c in cells[start:start + length])
            out.append('<text x="%d" y="%d" fill="%s" textLength="%d" lengthAdjust="spacingAndGlyphs">%s</text>'
                       % (start * CELL_W, y * CELL_H + baseline, fg, length * CELL_W, escape(word)))
    out.append('</g>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


def main():
    cols, rows = int(sys.argv[1]), int(sys.argv[2])
    text = sys.stdin.buffer.read().decode("utf-8", "replace")
    sys.stdout.write(svg(parse(text, cols, rows), cols, rows))


if __name__ == "__main__":
    main()
