"""Battle sounds: zombies, hero, melee groups, impacts, explosions, fire and the booster effects."""
from .parts import bell, blip, burst, clack, crackle, explosion, gunshot, thump, voice, whoosh
from .synth import (adsr, bandpass, decay, gain, highpass, lowpass, mix, noise, note_freq, osc,
                    partials, shape, tremolo)

_GROAN_VOWELS = [((500, 5, 1.0), (900, 6, 0.6)), ((700, 5, 1.0), (1100, 6, 0.5)),
                 ((400, 5, 1.0), (800, 6, 0.7))]


def _groan(rng, f0, f1, seconds, vowel, rough=0.05):
    sig = voice(rng, f0, f1, seconds, vowel, rough=rough, breath=0.3)
    sig = tremolo(sig, rng.uniform(5, 9), 0.4)
    return shape(sig, [(0, 0.0), (seconds * 0.3, 1.0), (seconds * 0.75, 0.8), (seconds, 0.0)])


def zombie_groan(k):
    def recipe(rng):
        return _groan(rng, 90 + 12 * k, 72 + 8 * k, 1.1 + 0.15 * k, _GROAN_VOWELS[k])
    return recipe


def _splat(rng):
    return mix((burst(rng, 0.12, 0.03, cutoff=1200), 0, 1.4), (thump(100, 50, 0.05), 0, 0.9),
               (decay(bandpass(noise(0.15, rng), 600, q=3.0), 0.04), 0.01, 1.0))


def zombie_hit(k):
    def recipe(rng):
        return mix((_splat(rng), 0, 1.0), (_groan(rng, 130 + 20 * k, 110, 0.22, _GROAN_VOWELS[k]),
                                           0.02, 0.5))
    return recipe


def zombie_hit_helmet(rng):
    clang = partials([(520, 1.0), (1380, 0.6), (2470, 0.4), (3600, 0.25)], 0.6, 0.18)
    return mix((clang, 0, 0.6), (burst(rng, 0.03, 0.004, high=2000), 0, 0.8))


def zombie_die(k):
    def recipe(rng):
        fall = mix((burst(rng, 0.3, 0.08, cutoff=500), 0, 1.2), (thump(80, 40, 0.12), 0, 1.0))
        groan = _groan(rng, 115 - 10 * k, 58, 0.8, _GROAN_VOWELS[k + 1])
        return mix((groan, 0, 1.0), (fall, 0.72, 0.9))
    return recipe


def zombie_headshot(rng):
    crunch = crackle(rng, 0.15, 120, 1.0, high=600)
    return mix((_splat(rng), 0, 1.2), (crunch, 0.0, 0.8),
               (burst(rng, 0.4, 0.1, cutoff=900), 0.03, 0.6))


def zombie_spawn(k):
    def recipe(rng):
        rumble = shape(lowpass(noise(0.9, rng), 300), [(0, 0.0), (0.4, 1.0), (0.9, 0.0)])
        stones = crackle(rng, 0.8, 18, 0.6, high=300)
        return mix((rumble, 0, 2.0), (lowpass(stones, 2000), 0.05, 1.0),
                   (_groan(rng, 80 + 10 * k, 70, 0.6, _GROAN_VOWELS[k]), 0.3, 0.35))
    return recipe


def zombie_hand_attack(k):
    def recipe(rng):
        slap = mix((burst(rng, 0.05, 0.01, high=1000), 0, 1.0), (thump(160, 80, 0.03), 0, 0.8))
        return mix((whoosh(rng, 0.18, 700 + 200 * k, 300, peak=0.6), 0, 0.5), (slap, 0.14, 1.0))
    return recipe


def hero_hit(k):
    def recipe(rng):
        grunt = voice(rng, 150 + 20 * k, 120, 0.16, ((600, 5, 1.0), (1000, 6, 0.5)), rough=0.03)
        grunt = shape(grunt, [(0, 0.0), (0.02, 1.0), (0.16, 0.0)])
        return mix((grunt, 0, 1.0), (thump(120, 60, 0.04), 0, 0.7))
    return recipe


def hero_die(k):
    def recipe(rng):
        cry = voice(rng, 170 - 10 * k, 85, 1.0, ((700, 5, 1.0), (1200, 6, 0.5)), rough=0.05)
        cry = tremolo(cry, 28, 0.3)
        cry = shape(cry, [(0, 0.0), (0.05, 1.0), (0.7, 0.7), (1.0, 0.0)])
        return mix((cry, 0, 1.0), (thump(80, 40, 0.12), 0.85, 0.8),
                   (burst(rng, 0.2, 0.06, cutoff=500), 0.85, 0.8))
    return recipe


def katana(k):
    def recipe(rng):
        ring = partials([(2800 + 150 * k, 0.3), (4100, 0.2), (6300, 0.12)], 0.4, 0.12)
        return mix((whoosh(rng, 0.2, 2000, 6000, q=3.0, peak=0.6), 0, 0.7), (ring, 0.12, 1.0))
    return recipe


def bita(k):
    def recipe(rng):
        thock = mix((partials([(400 + 40 * k, 0.8), (930, 0.4)], 0.12, 0.03), 0, 1.0),
                    (burst(rng, 0.03, 0.006, cutoff=3000), 0, 0.7))
        return mix((whoosh(rng, 0.22, 600, 1500, peak=0.7), 0, 0.6), (thock, 0.18, 1.0))
    return recipe


def punch(k):
    def recipe(rng):
        hit = mix((thump(130 - 10 * k, 60, 0.04), 0, 1.0),
                  (burst(rng, 0.06, 0.012, cutoff=1500), 0, 1.0))
        return mix((whoosh(rng, 0.12, 900, 1800, peak=0.7), 0, 0.5), (hit, 0.1, 1.0))
    return recipe


def big_explosion(rng):
    return explosion(rng, 1.6, 1.0)


def grenade_explosion(rng):
    return explosion(rng, 1.2, 0.7)


def rocket_launch(rng):
    roar = bandpass(noise(0.9, rng), 300, q=1.0, freq_end=1500)
    roar = shape(roar, [(0, 0.0), (0.15, 1.0), (0.6, 0.8), (0.9, 0.0)])
    return mix((burst(rng, 0.06, 0.01, cutoff=2000), 0, 1.0), (roar, 0.02, 2.0))


def burning(rng):
    rumble = tremolo(lowpass(noise(1.2, rng), 500), 3.0, 0.5)
    rumble = shape(rumble, [(0, 0.0), (0.15, 1.0), (0.9, 1.0), (1.2, 0.0)])
    return mix((rumble, 0, 1.5), (crackle(rng, 1.1, 25, 0.8), 0.05, 1.0))


def flash_bang(rng):
    ringing = gain(decay(osc(3200, 1.2), 0.45, attack=0.05), 0.25)
    return mix((burst(rng, 0.4, 0.05, cutoff=8000), 0, 1.6), (thump(110, 40, 0.08), 0, 1.0),
               (ringing, 0.05, 1.0))


def molotov(rng):
    glass = [(partials([(rng.uniform(3000, 8000), 0.3)], 0.15, 0.04), rng.uniform(0, 0.12), 1.0)
             for _ in range(14)]
    ignite = shape(lowpass(noise(1.0, rng), 300, 2500), [(0, 0.0), (0.3, 1.0), (1.0, 0.0)])
    return mix((burst(rng, 0.1, 0.02, high=3000), 0, 1.0), *glass, (ignite, 0.08, 1.4),
               (crackle(rng, 0.9, 20, 0.6), 0.3, 1.0))


def freeze(rng):
    pings = [(bell(rng.uniform(2000, 6000), 0.3, 0.06), rng.uniform(0, 0.6),
              0.3) for _ in range(24)]
    return mix((thump(200, 70, 0.1), 0, 0.8), (whoosh(rng, 0.5, 3000, 800), 0, 0.4), *pings,
               (crackle(rng, 0.7, 40, 0.5, high=3000), 0.05, 1.0))


def lightning(rng):
    jitter = [rng.uniform(-0.4, 0.4) for _ in range(200)]
    zap = adsr(lowpass(osc(120, 0.35, "saw", jitter=jitter), 5000), 0.005, 0.05, 0.8, 0.1)
    rumble = decay(lowpass(noise(1.3, rng), 150), 0.4, attack=0.05)
    return mix((zap, 0, 0.7), (burst(rng, 0.2, 0.04, high=1500), 0.05, 1.2), (rumble, 0.08, 3.0))


def jet_flyby(rng):
    air = bandpass(noise(1.6, rng), 2000, q=1.2, freq_end=600)
    engine = lowpass(osc(300, 1.6, "saw", 190), 1200)
    envelope = [(0, 0.0), (0.8, 1.0), (1.6, 0.0)]
    return mix((shape(air, envelope), 0, 2.0), (shape(engine, envelope), 0, 0.3))


def bomb_drop(rng):
    whistle = shape(osc(1800, 1.0, "sine", 500, vibrato=0.01), [(0, 0.0), (0.2, 0.5), (1.0, 1.0)])
    return mix((whistle, 0, 0.3), (explosion(rng, 1.2, 0.9), 1.0, 1.0))


def speed_fire(rng):
    parts = [(blip(440 * 1.25 ** i, 0.06, "square", 0.02), i * 0.045, 0.5) for i in range(8)]
    parts.append((clack(rng, 2200), 0.4, 1.0))
    return mix(*parts)


def more_damage(rng):
    growl = adsr(lowpass(mix((osc(55, 0.6, "saw", 110), 0, 0.5),
                             (osc(82, 0.6, "saw", 165), 0, 0.5)),
                         400, 3000), 0.02, 0.1, 0.9, 0.1)
    return mix((growl, 0, 1.0), (thump(120, 40, 0.12), 0.5, 1.2),
               (burst(rng, 0.2, 0.05, cutoff=2000), 0.5, 0.6))


def heal(rng):
    parts = [(bell(note_freq(n), 0.6, 0.2), i * 0.1, 0.5)
             for i, n in enumerate(("C5", "E5", "G5", "C6", "E6"))]
    shimmer = shape(highpass(noise(0.8, rng), 5000), [(0, 0.0), (0.3, 1.0), (0.8, 0.0)])
    return mix(*parts, (shimmer, 0, 0.2))


def shield(rng):
    hum = tremolo(mix((osc(110, 0.9, "triangle"), 0, 0.6), (osc(220, 0.9, "sine"), 0, 0.3)), 8, 0.5)
    hum = shape(hum, [(0, 0.0), (0.1, 1.0), (0.7, 0.8), (0.9, 0.0)])
    ring = partials([(1200, 0.4), (1810, 0.3), (2650, 0.2)], 0.9, 0.3)
    return mix((whoosh(rng, 0.25, 3000, 6000, q=3.0), 0, 0.4), (ring, 0.05, 1.0), (hum, 0, 0.8))


def acid(rng):
    bubbles = [(decay(osc(rng.uniform(300, 500), 0.05, "sine", rng.uniform(700, 1100)), 0.02),
                rng.uniform(0, 0.9), 0.5)
               for _ in range(26)]
    hiss = shape(highpass(noise(1.0, rng), 3000), [(0, 0.0), (0.2, 1.0), (1.0, 0.0)])
    return mix(*bubbles, (hiss, 0, 0.35))


def enemy_shoot(rng):
    return gunshot(rng, 0.012, 0.09, 2500, 500, 160, 55, 0.07, 0.4)


def enemy_throw(rng):
    grunt = shape(voice(rng, 120, 100, 0.18, ((500, 5, 1.0), (900, 6, 0.6)), rough=0.05),
                  [(0, 0.0), (0.03, 1.0), (0.18, 0.0)])
    return mix((grunt, 0, 0.6), (whoosh(rng, 0.35, 500, 1400), 0.08, 0.8))


def projectile_hit(rng):
    return mix((thump(90, 50, 0.06), 0, 1.0), (burst(rng, 0.2, 0.04, cutoff=600), 0, 1.2))


def projectile_break(rng):
    chunks = [(burst(rng, 0.08, 0.015, cutoff=1500), rng.uniform(0, 0.12), rng.uniform(0.4, 1.0))
              for _ in range(6)]
    return mix((thump(150, 70, 0.03), 0, 0.8), *chunks,
               (crackle(rng, 0.4, 30, 0.3, high=600), 0.05, 1.0))


def footstep(rng):
    return mix((burst(rng, 0.08, 0.02, cutoff=700), 0, 1.0), (thump(80, 50, 0.03), 0, 0.8))


def jump(rng):
    cloth = shape(lowpass(noise(0.15, rng), 2000), [(0, 0.0), (0.04, 1.0), (0.15, 0.0)])
    return mix((whoosh(rng, 0.22, 500, 1500, peak=0.3), 0, 0.6), (cloth, 0, 0.4))
