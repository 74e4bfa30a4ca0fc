"""Turns the modules under assets/sounds and the scores under assets/music into Ogg files and C++ constants."""
import json
import os
import runpy
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from functools import cache
from pathlib import Path

from common import GENERATED, ROOT, build_arguments, cache_folder, digest, fill_folder, job_count, write_if_changed

SOUNDS = ROOT / "assets" / "sounds"
MUSIC = ROOT / "assets" / "music"
STREAMED_SECONDS = 10  # anything longer is decoded while it plays


def all_sources():
    return sorted(MUSIC.glob("*.abc")) + sorted(SOUNDS.glob("*.py"))


@cache
def tools_digest():
    return digest(Path(__file__), *sorted(SOUNDS.glob("kit/*.py")))


def record_file(source):
    return cache_folder("sound-records") / f"{source.stem}-{digest(source, tools_digest())}.json"


def render_source(source):
    """Makes the sounds of one module or score. Each runs in a process of its own."""
    sys.path.insert(0, str(SOUNDS))
    from kit import catalogue, mastering
    from kit.score import declare_score
    if source.suffix == ".abc":
        declare_score(source)
    else:
        runpy.run_path(str(source))
    record = []
    for sound in catalogue.DECLARED:
        try:
            ogg, seconds = mastering.master(sound)
        except catalogue.Sound_error as error:
            sys.exit(f"{sound.name}: {error}")
        cached = f"{digest(ogg)}.ogg"
        write_if_changed(cache_folder("sounds") / cached, ogg)
        record.append({"name": sound.name, "seconds": seconds, "cached": cached})
    write_if_changed(record_file(source), json.dumps(record))


def build_source(source):
    """The sounds of source, made anew only when it or the kit has changed."""
    record = record_file(source)
    if not record.exists():
        print(f"Rendering {source.relative_to(ROOT)}", flush=True)
        # The sources already run side by side; more threads inside numpy would only get in each other's way.
        result = subprocess.run([sys.executable, "-B", __file__, "--render", source],
                                env={**os.environ, "OPENBLAS_NUM_THREADS": "1"})
        if result.returncode:
            sys.exit(f"{source.relative_to(ROOT)} could not be rendered")
    return json.loads(record.read_text())


def header(names):
    return (f'{GENERATED}#pragma once\n\n#include "runtime/sound.h"\n\nnamespace trail::sounds {{\nnamespace data {{\n'
            + "".join(f"extern const Sound_data {name};\n" for name in names) + "}\n"
            + "".join(f"inline constexpr Sound {name}{{&data::{name}}};\n" for name in names) + "}\n")


def definition(sound):
    name, seconds = sound["name"], sound["seconds"]
    streamed = "true" if seconds > STREAMED_SECONDS else "false"
    return f'const Sound_data {name}{{"{name}", "sounds/{name}.ogg", {seconds:.4f}, {streamed}}};\n'


def main():
    arguments = build_arguments(__doc__)
    with ThreadPoolExecutor(job_count()) as pool:
        records = list(pool.map(build_source, all_sources()))

    sounds = {}
    for sound in sum(records, []):
        if sounds.setdefault(sound["name"], sound) is not sound:
            sys.exit(f"{sound['name']} is declared twice")
    names = sorted(sounds)
    fill_folder(arguments.content / "sounds",
                {f"{name}.ogg": cache_folder("sounds") / sounds[name]["cached"] for name in names})
    write_if_changed(arguments.generated / "sounds.h", header(names))
    write_if_changed(arguments.generated / "sounds.cpp",
                     GENERATED + '#include "assets/sounds.h"\n\nnamespace trail::sounds::data {\n'
                     + "".join(definition(sounds[name]) for name in names) + "}\n\n"
                     + "std::span<const trail::Sound> trail::all_sounds() {\n    static constexpr Sound all[] = {\n"
                     + "".join(f"        sounds::{name},\n" for name in names) + "    };\n    return all;\n}\n")


if __name__ == "__main__":
    if sys.argv[1:2] == ["--render"]:
        render_source(Path(sys.argv[2]))
    else:
        main()
