"""Installs the game and plays it in a real window with real mouse and key events. Needs a display: run it under xvfb-run.

Usage: window_test.py BUILD_FOLDER [unittest arguments]

STARTS=N sets how many times the start test starts the game (100 by default).
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE = 120  # seconds; the machine may be busy with other tests
STARTS = int(os.environ.get("STARTS", 100))
STARTS_AT_ONCE = 4

# Places on the 800 x 480 screen.
NEW_GAME, SKIP_INTRO, ANNA, BEGIN = (128, 226), (770, 20), (608, 115), (400, 240)
CONTINUE, CLOSE_SETTINGS = (432, 402), (400, 365)


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True,
                          timeout=PATIENCE).stdout.strip()


class InstalledGame(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.folder], check=True, capture_output=True)
        self.content = self.folder / "share" / "ruby-trail"
        self.data = self.folder / "ruby-trail"
        self.environment = {**os.environ, "XDG_DATA_HOME": str(self.folder), "ALSOFT_DRIVERS": "null",
                            "SDL_VIDEODRIVER": "x11", "ASAN_OPTIONS": "detect_leaks=0"}  # the graphics driver leaks

    def start(self, *arguments):
        self.game = subprocess.Popen([self.folder / "bin" / "ruby-trail", *arguments], cwd="/", env=self.environment,
                                     stderr=subprocess.PIPE, text=True)
        self.addCleanup(self.game.communicate)
        self.addCleanup(self.game.kill)

    def open_window(self, width, height):
        self.start()
        self.wait_until(lambda: "uid=" in self.read("settings.ini"))
        self.window = xdotool("search", "--sync", "--name", "Ruby Trail")
        xdotool("windowmove", self.window, 0, 0, "windowsize", "--sync", self.window, width, height)
        zoom = min(width / 800, height / 480)
        self.to_pixels = lambda x, y: (round(width / 2 + (x - 400) * zoom), round(height / 2 + (y - 240) * zoom))

    def click(self, place):
        xdotool("mousemove", "--window", self.window, *self.to_pixels(*place), "click", 1)

    def read(self, name):
        file = self.data / name
        return file.read_text(errors="replace") if file.exists() else ""

    def wait_until(self, condition, clicking=()):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertIsNone(self.game.poll(), "the game has ended")
            self.assertLess(time.monotonic(), deadline)
            for place in clicking:
                self.click(place)
            time.sleep(0.2)

    def assert_refuses(self, complaint, *arguments):
        self.start(*arguments)
        lines = self.game.communicate(timeout=PATIENCE)[1].splitlines()
        self.assertEqual(self.game.returncode, 1)
        self.assertEqual([complaint in line for line in lines if line.startswith("ruby-trail:")], [True], lines)

    def assert_letterboxed(self, width, height):
        """The picture keeps its shape in the middle of the window, between black bars."""
        bar = round((height - width * 3 / 5) / 2)

        def shades(top, bottom):
            return ImageGrab.grab(bbox=(0, top, width, bottom), xdisplay=None).convert("L").getextrema()

        # Until the game has drawn at the new size, the bars may still show the picture of the old one.
        self.wait_until(lambda: shades(bar + 2, height - bar - 2)[1] > 100 and shades(0, bar - 2) == (0, 0)
                        and shades(height - bar + 2, height) == (0, 0))

    def test_the_mouse_leads_from_the_menu_into_level_one_in_a_letterboxed_window(self):
        self.open_window(600, 700)
        self.assert_letterboxed(600, 700)
        self.wait_until(lambda: "Username=system" in self.read("settings.ini"), [NEW_GAME])
        self.wait_until(lambda: "type=1" in self.read("system.dat"), [SKIP_INTRO, ANNA, BEGIN])
        self.wait_until(lambda: "try level 1=1" in self.read("system.dat"))
        self.game.terminate()  # as closing the window does
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_a_window_that_loses_the_focus_pauses_the_game(self):
        subprocess.run([BUILD / "playtest", "drive", "--data", self.data], input="start 3\nskip\n", text=True,
                       check=True, capture_output=True, timeout=PATIENCE)
        mark = lambda: re.search("do_not_change=(.*)", self.read("settings.ini")).group(1)
        first_mark = mark()
        self.open_window(800, 480)
        self.wait_until(lambda: mark() != first_mark, [CONTINUE])  # the loaded profile has been marked anew
        # Hiding the window takes the focus away. The pause dialog of the world map is the settings dialog.
        xdotool("windowunmap", "--sync", self.window, "windowmap", "--sync", self.window)
        self.wait_until(lambda: "sound_vol=" in self.read("settings.ini"), [CLOSE_SETTINGS])
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_escape_quits_from_the_menu_also_without_a_sound_device(self):
        self.environment["ALSOFT_DRIVERS"] = "none-such"
        self.open_window(800, 480)
        xdotool("mousemove", "--window", self.window, 400, 20, "windowfocus", "--sync", self.window, "key", "Escape")
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_every_start_ends_also_without_a_session_bus(self):
        """Without a bus, opening the display forks a process to look for one: a thread that runs by then, the sound
        device's or another, can leave the child hung. Each start must get as far as the broken music and stop there."""
        (self.content / "sounds" / "Main_music.ogg").write_text("no music")
        self.environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
        hung, wrong, started = [], [], 0
        while started < STARTS and not hung and not wrong:
            games = {number: subprocess.Popen([self.folder / "bin" / "ruby-trail", "--data", self.folder / str(number)],
                                              cwd="/", env=self.environment, stderr=subprocess.PIPE, text=True,
                                              start_new_session=True)  # a hung child of the game goes with it
                     for number in range(started, min(started + STARTS_AT_ONCE, STARTS))}
            started += len(games)
            for number, game in games.items():
                try:
                    complaint = game.communicate(timeout=PATIENCE)[1]
                    if game.returncode != 1 or "cannot read the sound" not in complaint:
                        wrong.append((number, game.returncode, complaint))
                except subprocess.TimeoutExpired:
                    hung.append(number)
                    os.killpg(game.pid, signal.SIGKILL)
                    game.communicate()
        self.assertEqual((hung, wrong), ([], []), f"the starts that hung, and those that ended otherwise, of {started}")

    def test_what_is_wrong_is_said_in_one_line(self):
        self.assert_refuses("cannot write to the data folder", "--data", "/proc/nowhere")
        (self.content / "sounds" / "Main_music.ogg").write_text("no music")
        self.assert_refuses("cannot read the sound")
        for page in (self.content / "sprites").iterdir():
            page.write_bytes(page.read_bytes()[:100])
        self.assert_refuses("cannot read the picture")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            self.environment.pop(name, None)
        self.assert_refuses("no display")
        shutil.rmtree(self.content)
        self.assert_refuses("cannot find the game's files")


unittest.main()
