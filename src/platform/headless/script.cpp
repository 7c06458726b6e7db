/*
 * Turns the text of a script into a list of commands, or into the number and reason of its first
 * bad line. parseScript strips each line of its comment and outer blanks and hands the rest to
 * parseLine, which picks the command by the first word and has the small helpers check the
 * arguments. A bad argument is thrown as a LineError, which knows no line number; parseScript
 * catches it and adds the number. Nothing is carried out here, and one bad line means that no
 * commands are returned.
 */
#include "platform/headless/script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/decimal_text.h"
#include "platform/headless/manual_clock.h"
#include "platform/json_text.h"

namespace beatpad {
namespace {

// The '\r' matters for files with CRLF line ends, since getline removes only the '\n'. The result
// is a view into s, empty when s is all blanks.
std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n";
    std::size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// Runs of blanks count as one separator, so no word is empty. The words are views into s and are
// valid only as long as its text.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) {
            ++i;
        }
        std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') {
            ++i;
        }
        if (i > start) {
            out.push_back(s.substr(start, i - start));
        }
    }
    return out;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct LineError {
    std::string why;
};

KeyCode key(std::string_view name) {
    std::optional<KeyCode> code = keyCodeFromName(name);
    if (!code) {
        throw LineError{"unknown key '" + std::string(name) + "'"};
    }
    return *code;
}

// The whole text must be the number: "12x" stops from_chars before the end and is refused, as are
// an empty text, a negative number and one too large for 64 bits.
std::int64_t frameCount(std::string_view text) {
    std::int64_t n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 0) {
        throw LineError{"bad number '" + std::string(text) +
                        "': expected a whole number of frames"};
    }
    return n;
}

// Written as !(seconds >= 0.0), the test refuses NaN as well as negative numbers. Rounding is to
// the nearest frame: 0.5 s gives 30 frames, 0.01 s (0.6 of a frame) gives 1 and 0.008 s (0.48)
// gives 0.
std::int64_t framesOfSeconds(std::string_view text) {
    double seconds = 0.0;
    // Below a year of frames, so the count fits with room to spare.
    if (!readDecimal(text, seconds) || !(seconds >= 0.0) || seconds > 3.2e7) {
        throw LineError{"bad number '" + std::string(text) + "': expected seconds, 0 or more"};
    }
    return std::llround(seconds / kHeadlessFrameSeconds);
}

std::string shotPath(std::string_view text) {
    std::filesystem::path path{std::string(text)};
    bool escapes = path.is_absolute() || path.empty();
    for (const auto& part : path) {
        // Compares whole parts of the path, so "a..b.png" is accepted, while "shots/../x.png" is
        // refused even though it would end up inside the folder.
        escapes = escapes || part == "..";
    }
    if (escapes) {
        throw LineError{"shot '" + std::string(text) +
                        "': expected a relative path inside the output folder"};
    }
    // "shots/" and "." name a folder, which a shot cannot be saved as.
    if (path.filename().empty() || path.filename() == ".") {
        throw LineError{"shot '" + std::string(text) + "': expected a file name, not a folder"};
    }
    return std::string(text);
}

void expectCount(const std::vector<std::string_view>& args, std::size_t count,
                 std::string_view usage) {
    if (args.size() != count) {
        throw LineError{"expected " + std::string(usage)};
    }
}

ScriptCommand parseLine(std::string_view line) {
    std::size_t split = line.find_first_of(" \t");
    std::string_view verb = line.substr(0, split);
    // click and shot take this rest as it stands, so their names may contain blanks: "click Play
    // Now" looks for "Play Now". The other commands use it split into words.
    std::string_view rest = split == std::string_view::npos ? "" : trim(line.substr(split));
    std::vector<std::string_view> args = words(rest);
    ScriptCommand c;
    using Kind = ScriptCommand::Kind;
    if (verb == "click") {
        if (rest.empty()) {
            throw LineError{"expected click NAME"};
        }
        c.kind = Kind::Click;
        c.text = std::string(rest);
    } else if (verb == "key" || verb == "hold" || verb == "release") {
        expectCount(args, 1, std::string(verb) + " NAME");
        c.kind = verb == "key" ? Kind::Key : verb == "hold" ? Kind::Hold : Kind::Release;
        c.keys.push_back(key(args[0]));
    } else if (verb == "keys") {
        if (args.empty()) {
            throw LineError{"expected keys NAME NAME..."};
        }
        c.kind = Kind::Keys;
        for (std::string_view name : args) {
            c.keys.push_back(key(name));
        }
    } else if (verb == "wait") {
        expectCount(args, 1, "wait SECONDS");
        c.kind = Kind::Frames;
        c.frames = framesOfSeconds(args[0]);
    } else if (verb == "frames") {
        expectCount(args, 1, "frames N");
        c.kind = Kind::Frames;
        c.frames = frameCount(args[0]);
    } else if (verb == "shot") {
        if (rest.empty()) {
            throw LineError{"expected shot FILE"};
        }
        c.kind = Kind::Shot;
        c.text = shotPath(rest);
    } else if (verb == "quit") {
        expectCount(args, 0, "quit without arguments");
        c.kind = Kind::Quit;
    } else {
        throw LineError{"unknown command '" + std::string(verb) + "'"};
    }
    return c;
}

}  // namespace

std::variant<Script, ScriptError> parseScript(std::istream& in) {
    Script script;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        std::string_view line = raw;
        // Left by editors that mark a file as UTF-8.
        if (number == 1 && line.starts_with(kByteOrderMark)) {
            line.remove_prefix(kByteOrderMark.size());
        }
        // Checked before the comment is cut off, so a NUL byte inside a comment is refused too.
        // The column counts bytes from 1, after a byte order mark.
        if (std::size_t nul = line.find('\0'); nul != std::string_view::npos) {
            return ScriptError{number, "contains a NUL byte at column " + std::to_string(nul + 1)};
        }
        // A '#' starts a comment wherever it stands, so a name cannot contain one: "click A#1"
        // becomes "click A". Without a '#', find gives npos and substr keeps the whole line.
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        try {
            ScriptCommand c = parseLine(line);
            c.line = number;
            script.push_back(std::move(c));
        } catch (const LineError& e) {
            return ScriptError{number, cutLongWords(e.why)};
        }
    }
    return script;
}

}  // namespace beatpad
