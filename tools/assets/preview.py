#!/usr/bin/python3 -B
"""Draws the sprites of a sheet side by side, with origins and collision shapes, without building the game."""
import argparse
import re
from pathlib import Path

from PIL import Image, ImageDraw

from build_sprites import build_sheet
from common import cache_folder

WIDTH = 1600
GAP = 8
LABEL_HEIGHT = 14


def frame_picture(record, sprite, index, zoom, marks):
    page, x, y, width, height, left, top = sprite["frames"][index]
    picture = Image.open(cache_folder("pages") / record["pages"][page]).crop((x, y, x + width, y + height))
    picture = picture.resize([max(1, round(side * zoom / sprite["zoom"])) for side in picture.size], Image.LANCZOS)
    if marks:
        def place(px, py):
            return (px - left) * zoom, (py - top) * zoom
        pen = ImageDraw.Draw(picture)
        pen.ellipse([*place(-1, -1), *place(1, 1)], "magenta")
        for shape in sprite["shapes"][index % max(1, len(sprite["shapes"])):][:1]:
            if shape["kind"] == "polygon":
                pen.polygon([place(*point) for point in shape["points"]], outline="magenta")
            else:
                (cx, cy), (rx, ry) = shape["points"]
                pen.ellipse([*place(cx - rx, cy - ry), *place(cx + rx, cy + ry)], outline="magenta")
    return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("picture", type=Path, help="the PNG to write")
    parser.add_argument("--only", default="", help="a pattern for the names of the sprites to show")
    parser.add_argument("--zoom", type=float, default=2, help="pixels to the view unit")
    parser.add_argument("--ground", default="#5c8a46", help="the colour behind the sprites")
    parser.add_argument("--marks", action="store_true", help="mark origins and collision shapes")
    arguments = parser.parse_args()

    record = build_sheet(arguments.sheet.resolve())
    placed, x, y, row = [], GAP, GAP, 0
    for sprite in (sprite for sprite in record["sprites"] if re.search(arguments.only, sprite["name"])):
        for index in range(len(sprite["frames"])):
            picture = frame_picture(record, sprite, index, arguments.zoom, arguments.marks)
            label = str(index) if index else sprite["name"]
            width = max(picture.width, 6 * len(label))
            if x + width > WIDTH and x > GAP:
                x, y, row = GAP, y + row + GAP, 0
            placed.append((x, y, label, picture))
            x, row = x + width + GAP, max(row, picture.height + LABEL_HEIGHT)
    width = max([WIDTH] + [left + picture.width for left, _, _, picture in placed])
    result = Image.new("RGBA", (width, y + row + GAP), arguments.ground)
    for x, y, label, picture in placed:
        result.alpha_composite(picture, (x, y + LABEL_HEIGHT))
        ImageDraw.Draw(result).text((x, y), label, "white")
    result.convert("RGB").save(arguments.picture)


if __name__ == "__main__":
    main()
