"""Writes the generated icons and sprites as PNG files: make_art.py OUT_DIR

Files land in OUT_DIR/Icons/<Kind>/, OUT_DIR/Sprites/ and OUT_DIR/CharactersEmotions/; stale PNGs there are removed so the
folders hold exactly the catalogue below (listed in content/art/README.md). OUT_DIR/Icons/items.tsv says which item each
weapon, booster and defender icon was drawn for.
"""
import functools
import os
import sys
from concurrent.futures import ProcessPoolExecutor

from art import (boosters, characters, currency, defenders, effects, png, portraits, rooms, scenes,
                 story, ui, weapons, zombie_parts)
from art.raster import Canvas

ICON = (256, 256)
ITEM_INDEX = "Icons/items.tsv"
# Icon lists whose entries are (item, drawing) pairs: the item is the booster's or defender's
# name key in its table, or the weapon's GunType name.
ITEM_LISTS = (
    ("Weapons", "weapon", weapons.WEAPONS),
    ("Boosters", "booster", boosters.BOOSTERS),
    ("Defenders", "defender", defenders.DEFENDERS),
)


def item_index():
    """The lines of ITEM_INDEX: list folder, file and item of every item icon."""
    lines = ["list\tfile\titem"]
    for folder, stem, entries in ITEM_LISTS:
        lines += [f"{folder}\t{stem}{i}.png\t{item}" for i, (item, _) in enumerate(entries)]
    return "\n".join(lines) + "\n"


@functools.lru_cache(maxsize=None)
def catalogue():
    """Relative path -> ((width, height), draw function)."""
    items = {}
    icon_lists = tuple((folder, stem, [draw for _, draw in entries])
                       for folder, stem, entries in ITEM_LISTS) + (
        ("Currency", "currency", currency.CURRENCIES),
        ("RoomTraps", "trap", rooms.TRAPS),
        ("RoomAddHealth", "addHealth", rooms.ADD_HEALTH),
        ("RoomMultiplyHealth", "multiply", rooms.MULTIPLY),
        ("RoomKeys", "key", rooms.KEYS),
        ("RoomDoors", "door", rooms.DOORS),
        ("RoomChests", "chest", rooms.CHESTS),
    )
    for folder, stem, draws in icon_lists:
        for i, draw in enumerate(draws):
            items[f"Icons/{folder}/{stem}{i}.png"] = (ICON, draw)
    sprites = {name: ((320, 112), draw) for name, draw in ui.BUTTONS.items()}
    sprites.update({name: ((128, 128), draw) for name, draw in ui.SYMBOLS.items()})
    sprites.update({name: ((496, 40), draw) for name, draw in ui.BARS.items()})
    sprites.update({name: ((32, 96), draw) for name, draw in ui.BULLETS.items()})
    sprites.update({
        "button_round": ((128, 128), ui.round_button),
        "star_full": ((128, 128), ui.star_full),
        "star_empty": ((128, 128), ui.star_empty),
        "progress_frame": ((512, 56), ui.progress_frame),
        "panel_frame": ((512, 512), ui.panel_frame),
        "slot_frame": ((192, 192), ui.slot_frame),
        "slot_frame_selected": ((192, 192), ui.slot_frame_selected),
        "wave_marker": ((64, 64), ui.wave_marker),
        "room_border": ((256, 160), ui.room_border),
        "label_plate": ((128, 56), ui.label_plate),
        "room_shade": ((256, 160), ui.room_shade),
    })
    screen = (scenes.W, scenes.H)
    sprites.update({
        "splash_background": (screen, scenes.splash_background),
        "logo": ((1024, 320), scenes.logo),
        "home_background": (screen, scenes.home_background),
        "room_background": (screen, scenes.room_background),
        "room_cell": ((256, 256), scenes.room_cell),
    })
    sprites.update({name: (screen, draw) for name, draw in story.PICTURES.items()})
    for i in range(len(scenes.THEMES)):
        sprites[f"battle_sky{i}"] = (screen, scenes.battle_sky(i))
        sprites[f"battle_ground{i}"] = ((scenes.W, 256), scenes.battle_ground(i))
        sprites[f"battle_ruins{i}"] = ((scenes.W, 256), scenes.battle_ruins(i))
    for i in range(3):
        sprites[f"fortress_wall{i}"] = ((320, 512), scenes.fortress_wall(i))
    sprites.update({
        "muzzle_flash": ((128, 128), effects.muzzle_flash),
        "bullet_tracer": ((128, 16), effects.bullet_tracer),
        **{f"shell_casing{i}": ((32, 32), effects.shell_casing(45 * i)) for i in range(4)},
        "explosion": ((256, 256), effects.explosion),
        "missile": ((256, 256), boosters.falling_missile),
        "blood_splat": ((128, 128), effects.blood_splat),
        "rock_debris": ((128, 128), effects.rock_debris),
    })
    for i in range(3):
        sprites[f"fx_burn{i}"] = ((64, 96), effects.flame(i))
        sprites[f"fx_shock{i}"] = ((96, 96), effects.spark(i))
    for i in range(2):
        sprites[f"fx_freeze{i}"] = ((96, 96), effects.frost(i))
        sprites[f"fx_ice_crust{i}"] = ((128, 128), effects.ice_crust(i))
    for i in range(3):
        sprites[f"fx_fire_pool{i}"] = ((128, 64), effects.fire_pool(i))
    for i in range(4):
        sprites[f"fx_stun_stars{i}"] = ((128, 64), effects.stun_stars(i))
    sprites["hero"] = ((192, 256), characters.hero)
    sprites["hero_body"] = ((192, 256), characters.hero_body)
    sprites["hero_arms"] = ((192, 256), characters.hero_arms)
    sprites["hint_arrow"] = ((128, 128), portraits.hint_arrow)
    sprites["hint_hand"] = ((128, 128), portraits.hint_hand)
    for i, draw in enumerate(characters.ZOMBIES):
        sprites[f"zombie{i}"] = ((192, 256), draw)
    sprites.update(zombie_parts.catalogue())
    for name, entry in sprites.items():
        items[f"Sprites/{name}.png"] = entry
    items.update(portraits.catalogue())
    return items


def _render(job):
    out_dir, rel = job  # draw functions may be closures, so workers look them up by path
    size, draw = catalogue()[rel]
    canvas = Canvas(*size)
    draw(canvas)
    png.write_rgba(os.path.join(out_dir, rel), size[0], size[1], canvas.rgba())
    return rel


def _remove_stale(out_dir, wanted):
    for top in ("Icons", "Sprites", "CharactersEmotions"):
        for folder, _, files in os.walk(os.path.join(out_dir, top)):
            for name in files:
                path = os.path.join(folder, name)
                if os.path.relpath(path, out_dir).replace(os.sep, "/") not in wanted:
                    os.remove(path)


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: make_art.py OUT_DIR")
    out_dir = argv[1]
    items = catalogue()
    for rel in items:
        os.makedirs(os.path.dirname(os.path.join(out_dir, rel)), exist_ok=True)
    _remove_stale(out_dir, set(items) | {ITEM_INDEX})
    with ProcessPoolExecutor() as pool:
        done = list(pool.map(_render, [(out_dir, rel) for rel in items]))
    with open(os.path.join(out_dir, ITEM_INDEX), "w", encoding="utf-8") as index:
        index.write(item_index())
    print(f"make_art: wrote {len(done)} images and {ITEM_INDEX} to {out_dir}")


if __name__ == "__main__":
    main(sys.argv)
