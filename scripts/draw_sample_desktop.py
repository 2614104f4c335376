#!/usr/bin/python3
"""Draws a sample desktop for the screen saver to photograph on a virtual display, where the desktop is
bare: a wallpaper of gradients, icons, a few windows with title bars and text, and a taskbar, all drawn
here at any screen size, so that the dimming, the pieces, the bevels and the ghost can be seen.

    /usr/bin/python3 scripts/draw_sample_desktop.py OUT.png WIDTH HEIGHT

Needs Debian's python3-pil, fonts-dejavu-core and fonts-ipafont-gothic.
"""
import math
import sys

from PIL import Image, ImageDraw, ImageFont

SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
DEJAVU_SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"
GOTHIC = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"

FACE = (212, 208, 200)
INK = (24, 24, 32)
PAPER = (250, 250, 244)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def vertical_gradient(size, top, bottom):
    """A picture of the size that runs from the top colour down to the bottom one."""
    width, height = size
    column = Image.new("RGB", (1, height))
    column.putdata([mix(top, bottom, y / max(1, height - 1)) for y in range(height)])
    return column.resize((width, height))


def horizontal_gradient(size, left, right):
    width, height = size
    return vertical_gradient((height, width), left, right).transpose(Image.Transpose.ROTATE_270)


class Desktop:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.unit = min(width / 1024, height / 768)  # the picture is laid out for 1024 x 768
        self.picture = Image.new("RGB", (width, height))
        self.draw = ImageDraw.Draw(self.picture)

    def px(self, value):
        return max(1, round(value * self.unit))

    def font(self, path, points):
        return ImageFont.truetype(path, self.px(points))

    def wallpaper(self):
        self.picture.paste(vertical_gradient((self.width, self.height), (18, 64, 122), (232, 132, 72)))
        # Hills in front of the evening sky, a sun behind them.
        sun = (self.width * 0.72, self.height * 0.56, self.px(70))
        for ring in range(6, 0, -1):
            radius = sun[2] * (1 + ring * 0.35)
            self.draw.ellipse((sun[0] - radius, sun[1] - radius, sun[0] + radius, sun[1] + radius),
                              fill=mix((236, 150, 84), (255, 214, 120), 1 - ring / 7))
        self.draw.ellipse((sun[0] - sun[2], sun[1] - sun[2], sun[0] + sun[2], sun[1] + sun[2]), fill=(255, 236, 170))
        for layer, colour in enumerate([(96, 64, 120), (60, 44, 96), (34, 40, 70)]):
            base = self.height * (0.62 + layer * 0.1)
            amplitude = self.height * (0.06 - layer * 0.012)
            points = [(x, base - amplitude * math.sin(x / self.width * math.pi * (2 + layer) + layer))
                      for x in range(0, self.width + 8, 8)]
            self.draw.polygon(points + [(self.width, self.height), (0, self.height)], fill=colour)

    def icon(self, x, y, kind, label):
        size = self.px(40)
        left, top = round(x - size / 2), round(y)
        box = (left, top, left + size, top + size)
        if kind == "computer":
            self.draw.rectangle(box, fill=(200, 200, 210), outline=INK)
            self.draw.rectangle((left + 4, top + 4, left + size - 4, top + size * 3 // 4), fill=(40, 120, 200))
        elif kind == "folder":
            self.draw.rectangle((left, top + size // 6, left + size // 2, top + size // 3), fill=(230, 180, 40))
            self.draw.rectangle((left, top + size // 4, left + size, top + size), fill=(250, 204, 70), outline=INK)
        elif kind == "document":
            self.draw.rectangle((left + size // 6, top, left + size * 5 // 6, top + size), fill=PAPER, outline=INK)
            for line in range(5):
                row = top + size // 6 + line * size // 7
                self.draw.line((left + size // 4, row, left + size * 3 // 4, row), fill=(60, 90, 200))
        elif kind == "picture":
            self.draw.rectangle(box, fill=(120, 200, 240), outline=INK)
            self.draw.polygon([(left, top + size), (left + size // 2, top + size // 3), (left + size, top + size)],
                              fill=(40, 150, 70))
            self.draw.ellipse((left + size * 2 // 3, top + 4, left + size - 4, top + size // 3), fill=(250, 230, 60))
        elif kind == "bin":
            self.draw.rectangle((left + size // 5, top + size // 5, left + size * 4 // 5, top + size),
                                fill=(150, 170, 180), outline=INK)
            self.draw.rectangle((left + size // 8, top + size // 10, left + size * 7 // 8, top + size // 5),
                                fill=(120, 140, 150), outline=INK)
        font = self.font(SANS, 11)
        width = self.draw.textlength(label, font=font)
        self.draw.text((x - width / 2 + 1, top + size + 5), label, font=font, fill=(0, 0, 0))
        self.draw.text((x - width / 2, top + size + 4), label, font=font, fill=(255, 255, 255))

    def window(self, box, title, active, body):
        """A window with a frame, a title bar and its buttons; body draws into the client area."""
        left, top, right, bottom = (round(v) for v in box)
        bar = self.px(24)
        self.draw.rectangle((left + 4, top + 4, right + 4, bottom + 4), fill=mix((0, 0, 0), (40, 40, 60), 0.5))
        self.draw.rectangle((left, top, right, bottom), fill=FACE, outline=(90, 90, 100))
        colours = ((10, 36, 106), (166, 202, 240)) if active else ((110, 110, 110), (190, 190, 190))
        self.picture.paste(horizontal_gradient((right - left - 5, bar), *colours), (left + 3, top + 3))
        self.draw.text((left + self.px(8), top + 3 + bar // 2), title, font=self.font(SANS_BOLD, 12),
                       fill=(255, 255, 255), anchor="lm")
        button = bar - 6
        for index, mark in enumerate(["x", "□", "_"]):
            bx = right - 5 - (index + 1) * (button + 3)
            self.draw.rectangle((bx, top + 6, bx + button, top + 6 + button), fill=FACE, outline=INK)
            self.draw.text((bx + button / 2, top + 6 + button / 2), mark, font=self.font(SANS_BOLD, 11), fill=INK,
                           anchor="mm")
        body((left + 4, top + bar + 6, right - 4, bottom - 4))

    def editor(self, area):
        left, top, right, bottom = area
        menu = self.font(SANS, 11)
        self.draw.text((left + 4, top), "File   Edit   View   Help", font=menu, fill=INK)
        page_top = top + self.px(18)
        self.draw.rectangle((left, page_top, right, bottom), fill=PAPER, outline=(120, 120, 120))
        lines = [("A letter to the flock", SANS_BOLD, 15, (20, 60, 140)),
                 ("Dear Kestrin, the screen is yours tonight:", SANS, 12, INK),
                 ("cut the desk into sixteen tiles, shuffle", SANS, 12, INK),
                 ("them and slide every piece home again.", SANS, 12, INK),
                 ("スクリーンセーバーの時間です。", GOTHIC, 13, (150, 30, 30)),
                 ("タイルを並べ替えて、元に戻します。", GOTHIC, 13, INK),
                 ("for (move : history) play(reverse(move));", MONO, 11, (30, 110, 50)),
                 ("One move in fifty, a ghost peeks out.", SANS, 12, INK),
                 ("Then the tiles fall, or fly apart,", SANS, 12, INK),
                 ("and the show begins again.", SANS, 12, INK),
                 ("    Yours, the desk", DEJAVU_SERIF, 13, (110, 60, 20))]
        y = page_top + self.px(8)
        for text, path, points, colour in lines:
            font = self.font(path, points)
            if y + self.px(points) > bottom:
                break
            self.draw.text((left + self.px(10), y), text, font=font, fill=colour)
            y += self.px(points * 1.7)
        self.draw.rectangle((right - self.px(14), page_top, right, bottom), fill=(226, 224, 218),
                            outline=(150, 150, 150))
        self.draw.rectangle((right - self.px(12), page_top + self.px(20), right - 2, page_top + self.px(70)),
                            fill=FACE, outline=INK)

    def chart(self, area):
        left, top, right, bottom = area
        self.draw.rectangle(area, fill=(252, 252, 255))
        values = [0.35, 0.6, 0.45, 0.8, 0.55, 0.95, 0.7]
        palette = [(220, 60, 60), (240, 150, 40), (230, 210, 40), (60, 170, 80), (40, 140, 210), (90, 80, 200),
                   (180, 70, 170)]
        gap = (right - left) / (len(values) * 3 + 1)
        base = bottom - self.px(22)
        for index, (value, colour) in enumerate(zip(values, palette)):
            x = left + gap * (1 + index * 3)
            bar_top = base - (base - top - self.px(12)) * value
            bar = vertical_gradient((round(gap * 2), max(1, round(base - bar_top))), mix(colour, PAPER, 0.35), colour)
            self.picture.paste(bar, (round(x), round(bar_top)))
            self.draw.text((x + gap, base + self.px(4)), "SMTWTFS"[index], font=self.font(SANS, 10), fill=INK,
                           anchor="mt")
        self.draw.line((left + 4, base, right - 4, base), fill=INK, width=self.px(2))

    def files(self, area):
        left, top, right, bottom = area
        self.draw.rectangle(area, fill=(255, 255, 250))
        header = self.font(SANS_BOLD, 11)
        self.draw.rectangle((left, top, right, top + self.px(18)), fill=(228, 226, 220))
        self.draw.text((left + self.px(26), top + self.px(2)), "Name", font=header, fill=INK)
        self.draw.text((right - self.px(70), top + self.px(2)), "Size", font=header, fill=INK)
        entries = [("Holidays", "", (250, 204, 70)), ("kestrin.scr", "1.2 MB", (60, 120, 210)),
                   ("notes.txt", "4 KB", (200, 200, 200)), ("夕焼け.png", "820 KB", (230, 110, 60)),
                   ("budget.ods", "36 KB", (70, 170, 90)), ("music", "", (250, 204, 70))]
        row = self.px(20)
        for index, (name, size, colour) in enumerate(entries):
            y = top + self.px(20) + index * row
            if y + row > bottom:
                break
            if index == 1:
                self.draw.rectangle((left, y, right, y + row - 1), fill=(190, 214, 250))
            self.draw.rectangle((left + self.px(6), y + 3, left + self.px(20), y + row - 4), fill=colour, outline=INK)
            self.draw.text((left + self.px(26), y + 2), name, font=self.font(GOTHIC, 12), fill=INK)
            self.draw.text((right - self.px(70), y + 2), size, font=self.font(SANS, 11), fill=INK)

    def swatches(self, area):
        """A grid of hues across, lighter to darker down."""
        left, top, right, bottom = area
        columns, rows = 8, 4
        cell_width, cell_height = (right - left) / columns, (bottom - top) / rows
        for row in range(rows):
            for column in range(columns):
                hue = column / columns * 6
                sector, fraction = int(hue), hue - int(hue)
                rising, falling = round(255 * fraction), round(255 * (1 - fraction))
                pure = [(255, rising, 0), (falling, 255, 0), (0, 255, rising), (0, falling, 255), (rising, 0, 255),
                        (255, 0, falling)][sector]
                colour = mix(mix(pure, (255, 255, 255), 0.5), (40, 20, 60), row / rows)
                x, y = left + column * cell_width, top + row * cell_height
                self.draw.rectangle((round(x) + 2, round(y) + 2, round(x + cell_width) - 2, round(y + cell_height) - 2),
                                    fill=colour, outline=(90, 90, 100))

    def taskbar(self):
        height = self.px(32)
        top = self.height - height
        self.picture.paste(vertical_gradient((self.width, height), (64, 96, 170), (28, 48, 110)), (0, top))
        start = (4, top + 4, 4 + self.px(90), self.height - 4)
        self.draw.rounded_rectangle(start, radius=self.px(10), fill=(60, 160, 70), outline=(20, 80, 30))
        self.draw.text(((start[0] + start[2]) / 2, (start[1] + start[3]) / 2), "Start", font=self.font(SANS_BOLD, 13),
                       fill=(255, 255, 255), anchor="mm")
        for index, name in enumerate(["Letter - Editor", "Week", "Files", "Colours"]):
            left = start[2] + self.px(10) + index * self.px(130)
            self.draw.rectangle((left, top + 5, left + self.px(122), self.height - 5),
                                fill=(90, 120, 190) if index == 0 else (50, 78, 150), outline=(20, 30, 80))
            self.draw.text((left + self.px(8), top + height / 2), name, font=self.font(SANS, 11), fill=(255, 255, 255),
                           anchor="lm")
        self.draw.text((self.width - self.px(12), top + height / 2), "21:47", font=self.font(SANS_BOLD, 12),
                       fill=(255, 255, 255), anchor="rm")

    def paint(self):
        self.wallpaper()
        for index, (kind, label) in enumerate([("computer", "Computer"), ("folder", "Documents"),
                                                ("picture", "Pictures"), ("document", "Readme"), ("bin", "Bin")]):
            self.icon(self.px(52), self.px(20) + index * self.px(88), kind, label)
        w, h = self.width, self.height
        self.window((w * 0.57, h * 0.05, w * 0.96, h * 0.40), "Week", False, self.chart)
        self.window((w * 0.58, h * 0.53, w * 0.96, h * 0.88), "Files", False, self.files)
        self.window((w * 0.20, h * 0.62, w * 0.50, h * 0.90), "Colours", False, self.swatches)
        self.window((w * 0.14, h * 0.08, w * 0.55, h * 0.56), "Letter - Editor", True, self.editor)
        self.taskbar()
        return self.picture


def main(out, width, height):
    Desktop(int(width), int(height)).paint().save(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
