#!/usr/bin/env python3
"""The campaign run behind scripts/campaign.sh: starts the game headless with --autoplay in a
new data folder, follows its log and its analytics events, stops it at the end of defence level
N, starts it once more to check the save, and prints a table per level."""
import json
import subprocess
import sys
from pathlib import Path

FRAMES_PER_LEVEL = 40 * 60 * 60  # forty minutes of game time a level at most


def read_save(data):
    try:
        with open(data / "gameData.json", encoding="utf-8") as file:
            return json.loads(file.readline())
    except (OSError, ValueError):
        return {}


def weapon_levels(save):
    """The owned weapons as item:level, for example "0:1 2:0"."""
    owned = [w for w in save.get("playerWeapons", []) if w.get("itemId", -100) >= 0]
    return " ".join(f"{w['itemId']}:{w.get('itemUpLevel', 0)}" for w in owned)


class Campaign:
    def __init__(self, data, target):
        self.data = data
        self.target = target
        self.rows = {}
        self.offset = 0
        self.stars = []  # the stars of each victory panel, in order
        self.won = []  # the levels won, in order
        self.last_level = 0  # the defence level that ended last
        self.done = False

    def row(self, level):
        return self.rows.setdefault(level, {"result": "-", "stars": 0, "tries": 0,
                                            "before": None, "after": None, "weapons": "",
                                            "rooms": 0, "rooms won": 0, "rooms played": 0})

    def read_events(self):
        path = self.data / "analytics.jsonl"
        if not path.exists():
            return
        with open(path, encoding="utf-8") as file:
            file.seek(self.offset)
            for line in file:
                if not line.endswith("\n"):
                    break
                self.offset += len(line.encode("utf-8"))
                try:
                    self.event(json.loads(line))
                except ValueError:
                    continue

    def event(self, record):
        name = record.get("event")
        params = record.get("parameters", {})
        if name == "qn5_RoomLevelAnalytics":
            # The first room level's start sends a success of level 0 and time 0: no level ended.
            if int(params.get("userLevel_play", 1)) != 0:
                self.room_event(params.get("qn_roomLevelEvent"))
            return
        level = int(params.get("userLevel_play", 0))
        # Level 0 is the first start's own record, no level played.
        if level == 0 or name not in ("qn4_0_StartLevel", "qn4_EndLevelSuccess",
                                         "qn5_EndLevelFailure"):
            return
        row = self.row(level)
        coins = params.get("qn_countCoins")
        if name == "qn4_0_StartLevel":
            row["tries"] += 1
            if row["before"] is None:
                row["before"] = coins
            return
        # The first level starts from the lesson, which sends no start event.
        row["tries"] = max(row["tries"], 1)
        self.last_level = level
        row["result"] = "won" if name == "qn4_EndLevelSuccess" else "lost"
        row["after"] = coins
        save = read_save(self.data)
        row["weapons"] = weapon_levels(save)
        row["rooms"] = save.get("RoomsLevelReached", "?")
        if row["result"] == "won":
            self.won.append(level)
            if level >= self.target:
                self.done = True

    def room_event(self, kind):
        """A room level ended: counted after the defence level that ended last."""
        if kind not in ("qn4_EndLevelSuccess", "qn5_EndLevelFailure") or not self.last_level:
            return
        row = self.row(self.last_level)
        row["rooms played"] += 1
        if kind == "qn4_EndLevelSuccess":
            row["rooms won"] += 1

    def line(self, text):
        if "Menu_Victory:: stored stars=" in text and "levelStarGot=" in text:
            self.stars.append(int(text.rsplit("levelStarGot=", 1)[1].split()[0]))
        self.read_events()

    def table(self):
        for level, stars in zip(self.won, self.stars):
            self.rows[level]["stars"] = stars
        print("| level | result | stars | tries | coins before | coins after | weapon levels |"
              " room levels passed | rooms after (won/played) |")
        print("|---|---|---|---|---|---|---|---|---|")
        for level in sorted(self.rows):
            r = self.rows[level]
            print(f"| {level} | {r['result']} | {r['stars']} | {r['tries']} | {r['before']} |"
                  f" {r['after']} | {r['weapons']} | {r['rooms']} |"
                  f" {r['rooms won']}/{r['rooms played']} |")


def main():
    binary, data, target = sys.argv[1], Path(sys.argv[2]), int(sys.argv[3])
    campaign = Campaign(data, target)
    failures = []
    command = [binary, "--headless", "--autoplay", "--seed", "1", "--data-dir", str(data),
               "--log-level", "debug", "--frames", str(FRAMES_PER_LEVEL * (target + 1))]
    game = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL,
                            text=True, errors="replace")
    for text in game.stderr:
        campaign.line(text)
        if "Autoplay: softlock" in text:
            failures.append(text.strip())
            break
        if "Data integrity check failed" in text:
            failures.append(text.strip())
        # The victory panel logs its stars just after the level's event.
        if campaign.done and len(campaign.stars) >= len(campaign.won):
            break
    game.kill()
    game.wait()
    campaign.read_events()
    check = subprocess.run([binary, "--headless", "--frames", "30", "--data-dir", str(data),
                            "--log-level", "debug"], capture_output=True, text=True,
                           errors="replace")
    if "LoadJsonData::Hashes is ravny" not in check.stderr:
        failures.append("the save left by the campaign fails its check at the next start")
    campaign.table()
    if not campaign.done:
        failures.append(f"the run ended before defence level {target} was won")
    for failure in failures:
        print("campaign: FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
