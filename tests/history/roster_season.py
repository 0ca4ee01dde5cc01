"""A season of a pool written from the layout of a generation alone (its four files, and
its note with their FNV-1a fingerprints and the records of the repairs of its roster),
and a model that knows who is who by itself: each player and person has an identity of
his own that no rename or merge changes, so that the movement it gives across repairs
owes nothing to how the commands follow the records.

The season: a setup, two updates, then Bo renamed Bob, then the misspelt Leon Draisatl
merged into Leon Draisaitl of the same team, whose counts stay his own."""

import copy
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from pool_files import SIZES, write_pool  # noqa: E402

# Assists 1 point, goals 2; only those two are counted.
WEIGHTS = [1, 2, 0, 0, 0, 0, 0]
ENABLED = [True, True, False, False, False, False, False]
TEAMS = {"TOR": 1, "EDM": 6, "BOS": 12}


def fnv1a(data):
    value = 14695981039346656037
    for byte in data:
        value = ((value ^ byte) * 1099511628211) % 2 ** 64
    return value


class Model:
    """Players by identity: name, team code, goals, assists; people by identity: name and
    the identities of their picks, in pool order."""

    def __init__(self, players, people):
        self.players = dict(players)
        self.people = list(people)

    def points(self, player):
        _, _, goals, assists = self.players[player]
        return 2 * goals + assists

    def total(self, person):
        return sum(self.points(pick) for pick in dict(self.people)[person][1])

    def counted(self, **counts):
        """The same pool with those players' goals and assists."""
        model = copy.deepcopy(self)
        for player, (goals, assists) in counts.items():
            name, team, _, _ = model.players[player]
            model.players[player] = (name, team, goals, assists)
        return model

    def write(self, folder):
        players = [(name, TEAMS[team], [assists, goals, 0, 0, 0, 0, 0], True,
                    self.points(player))
                   for player, (name, team, goals, assists) in self.players.items()]
        people = [(name, [(self.players[p][0], TEAMS[self.players[p][1]]) for p in picks],
                   self.total(person))
                  for person, (name, picks) in self.people]
        write_pool(folder, WEIGHTS, ENABLED, people, players)

    def number(self, person):
        return [p for p, _ in self.people].index(person) + 1

    def renamed(self, person, name):
        """The person renamed, and the record of it."""
        model = copy.deepcopy(self)
        number = model.number(person)
        old, picks = model.people[number - 1][1]
        model.people[number - 1] = (person, (name, picks))
        return model, f"person: {number}\t{number}\t{old}\t{name}"

    def merged(self, player, into):
        """Every pick of the player taken by the one he is merged into, who keeps his own
        counts; the player leaves the roster. And the record of it."""
        model = copy.deepcopy(self)
        model.people = [(person, (name, [into if p == player else p for p in picks]))
                        for person, (name, picks) in model.people]
        old, team, _, _ = model.players.pop(player)
        name, into_team, _, _ = model.players[into]
        return model, f"merged: {old}\t{team}\t{name}\t{into_team}"

    def added(self, person, name, picks):
        """A person added last, picking players of the roster."""
        model = copy.deepcopy(self)
        model.people.append((person, (name, list(picks))))
        return model

    def removed(self, person):
        model = copy.deepcopy(self)
        model.people = [(p, held) for p, held in model.people if p != person]
        return model

    def shared_rank(self, person):
        return 1 + sum(self.total(other) > self.total(person) for other, _ in self.people)


def movement(before, after):
    """Each person of `after`, in pool order: name, rank and points before and after, the
    word of his move and the points he gained; then those of `before` who left, with the
    word "left"."""
    known = {person for person, _ in before.people}
    rows = []
    for person, (name, _) in after.people:
        rank, points = after.shared_rank(person), after.total(person)
        if person not in known:
            rows.append((name, None, None, rank, points, "joined", points))
            continue
        was_rank, was_points = before.shared_rank(person), before.total(person)
        places = was_rank - rank
        word = f"up {places}" if places > 0 else f"down {-places}" if places < 0 else "same"
        rows.append((name, was_rank, was_points, rank, points, word, points - was_points))
    staying = {person for person, _ in after.people}
    for person, (name, _) in before.people:
        if person not in staying:
            rows.append((name, before.shared_rank(person), before.total(person), None, None,
                         "left", None))
    return rows


SETUP = Model(
    {"draisaitl": ("Leon Draisaitl", "EDM", 0, 0), "draisatl": ("Leon Draisatl", "EDM", 0, 0),
     "orr": ("Bo Orr", "TOR", 0, 0), "tam": ("Di Tam", "BOS", 0, 0)},
    [("al", ("Al", ["draisaitl", "orr"])), ("bo", ("Bo", ["draisatl", "tam"])),
     ("cy", ("Cy", ["orr", "tam"]))])
FIRST = SETUP.counted(draisaitl=(1, 0), draisatl=(1, 0), orr=(0, 1), tam=(0, 3))
SECOND = SETUP.counted(draisaitl=(4, 1), draisatl=(1, 1), orr=(2, 1), tam=(0, 4))
RENAMED, RENAME = SECOND.renamed("bo", "Bob")
MERGED, MERGE = RENAMED.merged("draisatl", "draisaitl")

# Each generation: its name, its kind, the model's pool, the records in its note.
SEASON = [
    ("20261215T200000.000Z-0001", "setup", SETUP, []),
    ("20261222T214005.123Z-0002", "update", FIRST, []),
    ("20261229T210214.770Z-0003", "update", SECOND, []),
    ("20261230T090000.000Z-0004", "correction", RENAMED, [RENAME]),
    ("20261230T091500.000Z-0005", "correction", MERGED, [MERGE]),
]


def keep_generation(folder, name, kind, model, records):
    """One generation as a save keeps it: the four files and the note beside them."""
    generation = os.path.join(folder, "history", name)
    os.makedirs(generation)
    model.write(generation)
    prints = []
    for part in sorted(SIZES):
        with open(os.path.join(generation, part), "rb") as file:
            prints.append(f"{fnv1a(file.read()):016x}")
    with open(os.path.join(generation, "generation.txt"), "w") as note:
        note.write(f"kind: {kind}\nfingerprints: {' '.join(prints)}\n")
        note.writelines(record + "\n" for record in records)


def write_season(folder, season=SEASON):
    """The generations, and the newest's pool as the pool files."""
    for generation in season:
        keep_generation(folder, *generation)
    season[-1][2].write(folder)
