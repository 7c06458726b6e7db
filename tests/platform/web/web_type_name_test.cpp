// The web build reads type names back without the library's demangler; here
// its reading is compared with the demangler's on the desktop.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/type_name.h"

namespace beatpad {

class SampleComponent {};
namespace inner {
struct SampleSettings {};
}  // namespace inner

}  // namespace beatpad

struct Outside {};

namespace {

std::string demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : type.name();
}

template <class T>
struct Box {};

TEST(WebTypeName, PlainClassesReadAsTheDemanglerReadsThem) {
    for (const std::type_info* type : {&typeid(beatpad::SampleComponent),
                                       &typeid(beatpad::inner::SampleSettings), &typeid(Outside)}) {
        EXPECT_EQ(beatpad::readableTypeName(*type), demangled(*type)) << type->name();
    }
}

TEST(WebTypeName, AnythingElseKeepsTheCompilersName) {
    for (const std::type_info* type : {&typeid(int), &typeid(Box<int>), &typeid(Outside*)}) {
        EXPECT_EQ(beatpad::readableTypeName(*type), type->name());
    }
}

}  // namespace
