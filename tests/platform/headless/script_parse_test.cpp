/*
 * Parses headless scripts from text and compares the result with plain strings. The parse helper
 * feeds the text to parseScript and gives either one described command per line or the error with
 * its line number, so whole scripts and failures are compared alike. Bad scripts come from a table
 * of BadLine rows, one test per row.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/headless/script.h"

namespace beatpad {
namespace {

// A command as one line of text, to compare parsed scripts by eye.
std::string describe(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    // Each name brings its own leading space, so the list can be joined straight to the command
    // word.
    std::string keys;
    for (KeyCode k : c.keys) {
        keys += ' ';
        keys += keyName(k);
    }
    // Without a default label, compilers can warn when a new Kind is not handled here.
    switch (c.kind) {
        case Kind::Click:
            return "click [" + c.text + "]";
        case Kind::Key:
            return "key" + keys;
        case Kind::Keys:
            return "keys" + keys;
        case Kind::Hold:
            return "hold" + keys;
        case Kind::Release:
            return "release" + keys;
        case Kind::Frames:
            return "frames " + std::to_string(c.frames);
        case Kind::Shot:
            return "shot [" + c.text + "]";
        case Kind::Quit:
            return "quit";
    }
    // Reached only if kind holds none of the listed values.
    return "?";
}

// Command lines start with the number of their source line, error texts with "line N: ", so the
// two cannot be confused.
std::string parse(const std::string& text) {
    std::istringstream in(text);
    auto result = parseScript(in);
    // The result holds either a ScriptError or a Script, so once the error is ruled out the
    // std::get below cannot throw.
    if (const auto* error = std::get_if<ScriptError>(&result)) {
        return "line " + std::to_string(error->line) + ": " + error->why;
    }
    std::string out;
    for (const ScriptCommand& c : std::get<Script>(result)) {
        out += std::to_string(c.line) + " " + describe(c) + "\n";
    }
    return out;
}

TEST(ScriptParse, ReadsEveryCommandWithItsLineNumber) {
    EXPECT_EQ(parse("# the tour\n"
                    "\n"
                    "click Setting Button   # opens the panel\n"
                    "key escape\n"
                    "keys x Z\n"
                    "  hold left\n"
                    "release left\n"
                    "wait 0.5\n"
                    "wait 0.01\n"
                    "frames 3\n"
                    "shot menu/first.png\n"
                    "quit\n"),
              "3 click [Setting Button]\n"
              "4 key escape\n"
              "5 keys x z\n"
              "6 hold left\n"
              "7 release left\n"
              "8 frames 30\n"
              "9 frames 1\n"
              "10 frames 3\n"
              "11 shot [menu/first.png]\n"
              "12 quit\n");
}

// Editors that mark a file as UTF-8 start it with a byte-order mark.
TEST(ScriptParse, SkipsAByteOrderMarkAtTheStart) {
    // The literal is split after the mark because the f of "frames" is a hex digit and would
    // otherwise be taken into the \xBF escape.
    EXPECT_EQ(parse("\xEF\xBB\xBF"
                    "frames 1\n"),
              "1 frames 1\n");
    // Anywhere but at the start, the same bytes are ordinary text and become part of the command
    // word.
    EXPECT_EQ(parse("frames 1\n\xEF\xBB\xBF"
                    "frames 2\n"),
              "line 2: unknown command '\xEF\xBB\xBF"
              "frames'");
}

// The script is a std::string because one row contains a NUL byte, at which a C string would end.
struct BadLine {
    const char* name;
    std::string script;
    const char* error;
};

class ScriptParseErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParseErrors, NameTheFirstBadLine) {
    // One error is reported per script: in the first row "jump" is named, while the equally
    // unknown "fly" after it is not.
    EXPECT_EQ(parse(GetParam().script), GetParam().error);
}

// Numbers can be well formed and still be refused: 1e300 is a valid double but far too long a
// wait, and twenty nines do not fit in 64 bits. Columns count from 1, so the NUL after "fra" is at
// column 4. A very long word is cut short in the message, which gives a size instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParseErrors,
    ::testing::Values(
        BadLine{"UnknownCommand", "frames 1\njump 3\nfly\n", "line 2: unknown command 'jump'"},
        BadLine{"UnknownKey", "key f1", "line 1: unknown key 'f1'"},
        BadLine{"UnknownKeyAmongKeys", "keys x shift", "line 1: unknown key 'shift'"},
        BadLine{"KeyWithoutName", "key", "line 1: expected key NAME"},
        BadLine{"HoldWithTwoNames", "hold a b", "line 1: expected hold NAME"},
        BadLine{"KeysWithoutNames", "keys", "line 1: expected keys NAME NAME..."},
        BadLine{"ClickWithoutName", "click", "line 1: expected click NAME"},
        BadLine{"WaitForAWord", "wait soon",
                "line 1: bad number 'soon': expected seconds, 0 or more"},
        BadLine{"WaitNegative", "wait -1", "line 1: bad number '-1': expected seconds, 0 or more"},
        BadLine{"WaitNotANumber", "wait nan",
                "line 1: bad number 'nan': expected seconds, 0 or more"},
        BadLine{"WaitTooLong", "wait 1e300",
                "line 1: bad number '1e300': expected seconds, 0 or more"},
        BadLine{"FramesWithAFraction", "frames 2.5",
                "line 1: bad number '2.5': expected a whole number of frames"},
        BadLine{"FramesNegative", "frames -3",
                "line 1: bad number '-3': expected a whole number of frames"},
        BadLine{"FramesTooMany", "frames 99999999999999999999",
                "line 1: bad number '99999999999999999999': expected a whole number of frames"},
        BadLine{"ShotLeavingTheFolder", "shot ../up.png",
                "line 1: shot '../up.png': expected a relative path inside the output folder"},
        BadLine{"ShotAbsolutePath", "shot /tmp/x.png",
                "line 1: shot '/tmp/x.png': expected a relative path inside the output folder"},
        BadLine{"ShotOfTheFolderItself", "shot .",
                "line 1: shot '.': expected a file name, not a folder"},
        BadLine{"ShotOfAFolder", "frames 1\nshot menu/",
                "line 2: shot 'menu/': expected a file name, not a folder"},
        BadLine{"NulByte", std::string("frames 1\nfra\0mes 2\n", 20),
                "line 2: contains a NUL byte at column 4"},
        BadLine{"LongCommand", std::string(100000, 'j'),
                "line 1: unknown command 'jjjjjjjjjjjjjjjjjjjjjjj... (100002 bytes)"},
        BadLine{"QuitWithArgument", "quit now", "line 1: expected quit without arguments"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace beatpad
