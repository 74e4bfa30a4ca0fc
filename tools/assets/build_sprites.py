"""Turns the sheets under assets/sprites into atlas pages and C++ constants."""
import io
import json
import math
import os
import re
import runpy
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from common import (GENERATED, PAGE_KIND, PAGE_SUFFIX, ROOT, build_arguments, cache_folder, digest, fill_folder,
                    job_count, page_bytes, write_if_changed)

SPRITES = ROOT / "assets" / "sprites"
PAGE_SIZE = 2048
OWN_SPRITE_PIXELS = 60_000  # a sprite this large has pages of its own
LARGE_PIXELS = 250_000  # and so has a frame this large
MARGIN = 2  # clear pixels that belong to a frame, so that its edge fades instead of being cut
GAP = 4  # pixels between frames, so that a shrunken sprite does not pick up its neighbour
ICON = "Game_icon"


def all_sheets():
    return sorted(file for file in SPRITES.glob("*/*.py") if file.parent.name != "kit" and file.name[0] != "_")


def sheet_name(sheet):
    return f"{sheet.parent.name}-{sheet.stem}"


# Drawing one sheet. Each runs in a process of its own.

def run_sheet(sheet):
    """Returns the sprites that sheet declares and every source file that it read on the way."""
    read = {sheet}

    def note_source(event, arguments):
        if event == "open" and isinstance(arguments[0], (str, Path)):
            file = Path(arguments[0]).resolve()
            if file.suffix in (".py", ".svg", ".toml") and ROOT in file.parents:
                read.add(file)

    sys.addaudithook(note_source)
    sys.path[:0] = [str(sheet.parent), str(SPRITES)]
    from kit import drawing
    from kit.sheet import DECLARED
    drawing.load_drawings(sheet.parent / "svg")
    runpy.run_path(str(sheet))
    modules = (Path(module.__file__) for module in sys.modules.values() if getattr(module, "__file__", None))
    return DECLARED, read | {file for file in modules if ROOT in file.parents}


def rasterise(sprite, frame):
    from PIL import Image
    left, top, width, height = sprite["area"]
    zoom = sprite["zoom"]
    width, height = math.ceil(width * zoom), math.ceil(height * zoom)
    ids = {}  # renumbered, so that a change earlier in the sheet does not make this frame look new
    body = re.sub(r'(?<=[#"])n\d+', lambda found: ids.setdefault(found[0], f"n{len(ids)}"), frame)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="{left} {top} {width / zoom} {height / zoom}">{body}</svg>')
    known = set(re.findall(r'\bid="([^"]+)"', body))
    for reference in re.findall(r'(?:url\(|href=")#([^)"]+)', body):
        if reference not in known:  # rsvg-convert would pass over it in silence
            sys.exit(f"{sprite['name']}: nothing has the id {reference}")
    cached = cache_folder("frames") / f"{digest(svg)}.png"
    if not cached.exists():
        result = subprocess.run(["rsvg-convert", "--unlimited"], input=svg.encode(), capture_output=True)
        if result.returncode:
            sys.exit(f"{sprite['name']}: {result.stderr.decode().strip()}")
        write_if_changed(cached, result.stdout)
    return Image.open(cached).convert("RGBA")


def trimmed(sprite, frame):
    """The frame without its empty margins, and where its top left corner lies in view units."""
    picture = rasterise(sprite, frame)
    left, top, right, bottom = 0, 0, *picture.size
    if not sprite["tiled"]:
        used = picture.getchannel("A").getbbox() or (0, 0, 1, 1)
        left, top = max(used[0] - MARGIN, 0), max(used[1] - MARGIN, 0)
        right, bottom = min(used[2] + MARGIN, right), min(used[3] + MARGIN, bottom)
    corner = [start + pixels / sprite["zoom"] for start, pixels in zip(sprite["area"], (left, top))]
    return {"picture": picture.crop((left, top, right, bottom)), "corner": corner, "tiled": sprite["tiled"]}


def pixel_count(frames):
    return sum(frame["picture"].width * frame["picture"].height for frame in frames)


def pack(frames):
    """Places the frames on squarish pages, tallest first and row by row. Returns the frames of each page."""
    page_width = min(PAGE_SIZE, 1.15 * math.sqrt(pixel_count(frames)))
    pages, x, y, row = [], 0, 0, 0
    for frame in sorted(frames, key=lambda frame: -frame["picture"].height):
        width, height = frame["picture"].size
        if x + width > page_width:
            x, y, row = 0, y + row, 0
        if not pages or y + height > PAGE_SIZE:
            x, y, row = 0, 0, 0
            pages.append([])
        frame.update(x=x, y=y)
        pages[-1].append(frame)
        x, row = x + width + GAP, max(row, height + GAP)
    return pages


def lay_out(sprites):
    """A page is loaded when it is first drawn from, so only small sprites share one. Returns the frames of each page."""
    groups, small = [], []
    for frames in sprites:
        alone = [frame["tiled"] or pixel_count([frame]) > LARGE_PIXELS for frame in frames]
        groups += [[frame] for frame, is_alone in zip(frames, alone) if is_alone]
        rest = [frame for frame, is_alone in zip(frames, alone) if not is_alone]
        if pixel_count(rest) > OWN_SPRITE_PIXELS:
            groups.append(rest)
        else:
            small += rest
    pages = [page for group in groups + [small] for page in pack(group)]
    for number, frames in enumerate(pages):
        for frame in frames:
            frame["page"] = number
    return pages


def save_page(frames):
    from PIL import Image
    size = max(f["x"] + f["picture"].width for f in frames), max(f["y"] + f["picture"].height for f in frames)
    page = Image.new("RGBA", size)
    for frame in frames:
        page.paste(frame["picture"], (frame["x"], frame["y"]))
    name = f"{digest(str(size), page.tobytes())}.png"
    if not (cache_folder("pages") / name).exists():
        data = io.BytesIO()
        page.save(data, "PNG", compress_level=4)
        write_if_changed(cache_folder("pages") / name, data.getvalue())
    return name


def draw_sheet(sheet):
    sprites, sources = run_sheet(sheet)
    with ThreadPoolExecutor(job_count()) as pool:
        pending = [[pool.submit(trimmed, sprite, frame) for frame in sprite["frames"]] for sprite in sprites]
        drawn = [[frame.result() for frame in frames] for frames in pending]
        pages = list(pool.map(save_page, lay_out(drawn)))
    for sprite, own in zip(sprites, drawn):
        sprite["frames"] = [[f["page"], f["x"], f["y"], *f["picture"].size, *f["corner"]] for f in own]
    sources = {str(file.relative_to(ROOT)): digest(file) for file in sorted(sources)}
    record = json.dumps({"sources": sources, "pages": pages, "sprites": sprites})
    write_if_changed(records_folder(sheet) / f"{digest(json.dumps(sources))}.json", record)


# The whole build

def records_folder(sheet):
    drawings = sorted(file.name for folder in (sheet.parent, SPRITES / "kit") for file in folder.glob("svg/*.svg"))
    return cache_folder(f"sheets/{sheet_name(sheet)}-{digest(sheet, *drawings)}")


def cached_record(sheet):
    for file in records_folder(sheet).glob("*.json"):
        record = json.loads(file.read_text())
        if all((ROOT / name).exists() and digest(ROOT / name) == known for name, known in record["sources"].items()):
            return record
    return None


def build_sheet(sheet):
    """The pages and sprites of sheet, drawn anew only when one of its sources has changed."""
    record = cached_record(sheet)
    if record is None:
        print(f"Drawing {sheet.relative_to(ROOT)}", flush=True)
        # A fixed hash seed keeps the order of sets, and so every picture, the same from run to run.
        result = subprocess.run([sys.executable, "-B", __file__, "--draw", sheet],
                                env={**os.environ, "PYTHONHASHSEED": "0"})
        record = cached_record(sheet)
        if result.returncode or record is None:
            sys.exit(f"{sheet.relative_to(ROOT)} could not be drawn")
    return record


def packed_page(drawn):
    """The page as the game loads it, made once from the drawn page (a PNG in the cache)."""
    packed = cache_folder("pages") / f"{digest(drawn, PAGE_KIND)}{PAGE_SUFFIX}"
    if not packed.exists():
        from PIL import Image
        with Image.open(cache_folder("pages") / drawn) as picture:
            write_if_changed(packed, page_bytes(picture))
    return packed


def braces(values):
    return "{" + ", ".join(braces(v) if isinstance(v, (list, tuple)) else f"{v:g}" for v in values) + "}"


def sprite_definition(sprite, page_prefix):
    name, zoom = sprite["name"], sprite["zoom"]
    frames = "".join(f"    {{&{page_prefix}{page}, {braces((x, y, w, h))}, {braces((left, top, w / zoom, h / zoom))}}},\n"
                     for page, x, y, w, h, left, top in sprite["frames"])
    code = f"constexpr Sprite_frame {name}_frames[] = {{\n{frames}}};\n"
    shapes = []
    for i, shape in enumerate(sprite["shapes"]):
        if shape["kind"] == "polygon":
            code += f"constexpr Vec2 {name}_outline{i}[] = {braces(shape['points'])};\n"
            shapes.append(f"Shape::polygon({name}_outline{i})")
        else:
            shapes.append(f"Shape::ellipse({', '.join(map(braces, shape['points']))})")
    if shapes:
        code += f"constexpr Shape {name}_shapes[] = {{{', '.join(shapes)}}};\n"
    return code + (f'const Sprite_data {name}{{"{name}", {braces(sprite["area"])}, {name}_frames, '
                   f'{name + "_shapes" if shapes else "{}"}}};\n')


def folder_header(names, places):
    return (f'{GENERATED}#pragma once\n\n#include "runtime/sprite.h"\n\nnamespace trail::sprites {{\nnamespace data {{\n'
            + "".join(f"extern const Sprite_data {name};\n" for name in names) + "}\n"
            + "".join(f"inline constexpr Sprite {name}{{&data::{name}}};\n" for name in names)
            + "".join(f"inline constexpr Rect {name}_{place}{braces(area)};\n"
                      for name in names for place, area in sorted(places[name].items())) + "}\n")


def main():
    arguments = build_arguments(__doc__)
    with ThreadPoolExecutor(job_count()) as pool:
        records = dict(zip(all_sheets(), pool.map(build_sheet, all_sheets())))

    owners, places, drawn, code, icon = {}, {}, {}, "", None
    for sheet, record in records.items():
        prefix = sheet_name(sheet).replace("-", "_") + "_page"
        for number, cached in enumerate(record["pages"]):
            file = f"{sheet_name(sheet)}-{number}{PAGE_SUFFIX}"
            drawn[file] = cached
            frames = [f for sprite in record["sprites"] for f in sprite["frames"] if f[0] == number]
            large = len(frames) == 1 and frames[0][3] * frames[0][4] > LARGE_PIXELS
            code += f'constexpr Page {prefix}{number}{{"sprites/{file}", {str(large).lower()}}};\n'
        for sprite in record["sprites"]:
            if sprite["name"] in owners:
                sys.exit(f"{sprite['name']} is declared twice: {owners[sprite['name']]} and {sheet}")
            owners[sprite["name"]] = sheet
            places[sprite["name"]] = sprite["places"]
            code += sprite_definition(sprite, prefix)
            if sprite["name"] == ICON:
                icon = record["pages"][sprite["frames"][0][0]]
    with ThreadPoolExecutor(job_count()) as pool:
        fill_folder(arguments.content / "sprites", dict(zip(drawn, pool.map(packed_page, drawn.values()))))
    # The icon is kept whole on a page of its own, so that the drawn page is the picture of the desktop entry too.
    write_if_changed(arguments.content / "icon.png", (cache_folder("pages") / icon).read_bytes())

    folders = sorted(folder.name for folder in SPRITES.iterdir() if folder.name != "kit")
    for folder in folders:
        names = sorted(name for name, sheet in owners.items() if sheet.parent.name == folder)
        write_if_changed(arguments.generated / "sprites" / f"{folder}.h", folder_header(names, places))
    write_if_changed(arguments.generated / "sprites.cpp",
                     GENERATED + '#include "runtime/sprite.h"\n'
                     + "".join(f'#include "assets/sprites/{folder}.h"\n' for folder in folders)
                     + f"\nnamespace trail::sprites::data {{\n{code}}}\n\n"
                     + "std::span<const trail::Sprite> trail::all_sprites() {\n    static constexpr Sprite all[] = {\n"
                     + "".join(f"        sprites::{name},\n" for name in owners) + "    };\n    return all;\n}\n")


if __name__ == "__main__":
    if sys.argv[1:2] == ["--draw"]:
        draw_sheet(Path(sys.argv[2]))
    else:
        main()
