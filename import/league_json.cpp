#include "import/league_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "import/row_values.h"

namespace {

using nlohmann::json;

// The summaries go three levels deep (the object, its data array, a player's object).
// Deeper JSON is some other file, refused as soon as the parser enters it.
constexpr int kDeepestNesting = 8;

// What a field of a player's object gives the row.
enum class FieldKind { Other, Name, LastName, Team, PlayerId, Count };

struct KnownField {
  std::string_view field;
  FieldKind kind;
  StatCategory category = StatCategory::Goals;  // for a count
};
// A skater's name, or a goalie's; the summaries have no unassisted goals.
constexpr auto kKnownFields = std::to_array<KnownField>({
    {"skaterFullName", FieldKind::Name},
    {"goalieFullName", FieldKind::Name},
    {"lastName", FieldKind::LastName},
    {"teamAbbrevs", FieldKind::Team},
    {"playerId", FieldKind::PlayerId},
    {"goals", FieldKind::Count, StatCategory::Goals},
    {"assists", FieldKind::Count, StatCategory::Assists},
    {"ppGoals", FieldKind::Count, StatCategory::PowerPlay},
    {"shGoals", FieldKind::Count, StatCategory::ShortHanded},
    {"otGoals", FieldKind::Count, StatCategory::Overtime},
    {"shutouts", FieldKind::Count, StatCategory::Shutouts},
});

constexpr std::string_view kNotSummaries =
    "the JSON is not an object holding a data array, as the league's summaries are";

// The rows taken from the parser's events as it reads, without a document built: only
// what the rows keep is copied, and the first problem ends the reading. Every event is
// placed by the number of objects and arrays open around it: 1 for a field of the whole
// object, 2 for an item of the data array, 3 for a field of a player's object.
class SummariesReader : public nlohmann::json_sax<json> {
 public:
  explicit SummariesReader(std::string_view text) : text_(text) {}

  LeagueFileReading Result(bool parsed) && {
    if (parsed && problem_.empty() && !dataSeen_) problem_ = "data: missing";
    if (!problem_.empty()) return {{}, std::move(problem_)};
    return {std::move(file_), {}};
  }

  bool null() override { return Scalar(Kind::Null); }
  bool boolean(bool) override { return Scalar(Kind::Other); }
  bool number_integer(number_integer_t value) override {
    return Scalar(Kind::Whole, value, std::to_string(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    // Past the largest count, a number is as far past it as any.
    return Scalar(Kind::Whole,
                  static_cast<long long>(std::min<number_unsigned_t>(value, kLargestCount + 1)),
                  std::to_string(value));
  }
  bool number_float(number_float_t value, const string_t& written) override {
    if (!std::isfinite(value) || value != std::floor(value))
      return Scalar(Kind::Fraction, 0, written);
    return Scalar(Kind::Whole, static_cast<long long>(std::clamp(value, -1.0, kLargestCount + 1.0)),
                  written);
  }
  bool string(string_t& value) override { return Scalar(Kind::Text, 0, value); }
  bool binary(binary_t&) override { return true; }  // JSON text holds none

  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    if (depth_ == 1) {
      inData_ = key == "data";
      if (inData_ && dataSeen_) return Refuse("data: given twice");
      dataSeen_ = dataSeen_ || inData_;
    } else if (depth_ == 3 && inRow_) {
      fieldName_ = key;
      const auto known = std::find_if(kKnownFields.begin(), kKnownFields.end(),
                                      [&](const KnownField& field) { return field.field == key; });
      field_ = known == kKnownFields.end() ? KnownField{{}, FieldKind::Other} : *known;
    }
    return true;
  }

  bool parse_error(std::size_t byte, const std::string&,
                   const nlohmann::detail::exception&) override {
    const std::string_view before = text_.substr(0, std::min(byte, text_.size()));
    return Refuse("line " + std::to_string(1 + std::count(before.begin(), before.end(), '\n')) +
                  ": not valid JSON");
  }

 private:
  // What a value is, as far as a row cares.
  enum class Kind { Null, Other, Whole, Fraction, Text, Container };

  bool Open(bool object) {
    const int level = depth_++;
    if (depth_ > kDeepestNesting)
      return Refuse("JSON nested deeper than " + std::to_string(kDeepestNesting) +
                    " levels, which the league's summaries never are");
    if (level == 0) return object || Refuse(std::string(kNotSummaries));
    if (level == 1 && inData_) return !object || Refuse("data: not an array");
    if (level == 2 && inData_) {
      if (!object) return Refuse(ItemWhere() + ": not an object");
      row_ = LeagueRow{};
      row_.where = ItemWhere();
      nameField_.clear();
      inRow_ = true;
      return true;
    }
    return level != 3 || !inRow_ || Value(Kind::Container, 0, {});
  }

  bool Close() {
    --depth_;
    if (depth_ == 2 && inRow_) {
      inRow_ = false;
      ++items_;
      return EndRow();
    }
    if (depth_ == 1 && inData_) inData_ = false;
    return true;
  }

  bool Scalar(Kind kind, long long whole = 0, std::string_view written = {}) {
    if (depth_ == 0) return Refuse(std::string(kNotSummaries));
    if (depth_ == 1 && inData_) return Refuse("data: not an array");
    if (depth_ == 2 && inData_) return Refuse(ItemWhere() + ": not an object");
    return depth_ != 3 || !inRow_ || Value(kind, whole, written);
  }

  // A value of a field of a player's object.
  bool Value(Kind kind, long long whole, std::string_view written) {
    if (kind == Kind::Null) return true;  // a field left empty gives nothing
    switch (field_.kind) {
      case FieldKind::Other:
        return true;
      case FieldKind::Name:
        nameField_ = fieldName_;
        return Text(kind, written, row_.fullName);
      case FieldKind::LastName:
        return Text(kind, written, row_.lastName);
      case FieldKind::Team: {
        std::string teams;
        if (!Text(kind, written, teams)) return false;
        SetTeams(row_, teams);
        return true;
      }
      case FieldKind::PlayerId:
        // The service gives the id as a number; a file made otherwise may give it as text.
        if (kind != Kind::Whole && kind != Kind::Text)
          return Refuse(FieldWhere() + ": not a number or text");
        row_.playerId = written;
        return true;
      case FieldKind::Count:
        return Count(kind, whole, written);
    }
    return true;
  }

  bool Text(Kind kind, std::string_view written, std::string& text) {
    if (kind != Kind::Text) return Refuse(FieldWhere() + ": not a text");
    text = written;
    return true;
  }

  bool Count(Kind kind, long long whole, std::string_view written) {
    if (kind == Kind::Fraction)
      return Refuse(FieldWhere() + ": " + std::string(written) + " is not a whole number");
    if (kind != Kind::Whole) return Refuse(FieldWhere() + ": not a number");
    const CountReading count = CountOfWhole(whole, written);
    if (!count.problem.empty()) return Refuse(FieldWhere() + ": " + count.problem);
    row_.counts[field_.category] = count.count;
    file_.holds[field_.category] = true;
    return true;
  }

  bool EndRow() {
    if (nameField_.empty()) return Refuse(row_.where + ": no skaterFullName or goalieFullName");
    if (row_.fullName.empty()) return Refuse(row_.where + "." + nameField_ + ": empty");
    file_.rows.push_back(std::move(row_));
    return true;
  }

  std::string ItemWhere() const { return "data[" + std::to_string(items_) + "]"; }
  std::string FieldWhere() const { return row_.where + "." + fieldName_; }

  bool Refuse(std::string problem) {
    problem_ = std::move(problem);
    return false;
  }

  std::string_view text_;
  int depth_ = 0;          // the objects and arrays open around the parser
  bool dataSeen_ = false;  // the whole object has its data field
  bool inData_ = false;    // within the data field's value
  bool inRow_ = false;     // within a player's object
  size_t items_ = 0;       // the items of the data array read
  LeagueRow row_;
  std::string nameField_;  // the field that gave the row's name
  std::string fieldName_;  // the field of the player's object being read
  KnownField field_{{}, FieldKind::Other};
  LeagueFile file_;
  std::string problem_;
};

}  // namespace

LeagueFileReading ReadLeagueJson(std::string_view text) {
  SummariesReader reader(text);
  const bool parsed = json::sax_parse(text, &reader);
  return std::move(reader).Result(parsed);
}
