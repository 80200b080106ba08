#!/usr/bin/env python3
"""How the party bots fare: plays party games headless, one human seat against the bots.

    tools/bot-matches.py [--playtest build/release/playtest] [--seeds 1-8] [--modes idle,pilot] SCENE...

For each scene, seed and mode it loads the scene with one human (red) and lets it play until the game
ends: `idle` leaves the human's controls alone, `pilot` lets the scene's pilot play the human's seat.
Each run prints a line: how long red lasted on the field (to its first time off it: out, knocked
over or fallen), the colours whose banners the game over shows, and the counts on the HUD at the end.
A last line a scene and mode sums them up.
"""

import argparse
import json
import subprocess
import sys

COLOURS = ["Red", "Blue", "Green", "Yellow"]
STEP = 0.25  # seconds between looks
LIMIT = 200  # seconds a run may last


class Playtest:
    def __init__(self, binary, seed):
        self.process = subprocess.Popen(
            [binary, "--seed", str(seed)],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        reply = json.loads(self.process.stdout.readline())
        if not reply.get("ok"):
            raise RuntimeError(f"{command}: {reply.get('error')}")
        return reply

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def on_field(objects, name):
    return any(
        o["name"] == name and o["active"] and not o["path"].startswith("Canvas") for o in objects
    )


def game_over(objects):
    return any(o["path"] == "Canvas/Results/GameOverPanel" and o["active"] for o in objects)


def winners(objects):
    shown = {o["path"] for o in objects if o["active"]}
    return [c for c in COLOURS if f"Canvas/Results/GameOverPanel/{c}Win" in shown]


def hud_counts(objects):
    counts = {}
    for o in objects:
        path = o["path"]
        if o["active"] and "text" in o and path.startswith("Canvas/Hud/") and path.endswith("/Text"):
            label = path[len("Canvas/Hud/") : -len("/Text")]
            if label != "Clock" and o["text"]:
                counts[label] = o["text"]
    return counts


def play(binary, scene, seed, mode):
    playtest = Playtest(binary, seed)
    try:
        playtest("set PlayerNumers 1")
        playtest(f"load {scene}")
        clock = 0.0
        red_left = None
        counts = {}
        objects = []
        ended = False
        while clock < LIMIT and not ended:
            reply = playtest(f"pilot {STEP}" if mode == "pilot" else f"wait {STEP}")
            if reply["scene"] != scene:
                break
            clock += STEP
            objects = playtest("objects")["objects"]
            if red_left is None and not on_field(objects, "PlayerRed"):
                red_left = clock
            counts = hud_counts(objects) or counts
            ended = reply.get("ended") or game_over(objects)
        return {"seed": seed, "mode": mode, "ended": ended, "length": clock, "red_left": red_left,
                "winners": winners(objects), "counts": counts}
    finally:
        playtest.close()


def seeds(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default="build/release/playtest")
    parser.add_argument("--seeds", default="1-8", type=seeds)
    parser.add_argument("--modes", default="idle,pilot")
    parser.add_argument("scenes", nargs="+")
    options = parser.parse_args()
    for scene in options.scenes:
        for mode in options.modes.split(","):
            runs = [play(options.playtest, scene, seed, mode) for seed in options.seeds]
            for run in runs:
                print(scene, json.dumps(run, ensure_ascii=False))
            bot_won = sum(1 for r in runs if set(r["winners"]) - {"Red"})
            red_won = sum(1 for r in runs if "Red" in r["winners"])
            unended = sum(1 for r in runs if not r["ended"])
            lasted = [r["red_left"] for r in runs if r["red_left"] is not None]
            print(f"== {scene} {mode}: {len(runs)} runs, a bot won {bot_won}, red won {red_won}, "
                  f"{unended} unended in {LIMIT} s, red off the field in {len(lasted)} "
                  f"(after {min(lasted, default=0):.2f}..{max(lasted, default=0):.2f} s), "
                  f"mean length {sum(r['length'] for r in runs) / len(runs):.1f} s")
            sys.stdout.flush()


if __name__ == "__main__":
    main()
