"""The words of the programs that outside scripts rely on: ruby-trail's arguments, playtest drive's commands and
check-level's arguments.

Usage: commands_test.py BUILD_FOLDER [unittest arguments]
"""
import json
import os
import re
import resource
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import unittest
from xml.etree import ElementTree
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
LEVELS = Path(__file__).resolve().parents[2] / "levels"
PATIENCE = 120  # seconds


def drive(*lines, arguments=()):
    """Answers to the lines, one parsed JSON value each."""
    environment = dict(os.environ)
    if "--render" in arguments:
        environment["ASAN_OPTIONS"] = "detect_leaks=0"  # the graphics driver leaks
    run = subprocess.run([BUILD / "playtest", "drive", *arguments], input="".join(line + "\n" for line in lines),
                         capture_output=True, text=True, timeout=PATIENCE, check=True, env=environment)
    return [json.loads(answer) for answer in run.stdout.splitlines()]


class Game_arguments(unittest.TestCase):
    def run_game(self, *arguments):
        return subprocess.run([BUILD / "ruby-trail", *arguments], capture_output=True, text=True, timeout=PATIENCE,
                              env={"PATH": "/usr/bin:/bin"})  # no display: none of these may need one

    def test_help_and_version_answer_without_a_window(self):
        helped = self.run_game("--help")
        self.assertEqual(helped.returncode, 0)
        self.assertIn("--data DIR", helped.stdout)
        self.assertIn("--version", helped.stdout)
        versioned = self.run_game("--version")
        self.assertEqual(versioned.returncode, 0)
        self.assertRegex(versioned.stdout, r"^Ruby Trail \d+\.\d+\.\d+\n$")

    def test_a_wrong_argument_is_named_in_one_line(self):
        for arguments, complaint in [(["--fast"], '"--fast"'), (["--data"], "--data needs a value")]:
            refused = self.run_game(*arguments)
            self.assertEqual(refused.returncode, 1)
            self.assertEqual(refused.stderr.count("\n"), 1, refused.stderr)
            self.assertIn(complaint, refused.stderr)


class Drive(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_start_enters_the_level_with_a_fresh_profile_on_the_disk(self):
        started, level, controllers = drive("start 19 1", "get level", "list Controller", arguments=["--data", self.data])
        self.assertEqual(started["room"], "Level_room")
        self.assertEqual(started["messages"], [])
        self.assertEqual(level, {"value": 19})
        [controller] = controllers
        self.assertEqual(controller["class"], "Controller")
        for name in ("trees", "line_count", "river_image", "time_x", "day_time", "night_time", "mission_text",
                     "lay_fruits"):
            self.assertIn(name, controller)
        self.assertGreater(controller["time_x"], 0)
        save = (self.data / "system.dat").read_text()
        self.assertIn("try level 19=1", save)
        self.assertIn("level 18=1", save)
        self.assertNotIn("level 19=1\n", save.replace("try level 19=1", ""))
        self.assertIn("Username=system", (self.data / "settings.ini").read_text())

    def test_start_takes_campaign_older_and_bonus_levels_and_refuses_the_rest(self):
        cases = [("93", "level", 93, 800), ("bonus3", "bonus_playing", True, 800), ("50 3", "level", 50, 1200)]
        for level, global_name, value, width in cases:
            started, got = drive(f"start {level}", f"get {global_name}")
            self.assertEqual((started["room"], started["room_width"]), ("Level_room", width), level)
            self.assertEqual(got, {"value": value}, level)
        for level in ("52", "bonus9", "7 4", "seven"):
            self.assertIn("error", drive(f"start {level}")[0], level)

    def test_list_finds_subtypes_and_inactive_entities_and_set_changes_them(self):
        answers = drive("start 19 2", "step 5", "list Hyena", "list Unit", arguments=["--data", self.data])
        [rat], [hero] = answers[2], answers[3]
        self.assertEqual((rat["class"], rat["type"], rat["active"]), ("Rat", "rat", True))
        self.assertEqual(hero["type"], 2)

        answers = drive("start 19 2", "step 5", f"set {hero['id']} force 1", f"set {rat['id']} angry true",
                        "set ruby 33", "get ruby", "list Unit", "list Hyena", arguments=["--data", self.data])
        self.assertNotIn("error", answers[2])
        self.assertEqual(answers[5], {"value": 33})
        self.assertEqual(answers[6][0]["force"], 1)
        self.assertEqual(answers[7][0]["angry"], True)

    def test_a_bad_command_is_answered_and_the_run_goes_on(self):
        answers = drive("fly away", "step -1", "step x", "get no_such_global", "set 999999 x 1", "set ruby [1",
                        "key down tab", "answer yes", "step 3")
        for answer in answers[:-1]:
            self.assertEqual(list(answer), ["error"], answer)
        self.assertEqual(answers[-1]["frame"], 3)
        self.assertEqual(answers[-1]["room"], "Menu")

    def test_the_same_seed_and_input_give_the_same_run(self):
        lines = ("start 7", "press 400 300", "release 400 300", "step 200", "list Hyena", "list Unit")
        first = drive(*lines, arguments=["--seed", "5"])
        self.assertEqual(first, drive(*lines, arguments=["--seed", "5"]))
        self.assertNotEqual(first, drive(*lines, arguments=["--seed", "6"]))

    def test_a_shot_is_a_picture_of_the_last_frame_at_twice_the_view(self):
        shot = self.data / "shot.png"
        answers = drive("start 7", "step 30", f"shot {shot}", arguments=["--render"])
        self.assertNotIn("error", answers[-1])
        header = shot.read_bytes()[:24]
        self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", header[16:24]), (1600, 960))
        self.assertIn("error", drive(f"shot {shot}")[0])  # an undrawn run has nothing to show


def check_level(*arguments, folder, **options):
    return subprocess.run([BUILD / "check-level", *arguments], cwd=folder, capture_output=True, text=True,
                          timeout=PATIENCE, **options)


class Check_level(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.levels = {name: (LEVELS / name).read_bytes() for name in ("7.toml", "30.toml")}
        # A meant finding that nothing finds, whose text would clear the terminal and set its title.
        self.levels["odd.toml"] = b'oddities = ["\\u001b[2J\\u001b]0;owned\\u0007 x"]\n' + self.levels["7.toml"]
        # A creature's name that XML would read as markup.
        self.levels["markup.toml"] = self.levels["7.toml"].replace(b"enemy_force = 10 }", b'enemy_force = 10, enemy_type = "<b>&" }')
        for name, contents in self.levels.items():
            (self.folder / name).write_bytes(contents)

    def test_every_level_named_is_checked_and_only_the_diagrams_asked_for_are_written(self):
        cases = [
            # arguments, exit status, the levels checked, the diagrams written, what it says
            (["7.toml", "30.toml"], 0, ["7.toml", "30.toml"], [], None),
            (["7.toml", "plan.svg"], 0, ["7.toml"], ["plan.svg"], None),
            (["7.toml", "7.svg", "30.toml", "30.svg"], 0, ["7.toml", "30.toml"], ["7.svg", "30.svg"], None),
            (["7.toml", "30.toml", "30.svg"], 0, ["7.toml", "30.toml"], ["30.svg"], None),
            (["markup.toml", "markup.svg"], 0, ["markup.toml"], ["markup.svg"], None),
            (["missing.toml", "30.toml"], 2, ["30.toml"], [], "missing.toml: the file cannot be read"),
            (["--help"], 0, [], [], "Usage: check-level LEVEL.toml [DIAGRAM.svg]"),
            (["7.toml", "--help"], 0, [], [], "Usage: check-level"),
            (["plan.svg"], 2, [], [], "which level is plan.svg the diagram of?"),
            (["7.toml", "a.svg", "b.svg"], 2, [], [], "which level is b.svg the diagram of?"),
            (["7.toml", "a.svg", "30.toml", "a.svg"], 2, [], [], "a.svg is named for two diagrams"),
            (["--plan", "7.toml"], 2, [], [], 'what is "--plan"?'),
            ([], 2, [], [], "name a level file"),
            # What it quotes of a level or of its own command line cannot steer the terminal.
            (["odd.toml"], 1, ["odd.toml"], [], 'nothing is found as "\ufffd[2J\ufffd]0;owned\ufffd x"'),
            (["7.toml", "a.svg", "\x1b[2J.svg"], 2, [], [], "which level is \ufffd[2J.svg the diagram of?"),
            (["\x1b]0;x\x07.toml"], 2, [], [], "\ufffd]0;x\ufffd.toml: the file cannot be read"),
        ]
        for arguments, status, checked, diagrams, said in cases:
            with self.subTest(arguments=arguments):
                run = check_level(*arguments, folder=self.folder)
                self.assertEqual(run.returncode, status, run.stderr)
                self.assertNotRegex(run.stdout + run.stderr, "[\x00-\x09\x0b-\x1f\x7f-\x9f]")
                self.assertEqual(re.findall(r"^(\S+): \d+ zones", run.stdout, re.MULTILINE), checked)
                if said is not None:
                    self.assertIn(said, run.stdout + run.stderr)
                written = sorted(path.name for path in self.folder.iterdir() if path.name not in self.levels)
                self.assertEqual(written, sorted(diagrams))
                for name in diagrams:
                    self.assertTrue((self.folder / name).read_text().startswith("<svg"), name)
                    ElementTree.parse(self.folder / name)  # whatever the level holds, the diagram is well formed
                    (self.folder / name).unlink()
                for name, contents in self.levels.items():
                    self.assertEqual((self.folder / name).read_bytes(), contents, name)

    def test_a_diagram_takes_the_place_of_nothing_but_an_earlier_diagram(self):
        check_level("7.toml", "7.svg", "30.toml", "30.svg", folder=self.folder).check_returncode()
        seven, thirty = ((self.folder / name).read_bytes() for name in ("7.svg", "30.svg"))
        level = self.levels["30.toml"]
        refused = "holds something other than a diagram, and is left as it is"

        def no_larger_files_than(size):
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)  # so that a write beyond the limit fails
            resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))

        def link_to(target):
            return lambda path: path.symlink_to(target)

        def second_name_of(other):
            return lambda path: path.hardlink_to(path.parent / other)

        cases = [
            # what stands at the diagram's name, how it is made, the name, exit status, what it says, what stands there
            # afterwards: its contents, or the link that it still is
            ("nothing", None, "plan.svg", 0, None, seven),
            ("an earlier diagram", None, "30.svg", 0, None, seven),
            ("a link to a level", link_to("30.toml"), "link.svg", 2, "link.svg " + refused, "30.toml"),
            ("a second name of a level", second_name_of("30.toml"), "hard.svg", 2, "hard.svg " + refused, level),
            ("a level named so", lambda path: path.write_bytes(level), "x.svg", 2, "x.svg " + refused, level),
            ("a folder", Path.mkdir, "folder.svg", 2, "folder.svg " + refused, None),
            ("a link to a diagram", link_to("30.svg"), "link.svg", 0, None, seven),
            ("a second name of a diagram", second_name_of("30.svg"), "hard.svg", 0, None, seven),
            ("a link to nothing", link_to("gone.svg"), "link.svg", 0, None, seven),
            ("a missing folder", None, "missing/plan.svg", 2, "cannot write missing/plan.svg: No such file", None),
            ("a folder that cannot be written", None, "/proc/plan.svg", 2, "cannot write /proc/plan.svg", None),
            ("an earlier diagram, on a full disk", None, "30.svg", 2, "cannot write 30.svg: File too large", thirty),
        ]
        for standing, make, name, status, said, afterwards in cases:
            with self.subTest(standing):
                folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
                for level_name in ("7.toml", "30.toml"):
                    (folder / level_name).write_bytes(self.levels[level_name])
                (folder / "30.svg").write_bytes(thirty)
                if make:
                    make(folder / name)
                full = "full disk" in standing
                run = check_level("7.toml", name, folder=folder,
                                  preexec_fn=(lambda: no_larger_files_than(len(seven) // 2)) if full else None)
                self.assertEqual(run.returncode, status, run.stderr)
                # A name that is refused is refused before any level is checked.
                checked = [] if refused in (said or "") else ["7.toml"]
                self.assertEqual(re.findall(r"^(\S+): \d+ zones", run.stdout, re.MULTILINE), checked)
                if said is not None:
                    self.assertIn(said, run.stderr)
                # The levels and the earlier diagram are as they were, and nothing else has been written.
                self.assertEqual((folder / "30.toml").read_bytes(), level)
                self.assertEqual((folder / "30.svg").read_bytes(), seven if name == "30.svg" and not full else thirty)
                self.assertLessEqual({path.name for path in folder.iterdir()}, {"7.toml", "30.toml", "30.svg", name})
                if isinstance(afterwards, str):
                    self.assertEqual(os.readlink(folder / name), afterwards)
                elif afterwards is not None:
                    self.assertFalse((folder / name).is_symlink(), "a link is replaced, never written through")
                    self.assertEqual((folder / name).read_bytes(), afterwards)


unittest.main()
