"""The four pool files, written and read byte by byte from their layout, for the
end-to-end scripts that prepare a pool or check what the program saved.

A person is (name, [(pick name, team), ...], points); a player is
(name, team, [seven counts in storage order], active, points). The storage order of the
categories is assists, goals, unassisted, short-handed, power play, overtime, shutouts.
Names are ASCII, at most 30 characters."""

import os
import struct

SIZES = {"PART1.PLX": 20, "PART2.PLX": 7, "PART3.PLX": 20790, "PART4.PLX": 30000}
PERSON_SLOT, PLAYER_SLOT = 693, 50


def _name(text):
    raw = text.encode("ascii")
    return bytes([len(raw)]) + raw.ljust(30, b"\0")


def _text(data, at):
    return data[at + 1:at + 1 + data[at]].decode("ascii")


def write_pool(folder, weights, enabled, persons, players):
    picks_per_person = len(persons[0][1])
    part1 = struct.pack("<10h", len(persons), picks_per_person, len(players), *weights)
    part2 = bytes(1 if flag else 0 for flag in enabled)
    part3 = b""
    for name, picks, points in persons:
        empty = 20 - len(picks)
        part3 += _name(name) + b"".join(_name(pick) for pick, _ in picks) + _name("") * empty
        part3 += struct.pack("<20h", *([team for _, team in picks] + [0] * empty))
        part3 += struct.pack("<h", points)
    part4 = b""
    for name, team, stats, active, points in players:
        part4 += _name(name) + struct.pack("<8h", team, *stats)
        part4 += bytes([1 if active else 0]) + struct.pack("<h", points)
    parts = [part1, part2, part3.ljust(SIZES["PART3.PLX"], b"\0"),
             part4.ljust(SIZES["PART4.PLX"], b"\0")]
    for number, data in enumerate(parts, 1):
        with open(os.path.join(folder, f"PART{number}.PLX"), "wb") as file:
            file.write(data)


def read_pool(folder):
    """The pool in the four files, after checking that each has its exact size."""
    data = {}
    for file, size in SIZES.items():
        with open(os.path.join(folder, file), "rb") as opened:
            data[file] = opened.read()
        assert len(data[file]) == size, f"{file} has {len(data[file])} bytes, not {size}"
    person_count, picks_per_person, player_count, *weights = struct.unpack(
        "<10h", data["PART1.PLX"])
    part3, part4 = data["PART3.PLX"], data["PART4.PLX"]
    persons = []
    for i in range(person_count):
        slot = part3[PERSON_SLOT * i:PERSON_SLOT * (i + 1)]
        teams = struct.unpack("<20h", slot[651:691])
        picks = [(_text(slot, 31 * (j + 1)), teams[j]) for j in range(picks_per_person)]
        persons.append((_text(slot, 0), picks, struct.unpack("<h", slot[691:693])[0]))
    players = []
    for i in range(player_count):
        slot = part4[PLAYER_SLOT * i:PLAYER_SLOT * (i + 1)]
        team, *stats = struct.unpack("<8h", slot[31:47])
        players.append((_text(slot, 0), team, stats, slot[47] == 1,
                        struct.unpack("<h", slot[48:50])[0]))
    return {"weights": weights, "enabled": [flag == 1 for flag in data["PART2.PLX"]],
            "persons": persons, "players": players}
