/*
 * Reads JSON text in several passes, each of which can refuse it. parseJsonText() scans the raw
 * bytes for a NUL and for deep nesting, then runs a SAX pass that looks just for repeated keys,
 * and builds the document last. Syntax errors are left to that last parse, whose exception
 * supplies the message. The helpers for positions and for cutting long words keep the messages
 * short and precise.
 */
#include "platform/json_text.h"

#include <unordered_set>
#include <vector>

namespace beatpad {
namespace {

using nlohmann::json;

constexpr std::size_t kLongestWord = 64;
constexpr std::size_t kWordStartKept = 24;

// Counts open brackets outside strings, so the 129th level is refused. Mismatched brackets are not
// judged here, as the parser stops at them.
std::optional<std::string> depthProblem(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (ch == '\\') {
                escaped = true;
            } else if (ch == '"') {
                inString = false;
            }
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > kMaximumJsonDepth) {
                return "nested deeper than " + std::to_string(kMaximumJsonDepth) + " levels at " +
                       lineAndColumn(text, i);
            }
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// A parse that builds nothing and stops at the first key an object already
// has, keeping the path to it.
class DuplicateKeyFinder : public nlohmann::json_sax<json> {
  public:
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override {
        // Counted before the new level is pushed, because the object is itself an element of the
        // array around it.
        value();
        levels_.push_back({true, {}, {}, 0});
        return true;
    }
    bool key(string_t& name) override {
        Level& level = levels_.back();
        // Stored before the check, as pointer() reads it for the last step of the path.
        level.key = name;
        if (!level.keys.insert(name).second) {
            duplicatePointer_ = pointer();
            duplicate_ = "the key \"" + cutLongWords(name) + "\" is given twice in one object";
            // Returning false makes the library stop the pass here.
            return false;
        }
        return true;
    }
    bool end_object() override {
        levels_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        value();
        levels_.push_back({false, {}, {}, 0});
        return true;
    }
    bool end_array() override {
        levels_.pop_back();
        return true;
    }
    // Ends the pass quietly with no duplicate recorded; the later json::parse meets the same error
    // and throws it with its message.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    // What is wrong and where, once a key was found named twice.
    const std::optional<std::string>& duplicate() const { return duplicate_; }
    const std::string& duplicatePointer() const { return duplicatePointer_; }

  private:
    struct Level {
        bool object;
        std::unordered_set<std::string> keys;
        std::string key;
        std::size_t elements;  // of an array, those begun so far
    };

    // Keeps the count from which pointer() gets array indexes. Values in objects are not counted,
    // since their key names them.
    bool value() {
        if (!levels_.empty() && !levels_.back().object) {
            ++levels_.back().elements;
        }
        return true;
    }

    // Joins one step per open level. In {"a":[1,{"b":1,"b":2}]} the array has begun two elements
    // when the second "b" arrives, which gives /a/1/b. An array with a level open inside it has
    // counted at least one element, so the subtraction cannot wrap.
    std::string pointer() const {
        json::json_pointer at;
        for (const Level& level : levels_) {
            at /= level.object ? level.key : std::to_string(level.elements - 1);
        }
        return at.to_string();
    }

    std::vector<Level> levels_;
    std::optional<std::string> duplicate_;
    std::string duplicatePointer_;
};

}  // namespace

std::string lineAndColumn(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<std::string> nulByteProblem(std::string_view text) {
    std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) {
        return std::nullopt;
    }
    return "contains a NUL byte at " + lineAndColumn(text, nul);
}

std::string cutLongWords(std::string_view text) {
    std::string cut;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view word = text.substr(i, end - i);
        // A word of 64 bytes stays whole; one of 100 becomes its first 24 bytes and "... (100
        // bytes)". Only spaces divide words, so tabs and newlines count as part of one.
        if (word.size() > kLongestWord) {
            cut.append(word.substr(0, kWordStartKept));
            cut.append("... (" + std::to_string(word.size()) + " bytes)");
        } else {
            cut.append(word);
        }
        // Puts back the space that ended the word, so runs of spaces keep their length and no
        // space is added at the end.
        if (end < text.size()) {
            cut.push_back(' ');
        }
        i = end + 1;
    }
    return cut;
}

std::string withoutLibraryPrefix(const char* what) {
    std::string_view text = what;
    std::size_t end = text.find("] ");
    // Both tests are needed: a message without the prefix may still hold "] " further on, and must
    // not lose its start.
    if (text.starts_with("[json.exception.") && end != std::string_view::npos) {
        text.remove_prefix(end + 2);
    }
    return cutLongWords(text);
}

std::variant<json, JsonTextProblem> parseJsonText(std::string_view text) {
    if (std::optional<std::string> problem = nulByteProblem(text)) {
        return JsonTextProblem{"", std::move(*problem)};
    }
    if (std::optional<std::string> problem = depthProblem(text)) {
        return JsonTextProblem{"", std::move(*problem)};
    }
    try {
        DuplicateKeyFinder finder;
        // The result is ignored because it is false for a syntax error as well as for a repeated
        // key; duplicate() tells them apart.
        json::sax_parse(text, &finder);
        if (finder.duplicate()) {
            return JsonTextProblem{finder.duplicatePointer(), *finder.duplicate()};
        }
        return json::parse(text);
    } catch (const json::exception& e) {
        return JsonTextProblem{"", withoutLibraryPrefix(e.what())};
    }
}

}  // namespace beatpad
