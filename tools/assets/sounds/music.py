"""Music loops. Every note is mixed with wrap-around, so tails that pass the end of the loop sound
at its start and the loop joins without a click."""
from .parts import brass, burst, thump
from .synth import (add, adsr, bandpass, decay, lowpass, mix, note_freq, osc, partials, pluck,
                    samples)


class Loop:
    def __init__(self, bpm, bars):
        self.beat = 60.0 / bpm
        self.buf = [0.0] * samples(bars * 4 * self.beat)
        self.bars = bars

    def put(self, sig, bar, beat, g=1.0):
        add(self.buf, sig, (bar * 4 + beat) * self.beat, g, wrap=True)


def _kick():
    return mix((thump(150, 45, 0.12, 0.4), 0, 1.0), (thump(900, 200, 0.004, 0.02), 0, 0.3))


def _snare(rng):
    return mix((decay(bandpass(burst(rng, 0.25, 0.08), 1800, q=0.8), 0.07), 0, 2.0),
               (thump(200, 160, 0.05), 0, 0.5))


def _hat(rng, tau=0.015):
    return burst(rng, 0.08, tau, high=7000)


def _bass(freq, seconds, wave="saw"):
    return adsr(lowpass(osc(freq, seconds, wave), 700, 200), 0.005, 0.08, 0.6, 0.05)


def _pad(freqs, seconds, cutoff=1200):
    voices = [(osc(f * detune, seconds, "saw"), 0, 0.3) for f in freqs for detune in (0.997, 1.003)]
    return adsr(lowpass(mix(*voices), cutoff), seconds * 0.25, 0.2, 0.8, seconds * 0.3)


def _lead(freq, seconds):
    return adsr(lowpass(osc(freq, seconds, "square", vibrato=0.008), 2600), 0.01, 0.05, 0.7, 0.06)


def _marimba(freq, seconds=0.5):
    return partials([(freq, 1.0), (freq * 4.0, 0.25), (freq * 9.2, 0.05)], seconds, 0.18)


def _chord(root, quality="m"):
    third = 3 if quality == "m" else 4
    f = note_freq(root)
    return [f, f * 2 ** (third / 12), f * 2 ** (7 / 12)]


def _melody(loop, notes, voice, g):
    """notes: (bar, beat, note name, length in beats)."""
    for bar, beat, name, length in notes:
        loop.put(voice(note_freq(name), length * loop.beat), bar, beat, g)


def battle(rng):
    loop = Loop(150, 8)
    kick, snare = _kick(), _snare(rng)
    hats = [_hat(rng), _hat(rng, 0.03)]
    roots = ["A2", "F2", "G2", "E2"] * 2
    for bar, root in enumerate(roots):
        for beat in (0, 1, 2, 2.5, 3):
            loop.put(kick, bar, beat, 0.9)
        for beat in (1, 3):
            loop.put(snare, bar, beat, 0.6)
        for step in range(8):
            loop.put(hats[step % 2], bar, step / 2, 0.18)
            octave = 2.0 if step % 4 == 3 else 1.0
            loop.put(_bass(note_freq(root) * octave, loop.beat * 0.45), bar, step / 2, 0.45)
        quality = "M" if root == "E2" else "m"
        power = [f * 2 for f in _chord(root, quality)]
        loop.put(_pad(power, loop.beat * 4, 1600), bar, 0, 0.28)
    riff = [(4, 0, "A4", 0.5), (4, 0.5, "C5", 0.5), (4, 1, "E5", 1), (4, 2, "D5", 0.5),
            (4, 2.5, "C5", 0.5), (4, 3, "B4", 1), (5, 0, "A4", 1.5), (5, 2, "C5", 1),
            (5, 3, "A4", 1),
            (6, 0, "B4", 0.5), (6, 0.5, "D5", 0.5), (6, 1, "G5", 1), (6, 2, "F5", 0.5),
            (6, 2.5, "E5", 0.5), (6, 3, "D5", 1), (7, 0, "E5", 2), (7, 2, "G#4", 1),
            (7, 3, "B4", 1)]
    _melody(loop, riff, _lead, 0.22)
    return loop.buf


def menu(rng):
    loop = Loop(90, 4)
    kick = _kick()
    progression = [("A3", "m"), ("F3", "M"), ("C3", "M"), ("G3", "M")]
    for bar, (root, quality) in enumerate(progression):
        chord = _chord(root, quality)
        loop.put(_pad(chord, loop.beat * 4, 900), bar, 0, 0.35)
        loop.put(_bass(chord[0] / 2, loop.beat * 3.8, "triangle"), bar, 0, 0.5)
        for beat in (0, 2):
            loop.put(kick, bar, beat, 0.35)
        arpeggio = [chord[0] * 2, chord[1] * 2, chord[2] * 2, chord[1] * 4]
        for step in range(8):
            freq = arpeggio[step % 4] if step < 4 else arpeggio[(7 - step) % 4]
            loop.put(pluck(freq, loop.beat * 1.5, rng, 0.994), bar, step / 2, 0.25)
    return loop.buf


def room(rng):
    loop = Loop(112, 4)
    snap = burst(rng, 0.1, 0.02, high=2500)
    hat = _hat(rng, 0.01)
    progression = [("C3", "M"), ("A2", "m"), ("F2", "M"), ("G2", "M")]
    tune = ["E5", "G5", "C6", "G5", "A5", "G5", "E5", "D5",
            "C5", "E5", "A5", "E5", "G5", "E5", "C5", "B4",
            "A4", "C5", "F5", "C5", "E5", "D5", "C5", "A4",
            "B4", "D5", "G5", "D5", "F5", "E5", "D5", "B4"]
    for bar, (root, quality) in enumerate(progression):
        chord = _chord(root, quality)
        for beat in range(4):
            loop.put(_bass(chord[0] if beat % 2 == 0 else chord[2], loop.beat * 0.5, "triangle"),
                     bar, beat, 0.6)
            loop.put(hat, bar, beat + 0.5, 0.15)
        for beat in (1, 3):
            loop.put(snap, bar, beat, 0.3)
        for step in range(8):
            loop.put(_marimba(note_freq(tune[bar * 8 + step])), bar, step / 2, 0.3)
        loop.put(_pad([f * 2 for f in chord], loop.beat * 4, 700), bar, 0, 0.15)
    return loop.buf


def level_map(rng):
    loop = Loop(100, 4)
    snare, kick = _snare(rng), _kick()
    progression = [("C3", "M"), ("G2", "M"), ("A2", "m"), ("F2", "M")]
    fanfare = [(0, 0, "G4", 1), (0, 1, "C5", 1.5), (0, 2.5, "D5", 0.5), (0, 3, "E5", 1),
               (1, 0, "D5", 1.5), (1, 1.5, "B4", 0.5), (1, 2, "G4", 2), (2, 0, "A4", 1),
               (2, 1, "C5", 1), (2, 2, "E5", 1.5), (2, 3.5, "D5", 0.5), (3, 0, "C5", 1),
               (3, 1, "A4", 1), (3, 2, "F4", 1), (3, 3, "G4", 1)]
    for bar, (root, quality) in enumerate(progression):
        chord = _chord(root, quality)
        for beat in (0, 2):
            loop.put(kick, bar, beat, 0.6)
        for step in (1, 3, 3.25, 3.5, 3.75):
            loop.put(snare, bar, step, 0.35 if step in (1, 3) else 0.18)
        for beat in range(4):
            loop.put(brass(chord[beat % 3] * 2, loop.beat * 0.9, 0.4), bar, beat, 0.6)
            loop.put(_bass(chord[0] / 2, loop.beat * 0.9, "triangle"), bar, beat, 0.5)
    _melody(loop, fanfare, lambda f, d: brass(f, d, 0.5), 0.7)
    return loop.buf
