#!/usr/bin/env python3
"""Draws the system diagram pictures (data/images/system/) from the system
templates (data/System/).

Every component is drawn inside the outline its template gives, so the
picture and the figures the program hit-tests always agree. The labels are
left blank: the program writes them into the templates' label boxes.

Usage (from the repository root, Python 3 standard library only):
    python3 data/tools/draw_system_diagrams.py
    python3 data/tools/draw_system_diagrams.py --templates data/System \
        --out data/images/system [--preview /tmp/preview]

For each "<name>.xml" it writes "<name> 700 400.bmp" (24-bit, uncompressed).
--preview also writes a PNG per template with the label boxes outlined.
"""

import argparse
import math
import os
import struct
import xml.etree.ElementTree as ET
import zlib

WIDTH, HEIGHT = 700, 400

WHITE = (255, 255, 255)
LINE = (40, 40, 48)
JIRE = (196, 40, 36)      # collector loop
GONGRE = (226, 120, 0)    # supply loop
COLD = (40, 100, 200)     # mains water
PANEL = (52, 92, 168)
TUBE = (170, 196, 236)
HEADER = (120, 120, 130)
TANK = (226, 234, 244)
WATER = (120, 160, 210)
HEATER = (90, 90, 96)
COIL = (210, 60, 40)
PREVIEW = (170, 170, 170)


class Canvas:
    def __init__(self, width, height, colour=WHITE):
        self.width = width
        self.height = height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill_rect(self, left, top, right, bottom, colour):
        for y in range(max(top, 0), min(bottom, self.height - 1) + 1):
            row = self.pixels[y]
            for x in range(max(left, 0), min(right, self.width - 1) + 1):
                row[x] = colour

    def frame_rect(self, left, top, right, bottom, colour, width=1):
        for i in range(width):
            self.fill_rect(left + i, top + i, right - i, top + i, colour)
            self.fill_rect(left + i, bottom - i, right - i, bottom - i, colour)
            self.fill_rect(left + i, top + i, left + i, bottom - i, colour)
            self.fill_rect(right - i, top + i, right - i, bottom - i, colour)

    def line(self, x1, y1, x2, y2, colour, width=1):
        """A line drawn with a square brush of the given width."""
        steps = max(abs(x2 - x1), abs(y2 - y1), 1)
        lo = -(width // 2)
        hi = lo + width - 1
        for i in range(steps + 1):
            x = round(x1 + (x2 - x1) * i / steps)
            y = round(y1 + (y2 - y1) * i / steps)
            self.fill_rect(x + lo, y + lo, x + hi, y + hi, colour)

    def fill_polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(max(math.floor(min(ys)), 0), min(math.ceil(max(ys)), self.height - 1) + 1):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for xa, xb in zip(xs[0::2], xs[1::2]):
                self.fill_rect(math.ceil(xa - 0.5), y, math.floor(xb - 0.5), y, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(math.floor(cy - radius), math.ceil(cy + radius) + 1):
            for x in range(math.floor(cx - radius), math.ceil(cx + radius) + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    self.put(x, y, colour)

    def ring(self, cx, cy, radius, colour, width):
        inner = radius - width
        for y in range(math.floor(cy - radius), math.ceil(cy + radius) + 1):
            for x in range(math.floor(cx - radius), math.ceil(cx + radius) + 1):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if inner * inner < d <= radius * radius:
                    self.put(x, y, colour)

    def bmp(self):
        row_size = (self.width * 3 + 3) // 4 * 4
        image = bytearray()
        for y in range(self.height - 1, -1, -1):  # bottom-up
            row = bytearray()
            for r, g, b in self.pixels[y]:
                row += bytes((b, g, r))
            row += b'\0' * (row_size - len(row))
            image += row
        header = struct.pack('<2sIHHI', b'BM', 54 + len(image), 0, 0, 54)
        info = struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
        return header + info + bytes(image)

    def png(self):
        raw = bytearray()
        for row in self.pixels:
            raw.append(0)
            for pixel in row:
                raw += bytes(pixel)

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

        ihdr = struct.pack('>IIBBBBB', self.width, self.height, 8, 2, 0, 0, 0)
        return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + \
            chunk(b'IEND', b'')


def number(element, name):
    child = element.find(name) if element is not None else None
    try:
        return int(child.text.strip()) if child is not None and child.text else 0
    except ValueError:
        return 0


def bounds(quad):
    xs = [p[0] for p in quad]
    ys = [p[1] for p in quad]
    return min(xs), min(ys), max(xs), max(ys)


def read_template(path):
    """The components of a template as dicts: kind, id, quads, text box."""
    root = ET.parse(path).getroot()
    constructs = root.find('Constructs')
    components = []
    for element in (constructs if constructs is not None else []):
        quads = []
        outline = element.find('Quadrilateral')
        for position in (outline.findall('Position') if outline is not None else []):
            points = position.findall('Point')
            if len(points) != 4:
                break
            quads.append([(number(p, 'X'), number(p, 'Y')) for p in points])
        box = element.find('TextPoint')
        circle = element.find('CircleType')
        components.append({
            'kind': element.tag,
            'id': int(element.get('id', '0')),
            'quads': quads,
            'circle': circle.text if circle is not None else '',
            'from': number(element, 'ConstructIDFrom'),
            'text': (number(box, 'Left'), number(box, 'Top'), number(box, 'Right'), number(box, 'Bottom')),
        })
    return components


def centre_line(quad):
    """The middle line of a pipe segment's outline, inset by half its
    thickness at both ends, so that segments meet at their corners."""
    left, top, right, bottom = bounds(quad)
    if right - left >= bottom - top:
        y = (top + bottom) // 2
        half = (bottom - top) // 2
        return left + half, y, right - half, y
    x = (left + right) // 2
    half = (right - left) // 2
    return x, top + half, x, bottom - half


def draw_pipe(canvas, component):
    colour = JIRE if component['circle'] == 'JiRe' else GONGRE
    for quad in component['quads']:
        canvas.line(*centre_line(quad), colour, 4)


def draw_collector(canvas, component):
    for quad in component['quads']:
        left, top, right, bottom = bounds(quad)
        canvas.fill_rect(left, top, right, bottom, PANEL)
        for x in range(left + 10, right - 5, 12):
            canvas.line(x, top + 8, x, bottom - 8, TUBE, 3)
        canvas.line(left + 4, top + 6, right - 4, top + 6, HEADER, 4)
        canvas.line(left + 4, bottom - 6, right - 4, bottom - 6, HEADER, 4)
        canvas.frame_rect(left, top, right, bottom, LINE, 2)


def draw_tank(canvas, component):
    left = min(bounds(q)[0] for q in component['quads'])
    top = min(bounds(q)[1] for q in component['quads'])
    right = max(bounds(q)[2] for q in component['quads'])
    bottom = max(bounds(q)[3] for q in component['quads'])
    canvas.fill_rect(left, top, right, bottom, TANK)
    # Water level under the vented lid of an open tank.
    level = top + 7
    for x in range(left + 4, right - 4, 10):
        canvas.line(x, level, min(x + 5, right - 4), level, WATER, 2)
    canvas.frame_rect(left, top, right, bottom, LINE, 3)


def draw_heater(canvas, component):
    quads = component['quads']
    if not quads:
        return
    left, top, right, bottom = bounds(quads[0])
    canvas.fill_rect(left, top, right, bottom, HEATER)
    canvas.frame_rect(left, top, right, bottom, LINE, 1)
    # The heating element reaches into the tank.
    for quad in quads[1:]:
        l, t, r, b = bounds(quad)
        mid = (t + b) // 2
        amplitude = max((b - t) // 2 - 3, 2)
        x, y = l, mid
        step = 6
        up = True
        while x + step <= r - 2:
            ny = mid - amplitude if up else mid + amplitude
            canvas.line(x, y, x + step, ny, COIL, 2)
            x, y, up = x + step, ny, not up
        canvas.line(x, y, r - 2, mid, COIL, 2)


def draw_pump(canvas, component, by_id):
    quads = component['quads']
    if not quads:
        return
    left, top, right, bottom = bounds(quads[0])
    cx, cy = (left + right) / 2, (top + bottom) / 2
    radius = min(right - left, bottom - top) / 2
    canvas.disc(cx, cy, radius, WHITE)
    canvas.ring(cx, cy, radius, LINE, 2)
    # The triangle points away from the pipe that feeds the pump.
    dx, dy = 1.0, 0.0
    feed = by_id.get(component['from'])
    if feed and feed['quads']:
        fx, fy = min(((sum(p[0] for p in q) / 4, sum(p[1] for p in q) / 4) for q in feed['quads']),
                     key=lambda c: (c[0] - cx) ** 2 + (c[1] - cy) ** 2)
        length = math.hypot(cx - fx, cy - fy)
        if length > 0:
            dx, dy = (cx - fx) / length, (cy - fy) / length
    r = radius - 4
    tip = (cx + dx * r, cy + dy * r)
    back_left = (cx - dx * r * 0.6 - dy * r * 0.8, cy - dy * r * 0.6 + dx * r * 0.8)
    back_right = (cx - dx * r * 0.6 + dy * r * 0.8, cy - dy * r * 0.6 - dx * r * 0.8)
    canvas.fill_polygon([tip, back_left, back_right], LINE)


def draw_penstock(canvas, component):
    quads = component['quads']
    if not quads:
        return
    # Beyond the valve body the outline holds the mains pipe.
    for quad in quads[1:]:
        canvas.line(*centre_line(quad), COLD, 4)
    left, top, right, bottom = bounds(quads[0])
    cx, cy = (left + right) / 2, (top + bottom) / 2
    if right - left >= bottom - top:
        canvas.fill_polygon([(left, top + 3), (cx, cy), (left, bottom - 3)], LINE)
        canvas.fill_polygon([(right, top + 3), (cx, cy), (right, bottom - 3)], LINE)
        canvas.line(round(cx), round(cy), round(cx), top, LINE, 2)
        canvas.line(round(cx) - 5, top, round(cx) + 5, top, LINE, 2)
    else:
        canvas.fill_polygon([(left + 3, top), (cx, cy), (right - 3, top)], LINE)
        canvas.fill_polygon([(left + 3, bottom), (cx, cy), (right - 3, bottom)], LINE)
        canvas.line(round(cx), round(cy), right, round(cy), LINE, 2)
        canvas.line(right, round(cy) - 5, right, round(cy) + 5, LINE, 2)


def draw_user(canvas, component):
    for quad in component['quads'][:1]:
        left, top, right, bottom = bounds(quad)
        cx = (left + right) // 2
        # Shower: the feed from above, the rose and its spray.
        canvas.line(cx, top, cx, top + 12, GONGRE, 4)
        canvas.fill_polygon([(cx - 6, top + 12), (cx + 6, top + 12), (cx + 16, top + 22), (cx - 16, top + 22)], LINE)
        for i, x in enumerate(range(cx - 14, cx + 15, 7)):
            for y in range(top + 28 + (i % 2) * 4, bottom - 10, 9):
                canvas.line(x, y, x + (x - cx) // 7, y + 4, COLD, 2)
        canvas.line(left + 4, bottom - 4, right - 4, bottom - 4, LINE, 3)


def draw_exchanger(canvas, component):
    for quad in component['quads'][:1]:
        left, top, right, bottom = bounds(quad)
        canvas.fill_rect(left, top, right, bottom, TANK)
        for x in range(left + 5, right - 3, 6):
            canvas.line(x, top + 3, x, bottom - 3, LINE, 1)
        canvas.frame_rect(left, top, right, bottom, LINE, 2)


def draw(components, preview=False):
    canvas = Canvas(WIDTH, HEIGHT)
    by_id = {c['id']: c for c in components}
    # Pipes first: the components cover the pipe ends.
    for component in components:
        if component['kind'] == 'Pipe':
            draw_pipe(canvas, component)
    painters = {
        'WaterTank': draw_tank,
        'AuxillaryHearting': draw_heater,
        'Collect': draw_collector,
        'Penstock': draw_penstock,
        'UserDemand': draw_user,
        'PlateHeatExchanger': draw_exchanger,
    }
    for kind in ('WaterTank', 'AuxillaryHearting', 'Collect', 'Penstock', 'UserDemand', 'PlateHeatExchanger'):
        for component in components:
            if component['kind'] == kind:
                painters[kind](canvas, component)
    for component in components:
        if component['kind'] == 'Pump':
            draw_pump(canvas, component, by_id)
    if preview:
        for component in components:
            canvas.frame_rect(*component['text'], PREVIEW, 1)
    return canvas


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = os.path.dirname(here)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--templates', default=os.path.join(data, 'System'))
    parser.add_argument('--out', default=os.path.join(data, 'images', 'system'))
    parser.add_argument('--preview', help='folder for PNG previews with the label boxes')
    args = parser.parse_args()

    os.makedirs(args.out, exist_ok=True)
    for name in sorted(os.listdir(args.templates)):
        if not name.endswith('.xml'):
            continue
        stem = name[:-4]
        components = read_template(os.path.join(args.templates, name))
        target = os.path.join(args.out, stem + ' %d %d.bmp' % (WIDTH, HEIGHT))
        with open(target, 'wb') as f:
            f.write(draw(components).bmp())
        print(target)
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            with open(os.path.join(args.preview, stem + '.png'), 'wb') as f:
                f.write(draw(components, preview=True).png())


if __name__ == '__main__':
    main()
