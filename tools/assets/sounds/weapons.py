"""Weapon sounds per shop weapon id (= GunType: Pistol, Usi, Shotgun, M16, Sniper, Machinegun), one
recipe per TYPE_WEAPON_SFX entry (shoot, reload, shell, sfx), plus the empty click and the throw."""
from .parts import clack, click, echoes, gunshot, slide, thump, whoosh
from .synth import mix, partials

# Shot parameters: crack tau, body tau, body cutoff from/to, thump from/to, thump tau, length.
_SHOTS = [
    (0.012, 0.08, 3000, 600, 180, 60, 0.06, 0.35),
    (0.008, 0.045, 4000, 900, 220, 90, 0.04, 0.22),
    (0.025, 0.25, 2000, 300, 110, 40, 0.15, 0.8),
    (0.010, 0.09, 5000, 800, 160, 60, 0.07, 0.4),
    (0.006, 0.12, 6000, 500, 140, 40, 0.10, 0.5),
    (0.015, 0.11, 2500, 400, 120, 45, 0.09, 0.35),
]

# Casing ring partials per weapon; the shotgun's plastic hull is a dull thud instead.
_CASINGS = [(4200, 6100, 7900), (4600, 6600, 8400), None, (3700, 5300, 7100), (3000, 4400, 6000),
            (3400, 5000, 6800)]


def shoot(weapon):
    def recipe(rng):
        shot = gunshot(rng, *_SHOTS[weapon])
        if weapon == 3:
            shot = mix((shot, 0, 1.0), (partials([(1800, 0.2)], 0.2, 0.05), 0, 1.0))
        if weapon == 4:
            shot = echoes(shot, [(0.18, 0.35), (0.37, 0.2), (0.6, 0.1)])
        if weapon == 5:
            shot = mix((shot, 0, 1.0), (clack(rng, 1400, 0.5), 0.06, 1.0))
        return shot
    return recipe


def _events(rng, steps):
    """A mechanical sequence: (time, kind, frequency or length, level) steps."""
    parts = []
    for at, kind, value, level in steps:
        if kind == "click":
            parts.append((click(rng, value, level), at, 1.0))
        elif kind == "clack":
            parts.append((clack(rng, value, level), at, 1.0))
        elif kind == "slide":
            parts.append((slide(rng, value, level=level), at, 1.0))
        else:  # a magazine or shell seated with a dull knock
            parts.append((thump(value, value * 0.5, 0.02), at, level))
    return mix(*parts)


_RELOADS = [
    [(0, "click", 1800, 0.7), (0.05, "slide", 0.15, 0.3), (0.35, "clack", 1200, 1.0),
     (0.36, "knock", 260, 0.6), (0.55, "slide", 0.15, 0.5), (0.7, "clack", 2200, 0.9)],
    [(0, "click", 2000, 0.7), (0.3, "clack", 1400, 1.0), (0.31, "knock", 300, 0.5),
     (0.55, "clack", 2400, 0.9)],
    [(0, "knock", 220, 0.9), (0.02, "click", 900, 0.6), (0.3, "knock", 220, 0.9),
     (0.32, "click", 900, 0.6), (0.6, "slide", 0.12, 0.6), (0.7, "clack", 900, 1.0),
     (0.85, "slide", 0.08, 0.5), (0.92, "clack", 1100, 1.0)],
    [(0, "click", 1700, 0.7), (0.4, "clack", 1300, 1.0), (0.41, "knock", 240, 0.7),
     (0.7, "slide", 0.14, 0.5), (0.86, "clack", 2000, 1.0)],
    [(0, "click", 1500, 0.8), (0.12, "slide", 0.14, 0.6), (0.26, "clack", 1300, 0.9),
     (0.45, "slide", 0.12, 0.6), (0.58, "clack", 1600, 0.9), (0.7, "click", 1500, 0.8)],
    [(0.6, "clack", 800, 1.0), (0.61, "knock", 160, 1.0), (0.9, "slide", 0.16, 0.6),
     (1.06, "clack", 1200, 1.0)],
]


def reload(weapon):
    def recipe(rng):
        steps = list(_RELOADS[weapon])
        if weapon == 5:  # belt feed: a rattle of links before the cover slams
            steps += [(0.05 + k * 0.04 + rng.uniform(0, 0.02), "click", rng.uniform(2500, 4000),
                       0.3)
                      for k in range(11)]
        return _events(rng, steps)
    return recipe


def shell(weapon):
    def recipe(rng):
        ring = _CASINGS[weapon]
        bounces = [(0, 1.0), (0.09, 0.6), (0.15, 0.35), (0.19, 0.2)]
        parts = []
        for at, level in bounces:
            if ring is None:
                hit = mix((thump(900, 600, 0.01), 0, 1.0), (thump(300, 200, 0.02), 0, 0.8))
            else:
                hit = partials([(f * rng.uniform(0.98, 1.02), 0.4) for f in ring], 0.12, 0.03)
            parts.append((hit, at * (1.3 if weapon == 4 else 1.0), level))
        if weapon == 5:
            parts += [(p, at + 0.05, g * 0.7) for p, at, g in parts]
        return mix(*parts)
    return recipe


_COCKS = [
    [(0, "slide", 0.12, 0.5), (0.12, "clack", 2200, 1.0)],
    [(0, "clack", 2400, 1.0), (0.08, "click", 3000, 0.6)],
    [(0, "slide", 0.1, 0.6), (0.08, "clack", 900, 1.0), (0.2, "slide", 0.08, 0.5),
     (0.26, "clack", 1100, 1.0)],
    [(0, "slide", 0.12, 0.5), (0.14, "clack", 2000, 1.0)],
    [(0, "click", 1500, 0.8), (0.08, "slide", 0.1, 0.6), (0.18, "clack", 1600, 0.9)],
    [(0, "slide", 0.15, 0.6), (0.16, "clack", 1000, 1.0), (0.17, "knock", 180, 0.8)],
]


def cock(weapon):
    """The weapon's extra effect: drawing and cocking it."""
    def recipe(rng):
        return _events(rng, _COCKS[weapon])
    return recipe


def empty_gun(rng):
    return mix((click(rng, 2500, 0.8), 0, 1.0), (click(rng, 1600, 0.4), 0.05, 1.0))


def throw_grenade(rng):
    return mix((click(rng, 3500, 0.5), 0, 1.0), (whoosh(rng, 0.35, 600, 1800), 0.05, 0.8))
