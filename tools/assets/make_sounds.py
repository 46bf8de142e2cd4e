"""Writes the generated sound effects and music loops as WAV files: make_sounds.py OUT_DIR

Files land in OUT_DIR/Sounds/ (16-bit mono PCM at 22050 Hz); stale WAVs there are removed so the
folder holds exactly the catalogue below (listed in content/sounds/README.md).
"""
import os
import random
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor

from sounds import battle, music, ui, wav, weapons
from sounds.synth import normalize, trim_tail

WEAPON_COUNT = 6
VARIANTS = 2  # clips per sound group, so the random pick of a group has a choice


def catalogue():
    """Clip name -> (recipe, peak level)."""
    clips = {
        "click": (ui.button_click, 0.6),
        "letter_write": (ui.letter_write, 0.5),
        "pause": (ui.pause, 0.6),
        "show_stage_panel": (ui.show_stage_panel, 0.6),
        "panel_open": (ui.panel_open, 0.6),
        "panel_hide": (ui.panel_hide, 0.6),
        "swap_gun": (ui.swap_gun, 0.7),
        "equip": (ui.equip, 0.7),
        "coin_pickup": (ui.coin_pickup, 0.6),
        "purchased": (ui.purchased, 0.7),
        "upgrade": (ui.upgrade, 0.7),
        "not_enough_coin": (ui.not_enough_coin, 0.6),
        "star1": (ui.star("E6"), 0.6),
        "star2": (ui.star("G6"), 0.6),
        "star3": (ui.star("C7"), 0.7),
        "use_boost": (ui.use_boost, 0.7),
        "begin_main_menu": (ui.begin_main_menu, 0.8),
        "victory": (ui.victory, 0.8),
        "fail": (ui.fail, 0.8),
        "empty_gun": (weapons.empty_gun, 0.6),
        "throw_grenade": (weapons.throw_grenade, 0.7),
        "music_game": (music.battle, 0.8),
        "music_menu": (music.menu, 0.8),
        "music_room": (music.room, 0.8),
        "music_map": (music.level_map, 0.8),
        "zombie_hit_helmet": (battle.zombie_hit_helmet, 0.8),
        "zombie_headshot": (battle.zombie_headshot, 0.9),
        "explosion": (battle.big_explosion, 0.95),
        "rocket_launch": (battle.rocket_launch, 0.8),
        "burning": (battle.burning, 0.7),
        "enemy_shoot": (battle.enemy_shoot, 0.85),
        "enemy_throw": (battle.enemy_throw, 0.7),
        "projectile_hit": (battle.projectile_hit, 0.8),
        "projectile_break": (battle.projectile_break, 0.8),
        "footstep": (battle.footstep, 0.5),
        "jump": (battle.jump, 0.5),
        "booster_explode": (battle.grenade_explosion, 0.95),
        "booster_flash": (battle.flash_bang, 0.9),
        "booster_burning": (battle.molotov, 0.9),
        "booster_freeze": (battle.freeze, 0.8),
        "booster_lighting": (battle.lightning, 0.9),
        "booster_air_attack": (battle.jet_flyby, 0.9),
        "booster_air_bomb": (battle.bomb_drop, 0.95),
        "booster_add_speed_fire": (battle.speed_fire, 0.7),
        "booster_add_more_damage": (battle.more_damage, 0.8),
        "booster_add_health_barricade": (battle.heal, 0.7),
        "booster_add_shield_barricade": (battle.shield, 0.7),
        "booster_acid": (battle.acid, 0.7),
    }
    for i in range(WEAPON_COUNT):
        clips[f"weapon{i}_shoot"] = (weapons.shoot(i), 0.95)
        clips[f"weapon{i}_reload"] = (weapons.reload(i), 0.7)
        clips[f"weapon{i}_shell"] = (weapons.shell(i), 0.4)
        clips[f"weapon{i}_sfx"] = (weapons.cock(i), 0.7)
    for k in range(3):
        clips[f"zombie_groan_{k}"] = (battle.zombie_groan(k), 0.8)
    groups = {"zombie_hit": battle.zombie_hit, "zombie_die": battle.zombie_die,
              "zombie_spawn": battle.zombie_spawn, "zombie_hand_attack": battle.zombie_hand_attack,
              "hero_hit": battle.hero_hit, "hero_die": battle.hero_die, "katana": battle.katana,
              "bita": battle.bita, "punch": battle.punch}
    for stem, recipe in groups.items():
        for k in range(VARIANTS):
            clips[f"{stem}_{k}"] = (recipe(k), 0.8)
    return clips


def _render(job):
    out_dir, name = job  # recipes may be closures, so workers look them up by name
    recipe, peak = catalogue()[name]
    rng = random.Random(zlib.crc32(name.encode()))
    sig = normalize(recipe(rng), peak)
    if not name.startswith("music_"):  # loops keep their exact length
        sig = trim_tail(sig)
    wav.write(os.path.join(out_dir, "Sounds", f"{name}.wav"), sig)
    return name


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: make_sounds.py OUT_DIR")
    out_dir = argv[1]
    folder = os.path.join(out_dir, "Sounds")
    os.makedirs(folder, exist_ok=True)
    names = list(catalogue())
    for stale in set(os.listdir(folder)) - {f"{n}.wav" for n in names}:
        os.remove(os.path.join(folder, stale))
    with ProcessPoolExecutor() as pool:
        done = list(pool.map(_render, [(out_dir, n) for n in names]))
    print(f"make_sounds: wrote {len(done)} clips to {folder}")


if __name__ == "__main__":
    main(sys.argv)
