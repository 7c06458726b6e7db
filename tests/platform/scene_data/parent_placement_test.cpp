/*
 * Loads scenes in which objects name their parent by path, and compares the resulting hierarchy,
 * or the single error, with a table. Helpers generate long parent chains as JSON and print a
 * loaded hierarchy as nested names, so that a whole tree compares as one string. A separate test
 * makes a load of thousands of objects give up through the interruption callback, and checks that
 * the scene loaded before it is still there.
 */
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace beatpad::testing {
namespace {

// Root "P0", then "P1" ... "Plength" placed each under the one before by its
// full path, listed deepest first: every pass over them places one more.
std::string reversedChain(int length, const std::string& lastChildren = "") {
    // Entry i is the full path of "Pi", so entry 2 is "P0/P1/P2"; each object below takes entry i
    // - 1 as its parent.
    std::vector<std::string> paths{"P0"};
    for (int i = 1; i <= length; ++i) {
        paths.push_back(paths.back() + "/P" + std::to_string(i));
    }
    std::string text = R"({"objects": [{"name": "P0"})";
    // P0 is written first and the deepest object second, so an error about the deepest one points
    // at /objects/1.
    for (int i = length; i >= 1; --i) {
        text += R"(, {"name": "P)" + std::to_string(i) + R"(", "parent": ")" + paths[i - 1] + "\"" +
                (i == length ? lastChildren : "") + "}";
    }
    return text + "]}";
}

// "P0(P1(P2))" for a chain of the given length.
std::string chainOutline(int length) {
    std::string text = "P0";
    for (int i = 1; i <= length; ++i) {
        text += "(P" + std::to_string(i);
    }
    return text + std::string(static_cast<std::size_t>(length), ')');
}

// Prints depth first, in child order: A with the children B and C, where C holds D, gives "A(B
// C(D))". The bracket opens at the first child and closes only if there was one.
std::string outline(const SceneObject& object) {
    std::string text = object.name();
    const auto& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        text += i == 0 ? "(" : " ";
        text += outline(children[i]->object());
    }
    return children.empty() ? text : text + ")";
}

struct Placement {
    const char* label;
    std::string text;
    // The scene's top-level objects as "A(B C(D)) E", or the error.
    std::string outcome;
};

void PrintTo(const Placement& c, std::ostream* out) {
    *out << c.label;
}

class ParentPlacement : public SceneFixture, public ::testing::WithParamInterface<Placement> {
  protected:
    std::string sceneOutline() {
        std::string text;
        world().forEachObject([&](SceneObject& o) {
            // Children are printed by the recursion from their root. The "(templates)" object is
            // left out of the comparison.
            if (o.transform().parent() == nullptr && o.name() != "(templates)") {
                text += (text.empty() ? "" : " ") + outline(o);
            }
        });
        return text;
    }
};

// The table does not say whether a load should succeed: if it goes the other way than expected, an
// outline is compared with an error text or the reverse, and the case fails. A failed load must
// log exactly one error.
TEST_P(ParentPlacement, GivesTheHierarchyOrTheFirstProblem) {
    addScene("scene", GetParam().text);
    if (load("scene")) {
        EXPECT_TRUE(errors().empty());
        EXPECT_EQ(sceneOutline(), GetParam().outcome);
    } else {
        EXPECT_EQ(errors(), std::vector<std::string>{GetParam().outcome});
    }
}

// P0 is at level 0, so a chain of 32 just fits and P33 is one too deep. With a chain of 31, C
// lands on level 32 and D on 33, so the error points at D, not at the placed object. In the first
// case N precedes B and D because it is nested in A, while C waits until A/B exists. In the last,
// X is reported rather than B, although B is what lacks a parent.
const Placement kPlacements[] = {
    {"placed_in_the_order_they_resolve",
     R"({"objects": [{"name": "C", "parent": "A/B"}, {"name": "A", "children": [{"name": "N"}]},
        {"name": "B", "parent": "A"}, {"name": "D", "parent": "A"}]})",
     "A(N B(C) D)"},
    {"under_a_nested_child",
     R"({"objects": [{"name": "X", "parent": "A/B"}, {"name": "A", "children": [{"name": "B"}]}]})",
     "A(B(X))"},
    {"deepest_reversed_chain", reversedChain(32), chainOutline(32)},
    {"reversed_chain_one_too_deep", reversedChain(33),
     "scenes/scene.json:/objects/1: placed deeper than 32 levels of children"},
    {"placed_object_whose_children_go_too_deep",
     reversedChain(31, R"(, "children": [{"name": "C", "children": [{"name": "D"}]}])"),
     "scenes/scene.json:/objects/1/children/0/children/0: placed deeper than 32 levels of "
     "children"},
    {"ambiguous_among_roots",
     R"({"objects": [{"name": "R"}, {"name": "S"}, {"name": "R"}, {"name": "X", "parent": "R"}]})",
     "scenes/scene.json:/objects/3/parent: 'R' is ambiguous: several objects have the path 'R'"},
    {"made_ambiguous_by_a_later_placement",
     R"({"objects": [{"name": "A"}, {"name": "X", "parent": "A/B"}, {"name": "B", "parent": "A"},
        {"name": "B", "parent": "A"}]})",
     "scenes/scene.json:/objects/1/parent: 'A/B' is ambiguous: several objects have the path "
     "'A/B'"},
    {"under_an_object_that_is_never_placed",
     R"({"objects": [{"name": "A"}, {"name": "X", "parent": "B/C"}, {"name": "B", "parent": "Z"}]})",
     "scenes/scene.json:/objects/1/parent: no object named 'B/C' in this scene"},
};

INSTANTIATE_TEST_SUITE_P(Table, ParentPlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.label); });

// The parse asks now and then whether to give up; a yes refuses the scene
// without an error, and the scene on show stays.
TEST_F(SceneFixture, ALoadStopsWhenItIsToldToGiveUp) {
    // One root and 5000 children make the file long enough for the parse to ask several times.
    std::string many = R"({"objects": [{"name": "O"})";
    for (int i = 0; i < 5000; ++i) {
        many += R"(, {"name": "O)" + std::to_string(i) + R"(", "parent": "O"})";
    }
    addScene("many", many + "]}");
    addScene("small", R"({"objects": [{"name": "Keeper"}]})");
    ASSERT_TRUE(load("small"));

    int asked = 0;
    bool giveUp = false;
    // The source already exists after the first load, so the callback is passed on to it at once.
    // It captures by reference, so the flag can be changed between loads.
    interruptWith([&] {
        ++asked;
        return giveUp;
    });
    ASSERT_TRUE(load("many"));
    EXPECT_GT(asked, 5);
    // Brings Keeper back, since the complete load of "many" replaced it.
    ASSERT_TRUE(load("small"));

    giveUp = true;
    asked = 0;
    EXPECT_FALSE(load("many"));
    // The first yes ends the parse; it is not asked again.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(log_.texts(LogLevel::Info),
              std::vector<std::string>{"scenes/many.json: not loaded, the program is quitting"});
    EXPECT_NE(find("Keeper"), nullptr);
}

}  // namespace
}  // namespace beatpad::testing
