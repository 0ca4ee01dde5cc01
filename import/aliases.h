#pragma once
// The commissioner's own word on who is who, for what the rules of matching do not settle:
// a club of today filed under a pool team ("VGK = LOS"), and a player the files name
// otherwise than the pool does ("Alexander Ovechkin = Ovechkin", or with the pool team,
// "Alexander Ovechkin = Ovechkin WAS"). One line each; "#" starts a comment.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A club of today's league filed under a pool team, beside what the league team table
// says of its code.
struct TeamAlias {
  std::string code;  // today's code, in capitals: "VGK"
  int16_t poolTeam;  // 1 to 24
  bool operator==(const TeamAlias&) const = default;
};

// A name of the files that stands for a name of the pool.
struct PlayerAlias {
  std::string fileName;             // UTF-8, as the files give it: "Alexander Ovechkin"
  std::string poolName;             // UTF-8, as the pool holds it (30 characters at most)
  std::optional<int16_t> poolTeam;  // only the pool's player on that team, where given
  bool operator==(const PlayerAlias&) const = default;
};

struct Aliases {
  std::vector<TeamAlias> teams;
  std::vector<PlayerAlias> players;
  bool operator==(const Aliases&) const = default;
};

// The lines of an aliases file, or the refusal of its first line of another shape, as one
// line naming it: "line 4: ...". A line of three capitals, "=" and one word is a team's: the
// word a pool team's code or today's code of one, in any case. Any other line with one "="
// is a player's; the last word of its pool name is the pool team when it is a team's code in
// capitals. Blanks around the words do not count.
std::variant<Aliases, std::string> ReadAliases(std::string_view text);
