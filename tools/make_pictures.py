#!/usr/bin/env python3
"""Draws the window's decorative pictures into src/app/resources with ImageMagick.

The pictures are committed; run this only to change them:
    python3 tools/make_pictures.py
Tool pictures are drawn four times larger and scaled down, which smooths their edges.
"""

import math
import pathlib
import subprocess

OUT = pathlib.Path(__file__).resolve().parent.parent / "src" / "app" / "resources"

GREEN = "#2e9e5b"
DARK_GREEN = "#1d6b3c"
BLUE = "#2f6db5"
DARK = "#34495e"


def convert(*args):
    subprocess.run(["convert", *args], check=True)


def draw(*primitives):
    """ImageMagick arguments for a sequence of (fill, stroke, width, primitive)."""
    args = []
    for fill, stroke, width, primitive in primitives:
        args += ["-fill", fill, "-stroke", stroke, "-strokewidth", str(width), "-draw", primitive]
    return args


def tool(name, *primitives):
    convert("-size", "96x96", "xc:none", *draw(*primitives),
            "-resize", "24x24", "-strip", f"PNG32:{OUT / f'tool-{name}.png'}")


def cross(size, arm, corner):
    """A plus sign filling a square of the given size."""
    a, b = (size - arm) / 2, (size + arm) / 2
    return [
        (GREEN, DARK_GREEN, max(1, size // 48), f"roundrectangle {a},{size * 0.06} {b},{size * 0.94} {corner},{corner}"),
        (GREEN, DARK_GREEN, max(1, size // 48), f"roundrectangle {size * 0.06},{a} {size * 0.94},{b} {corner},{corner}"),
        (GREEN, "none", 0, f"rectangle {a + size // 48},{a + size // 48} {b - size // 48},{b - size // 48}"),
    ]


def capsule(x, y, angle, length, width, left, right):
    """A two-coloured capsule centred on x, y, turned by angle degrees."""
    half, r = length / 2, width / 2
    frame = f"translate {x},{y} rotate {angle}"
    return [
        (left, "#55606a", 1, f"{frame} roundrectangle {-half},{-r} {half},{r} {r},{r}"),
        (right, "none", 0, f"{frame} roundrectangle {0},{-r + 1} {half - 1},{r - 1} {r - 1},{r - 1}"),
        (right, "none", 0, f"{frame} rectangle 0,{-r + 1} {r},{r - 1}"),
        ("none", "#55606a", 1, f"{frame} roundrectangle {-half},{-r} {half},{r} {r},{r}"),
        ("#ffffff80", "none", 0, f"{frame} roundrectangle {-half + r / 2},{-r + 2} {-2},{-r + 4} 1,1"),
    ]


def gear(x, y, outer, inner, teeth):
    """The outline of a gear wheel centred on x, y."""
    points = []
    for k in range(teeth * 4):
        radius = outer if k % 4 in (1, 2) else inner
        angle = math.radians(k * 90 / teeth - 90 / teeth / 2)
        points.append(f"{x + radius * math.sin(angle):.1f},{y - radius * math.cos(angle):.1f}")
    return "polygon " + " ".join(points)


def strip():
    motifs = cross(34, 12, 3)
    shifted = [(f, s, w, f"translate 11,60 {p}") for f, s, w, p in motifs]
    capsules = (capsule(28, 170, -35, 34, 12, "#d9534f", "#f6efe0")
                + capsule(28, 300, 30, 34, 12, "#3c8dbc", "#f6efe0")
                + capsule(28, 430, -35, 34, 12, GREEN, "#f6efe0")
                + capsule(28, 560, 30, 34, 12, "#e8a33d", "#f6efe0"))
    convert("-size", "57x640", "gradient:#e6f4ec-#b9dcc7", *draw(*shifted, *capsules),
            "-type", "TrueColor", "-quality", "90", "-strip", str(OUT / "strip.jpg"))


def icons():
    big = OUT / "icon-256.png"
    convert("-size", "256x256", "xc:none", *draw(*cross(256, 88, 22)), "-strip", f"PNG32:{big}")
    for size in (16, 32, 48):
        convert(str(big), "-resize", f"{size}x{size}", "-strip", f"PNG32:{OUT / f'icon-{size}.png'}")


def tools():
    tool("load",  # an arrow going down into a table
         ("#ffffff", DARK, 4, "rectangle 14,50 82,88"),
         ("none", DARK, 3, "line 14,63 82,63"), ("none", DARK, 3, "line 14,76 82,76"),
         ("none", DARK, 3, "line 37,50 37,88"), ("none", DARK, 3, "line 59,50 59,88"),
         (GREEN, DARK_GREEN, 3, "polygon 38,6 58,6 58,26 72,26 48,50 24,26 38,26"))
    tool("save",  # a diskette
         (BLUE, DARK, 4, "polygon 12,10 74,10 86,22 86,86 12,86"),
         ("#dfe6ee", DARK, 3, "rectangle 26,10 66,36"),
         (DARK, "none", 0, "rectangle 52,15 60,31"),
         ("#ffffff", DARK, 3, "rectangle 22,52 76,86"),
         ("none", "#9aa7b4", 3, "line 30,64 68,64"), ("none", "#9aa7b4", 3, "line 30,74 68,74"))
    tool("info",  # "i" in a blue disc
         (BLUE, DARK, 4, "circle 48,48 48,6"),
         ("#ffffff", "none", 0, "circle 48,27 48,19"),
         ("#ffffff", "none", 0, "roundrectangle 41,40 55,76 4,4"))
    tool("search",  # a magnifier
         ("none", DARK, 14, "line 60,60 84,84"),
         ("#d8ecf7", DARK, 8, "circle 40,40 40,12"),
         ("#ffffff", "none", 0, "ellipse 32,30 7,4 0,360"))
    tool("service",  # a gear
         ("#8a96a3", DARK, 3, gear(48, 48, 44, 33, 8)),
         ("#ffffff", DARK, 3, "circle 48,48 48,33"))
    tool("help",  # a question mark in a green disc
         (GREEN, DARK_GREEN, 4, "circle 48,48 48,6"),
         ("#ffffff", "none", 0, "font DejaVu-Sans-Bold font-size 64 gravity center text 0,4 '?'"))
    tool("exit",  # an open door and an arrow leaving through it
         ("#c9a27a", DARK, 4, "rectangle 10,8 54,88"),
         ("#8d5a32", DARK, 3, "polygon 10,8 38,16 38,94 10,88"),
         (DARK, "none", 0, "circle 32,54 32,50"),
         (GREEN, DARK_GREEN, 3, "polygon 46,40 68,40 68,28 90,50 68,72 68,60 46,60"))


def detail():
    # 24-bit on a white ground, which the panel draws transparent; drawn without
    # smoothing, so that no pale fringe remains around the pill.
    convert("-size", "48x48", "xc:#ffffff", "+antialias", *draw(*capsule(24, 24, -40, 40, 16, "#d9534f", "#f6efe0")),
            "-type", "TrueColor", "-strip", f"PNG24:{OUT / 'detail.png'}")


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    strip()
    icons()
    tools()
    detail()
