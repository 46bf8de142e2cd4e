#!/usr/bin/env python3
"""The layer check on small planted trees: it names each include that runs up, and only those."""
import os
import subprocess
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "check-layers.py")

# Files every planted tree holds; all of their includes keep to the layers.
SOUND_TREE = {
    "engine/core/log.h": "#pragma once\n#include <string>\n",
    "core/profile/player_profile.h": '#include "engine/core/log.h"\n',
    "battle/ui/menu.h": '#include "core/profile/player_profile.h"\n',
    "rooms/ui/room_menu.h": '#include "battle/ui/menu.h"\n',
    "home/menu/home.h": '#include "rooms/ui/room_menu.h"\n',
    "content/scenes/playing.cpp": '#include "home/menu/home.h"\n',
    "tools/import/tool.cpp": '#include "content/scenes/playing.cpp"\n',
    "bench/thread_clock.h": "#pragma once\n",
    "fuzz/fuzz.cpp": '#include "tools/import/tool.cpp"\n#include "../bench/thread_clock.h"\n',
    "tests/core/profile_test.cpp": '#include "home/menu/home.h"\n#include "tools/import/tool.cpp"\n',
}


def run_check(planted):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**SOUND_TREE, **planted}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        done = subprocess.run([CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout.splitlines()


class CheckLayers(unittest.TestCase):
    def test_a_tree_that_keeps_to_the_layers_passes(self):
        code, lines = run_check({})
        self.assertEqual(code, 0, lines)
        self.assertEqual(len(lines), 1)

    def test_each_include_that_runs_up_is_named_with_its_file_and_line(self):
        cases = [
            ("quoted from the root",
             {"core/feedback/fade.cpp": '#include "engine/core/log.h"\n#include "battle/ui/menu.h"\n'},
             "core/feedback/fade.cpp:2: includes battle/ui/menu.h, but core may not include battle"),
            ("relative to the source",
             {"battle/state/camera.cpp": '#include "../../rooms/ui/room_menu.h"\n'},
             "battle/state/camera.cpp:1: includes ../../rooms/ui/room_menu.h, "
             "but battle may not include rooms"),
            ("in angle brackets, indented",
             {"platform/json/record.h": '  #  include <services/energy/energy.h>\n'},
             "platform/json/record.h:1: includes services/energy/energy.h, "
             "but platform may not include services"),
            ("from content up to the tools",
             {"content/tables/table.h": '#include "tools/import/tool.cpp"\n'},
             "content/tables/table.h:1: includes tools/import/tool.cpp, "
             "but content may not include tools"),
        ]
        for name, planted, expected in cases:
            with self.subTest(name):
                code, lines = run_check(planted)
                self.assertEqual(code, 1, lines)
                self.assertEqual(lines[:-1], [expected])
                self.assertIn("1 include(s) run up the layers", lines[-1])

    def test_commented_includes_and_other_files_are_not_read(self):
        code, lines = run_check({
            "core/audio/sound.cpp": '// #include "services/energy/energy.h"\n',
            "core/tables/notes.txt": '#include "home/menu/home.h"\n',
        })
        self.assertEqual(code, 0, lines)


if __name__ == "__main__":
    unittest.main()
