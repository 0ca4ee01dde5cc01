#!/usr/bin/env python3
"""A week of a small pool set from the league's statistics files, worked out on its own.

import_season_e2e.sh writes this pool and these files, runs pucktally-import on them and
compares what it shows and saves with what this model says. Nothing here comes from the
program: who each pool player is in the files is written down below by hand, as a
commissioner reading the files would say it, and the counts, points, totals and ranks
follow from the pool's rules; the pool files from their layout (pool_files.py).

  import_season.py pool <folder>      the pool's four files and its aliases.txt
  import_season.py league <folder>    the week's files: skaters.json, goalies.json,
                                      skaters.csv, goalies.csv; and the baseline of the
                                      day the pool started: start.json, start.csv
  import_season.py files <folder> [since]
                                      the four pool files the import saves (with the
                                      baseline taken off)
  import_season.py plan <file>... [--since <file>...]
                                      the plan written for the files given, in that order
"""

import copy
import hashlib
import json
import os
import sys

from pool_files import write_pool

TEAM_CODE = {1: "TOR", 6: "EDM", 8: "WIN", 9: "VAN", 10: "LOS", 5: "STL", 14: "QUE",
             15: "HAR", 16: "NYI", 17: "NJD", 18: "WAS", 19: "PIT", 20: "NYR", 22: "OTT",
             24: "TAM"}

# The categories in storage order, with the plan's word and the weights of this pool.
# Overtime goals do not count; unassisted goals count, and no file holds them.
STORAGE = ["assists", "goals", "unassisted", "short-handed", "power-play", "overtime",
           "shutouts"]
WEIGHTS = [1, 2, 3, 2, 1, 0, 5]
ENABLED = [True, True, True, True, True, False, True]
# The order the screens, the show and the plan walk them: goals first.
DISPLAY = [1, 0, 2, 3, 4, 5, 6]
A, G, U, SH, PP, OT, SO = range(7)


def counts(**given):
    stats = [0] * 7
    for word, value in given.items():
        stats[{"a": A, "g": G, "u": U, "sh": SH, "pp": PP, "so": SO}[word]] = value
    return stats


# The pool's players as the commissioner typed them (the program's capitals), each with
# his team, his counts before the import and whether his team is still in play.
PLAYERS = [
    ("Connor Mcdavid", 6, counts(g=12, a=20, pp=4), True),
    ("Stutzle", 22, counts(g=8, a=10), True),
    ("M. Marner", 1, counts(g=5, a=15, u=1), True),
    ("Makar, Cale", 14, counts(g=7, a=19), True),
    ("Jake Guentzel", 19, counts(g=9, a=6, pp=2), True),
    ("Sebastian Aho", 15, counts(g=6, a=9), True),
    ("Sebastian Aho", 16, counts(g=1, a=4), True),
    ("Hughes", 17, counts(g=4, a=4), True),
    ("Q. Hughes", 9, counts(g=2, a=20), True),
    ("Eichel", 10, counts(g=9, a=14), True),
    ("Ovi", 18, counts(g=14, a=6, pp=6), True),
    ("Wayne Gretzky", 10, counts(g=3, a=7), True),
    ("Nathan Mackinnon", 14, counts(g=10, a=18), False),
    ("Igor Shesterkin", 20, counts(a=1, so=3), True),
    ("Andrei Vasilevskiy", 24, counts(so=1), True),
    ("Auston Matthews", 1, counts(g=30, a=10, pp=9), True),
    ("Pierre-luc Dubois", 8, counts(g=3, a=5), True),
    ("Ekman-larsson", 1, counts(a=5), True),
    ("Brady Tkachuk", 22, counts(g=11, a=9, pp=3), True),
    ("Ryan O'reilly", 5, counts(g=6, a=8, sh=1), True),
]

# The people and their picks (five each).
PEOPLE = [
    ("Ann Lee", [("Connor Mcdavid", 6), ("Stutzle", 22), ("Hughes", 17), ("Ovi", 18),
                 ("Igor Shesterkin", 20)]),
    ("Bob Orr", [("M. Marner", 1), ("Makar, Cale", 14), ("Sebastian Aho", 15),
                 ("Wayne Gretzky", 10), ("Andrei Vasilevskiy", 24)]),
    ("Cy Young", [("Jake Guentzel", 19), ("Sebastian Aho", 16), ("Q. Hughes", 9),
                  ("Nathan Mackinnon", 14), ("Auston Matthews", 1)]),
    ("Di Tam", [("Eichel", 10), ("Pierre-luc Dubois", 8), ("Ekman-larsson", 1),
                ("Brady Tkachuk", 22), ("Ryan O'reilly", 5)]),
]

ALIASES = """# The commissioner's own lines
VGK = LOS
Alexander Ovechkin = Ovi WAS
"""

# The week's files. A skater of the summaries: id, full name, teams, then goals, assists,
# power-play, short-handed and overtime goals.
SKATERS_JSON = [
    (8478402, "Connor McDavid", "EDM", 15, 22, 5, 0, 1),
    (8480801, "Tim Stützle", "OTT", 10, 13, 2, 0, 0),
    (8478483, "Mitch Marner", "TOR,VGK", 7, 18, 1, 1, 0),  # traded during the season
    (8478427, "Sebastian Aho", "CAR", 8, 11, 3, 0, 1),
    (8480222, "Sebastian Aho", "NYI", 1, 5, 0, 0, 0),
    (8481559, "Jack Hughes", "NJD", 9, 12, 3, 0, 0),
    (8482088, "Luke Hughes", "NJD", 3, 9, 1, 0, 0),
    (8480800, "Quinn Hughes", "VAN", 3, 24, 1, 0, 0),
    (8471214, "Alexander Ovechkin", "WSH", 16, 7, 7, 0, 1),
    (8476879, "Pierre-Luc Dubois", "WPG", 3, 5, 0, 0, 0),  # as the pool has him
    (8479318, "Auston Matthews", "TOR", 28, 11, 9, 0, 2),  # a goal fewer than was typed
    (8477934, "Leon Draisaitl", "EDM", 20, 19, 8, 0, 2),
    (8476453, "Nikita Kucherov", "TBL", 12, 30, 4, 0, 0),
]
# A goalie: id, full name, teams, shutouts, goals, assists.
GOALIES_JSON = [
    (8478048, "Igor Shesterkin", "NYR", 4, 0, 1),
    (8477424, "Juuse Saros", "NSH", 2, 0, 0),
]
# The spreadsheet's export of skaters, with a total row for a player of two teams.
SKATERS_CSV = [
    ("Cale Makar", "COL", 9, 23, 4, 0),
    ("Jake Guentzel", "PIT", 8, 5, 2, 0),
    ("Jake Guentzel", "CAR", 4, 2, 1, 0),
    ("Jake Guentzel", "TOT", 12, 7, 3, 0),
    ("Jack Eichel", "VGK", 11, 16, 4, 1),
    ("Nathan MacKinnon", "COL", 14, 25, 5, 0),  # of a team out of the playoffs
    ("Oliver Ekman-Larsson", "TOR", 1, 7, 0, 0),
    ("Brady Tkachuk", "OTT", 11, 9, 3, 0),  # as the pool has him
    ("Ryan O'Reilly", "STL", 7, 9, 2, 1),
    ("David Pastrnak", "BOS", 17, 20, 6, 0),
]
SKATERS_CSV_HEADER = "Player,Tm,G,A,PPG,SHG"
# The export of goalies: name, team, shutouts.
GOALIES_CSV = [("Andrei Vasilevskiy", "TBL", 2), ("Jeremy Swayman", "BOS", 3)]
GOALIES_CSV_HEADER = "Player,Tm,SO"

# The league's totals of the day the pool started, for --since: a summary and an export.
# Each is keyed as MATCHED names the player's row of the week.
BASELINE = {
    ("skaters.json", "Connor McDavid", "EDM"): {G: 2, A: 3, PP: 1, SH: 0, OT: 0},
    ("skaters.csv", "Cale Makar", "COL"): {G: 1, A: 2},
}
START_JSON = [(8478402, "Connor McDavid", "EDM")]  # his id, as in the week's summary
START_CSV_HEADER = "Player,Tm,G,A"

# Who each pool player is in the files, as a reader of them says: the file and the row's
# name (and team, where one name has several rows), or why he is left as he is.
MATCHED = {
    ("Connor Mcdavid", 6): ("skaters.json", "Connor McDavid", "EDM"),
    ("Stutzle", 22): ("skaters.json", "Tim Stützle", "OTT"),
    ("M. Marner", 1): ("skaters.json", "Mitch Marner", "TOR,VGK"),
    ("Makar, Cale", 14): ("skaters.csv", "Cale Makar", "COL"),
    ("Jake Guentzel", 19): ("skaters.csv", "Jake Guentzel", "TOT"),
    ("Sebastian Aho", 15): ("skaters.json", "Sebastian Aho", "CAR"),
    ("Sebastian Aho", 16): ("skaters.json", "Sebastian Aho", "NYI"),
    ("Q. Hughes", 9): ("skaters.json", "Quinn Hughes", "VAN"),
    ("Eichel", 10): ("skaters.csv", "Jack Eichel", "VGK"),  # VGK = LOS
    ("Ovi", 18): ("skaters.json", "Alexander Ovechkin", "WSH"),  # by the alias
    ("Igor Shesterkin", 20): ("goalies.json", "Igor Shesterkin", "NYR"),
    ("Andrei Vasilevskiy", 24): ("goalies.csv", "Andrei Vasilevskiy", "TBL"),
    ("Auston Matthews", 1): ("skaters.json", "Auston Matthews", "TOR"),
    ("Pierre-luc Dubois", 8): ("skaters.json", "Pierre-Luc Dubois", "WPG"),
    ("Ekman-larsson", 1): ("skaters.csv", "Oliver Ekman-Larsson", "TOR"),
    ("Brady Tkachuk", 22): ("skaters.csv", "Brady Tkachuk", "OTT"),
    ("Ryan O'reilly", 5): ("skaters.csv", "Ryan O'Reilly", "STL"),
}
# In the files, but his team is out of play.
ELIMINATED = {("Nathan Mackinnon", 14): ("skaters.csv", "Nathan MacKinnon", "COL")}
MISSING = [("Wayne Gretzky", 10)]  # in no file
APART = {("Hughes", 17): ["Jack Hughes (NJD)", "Luke Hughes (NJD)"]}  # both of New Jersey
NO_FILE_HOLDS = ["unassisted"]


def int16(value):
    return max(-32768, min(32767, value))


def points(stats):
    return int16(sum(s * w for s, w, on in zip(stats, WEIGHTS, ENABLED) if on))


def since_start(found):
    """What the files say of one player, less the baseline's totals of him."""
    taken = BASELINE.get(found, {})
    return {category: value - taken.get(category, 0)
            for category, value in league_counts(*found).items()}


def league_counts(file, name, teams):
    """What the files say of one player: the categories his file holds and his totals."""
    if file == "skaters.json":
        row = next(r for r in SKATERS_JSON if r[1] == name and r[2] == teams)
        return {G: row[3], A: row[4], PP: row[5], SH: row[6], OT: row[7]}
    if file == "goalies.json":
        row = next(r for r in GOALIES_JSON if r[1] == name and r[2] == teams)
        return {SO: row[3], G: row[4], A: row[5]}
    if file == "skaters.csv":
        row = next(r for r in SKATERS_CSV if r[0] == name and r[1] == teams)
        return {G: row[2], A: row[3], PP: row[4], SH: row[5]}
    row = next(r for r in GOALIES_CSV if r[0] == name and r[1] == teams)
    return {SO: row[2]}


def before():
    players = [[name, team, list(stats), active, points(stats)]
               for name, team, stats, active in PLAYERS]
    return with_totals(players)


def after(since=False):
    players = copy.deepcopy(before()[1])
    for player in players:
        found = MATCHED.get((player[0], player[1]))
        if found and player[3]:
            said = since_start(found) if since else league_counts(*found)
            for category, value in said.items():
                if ENABLED[category]:
                    player[2][category] = value
            player[4] = points(player[2])
    return with_totals(players)


def with_totals(players):
    by_pick = {(p[0], p[1]): p for p in players}
    people = [[name, picks, int16(sum(by_pick[pick][4] for pick in picks))]
              for name, picks in PEOPLE]
    return people, players


def ranks(people):
    """Each person's rank, equal totals sharing one (1, 2, 2, 4)."""
    return [1 + sum(1 for other in people if other[2] > person[2]) for person in people]


def write_league(folder):
    def save(name, text):
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as file:
            file.write(text)

    save("skaters.json", json.dumps({"data": [
        {"playerId": i, "skaterFullName": n, "teamAbbrevs": t, "goals": g, "assists": a,
         "ppGoals": pp, "shGoals": sh, "otGoals": ot, "gamesPlayed": 40}
        for i, n, t, g, a, pp, sh, ot in SKATERS_JSON], "total": len(SKATERS_JSON)},
        ensure_ascii=False, indent=1))
    save("goalies.json", json.dumps({"data": [
        {"playerId": i, "goalieFullName": n, "teamAbbrevs": t, "shutouts": so, "goals": g,
         "assists": a, "wins": 20} for i, n, t, so, g, a in GOALIES_JSON],
        "total": len(GOALIES_JSON)}))
    # The export as a spreadsheet writes it: a byte-order mark, CR LF, names quoted.
    save("skaters.csv", "\ufeff" + SKATERS_CSV_HEADER + "\r\n" + "".join(
        f'"{n}",{t},{g},{a},{pp},{sh}\r\n' for n, t, g, a, pp, sh in SKATERS_CSV))
    save("goalies.csv", GOALIES_CSV_HEADER + "\n" + "".join(
        f"{n},{t},{so}\n" for n, t, so in GOALIES_CSV))
    start = {name: BASELINE[(file, name, team)] for file, name, team in BASELINE}
    save("start.json", json.dumps({"data": [
        {"playerId": i, "skaterFullName": n, "teamAbbrevs": t, "goals": start[n][G],
         "assists": start[n][A], "ppGoals": start[n][PP], "shGoals": start[n][SH],
         "otGoals": start[n][OT]} for i, n, t in START_JSON]}))
    save("start.csv", START_CSV_HEADER + "\n" + "".join(
        f"{n},{t},{start[n][G]},{start[n][A]}\n" for f, n, t in BASELINE if f.endswith(".csv")))


def points_change(change):
    return f"{change:+d} point" + ("" if abs(change) == 1 else "s")


def listing(name, team):
    return f"{name} ({TEAM_CODE[team]})"


def changes(old, new):
    """Each category the pool counts whose count moved, in display order."""
    return [category for category in DISPLAY
            if ENABLED[category] and old[2][category] != new[2][category]]


def section(heading, lines):
    return [heading] + ["  " + line for line in lines] if lines else []


def plan(named, baselines):
    """The plan for the files as named on the command line, line by line."""
    old_people, old_players = before()
    new_people, new_players = after(bool(baselines))
    changed, eliminated = [], []
    for old, new in zip(old_players, new_players):
        if changes(old, new):
            words = [f"{STORAGE[c]} {old[2][c]} -> {new[2][c]}" +
                     (" (lowered)" if new[2][c] < old[2][c] else "") for c in changes(old, new)]
            changed.append(f"{listing(old[0], old[1])}: " + ", ".join(words) + ", " +
                           points_change(new[4] - old[4]))
        elif (old[0], old[1]) in ELIMINATED:
            # What the files say of him, in the categories they would have moved.
            said = copy.deepcopy(old)
            found = ELIMINATED[(old[0], old[1])]
            for category, value in (since_start(found) if baselines else
                                    league_counts(*found)).items():
                if ENABLED[category]:
                    said[2][category] = value
            eliminated.append(f"{listing(old[0], old[1])}: the files say " + ", ".join(
                f"{STORAGE[c]} {said[2][c]}" for c in changes(old, said)))
    lines = section("Files:", [f"{digest(name)}  {name}" for name in named] +
                    [f"since {digest(name)}  {name}" for name in baselines])
    lines += section("Changes:", changed) if changed else ["No player's counts change."]
    lines += section("Left as they are, their teams eliminated:", eliminated)
    lines += section("In no file, unchanged:", [listing(*player) for player in MISSING])
    lines += section("Not told apart by the files, unchanged:",
                     [f"{listing(*player)}: " + ", ".join(candidates)
                      for player, candidates in APART.items()])
    lines.append("Counted by the pool, held by no file, unchanged: " + ", ".join(NO_FILE_HOLDS))
    lines.append("People:                          before        after")
    lines.append("                               rank points   rank points   move")
    for old, rank_before, new, rank_after in zip(old_people, ranks(old_people), new_people,
                                                 ranks(new_people)):
        move = ("same" if rank_after == rank_before else
                f"up {rank_before - rank_after}" if rank_after < rank_before else
                f"down {rank_after - rank_before}")
        lines.append(f"  {old[0]:<28} {rank_before:4d} {old[2]:6d}   {rank_after:4d} "
                     f"{new[2]:6d}   {move}")
    return lines


def digest(name):
    with open(name, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()


def main(argv):
    if argv[1] == "pool":
        people, players = before()
        write_pool(argv[2], WEIGHTS, ENABLED, people, players)
        with open(os.path.join(argv[2], "aliases.txt"), "w") as file:
            file.write(ALIASES)
    elif argv[1] == "league":
        write_league(argv[2])
    elif argv[1] == "files":
        people, players = after(argv[3:] == ["since"])
        write_pool(argv[2], WEIGHTS, ENABLED, people, players)
    elif argv[1] == "plan":
        named, baselines = argv[2:], []
        if "--since" in named:
            cut = named.index("--since")
            named, baselines = named[:cut], named[cut + 1:]
        print("\n".join(plan(named, baselines)))

if __name__ == "__main__":
    main(sys.argv)
