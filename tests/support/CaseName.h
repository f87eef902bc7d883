#pragma once
// Readable names for the cases of parameterised tests: ctest lists
// `Table/SetField.CutsOrPadsTheField/Cut`, and a failing case prints as its
// name rather than as the bytes of its record.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>

// A test-name part made of a description: letters, digits and underscores are
// kept, every other run of characters starts a new capitalised word
// ("HSV cyan, sextant 3" gives "HSVCyanSextant3").
inline std::string CaseIdentifier(const std::string& text) {
  std::string result;
  bool wordStart = true;
  for (unsigned char c : text) {
    if (!std::isalnum(c) && c != '_') {
      wordStart = true;
      continue;
    }
    result += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    wordStart = false;
  }
  return result.empty() ? "Empty" : result;
}

// Names each case after its record's `name` field.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return CaseIdentifier(info.param.name);
  }
};

namespace {
// GoogleTest prints a parameter through an operator<< found beside its type;
// the case records of a test file live in the file's unnamed namespace, which
// is this one, so every record with a `name` prints as that name.
template <typename Case, typename = decltype(std::string(std::declval<const Case&>().name))>
std::ostream& operator<<(std::ostream& os, const Case& c) {
  return os << c.name;
}
}  // namespace
