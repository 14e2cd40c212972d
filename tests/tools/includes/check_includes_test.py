#!/usr/bin/env python3
"""The include check against small source trees written for each case."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "check_includes.py")


def check(files, *extra):
    """Writes {path: text} under a temporary src/ and runs the check over it."""
    with tempfile.TemporaryDirectory() as root:
        src = os.path.join(root, "src")
        for path, text in files.items():
            full = os.path.join(src, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        run = subprocess.run([sys.executable, SCRIPT, src, *extra], capture_output=True, text=True)
        return run.returncode, run.stdout.replace(src + os.sep, "")


class IncludeCheck(unittest.TestCase):
    def test_each_upward_include_is_named_with_its_file_and_line(self):
        cases = [  # (including file, included path)
            ("content/tables/T.h", "common/core/GameData.h"),
            ("common/core/G.cpp", "run/field/scene/GameDirector.h"),
            ("run/field/bricks/B.cpp", "run/screens/UiManager.h"),
            ("run/field/bricks/B.cpp", "common/../run/screens/UiManager.h"),
            ("menu/M.cpp", "run/field/scene/GameScene.h"),
            ("run/screens/S.cpp", "menu/MenuScene.h"),
            ("modules/x/X.cpp", "run/field/scene/GameScene.h"),
            ("modules/x/X.cpp", "menu/MenuScene.h"),
            ("common/core/G.cpp", "app/AppSceneFlow.h"),
        ]
        for here, there in cases:
            with self.subTest(here=here, there=there):
                code, out = check({here: f'#include <vector>\n\n  #  include "{there}"\n'})
                self.assertEqual(code, 1)
                self.assertEqual(out.splitlines()[0].split(": ")[0], f"{here}:3")

    def test_downward_and_sideways_includes_inside_a_library_pass(self):
        files = {
            "content/tables/T.h": '#include "content/userdata/U.h"\n',
            "common/core/G.cpp": '#include "content/tables/T.h"\n#include "common/style/S.h"\n',
            "run/field/scene/F.cpp": '#include "common/core/G.h"\n#include "run/field/bricks/B.h"\n#include "engine/scene/Node.h"\n',
            "run/screens/S.cpp": '#include "run/field/scene/F.h"\n',
            "menu/M.cpp": '#include "common/widgets/W.h"\n#include <rapidjson/document.h>\n',
            "modules/x/X.cpp": '#include "common/platform/P.h"\n#include "content/userdata/U.h"\n',
            "app/A.cpp": '#include "run/screens/S.h"\n#include "menu/M.h"\n#include "modules/x/X.h"\n',
        }
        code, out = check(files)
        self.assertEqual((code, out), (0, ""))

    def test_the_graph_counts_arrows_upward_ones_and_circles(self):
        files = {
            "run/field/a/A.cpp": '#include "run/field/b/B.h"\n#include "run/screens/S.h"\n',
            "run/field/b/B.cpp": '#include "run/field/a/A.h"\n',
            "run/screens/S.cpp": '#include "run/field/a/A.h"\n',
        }
        code, out = check(files, "--graph")
        self.assertEqual(code, 1)
        self.assertIn("folders: 4 arrows, 1 upward, 1 circle(s)", out)
        self.assertIn("circle: run/field/a, run/field/b, run/screens", out)
        self.assertIn("libraries: 2 arrows, 1 upward, 1 circle(s)", out)


if __name__ == "__main__":
    unittest.main()
