"""Interface sounds: clicks, panels, shop, rewards, stars, jingles and the typewriter tick.

Every recipe takes the clip's seeded random source and returns its samples."""
from .parts import bell, blip, brass, burst, click, clack, thump, whoosh
from .synth import (adsr, bandpass, decay, fade_out, highpass, lowpass, mix, noise, note_freq, osc,
                    shape)


def button_click(rng):
    return mix((decay(osc(1400, 0.06), 0.012, attack=0.0005), 0, 0.8),
               (burst(rng, 0.01, 0.0015, high=3000), 0, 0.6))


def letter_write(rng):
    return mix((burst(rng, 0.02, 0.003, high=3000), 0, 1.0),
               (decay(osc(2200, 0.01, "square"), 0.002), 0, 0.25),
               (thump(260, 160, 0.01), 0.002, 0.6))


def pause(rng):
    return mix((blip(660, 0.12, "triangle", 0.05), 0, 1.0),
               (blip(440, 0.2, "triangle", 0.07), 0.1, 1.0))


def show_stage_panel(rng):
    return mix((whoosh(rng, 0.35, 400, 2000), 0, 0.6), (bell(1568, 0.6, 0.2), 0.28, 0.5))


def panel_open(rng):
    return mix((whoosh(rng, 0.25, 500, 2200, peak=0.7), 0, 0.7), (thump(500, 900, 0.02), 0.2, 0.4))


def panel_hide(rng):
    return mix((whoosh(rng, 0.25, 2200, 500, peak=0.3), 0, 0.7), (thump(700, 300, 0.02), 0.0, 0.4))


def swap_gun(rng):
    rustle = shape(lowpass(noise(0.14, rng), 1800), [(0, 0.0), (0.05, 1.0), (0.14, 0.0)])
    return mix((rustle, 0, 0.5), (clack(rng, 2600), 0.12, 1.0), (click(rng, 3700, 0.6), 0.2, 1.0))


def equip(rng):
    return mix((clack(rng, 2000), 0, 1.0), (blip(880, 0.08, "square", 0.03), 0.06, 0.3),
               (blip(1320, 0.12, "square", 0.04), 0.12, 0.3))


def coin_ding(freq):
    return lowpass(decay(osc(freq, 0.35, "square"), 0.09, attack=0.001), 5000)


def coin_pickup(rng):
    return mix((coin_ding(988)[:1400], 0, 0.6), (coin_ding(1319), 0.06, 0.6))


def purchased(rng):
    notes = [1319, 1568, 1760, 2093, 1760, 2637]
    parts = [(coin_ding(f), i * 0.06 + rng.uniform(0, 0.015), 0.4) for i, f in enumerate(notes)]
    parts.append((bell(2637, 0.8, 0.25), 0.38, 0.5))
    parts.append((burst(rng, 0.5, 0.2, high=6000), 0.36, 0.15))
    return mix(*parts)


def upgrade(rng):
    parts = [(blip(note_freq(n), 0.16, "square", 0.06, 3500), i * 0.07, 0.5)
             for i, n in enumerate(("C5", "E5", "G5", "C6", "E6"))]
    sparkle = shape(highpass(noise(0.6, rng), 5000), [(0, 0.0), (0.1, 1.0), (0.6, 0.0)])
    parts.append((sparkle, 0.25, 0.25))
    return mix(*parts)


def not_enough_coin(rng):
    def buzz():
        tone = mix((osc(140, 0.16, "square"), 0, 0.5), (osc(149, 0.16, "square"), 0, 0.5))
        return adsr(lowpass(tone, 1500), 0.005, 0.02, 0.8, 0.03)
    return mix((buzz(), 0, 1.0), (buzz(), 0.2, 1.0))


def star(note):
    def recipe(rng):
        freq = note_freq(note)
        sparkle = decay(highpass(noise(0.4, rng), 6000), 0.08)
        return mix((bell(freq, 0.9, 0.3), 0, 1.0), (bell(freq * 2, 0.6, 0.15), 0.02, 0.3),
                   (sparkle, 0, 0.3))
    return recipe


def use_boost(rng):
    zap = lowpass(osc(200, 0.4, "saw", 1200, vibrato=0.05, vibrato_rate=18), 3000)
    return mix((adsr(zap, 0.01, 0.1, 0.7, 0.15), 0, 0.6), (whoosh(rng, 0.4, 800, 3000), 0, 0.4))


def begin_main_menu(rng):
    parts = [(brass(note_freq(n), d, 0.5), at, 1.0) for n, at, d in
             (("G4", 0.0, 0.16), ("C5", 0.16, 0.16), ("E5", 0.32, 0.16), ("G5", 0.48, 0.8))]
    parts += [(brass(note_freq(n), 0.8, 0.3), 0.48, 1.0) for n in ("C4", "E4", "G4")]
    parts.append((thump(120, 50, 0.15), 0.48, 0.8))
    return fade_out(mix(*parts), 0.2)


def victory(rng):
    lead = [("C5", 0.0), ("E5", 0.12), ("G5", 0.24), ("C6", 0.36), ("G5", 0.6), ("C6", 0.72)]
    parts = [(blip(note_freq(n), 0.2, "square", 0.12, 3000), at, 0.45) for n, at in lead]
    parts += [(brass(note_freq(n), 1.1, 0.3), 0.84, 1.0) for n in ("C4", "E4", "G4", "C5")]
    parts += [(blip(note_freq(n), 0.2, "triangle", 0.1), at, 0.6) for n, at in
              (("C3", 0.0), ("G3", 0.24), ("C3", 0.48), ("C3", 0.84))]
    for k in range(6):
        parts.append((burst(rng, 0.1, 0.03, cutoff=6000, high=800), 0.48 + k * 0.06, 0.25))
    parts.append((burst(rng, 0.8, 0.3, high=5000), 0.84, 0.2))
    return fade_out(mix(*parts), 0.3)


def fail(rng):
    parts = []
    for i, (n, d) in enumerate((("G4", 0.32), ("F#4", 0.32), ("F4", 0.32), ("E4", 1.1))):
        tone = osc(note_freq(n) / 2, d, "saw", vibrato=0.02 if i == 3 else 0.004, vibrato_rate=6)
        wah = bandpass(tone, 500, q=2.0, freq_end=1400 if i < 3 else 300)
        parts.append((adsr(wah, 0.03, 0.05, 0.9, 0.1), i * 0.34, 1.0))
    parts.append((thump(90, 40, 0.3), 1.02, 0.7))
    return fade_out(mix(*parts), 0.3)
