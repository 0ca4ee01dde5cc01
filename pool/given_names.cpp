/*
 * Turns a UTF-8 name into one or two stored spellings and tries them in order on the pool, so a
 * match by glyphs wins over one by plain characters.
 */
#include "pool/given_names.h"

#include <algorithm>
#include <optional>

#include "pool/names.h"
#include "text/cp437.h"
#include "text/plain_text.h"

namespace {

// A name as the field keeps it: no more than fits, in proper case.
std::string Stored(std::string text) {
  // The limit counts bytes, so text from UTF-8 must be converted before it is cut.
  if (text.size() > kShortNameLength) text.resize(kShortNameLength);
  return ProperCase(text);
}

}  // namespace

std::vector<std::string> StoredFormsOf(std::string_view given) {
  std::vector<std::string> forms;
  if (const std::optional<std::string> codePage = Cp437FromUtf8(given))
    forms.push_back(Stored(*codePage));
  // "Jääskeläinen" leaves "Jskelinen" here.
  std::string typed;
  std::copy_if(given.begin(), given.end(), std::back_inserter(typed), IsPlain);
  typed = Stored(std::move(typed));
  if (forms.empty() || forms[0] != typed) forms.push_back(typed);
  return forms;
}

int16_t FindPersonGiven(const PoolState& pool, std::string_view given) {
  for (const std::string& form : StoredFormsOf(given))
    if (const int16_t person = FindPersonNamed(pool, form); person != 0) return person;
  return 0;
}
