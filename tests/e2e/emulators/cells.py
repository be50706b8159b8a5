"""Checks a terminal window's screenshot (xwd's format) cell by cell.

The cell grid comes from the window's size and the known rows and
columns: the cell is the window's size divided by them (rounded down),
the rest an even border round the text. Colours are compared by kind
(black, blue, green, cyan, red, magenta, yellow, white), as each
emulator has its own shades of the 16 terminal colours.

    cells.py SHOT ROWS COLS CHECK...

Each CHECK is one argument, its words separated by spaces:
    bg R C COLOUR            the cell's background (its commonest pixel)
    area R1 C1 R2 C2 COLOUR [R C1 C2]
                             every cell of the rectangle has that
                             background, but for the cells C1..C2 of row R
    ink R C COLOUR           the cell holds glyph pixels of that colour
    double R C               a double-line corner: two parallel strokes
                             each way, a quarter of the cell in
    blank R C                no glyph pixels at all in the cell
Rows and columns count from 0. Exit status 0 when every check holds;
otherwise each failure is printed.
"""
import collections
import struct
import sys

COLOURS = ["black", "blue", "green", "cyan", "red", "magenta", "yellow", "white"]


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    ncolors = fields[19]
    if bits_per_pixel != 32:
        sys.exit("%s: %d bits a pixel, not 32" % (path, bits_per_pixel))
    pixels = data[header_size + 12 * ncolors:]
    return width, height, bytes_per_line, pixels, byte_order == 0


class Shot:
    def __init__(self, path, rows, cols):
        self.width, self.height, self.stride, self.pixels, lsb_first = read_xwd(path)
        # The bytes of red, green and blue within a pixel's four.
        self.channels = (2, 1, 0) if lsb_first else (1, 2, 3)
        self.cw, self.ch = self.width // cols, self.height // rows
        self.x0 = (self.width - cols * self.cw) // 2
        self.y0 = (self.height - rows * self.ch) // 2

    def cell_pixels(self, r, c):
        """The cell's pixels, a list of rows of (red, green, blue)."""
        x, y = self.x0 + c * self.cw, self.y0 + r * self.ch
        red, green, blue = self.channels
        rows = []
        for j in range(y, y + self.ch):
            line = self.pixels[j * self.stride + 4 * x:j * self.stride + 4 * (x + self.cw)]
            rows.append(list(zip(line[red::4], line[green::4], line[blue::4])))
        return rows


def kind(rgb):
    r, g, b = rgb
    return COLOURS[(r >= 0x80) * 4 + (g >= 0x80) * 2 + (b >= 0x80)]


def background(cell):
    counts = collections.Counter(p for row in cell for p in row)
    return counts.most_common(1)[0][0]


def strokes(line, bg):
    """Runs of pixels unlike the background along a line of pixels."""
    runs, inside = 0, False
    for p in line:
        ink = max(abs(a - b) for a, b in zip(p, bg)) > 60
        if ink and not inside:
            runs += 1
        inside = ink
    return runs


def check(shot, words):
    op, args = words[0], words[1:]
    if op == "area":
        r1, c1, r2, c2 = map(int, args[:4])
        hole = list(map(int, args[5:8])) if len(args) >= 8 else [-1, 0, -1]
        cells = [(r, c) for r in range(r1, r2 + 1) for c in range(c1, c2 + 1)
                 if not (r == hole[0] and hole[1] <= c <= hole[2])]
        wrong = [(r, c, kind(background(shot.cell_pixels(r, c)))) for r, c in cells]
        wrong = [w for w in wrong if w[2] != args[4]]
        return "" if not wrong else "not %s: %s" % (args[4], " ".join("%d,%d:%s" % w for w in wrong[:12]))
    r, c = int(args[0]), int(args[1])
    cell = shot.cell_pixels(r, c)
    bg = background(cell)
    if op == "bg":
        return "" if kind(bg) == args[2] else "background %s" % kind(bg)
    if op == "ink":
        n = sum(1 for row in cell for p in row if p != bg and kind(p) == args[2])
        return "" if n >= 3 else "%d pixels of %s ink" % (n, args[2])
    if op == "blank":
        n = sum(1 for row in cell for p in row if p != bg)
        return "" if n == 0 else "%d glyph pixels" % n
    if op == "double":
        # A quarter in from either side: the strokes of any of the four corners.
        across = max(strokes(cell[y], bg) for y in (shot.ch // 4, shot.ch * 3 // 4))
        down = max(strokes([row[x] for row in cell], bg) for x in (shot.cw // 4, shot.cw * 3 // 4))
        return "" if across == 2 and down == 2 else "%d strokes across, %d down" % (across, down)
    return "unknown check"


def main():
    shot = Shot(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
    failed = 0
    for wanted in sys.argv[4:]:
        why = check(shot, wanted.split())
        if why:
            print("%s: %s (cell %dx%d px at %d,%d)" % (wanted, why, shot.cw, shot.ch, shot.x0, shot.y0))
            failed = 1
    sys.exit(failed)


if __name__ == "__main__":
    main()
