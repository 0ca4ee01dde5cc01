#!/usr/bin/env python3
"""The evening's season (evening_season.py) carried on with its history, worked out from
the pool's rules alone: the 10 goals typed for Brett Hull at the second update were 1,
and the Edmonton Oilers were eliminated by mistake; both are repaired with
pucktally-history, a third update follows, is undone, and the setup is restored.

  history_season.py setup | values | visits | eliminated ...
                                    as evening_season.py, the third update included
  history_season.py files <stage> <folder>
                                    PART1.PLX to PART4.PLX at a stage of STAGES
  history_season.py stages          each generation's stage and kind, oldest first
"""

import copy
import sys

import evening_season as evening
from pool_files import write_pool

GOALS = 1  # the storage index of goals
BRETT_HULL = ("Brett Hull", 5)
EDMONTON = 6

# The third update, once Edmonton is back in play: goals, assists, power play, shutouts.
evening.UPDATES[3] = {
    ("Jean-guy Talbot", 2): ["0", "1", "0", "0"],
    ("Brett Hull", 5): ["2", "2", "1", "0"],
    ("Wayne Gretzky", 6): ["3", "1", "2", "0"],
    ("Mark Messier", 6): ["0", "0", "0", "0"],
    ("Grant Fuhr", 6): ["0", "0", "0", "3"],
    ("Al Macinnis", 7): ["1", "0", "0", "0"],
    ("Patrick Roy", 11): ["", "", "", "1"],
    ("Mark Messier", 20): ["1", "1", "1", "0"],
}
evening.ELIMINATED[3] = []


def points_and_totals(pool):
    """The players' points from their counts and the people's totals, saturating."""
    for player in pool.players:
        player[4] = max(-32768, min(32767, sum(s * w for s, w in zip(player[2], pool.weight))))
    for person in pool.people:
        total = sum(evening.find_player(pool, pick, team)[4] for pick, team in person[1])
        person[2] = max(-32768, min(32767, total))


def corrected(pool):
    pool = copy.deepcopy(pool)
    # Three goals at the first update, one (not ten) at the second.
    evening.find_player(pool, *BRETT_HULL)[2][GOALS] = 3 + 1
    points_and_totals(pool)
    return pool


def reinstated(pool):
    pool = copy.deepcopy(pool)
    for player in pool.players:
        if player[1] == EDMONTON:
            player[3] = True
    return pool


def updated(pool, number):
    pool = copy.deepcopy(pool)
    evening.run_update(pool, number)
    return pool


def stage_pools():
    setup = evening.set_up()
    first = updated(setup, 1)
    second = updated(first, 2)
    fixed = corrected(second)
    back = reinstated(fixed)
    third = updated(back, 3)
    return {"setup": setup, "update1": first, "update2": second, "corrected": fixed,
            "reinstated": back, "update3": third, "undone": back, "restored": setup}


# Each generation the season keeps: the stage it holds and its kind.
STAGES = [("setup", "setup"), ("update1", "update"), ("update2", "update"),
          ("corrected", "correction"), ("reinstated", "correction"), ("update3", "update"),
          ("undone", "undo"), ("restored", "restore")]


def pool_before(update):
    return {1: evening.set_up, 2: lambda: stage_pools()["update1"],
            3: lambda: stage_pools()["reinstated"]}[update]()


def main(argv):
    if argv[1] == "files":
        pool = stage_pools()[argv[2]]
        write_pool(argv[3], pool.weight, pool.enabled, pool.people, pool.players)
    elif argv[1] == "stages":
        for stage, kind in STAGES:
            print(f"{stage}\t{kind}")
    else:
        evening.pool_before = pool_before
        evening.main(argv)


if __name__ == "__main__":
    main(sys.argv)
