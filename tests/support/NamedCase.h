#pragma once

// A row of a test table that names itself: the row's name is its test's name, and a failing row
// is printed as that name instead of as its bytes.
//
//   struct SaveCase : NamedCase {
//       const char* typed;
//       const char* message;
//   };
//   const SaveCase kCases[] = {{"Empty", "", "Enter a name! "}, ...};
//   INSTANTIATE_TEST_SUITE_P(Cases, Save, ::testing::ValuesIn(kCases),
//                            [](const auto& info) { return std::string(info.param.name); });
#include <concepts>
#include <ostream>

namespace tablecase {

struct NamedCase {
    const char* name;
};

// Found by argument-dependent lookup through the base, and chosen over GoogleTest's own PrintTo
// template because it is the more constrained one.
template <class Case>
    requires std::derived_from<Case, NamedCase>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace tablecase

using tablecase::NamedCase;
