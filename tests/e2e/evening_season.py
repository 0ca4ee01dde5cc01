#!/usr/bin/env python3
"""One season of a small pool, worked out on its own from the pool's rules and byte layouts.

evening_e2e.sh types this season into the real program and compares what the program
shows, saves and prints with what this model says. Nothing here comes from the program:
the roster, the points and the printed reports are all computed below from the rules
as a user of the pool knows them, and the pool files from their layout (pool_files.py).

  evening_season.py setup                       the answers to the setup questions
  evening_season.py values <update> <name> <team name>
                                                the prompts and values for one player
  evening_season.py visits <update>             the players an update asks for, in order
  evening_season.py eliminated <update>         the teams eliminated at that update's end
  evening_season.py files <stage> <folder>      PART1.PLX to PART4.PLX after "setup" or "season"
  evening_season.py printed <file>              the three printed reports, as sent to the printer
  evening_season.py report <name>               the size in bytes of one printed report
  evening_season.py leaders | scorers | person <name>
                                                the report screens: rows as "row<TAB>text of columns 2 to 79"
"""

import sys

from pool_files import write_pool

# The 24 teams: number, full name, code.
TEAMS = [
    (1, "Toronto Maple Leafs", "TOR"), (2, "Detroit Red Wings", "DET"),
    (3, "Chicago Blackhawks", "CHI"), (4, "Minnesota Stars", "MIN"),
    (5, "St. Louis Blues", "STL"), (6, "Edmonton Oilers", "EDM"),
    (7, "Calgary Flames", "CAL"), (8, "Winnipeg Jets", "WIN"),
    (9, "Vancouver Canucks", "VAN"), (10, "Los Angeles Kings", "LOS"),
    (11, "Montreal Canadiens", "MON"), (12, "Boston Bruins", "BOS"),
    (13, "Buffalo Sabres", "BUF"), (14, "Quebec Nordiques", "QUE"),
    (15, "Hartford Whalers", "HAR"), (16, "New York Islanders", "NYI"),
    (17, "New Jersey Devils", "NJD"), (18, "Washington Capitals", "WAS"),
    (19, "Pittsburgh Penguins", "PIT"), (20, "New York Rangers", "NYR"),
    (21, "Philadelphia Flyers", "PHI"), (22, "Ottawa Senators", "OTT"),
    (23, "San Jose Sharks", "SAN"), (24, "Tampa Lightning", "TAM"),
]
TEAM_NAME = {number: name for number, name, _ in TEAMS}
TEAM_CODE = {number: code for number, _, code in TEAMS}

# The categories in the order the screens ask and show them, with the index each has in
# the files, the setup question's words, the update's prompt and the column headers.
CATEGORIES = [
    # storage, question word, update prompt, screen header, printed header
    (1, "GOALS", "Enter Number of goals :", "Goal", "Goal "),
    (0, "ASSISTS", "Enter number of assists :", "Asst", "Asst "),
    (2, "UNASSISTED GOALS", "Enter number of unassisted goals :", "Unat", "Unat "),
    (3, "SHORT-HANDED GOALS", "Enter number of short-handed goals :", "Shrt", "Shrt "),
    (4, "POWER PLAY GOALS", "Enter number of power play goals :", "Powr", "Powr "),
    (5, "OVERTIME GOALS", "Enter number of overtime goals :", " OT", " OT  "),
    (6, "SHUTOUTS by goalies", "Enter number of shutouts :", "Shut", "Shut "),
]
SHUTOUTS = 6

# The season. The rules, in the order setup asks: the key answering "[Y/N]" (a tmux key
# name) and the weight typed (None: not asked). Power play goals count with weight 0;
# overtime goals are refused with Enter, which is "no" like any key but Y.
RULES = [("y", "2"), ("y", "1"), ("n", None), ("n", None), ("y", ""), ("Enter", None), ("y", "3")]
# People as typed, each with three picks as typed and their team numbers: Wayne Gretzky
# of Edmonton is picked by two people, and Mark Messier stands on two teams.
PEOPLE = [
    ("ann lee", [("wayne gretzky", 6), ("MARK MESSIER", 6), ("patrick roy", 11)]),
    ("BOB ORR", [("Wayne Gretzky", 6), ("brett hull", 5), ("al macinnis", 7)]),
    ("cy young", [("mark messier", 20), ("jean-guy talbot", 2), ("grant fuhr", 6)]),
]
# What each update types for every player, per enabled category in display order
# (goals, assists, power play goals, shutouts); "" is an empty field, which counts as 0.
UPDATES = {
    1: {
        ("Jean-guy Talbot", 2): ["2", "1", "1", "0"],
        ("Brett Hull", 5): ["3", "0", "2", "0"],
        ("Wayne Gretzky", 6): ["1", "4", "0", "0"],
        ("Mark Messier", 6): ["0", "2", "", "0"],
        ("Grant Fuhr", 6): ["0", "0", "0", "1"],
        ("Al Macinnis", 7): ["1", "1", "1", "0"],
        ("Patrick Roy", 11): ["0", "0", "0", "2"],
        ("Mark Messier", 20): ["2", "2", "0", "0"],
    },
    2: {
        ("Jean-guy Talbot", 2): ["1", "2", "0", "0"],
        ("Brett Hull", 5): ["10", "0", "0", "0"],
        ("Wayne Gretzky", 6): ["2", "3", "1", "0"],
        ("Mark Messier", 6): ["1", "1", "0", "0"],
        ("Grant Fuhr", 6): ["0", "1", "0", "2"],
        ("Al Macinnis", 7): ["", "0", "0", "0"],
        ("Patrick Roy", 11): ["0", "0", "0", "1"],
        ("Mark Messier", 20): ["0", "3", "1", "0"],
    },
}
ELIMINATED = {1: [], 2: [6]}
PRINTED_PERSON = "Cy Young"


def proper_case(text):
    """Letters to lower case, then the first letter of every blank-separated word up."""
    out = []
    word_start = True
    for c in text.lower():
        if word_start and "a" <= c <= "z":
            out.append(c.upper())
            word_start = False
        else:
            out.append(c)
            if c == " ":
                word_start = True
    return "".join(out)


def int16(value):
    return (value + 32768) % 65536 - 32768


class Pool:
    def __init__(self):
        self.enabled = [False] * 7
        self.weight = [0] * 7
        self.people = []  # [name, [(pick, team)], points]
        self.players = []  # [name, team, stats[7], active, points]


def set_up():
    pool = Pool()
    for (storage, *_), (answer, weight) in zip(CATEGORIES, RULES):
        pool.enabled[storage] = answer in ("y", "Y")
        pool.weight[storage] = int(weight or 0) if pool.enabled[storage] else 0
    for name, picks in PEOPLE:
        pool.people.append([proper_case(name), [(proper_case(p), t) for p, t in picks], 0])
    # Each distinct (name, team) once, in order of first appearance, then an exchange
    # sort by team that never exchanges equal teams.
    for _, picks, _ in pool.people:
        for pick, team in picks:
            if not any(p[0] == pick and p[1] == team for p in pool.players):
                pool.players.append([pick, team, [0] * 7, True, 0])
    exchanged = True
    while exchanged:
        exchanged = False
        for i in range(len(pool.players) - 1):
            if pool.players[i][1] > pool.players[i + 1][1]:
                pool.players[i], pool.players[i + 1] = pool.players[i + 1], pool.players[i]
                exchanged = True
    return pool


def enabled_categories(pool):
    return [c for c in CATEGORIES if pool.enabled[c[0]]]


def find_player(pool, pick, team):
    for player in pool.players:
        if player[0] == pick and player[1] == team:
            return player
    return None


def run_update(pool, number):
    for player in pool.players:
        if not player[3]:
            continue
        typed = UPDATES[number][(player[0], player[1])]
        for (storage, *_), value in zip(enabled_categories(pool), typed):
            player[2][storage] = int16(player[2][storage] + int(value or 0))
        player[4] = int16(sum(player[2][c] * pool.weight[c] for c in range(7)))
    for person in pool.people:
        total = 0
        for pick, team in person[1]:
            player = find_player(pool, pick, team)
            if player:
                total = int16(total + player[4])
        person[2] = total
    for team in ELIMINATED[number]:
        for player in pool.players:
            if player[1] == team:
                player[3] = False


def season():
    pool = set_up()
    for number in sorted(UPDATES):
        run_update(pool, number)
    return pool


def pool_before(update):
    pool = set_up()
    for number in range(1, update):
        run_update(pool, number)
    return pool


# The ranked lists: repeated passes exchanging neighbours only when the first has fewer points.
def ranked(entries, points_of):
    entries = list(entries)
    exchanged = True
    while exchanged:
        exchanged = False
        for j in range(len(entries) - 1):
            if points_of(entries[j]) < points_of(entries[j + 1]):
                entries[j], entries[j + 1] = entries[j + 1], entries[j]
                exchanged = True
    return entries


def leaders(pool):
    return ranked(pool.people, lambda p: p[2])


def scorers(pool):
    return ranked(pool.players, lambda p: p[4])


def person_named(pool, typed):
    return next(p for p in pool.people if p[0] == proper_case(typed))


# The printed reports: CR LF line ends, and an empty-looking line is one blank.
def line(text):
    return text + "\r\n"


BLANK = line(" ")
HEADER = line(" " * 28 + "PUCKTALLY") + line(" " * 34 + "Version 2.0") + BLANK + BLANK


def printed_leaders(pool):
    out = HEADER + line(" " * 34 + "Pool Leaders") + BLANK
    out += line("Name" + " " * 27 + "Points Accumulated") + BLANK
    for n, (name, _, points) in enumerate(leaders(pool), 1):
        out += line(f"{n}. {name}" + " " * max(0, 38 - len(name)) + str(points))
    return out + BLANK


def printed_scorers(pool):
    out = HEADER + line(" " * 25 + "Hockey Player Scoring Leaders") + BLANK
    out += line("Rk Tm   Hockey Player Name" + " " * 27 + "Total Points") + BLANK
    for n, (name, team, _, _, points) in enumerate(scorers(pool), 1):
        out += line(f"{n}. {TEAM_CODE[team]}  {name}" + " " * max(0, 50 - len(name)) + str(points))
    return out + BLANK


def printed_person(pool, typed):
    name, picks, points = person_named(pool, typed)
    shown = enabled_categories(pool)
    out = HEADER + line(name) + BLANK
    out += "Hockey Players :" + " " * 24 + "".join(c[4] for c in shown) + BLANK + BLANK
    for pick, team in picks:
        stats = find_player(pool, pick, team)[2]
        out += f"{TEAM_CODE[team]} {pick}" + " " * (36 - len(pick))
        for storage, *_ in shown:
            count = str(stats[storage])
            out += count + ("" if storage == SHUTOUTS else " " * max(0, 5 - len(count)))
        out += BLANK
    return out + BLANK + line(f"Total Points Accumulated : {points}") + BLANK


PRINTED = {
    "leaders": printed_leaders,
    "scorers": printed_scorers,
    "person": lambda pool: printed_person(pool, PRINTED_PERSON),
}


# The report screens, as rows of columns 2 to 79 (inside the panel's frame).
class Rows:
    def __init__(self, first, last):
        self.rows = {row: " " * 78 for row in range(first, last + 1)}

    def put(self, row, column, text):
        cells = list(self.rows[row])
        cells[column - 2:column - 2 + len(text)] = text
        self.rows[row] = "".join(cells)[:78]

    def centre(self, row, text):
        self.put(row, 40 - len(text) // 2, text)

    def show(self):
        for row in sorted(self.rows):
            print(f"{row}\t{self.rows[row]}")


def leaders_screen(pool):
    rows = Rows(2, 23)
    rows.centre(2, "Hockey Pool Leaders")
    rows.put(4, 2, "Name")
    rows.put(4, 31, "Points Accumulated")
    for p, (name, _, points) in enumerate(leaders(pool), 1):
        rows.put(5 + p, 2, f"{p}. {name}")
        rows.put(5 + p, 38, str(points))
    return rows


def scorers_screen(pool):
    rows = Rows(2, 23)
    rows.centre(2, "Hockey Player Scoring Leaders")
    rows.put(4, 2, "Rk Tm  Hockey Player Name" + " " * 17 + "Total Points")
    for p, (name, team, _, _, points) in enumerate(scorers(pool), 1):
        rows.put(5 + p, 2, f"{p}.")
        rows.put(5 + p, 5, TEAM_CODE[team])
        rows.put(5 + p, 9, name)
        rows.put(5 + p, 50, str(points))
    return rows


def person_screen(pool, typed):
    name, picks, points = person_named(pool, typed)
    rows = Rows(2, 24)
    rows.put(2, 2, "Hockey Players :")
    shown = enabled_categories(pool)
    for k, category in enumerate(shown):
        rows.put(2, 40 + 5 * k, category[3])
    for j, (pick, team) in enumerate(picks, 1):
        rows.put(3 + j, 2, TEAM_CODE[team])
        rows.put(3 + j, 6, pick)
        stats = find_player(pool, pick, team)[2]
        for k, (storage, *_) in enumerate(shown):
            rows.put(3 + j, 40 + 5 * k, str(stats[storage]))
    rows.put(24, 2, f"Total Points Accumulated : {points}")
    rows.put(24, 50, "Hit any key to continue.")
    return rows


def main(argv):
    command = argv[1]
    if command == "setup":
        # Counts, then per category: question word, answer key, weight (or "-").
        print(len(PEOPLE))
        print(len(PEOPLE[0][1]))
        for (_, word, *_), (answer, weight) in zip(CATEGORIES, RULES):
            print(f"{word}\t{answer}\t{'-' if weight is None else weight}")
        for name, picks in PEOPLE:
            print(f"person\t{name}\t{proper_case(name)}")
            for pick, team in picks:
                print(f"pick\t{pick}\t{team}")
    elif command == "values":
        number, name = int(argv[2]), argv[3]
        team = next(t for t, n in TEAM_NAME.items() if n == argv[4])
        pool = pool_before(number)
        for k, (category, value) in enumerate(zip(enabled_categories(pool), UPDATES[number][(name, team)])):
            print(f"{10 + 2 * k}\t{category[2]}\t{value}")
    elif command == "visits":
        pool = pool_before(int(argv[2]))
        for name, team, _, active, _ in pool.players:
            if active:
                print(f"{name}|{TEAM_NAME[team]}")
    elif command == "eliminated":
        for team in ELIMINATED[int(argv[2])]:
            print(team)
    elif command == "files":
        pool = set_up() if argv[2] == "setup" else season()
        write_pool(argv[3], pool.weight, pool.enabled, pool.people, pool.players)
    elif command == "printed":
        pool = season()
        with open(argv[2], "wb") as out:
            out.write("".join(PRINTED[r](pool) for r in ("leaders", "scorers", "person")).encode("ascii"))
    elif command == "report":
        print(len(PRINTED[argv[2]](season()).encode("ascii")))
    elif command == "printed-person":
        print(PRINTED_PERSON)
    elif command == "people":
        for name, _, _ in season().people:
            print(name)
    elif command == "leaders":
        leaders_screen(season()).show()
    elif command == "scorers":
        scorers_screen(season()).show()
    elif command == "person":
        person_screen(season(), argv[2]).show()
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv)
