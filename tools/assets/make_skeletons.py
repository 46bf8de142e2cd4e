"""Writes the unit skeletons: make_skeletons.py OUT_DIR (content/skeletons in the source tree).

The hero (hero.json): one figure (the hero sprite) with an animation set per gun type it shows,
named "<gun type>_<action>", the shot event "eventShoot" and the weapon skin
"WeaponAssets/fireWeapon" with the muzzle flash shown while a firearm fires.

One description per kind of the unit table (zombie0.json ... zombie6.json), in the form
engine/anim/skeleton_json.h reads, drawn with the body parts of art/zombie_parts.py. Every kind
has the same bones and animations and differs in size and parts. The melee blow lands at
"eventAttackStart" (0.5 s into "attack_stay"); "eventAttack" ends it.
"""
import json
import os
import sys

from art.characters import HERO_GRIP

# Height factor and torso width factor per kind; kinds with a held item draw it in the hand.
KINDS = [
    {"scale": 1.0, "fat": 1.0, "item": False},
    {"scale": 0.95, "fat": 0.8, "item": False},
    {"scale": 1.3, "fat": 1.4, "item": False},
    {"scale": 1.0, "fat": 1.0, "item": False},
    {"scale": 1.0, "fat": 1.0, "item": True},
    {"scale": 1.05, "fat": 1.1, "item": True},
    {"scale": 1.0, "fat": 1.0, "item": True},
]

EVENTS = ["eventAttackStart", "eventAttack", "eventShoot", "eventThrow", "eventFootstep"]
ARM_FORWARD = -80  # arms reach to the left, where the wall is


def rot(*keys):
    return {"rotate": [{"time": t, "angle": a} for t, a in keys]}


def move(*keys):
    return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in keys]}


def merge(*parts):
    out = {}
    for p in parts:
        out.update(p)
    return out


def animations(s):
    def arms(front, back):
        return {"armFront": rot(*front), "armBack": rot(*back)}

    fall = {
        "hip": merge(rot((0, 0), (0.7, -88), (1.0, -90)),
                     move((0, 0, 0), (0.7, 0.12 * s, -0.72 * s), (1.0, 0.12 * s, -0.75 * s))),
        **arms([(0, ARM_FORWARD), (0.4, -150), (1.0, -170)], [(0, -70), (0.4, -130), (1.0, -160)]),
        "legFront": rot((0, 0), (0.7, 20)),
        "legBack": rot((0, 0), (0.7, -10)),
    }
    return {
        "appearance": {"duration": 1.5, "bones": {
            "root": move((0, 0, -1.9 * s), (1.2, 0, -0.1 * s), (1.5, 0, 0)),
            **arms([(0, -170), (0.9, -150), (1.5, ARM_FORWARD)], [(0, -160), (1.5, -70)])}},
        "go": {"duration": 0.8, "bones": {
            "legFront": rot((0, 25), (0.4, -25), (0.8, 25)),
            "legBack": rot((0, -25), (0.4, 25), (0.8, -25)),
            "hip": move((0, 0, 0), (0.2, 0, 0.035 * s), (0.4, 0, 0), (0.6, 0, 0.035 * s),
                        (0.8, 0, 0)),
            "torso": rot((0, 8), (0.4, 11), (0.8, 8)),
            **arms([(0, ARM_FORWARD), (0.4, ARM_FORWARD - 8), (0.8, ARM_FORWARD)],
                   [(0, -72), (0.4, -64), (0.8, -72)])},
            "events": [{"time": 0.2, "name": "eventFootstep"}, {"time": 0.6, "name": "eventFootstep"}]},
        "idle_stay": {"duration": 1.2, "bones": {
            "torso": rot((0, 4), (0.6, 7), (1.2, 4)),
            "hip": move((0, 0, 0), (0.6, 0, -0.02 * s), (1.2, 0, 0)),
            **arms([(0, -70), (0.6, -76), (1.2, -70)], [(0, -64), (0.6, -70), (1.2, -64)])}},
        "attack_stay": {"duration": 1.0, "bones": {
            "torso": rot((0, 8), (0.35, -6), (0.5, 18), (1.0, 8)),
            **arms([(0, ARM_FORWARD), (0.35, -165), (0.5, -40), (1.0, ARM_FORWARD)],
                   [(0, -72), (0.35, -150), (0.55, -50), (1.0, -72)])},
            "events": [{"time": 0.5, "name": "eventAttackStart"},
                       {"time": 0.6, "name": "eventAttack"}]},
        "shoot": {"duration": 0.6, "bones": {
            "torso": rot((0, 8), (0.25, 20), (0.6, 8)),
            "head": rot((0, 0), (0.25, 15), (0.6, 0))},
            "events": [{"time": 0.3, "name": "eventShoot"}]},
        "throwing_object": {"duration": 1.0, "bones": {
            "torso": rot((0, 8), (0.4, -10), (0.6, 18), (1.0, 8)),
            "armFront": rot((0, ARM_FORWARD), (0.4, 170), (0.6, -50), (1.0, ARM_FORWARD))},
            "events": [{"time": 0.55, "name": "eventThrow"}]},
        "damage1": {"duration": 0.4, "bones": {
            "torso": rot((0, 8), (0.1, -10), (0.4, 8)),
            "head": rot((0, 0), (0.1, -18), (0.4, 0))}},
        "die_1.2 (new)": {"duration": 1.0, "bones": fall},
        "die_headshot_2": {"duration": 1.0, "bones": merge(fall, {
            "head": rot((0, 0), (0.15, -45), (1.0, -30))})},
        "frozen_idle": {"duration": 1.0, "bones": {
            **arms([(0, ARM_FORWARD), (1.0, ARM_FORWARD)], [(0, -72), (1.0, -72)])}},
        "blinded": {"duration": 0.6, "bones": {
            "head": rot((0, -6), (0.15, 6), (0.3, -6), (0.45, 6), (0.6, -6)),
            **arms([(0, -150), (0.3, -140), (0.6, -150)], [(0, -140), (0.3, -150), (0.6, -140)])}},
    }


def skeleton(kind, k):
    s, fat = kind["scale"], kind["fat"]
    sprite = f"Sprites/Zombies/zombie{k}_"

    def att(part, w, h, y, x=0.0):
        return {part: {"sprite": sprite + part, "x": round(x * s, 3), "y": round(y * s, 3),
                       "width": round(w * s, 3), "height": round(h * s, 3)}}

    bones = [
        {"name": "root"},
        {"name": "hip", "parent": "root", "y": round(0.95 * s, 3)},
        {"name": "legBack", "parent": "hip", "x": round(0.07 * s, 3)},
        {"name": "legFront", "parent": "hip", "x": round(-0.07 * s, 3)},
        {"name": "torso", "parent": "hip"},
        {"name": "head", "parent": "torso", "y": round(0.8 * s, 3), "x": round(-0.04 * s, 3)},
        {"name": "armBack", "parent": "torso", "x": round(0.1 * s, 3), "y": round(0.68 * s, 3)},
        {"name": "armFront", "parent": "torso", "x": round(-0.06 * s, 3), "y": round(0.68 * s, 3)},
        {"name": "hand", "parent": "armFront", "y": round(-0.6 * s, 3)},
    ]
    slots = [{"name": n, "bone": n, "attachment": a} for n, a in (
        ("armBack", "arm"), ("legBack", "leg"), ("torso", "torso"), ("legFront", "leg"),
        ("head", "head"))]
    if kind["item"]:
        slots.append({"name": "item", "bone": "hand", "attachment": "item"})
    slots.append({"name": "armFront", "bone": "armFront", "attachment": "arm"})
    arm = att("arm", 0.19, 0.62, -0.26)
    leg = att("leg", 0.3, 0.98, -0.45)
    skin = {
        "armBack": arm, "armFront": arm, "legBack": leg, "legFront": leg,
        "torso": att("torso", 0.62 * fat, 0.82, 0.4),
        "head": att("head", 0.52, 0.52, 0.22),
    }
    if kind["item"]:
        skin["item"] = att("item", 0.6, 0.6, 0.0)
    return {"bones": bones, "slots": slots, "skins": {"default": skin}, "events": EVENTS,
            "animations": animations(s)}


# The gun types a hero model shows: the battle's firearms and the room's bare hands and cold weapons.
HERO_GUN_TYPES = ["Pistol", "Usi", "Shotgun", "M16", "Sniper", "Machinegun", "None", "Bita",
                  "Katana", "BrassKnuckles"]
HERO_COLD = {"None", "Bita", "Katana", "BrassKnuckles"}


def hero_animations(gun):
    cold = gun in HERO_COLD
    kick = 4 if gun in ("Pistol", "Usi") else 9
    shoot = {"duration": 0.15, "bones": {
        "body": merge(rot((0, 0), (0.04, kick), (0.15, 0)), move((0, 0, 0), (0.04, -0.06, 0),
                                                              (0.15, 0, 0))),
        "flash": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.08, "x": 0, "y": 0}]}},
        "events": [{"time": 0, "name": "eventShoot"}]}
    hidden_flash = {"flash": {"scale": [{"time": 0, "x": 0, "y": 0}]}}
    sets = {
        "idle": {"duration": 1.6, "bones": merge(hidden_flash, {
            "body": move((0, 0, 0), (0.8, 0, -0.02), (1.6, 0, 0))})},
        "walk": {"duration": 0.5, "bones": merge(hidden_flash, {
            "body": move((0, 0, 0), (0.25, 0, 0.05), (0.5, 0, 0))})},
        "reload": {"duration": 0.8, "bones": merge(hidden_flash, {
            "body": rot((0, 0), (0.2, -14), (0.6, -14), (0.8, 0))})},
        "hit": {"duration": 0.3, "bones": merge(hidden_flash, {
            "body": merge(rot((0, 0), (0.08, 10), (0.3, 0)), move((0, 0, 0), (0.08, -0.08, 0),
                                                                (0.3, 0, 0)))})},
        "die": {"duration": 0.8, "bones": merge(hidden_flash, {
            "body": merge(rot((0, 0), (0.8, 80)), move((0, 0, 0), (0.8, -0.3, -0.5)))})},
        "melee": {"duration": 0.4, "bones": merge(hidden_flash, {
            "body": rot((0, 0), (0.15, -20), (0.4, 0))}),
            "events": [{"time": 0.15, "name": "eventShoot"}]},
    }
    if not cold:
        sets["shoot"] = shoot
    return {f"{gun}_{name}": anim for name, anim in sets.items()}


# The weapon a hero model holds, by gun type: its icon (one per GunType value), the icon's scale
# in the hero picture and where its grip lies in the icon's pixels. Bare hands hold nothing.
HERO_WEAPONS = {
    "Pistol": (0, 0.4, (94, 150)),
    "Usi": (1, 0.45, (160, 150)),
    "Shotgun": (2, 0.62, (80, 152)),
    "M16": (3, 0.6, (140, 157)),
    "Sniper": (4, 0.68, (106, 158)),
    "Machinegun": (5, 0.62, (88, 148)),
    "Bita": (11, 0.5, (64, 192)),
    "Katana": (12, 0.55, (74, 173)),
}
HERO_PICTURE = (192, 256)  # pixels of Sprites/hero_body, drawn 1.2 x 1.6 units
HERO_PIXELS_PER_UNIT = 160


def weapon_in_hands(number, scale, grip):
    """The weapon's icon placed so that its grip lies in the hero's trigger hand."""
    size = 256 * scale
    left = HERO_GRIP[0] - grip[0] * scale
    top = HERO_GRIP[1] - grip[1] * scale
    centre = (left + size / 2, top + size / 2)
    unit = HERO_PIXELS_PER_UNIT
    return {"sprite": f"Icons/Weapons/weapon{number}",
            "x": round((centre[0] - HERO_PICTURE[0] / 2) / unit, 3),
            "y": round(0.8 + (HERO_PICTURE[1] / 2 - centre[1]) / unit, 3),
            "width": round(size / unit, 3), "height": round(size / unit, 3)}


def hero_skeleton():
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "flash", "parent": "body", "x": 0.5, "y": 0.97}]
    # The arms are drawn over the weapon they hold.
    slots = [{"name": "body", "bone": "body", "attachment": "hero"},
             {"name": "weapon", "bone": "body", "attachment": "weapon"},
             {"name": "arms", "bone": "body", "attachment": "arms"},
             {"name": "flash", "bone": "flash", "attachment": "flash"}]
    figure = {"x": 0, "y": 0.8, "width": 1.2, "height": 1.6}
    skins = {
        "default": {"body": {"hero": {"sprite": "Sprites/hero_body", **figure}},
                    "arms": {"arms": {"sprite": "Sprites/hero_arms", **figure}}},
        "WeaponAssets/fireWeapon": {"flash": {"flash": {"sprite": "Sprites/muzzle_flash",
                                                        "x": 0.2, "y": 0, "width": 0.5,
                                                        "height": 0.5}}},
    }
    for gun, (number, scale, grip) in HERO_WEAPONS.items():
        skins[f"WeaponAssets/{gun}"] = {"weapon": {"weapon": weapon_in_hands(number, scale, grip)}}
    animations = {}
    for gun in HERO_GUN_TYPES:
        animations.update(hero_animations(gun))
    return {"bones": bones, "slots": slots, "skins": skins, "events": ["eventShoot"],
            "animations": animations}


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: make_skeletons.py OUT_DIR")
    os.makedirs(argv[1], exist_ok=True)
    with open(os.path.join(argv[1], "hero.json"), "w") as out:
        json.dump(hero_skeleton(), out, indent=1, ensure_ascii=False)
        out.write("\n")
    for k, kind in enumerate(KINDS):
        with open(os.path.join(argv[1], f"zombie{k}.json"), "w") as out:
            json.dump(skeleton(kind, k), out, indent=1, ensure_ascii=False)
            out.write("\n")


if __name__ == "__main__":
    main(sys.argv)
