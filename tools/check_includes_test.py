#!/usr/bin/env python3
"""Tests of check_includes.py on small trees, against the real layer table."""

import pathlib
import tempfile
import unittest

import check_includes

TABLE = check_includes.Table(
    (pathlib.Path(__file__).resolve().parent.parent / "docs" / "architecture.md").read_text())

# Headers every case's tree holds, one per layer that a case reaches.
HEADERS = [
    "platform/world.h",
    "platform/posix/posix_file_operations.h",
    "platform/scene_data/field_codec.h",
    "platform/ui/button.h",
    "platform/animation/animation_state.h",
    "platform/sdl/sdl_video.h",
    "ads/advertising_service.h",
    "app/sm.h",
    "transitions/transitioner.h",
]


def check(files):
    with tempfile.TemporaryDirectory() as root:
        src = pathlib.Path(root) / "src"
        for name, text in [(h, "#pragma once\n") for h in HEADERS] + list(files.items()):
            path = src / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return check_includes.violations(src.resolve(), TABLE)


class CheckIncludesTest(unittest.TestCase):
    def test_allowed_includes_pass(self):
        cases = {
            "platform/world.cpp": '#include "platform/world.h"\n#include <vector>\n#include <glm/vec2.hpp>\n',
            "platform/ui/button.cpp": '#include "platform/ui/button.h"\n#include "platform/scene_data/field_codec.h"\n',
            "platform/sdl/sdl_video.cpp": "#include <SDL.h>\n#include <X11/Xlib.h>\n",
            "platform/posix/posix_type_name.cpp": "#include <cxxabi.h>\n",
            "app/sm.cpp": '#include "ads/advertising_service.h"\n#include "transitions/transitioner.h"\n',
            "main/beatpad/main.cpp": '#include "platform/sdl/sdl_video.h"\n#include "app/sm.h"\n',
            "main/transitions_tool/grid.cpp": "#include <SDL.h>\n#include <unistd.h>\n",
            "main/transitions_tool/main.cpp": '#include "commands.h"\n',
            "main/transitions_tool/commands.h": '#pragma once\n',
        }
        self.assertEqual(check(cases), [])

    def test_forbidden_includes_are_named_with_file_and_line(self):
        cases = [
            # the engine reaching up to the advertising layer
            ("platform/world.cpp", '#include "platform/world.h"\n#include "ads/advertising_service.h"\n',
             'src/platform/world.cpp:2: engine core may not include "ads/advertising_service.h" (advertising)'),
            # sideways between two engine extras
            ("platform/ui/button.cpp", '#include "platform/animation/animation_state.h"\n',
             'src/platform/ui/button.cpp:1: ui may not include "platform/animation/animation_state.h" (animation)'),
            # a path the compiler finds beside the including file
            ("platform/world.cpp", '#include "ui/button.h"\n',
             'src/platform/world.cpp:1: engine core may not include "ui/button.h" (ui)'),
            ("app/sm.cpp", '  #  include "platform/sdl/sdl_video.h"\n',
             'src/app/sm.cpp:1: app may not include "platform/sdl/sdl_video.h" (SDL back end)'),
            ("platform/ui/button.cpp", "#include <SDL.h>\n",
             "src/platform/ui/button.cpp:1: ui may not include <SDL.h> (SDL)"),
            # the app's program reaches SDL only through the SDL back end
            ("main/beatpad/program.cpp", "#include <SDL.h>\n",
             "src/main/beatpad/program.cpp:1: app program may not include <SDL.h> (SDL)"),
            ("platform/world.cpp", "#include <sys/mman.h>\n",
             "src/platform/world.cpp:1: engine core may not include <sys/mman.h> (the OS)"),
            ("platform/world.cpp", '#include "platform/posix/posix_file_operations.h"\n',
             'src/platform/world.cpp:1: engine core may not include "platform/posix/posix_file_operations.h" (OS files)'),
            ("platform/world.cpp", '#include "platform/missing.h"\n',
             'src/platform/world.cpp:1: "platform/missing.h" names no file under src'),
            ("platform/extra/thing.cpp", '#include "platform/world.h"\n',
             "src/platform/extra/thing.cpp: its folder is in no layer of the table"),
        ]
        for name, text, expected in cases:
            with self.subTest(expected):
                self.assertEqual(check({name: text}), [expected])

    def test_unknown_layer_in_the_table_is_refused(self):
        text = ("## Layers\n\n| layer | folders | may include |\n|---|---|---|\n"
                "| core | `src/platform` | gui |\n\n### Outside headers\n\n"
                "| name | headers |\n|---|---|\n| SDL | `SDL*.h` |\n")
        with self.assertRaisesRegex(ValueError, "unknown \\['gui'\\]"):
            check_includes.Table(text)


if __name__ == "__main__":
    unittest.main()
