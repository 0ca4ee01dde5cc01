#pragma once
// The categories a pool gives points for, in the display order that every screen,
// printed report and shared table walks them in.

#include <array>

#include "pool/pool_state.h"

struct EnabledCategoryList {
  std::array<StatCategory, kCategoryCount> items{};
  int count = 0;

  constexpr const StatCategory* begin() const { return items.data(); }
  constexpr const StatCategory* end() const { return items.data() + count; }
};

constexpr EnabledCategoryList EnabledCategories(const ScoringRules& rules) {
  EnabledCategoryList list;
  for (StatCategory category : kDisplayOrder)
    if (rules.enabled[category]) list.items[list.count++] = category;
  return list;
}
