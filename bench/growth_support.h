#pragma once
#include <vector>

// An append to a vector that grows by half again when full, as the library's
// arrays and strings grow: the baseline of what their appends do by nature.
template <typename T>
void PushBackGrowingByHalf(std::vector<T>& values, T value) {
  if (values.size() == values.capacity()) values.reserve(values.capacity() * 3 / 2 + 16);
  values.push_back(value);
}
