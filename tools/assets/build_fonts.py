"""Draws the glyphs of assets/fonts.toml onto pages and writes their measures as C++ constants."""
import tomllib
from pathlib import Path

from build_sprites import MARGIN, braces, pack
from common import (GENERATED, PAGE_KIND, PAGE_SUFFIX, ROOT, build_arguments, cache_folder, digest, fill_folder,
                    page_bytes, write_if_changed)

FONTS = ROOT / "assets" / "fonts.toml"
FONT_FOLDER = Path("/usr/share/fonts/truetype")
ZOOM = 2.5  # many texts are drawn somewhat larger than their font
ASCII = "".join(map(chr, range(32, 127)))
LETTERS = "".join(map(chr, range(ord("А"), ord("я") + 1))) + "Ёёé\u00a0«»—–…‘’“”„×№°·"
# Signs drawn as other letters set together. The system's italic "…" runs its three dots into one blot, so every font
# sets its own three full stops there instead, within the width of its "…", so that no text moves.
DRAWN_AS = {"…": "..."}


def draw_glyph(font, characters, stroke, baseline):
    from PIL import Image, ImageDraw
    left, top, right, bottom = font.getbbox(characters, stroke_width=stroke, anchor="ls")
    left, top = left - MARGIN, top - MARGIN
    coverage = Image.new("L", (right + MARGIN - left, bottom + MARGIN - top))
    ImageDraw.Draw(coverage).text((-left, -top), characters, 255, font, "ls", stroke_width=stroke)
    picture = Image.new("RGBA", coverage.size, "white")
    picture.putalpha(coverage)
    return {"picture": picture, "corner": (left / ZOOM, baseline + top / ZOOM), "tiled": False}


def frame_code(name, frame):
    if frame is None:
        return "{}"
    width, height = frame["picture"].size
    return (f"{{&{name}_page, {braces((frame['x'], frame['y'], width, height))}, "
            f"{braces((*frame['corner'], width / ZOOM, height / ZOOM))}}}")


def bake(name, settings):
    """Returns the font's page as PNG and its definition as C++."""
    from PIL import Image, ImageFont
    font = ImageFont.truetype(str(FONT_FOLDER / settings["file"]), round(settings["size"] * ZOOM))
    capital_height = -font.getbbox("H", anchor="ls")[1] / ZOOM
    baseline = (settings["line"] + capital_height) / 2 - settings["size"] * 0.03  # capitals sit mid-line
    fat, edge = (round(settings.get(key, 0) * ZOOM) for key in ("fat", "edge"))
    glyphs = [(character, (font.getlength(character) + fat) / ZOOM, draw_glyph(font, drawn, fat, baseline),
               draw_glyph(font, drawn, fat + edge, baseline) if edge else None)
              for character in sorted(ASCII + (LETTERS if settings.get("letters") else ""))
              for drawn in [DRAWN_AS.get(character, character)]]
    frames = [frame for glyph in glyphs for frame in glyph[2:] if frame]
    if len(pack(frames)) > 1:
        raise SystemExit(f"{name} does not fit on one page")
    page = Image.new("RGBA", [max(f[axis] + f["picture"].size[i] for f in frames) for i, axis in enumerate("xy")])
    for frame in frames:
        page.paste(frame["picture"], (frame["x"], frame["y"]))
    rows = "".join(f"    {{{ord(character)}, {advance:g}, {frame_code(name, face)}, {frame_code(name, outline)}}},\n"
                   for character, advance, face, outline in glyphs)
    return page_bytes(page), (f'constexpr Page {name}_page{{"fonts/{name}{PAGE_SUFFIX}"}};\n'
                              f"constexpr Glyph {name}_glyphs[] = {{\n{rows}}};\n"
                              f'const Font_data {name}{{"{name}", {settings["line"]}, {name}_glyphs}};\n')


def main():
    arguments = build_arguments(__doc__)
    fonts = tomllib.loads(FONTS.read_text())
    pages, code = {}, ""
    for name, settings in fonts.items():
        cached = cache_folder("fonts") / digest(Path(__file__), name, repr(settings), PAGE_KIND)
        if not cached.with_suffix(".cpp").exists():
            for suffix, data in zip((PAGE_SUFFIX, ".cpp"), bake(name, settings)):
                write_if_changed(cached.with_suffix(suffix), data)
        pages[f"{name}{PAGE_SUFFIX}"] = cached.with_suffix(PAGE_SUFFIX)
        code += cached.with_suffix(".cpp").read_text()
    fill_folder(arguments.content / "fonts", pages)
    write_if_changed(arguments.generated / "fonts.h",
                     f'{GENERATED}#pragma once\n\n#include "runtime/font.h"\n\nnamespace trail::fonts {{\nnamespace data {{\n'
                     + "".join(f"extern const Font_data {name};\n" for name in fonts) + "}\n"
                     + "".join(f"inline constexpr Font {name}{{&data::{name}}};\n" for name in fonts)
                     + f"inline constexpr Font all[]{{{', '.join(fonts)}}};\n}}\n")
    write_if_changed(arguments.generated / "fonts.cpp",
                     f'{GENERATED}#include "assets/fonts.h"\n\nnamespace trail::fonts::data {{\n{code}}}\n')


if __name__ == "__main__":
    main()
