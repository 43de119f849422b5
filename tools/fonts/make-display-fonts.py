#!/usr/bin/env python3
"""Makes the three faces of the controller's graphic display as TrueType files from
the glyph table system-6x8.glyphs:

  KRV Default  the 6 x 8 system face, as drawn;
  KRV Bold     an 8 x 10 face: each glyph emboldened and stretched by two rows;
  Impact       the large, condensed face: each glyph doubled with the scale2x rule
               (so that diagonals stay smooth), its column pairs merged back to
               the table's width and emboldened, in a 7 x 16 cell.

Every ink pixel becomes a square of the outline, so a rasteriser without smoothing
draws exactly the pixels of the table at the face's native size and at any whole
multiple of it. Usage: make-display-fonts.py GLYPHS OUT_DIR
"""
import struct
import sys
from pathlib import Path

UNITS_PER_PIXEL = 128


def read_glyphs(path):
    glyphs = {}
    code = None
    rows = []
    for raw in Path(path).read_text(encoding="ascii").splitlines():
        line = raw.strip()
        if not line or line.startswith("# "):
            continue
        if line.startswith("U+"):
            code = int(line[2:], 16)
            rows = []
            glyphs[code] = rows
            continue
        if code is None or len(line) != 5 or set(line) - {"#", "."}:
            raise SystemExit(f"{path}: bad row '{line}'")
        rows.append([c == "#" for c in line])
    for code, rows in glyphs.items():
        if len(rows) != 8:
            raise SystemExit(f"{path}: U+{code:04X} has {len(rows)} rows, not 8")
    return glyphs


def embolden(rows):
    """Each ink pixel also inks the pixel on its right (one column wider)."""
    out = []
    for row in rows:
        wide = row + [False]
        out.append([wide[i] or (i > 0 and wide[i - 1]) for i in range(len(wide))])
    return out


def stretch_rows(rows, doubled):
    out = []
    for i, row in enumerate(rows):
        out.append(list(row))
        if i in doubled:
            out.append(list(row))
    return out


def merge_column_pairs(rows):
    return [[row[i] or row[i + 1] for i in range(0, len(row) - 1, 2)] for row in rows]


def scale2x(rows):
    h, w = len(rows), len(rows[0])

    def at(y, x):
        return rows[y][x] if 0 <= y < h and 0 <= x < w else False

    out = [[False] * (2 * w) for _ in range(2 * h)]
    for y in range(h):
        for x in range(w):
            p, a, b, c, d = at(y, x), at(y - 1, x), at(y, x + 1), at(y, x - 1), at(y + 1, x)
            e0 = a if c == a and c != d and a != b else p
            e1 = b if a == b and a != c and b != d else p
            e2 = c if d == c and d != b and c != a else p
            e3 = d if b == d and b != a and d != c else p
            out[2 * y][2 * x], out[2 * y][2 * x + 1] = e0, e1
            out[2 * y + 1][2 * x], out[2 * y + 1][2 * x + 1] = e2, e3
    return out


# Each face: family, style, file, cell width, rows above the baseline, rows below,
# weight, and how a glyph of the table becomes one of the face.
FACES = [
    ("KRV Default", "Regular", "rigtender-display-system.ttf", 6, 7, 1, 400, lambda g: g),
    ("KRV Bold", "Regular", "rigtender-display-bold.ttf", 8, 8, 2, 700,
     lambda g: stretch_rows(embolden(g), {3, 7})),
    ("Impact", "Regular", "rigtender-display-large.ttf", 7, 14, 2, 700,
     lambda g: embolden(merge_column_pairs(scale2x(g)))),
]


def rectangles(rows, ascent):
    """Runs of ink on each row as (x0, y0, x1, y1) in font units, y up from the baseline."""
    u = UNITS_PER_PIXEL
    for r, row in enumerate(rows):
        x = 0
        while x < len(row):
            if not row[x]:
                x += 1
                continue
            start = x
            while x < len(row) and row[x]:
                x += 1
            top = (ascent - r) * u
            yield (start * u, top - u, x * u, top)


def glyph_data(rects):
    """A simple glyph: one clockwise four-point contour per rectangle."""
    if not rects:
        return b"", (0, 0, 0, 0), 0, 0
    points = []
    ends = []
    for x0, y0, x1, y1 in rects:
        points += [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
        ends.append(len(points) - 1)
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    box = (min(xs), min(ys), max(xs), max(ys))
    data = struct.pack(">hhhhh", len(rects), *box)
    data += struct.pack(f">{len(ends)}H", *ends)
    data += struct.pack(">H", 0)
    data += bytes([1] * len(points))
    px = py = 0
    xd = b""
    yd = b""
    for x, y in points:
        xd += struct.pack(">h", x - px)
        yd += struct.pack(">h", y - py)
        px, py = x, y
    data += xd + yd
    if len(data) % 4:
        data += b"\0" * (4 - len(data) % 4)
    return data, box, len(points), len(rects)


def checksum(data):
    data += b"\0" * ((4 - len(data) % 4) % 4)
    return sum(struct.unpack(f">{len(data) // 4}I", data)) & 0xFFFFFFFF


def cmap_table(codes):
    """Format 4: one segment per code (the table is small), and the closing segment."""
    segments = [(c, c, gid) for gid, c in enumerate(codes, start=1)] + [(0xFFFF, 0xFFFF, 0)]
    n = len(segments)
    search = 2 ** (n.bit_length() - 1) * 2
    ends = b"".join(struct.pack(">H", e) for _, e, _ in segments)
    starts = b"".join(struct.pack(">H", s) for s, _, _ in segments)
    deltas = b"".join(struct.pack(">H", (gid - s) & 0xFFFF if gid else 1) for s, _, gid in segments)
    ranges = b"\0\0" * n
    body = struct.pack(">HHHH", 2 * n, search, search.bit_length() - 2, 2 * n - search)
    body += ends + b"\0\0" + starts + deltas + ranges
    sub = struct.pack(">HHH", 4, 14 + len(body), 0) + body
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub


def name_table(family, style):
    names = {
        0: "Glyphs drawn for rigTender",
        1: family,
        2: style,
        3: f"rigTender: {family}",
        4: family if style == "Regular" else f"{family} {style}",
        5: "Version 1.000",
        6: family.replace(" ", "") + "-" + style,
    }
    records = b""
    strings = b""
    for name_id, text in names.items():
        encoded = text.encode("utf-16-be")
        records += struct.pack(">HHHHHH", 3, 1, 0x409, name_id, len(encoded), len(strings))
        strings += encoded
    return struct.pack(">HHH", 0, len(names), 6 + len(records)) + records + strings


def build_face(glyphs, family, style, cell, ascent, descent, weight, derive):
    u = UNITS_PER_PIXEL
    codes = sorted(glyphs)
    notdef = [[x in (0, cell - 2) or y in (0, ascent - 1) for x in range(cell - 1)] for y in range(ascent)]
    shapes = [notdef] + [derive(glyphs[c]) for c in codes]
    glyf = b""
    loca = [0]
    max_points = max_contours = 0
    boxes = []
    for rows in shapes:
        data, box, points, contours = glyph_data(list(rectangles(rows, ascent)))
        glyf += data
        loca.append(len(glyf))
        boxes.append(box)
        max_points = max(max_points, points)
        max_contours = max(max_contours, contours)
    inked = [b for b in boxes if b != (0, 0, 0, 0)]
    font_box = (min(b[0] for b in inked), min(b[1] for b in inked), max(b[2] for b in inked), max(b[3] for b in inked))
    advance = cell * u
    em = (ascent + descent) * u
    count = len(shapes)
    bold = weight >= 700

    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, em, 0, 0, *font_box,
                       1 if bold else 0, 8, 2, 1, 0)
    hhea = struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, ascent * u, -descent * u, 0, advance,
                       min(b[0] for b in inked), 0, font_box[2], 1, 0, 0, 0, 0, 0, 0, 0, count)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, count, max_points, max_contours, 0, 0, 2, 0, 0, 0, 0, 0, 0,
                       0, 0)
    hmtx = b"".join(struct.pack(">Hh", advance, box[0]) for box in boxes)
    os2 = struct.pack(">HhHHH11h", 4, advance, weight, 5, 0, u * 4, u * 4, 0, u, u * 4, u * 4, 0, u * 3,
                      u, (ascent // 2) * u, 0)
    os2 += bytes([2, 0, 8 if bold else 5, 9, 0, 0, 0, 0, 0, 0])  # panose: monospaced
    os2 += struct.pack(">IIII", 1, 0, 0, 0) + b"NONE"
    os2 += struct.pack(">HHHhhhHHII", 0x20 if bold else 0x40, codes[0], codes[-1], ascent * u, -descent * u, 0,
                       ascent * u, descent * u, 1, 0)
    os2 += struct.pack(">hhHHH", (ascent - 2) * u, ascent * u, 0, 32, 1)
    post = struct.pack(">IIhhIIIII", 0x00030000, 0, -u, u, 1, 0, 0, 0, 0)
    tables = {
        b"OS/2": os2,
        b"cmap": cmap_table(codes),
        b"glyf": glyf,
        b"head": head,
        b"hhea": hhea,
        b"hmtx": hmtx,
        b"loca": b"".join(struct.pack(">I", o) for o in loca),
        b"maxp": maxp,
        b"name": name_table(family, style),
        b"post": post,
    }
    tags = sorted(tables)
    n = len(tags)
    search = 2 ** (n.bit_length() - 1) * 16
    out = struct.pack(">IHHHH", 0x00010000, n, search, (n.bit_length() - 1), n * 16 - search)
    offset = 12 + 16 * n
    directory = b""
    body = b""
    head_at = 0
    for tag in tags:
        data = tables[tag]
        if tag == b"head":
            head_at = offset
        directory += struct.pack(">4sIII", tag, checksum(data), offset, len(data))
        padded = data + b"\0" * ((4 - len(data) % 4) % 4)
        body += padded
        offset += len(padded)
    font = bytearray(out + directory + body)
    adjust = (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF
    font[head_at + 8:head_at + 12] = struct.pack(">I", adjust)
    return bytes(font)


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: make-display-fonts.py GLYPHS OUT_DIR")
    glyphs = read_glyphs(sys.argv[1])
    out = Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for family, style, name, cell, ascent, descent, weight, derive in FACES:
        (out / name).write_bytes(build_face(glyphs, family, style, cell, ascent, descent, weight, derive))


if __name__ == "__main__":
    main()
