"""Reusable sound events built from the synthesis primitives: impacts, clicks, whooshes, voices,
gunshots, bells and explosions. Each takes the clip's seeded random source where it needs noise."""
from .synth import (add, adsr, bandpass, decay, gain, highpass, lowpass, mix, noise, osc, partials,
                    samples, shape)


def thump(f0, f1, tau, seconds=None):
    """A pitched low impact falling from f0 to f1 Hz."""
    return decay(osc(f0, seconds or tau * 6, "sine", f1), tau, attack=0.001)


def burst(rng, seconds, tau, cutoff=None, cutoff_end=None, high=None):
    """A noise burst, optionally low-passed (with a falling cutoff) and high-passed."""
    sig = noise(seconds, rng)
    if cutoff:
        sig = lowpass(sig, cutoff, cutoff_end)
    if high:
        sig = highpass(sig, high)
    return decay(sig, tau, attack=0.0005)


def click(rng, freq, level=1.0, ring=0.012):
    """A small metallic click: a resonant noise tick plus two short partials."""
    tick = decay(bandpass(noise(0.03, rng), freq, q=6.0), 0.004, attack=0.0003)
    tone = partials([(freq, 0.35), (freq * 1.53, 0.2)], 0.06, ring)
    return gain(mix((tick, 0, 3.0), (tone, 0, 1.0)), level)


def clack(rng, freq, level=1.0):
    """A heavier mechanical clack: click plus a low knock."""
    return mix((click(rng, freq, level, ring=0.02), 0, 1.0),
               (thump(340, 180, 0.012), 0, 0.6 * level))


def slide(rng, seconds, freq=1800.0, level=0.5):
    """Metal sliding on metal: band-passed noise swelling and fading."""
    sig = bandpass(noise(seconds, rng), freq, q=1.8)
    return gain(shape(sig, [(0, 0.0), (seconds * 0.3, 1.0), (seconds, 0.0)]), level * 2.5)


def whoosh(rng, seconds, f0, f1, q=2.0, peak=0.4):
    """Air moved fast: band-passed noise gliding from f0 to f1 with a swell at `peak` (0..1)."""
    sig = bandpass(noise(seconds, rng), f0, q=q, freq_end=f1)
    return gain(shape(sig, [(0, 0.0), (seconds * peak, 1.0), (seconds, 0.0)]), 2.5)


def voice(rng, f0, f1, seconds, formants, rough=0.02, breath=0.15):
    """A throaty voice: a gliding sawtooth through formant band-passes, with jitter and breath."""
    jitter = [rng.uniform(-rough, rough) for _ in range(64)]
    jitter = [sum(jitter[max(0, i - 4):i + 1]) / 5 for i in range(len(jitter))]
    jitter = [v for v in jitter for _ in range(40)]
    source = osc(f0, seconds, "saw", f1, vibrato=0.02, vibrato_rate=5.0, jitter=jitter)
    out = [0.0] * len(source)
    for freq, q, g in formants:
        add(out, bandpass(source, freq, q=q), 0, g)
    add(out, bandpass(noise(seconds, rng), formants[0][0], q=2.0), 0, breath)
    return out


def gunshot(rng, crack_tau, body_tau, cut0, cut1, thump_f0, thump_f1, thump_tau, seconds):
    """A shot: a bright crack, a noise body with a falling cutoff and a low thump."""
    return mix(
        (burst(rng, 0.05, crack_tau, high=2500), 0, 0.9),
        (burst(rng, seconds, body_tau, cutoff=cut0, cutoff_end=cut1), 0, 1.6),
        (thump(thump_f0, thump_f1, thump_tau), 0, 0.9),
    )


def echoes(sig, delays):
    """Copies of sig after each (delay s, gain), darker with distance, as a far echo tail."""
    out = list(sig)
    dull = lowpass(sig, 900)
    for at, g in delays:
        add(out, dull, at, g)
    return out


def bell(freq, seconds, tau=0.35, level=1.0):
    return gain(partials([(freq, 1.0), (freq * 2.76, 0.35), (freq * 5.4, 0.15)], seconds, tau),
                level)


def blip(freq, seconds, wave="square", tau=None, cutoff=4000):
    """A short chiptune note."""
    return lowpass(decay(osc(freq, seconds, wave), tau or seconds / 3, attack=0.002), cutoff)


def crackle(rng, seconds, per_second, level=1.0, high=1500):
    """Random short pops, as in fire or breaking ice."""
    out = [0.0] * samples(seconds)
    for _ in range(int(seconds * per_second)):
        pop = burst(rng, 0.02, rng.uniform(0.001, 0.004), high=high)
        add(out, pop, rng.uniform(0, seconds - 0.02), level * rng.uniform(0.3, 1.0))
    return out


def explosion(rng, seconds, size=1.0):
    """A blast: falling-cutoff roar, sub-bass punch and debris crackle; size scales the weight."""
    return mix(
        (burst(rng, seconds, 0.18 + 0.25 * size, cutoff=3500, cutoff_end=120), 0, 2.2),
        (burst(rng, 0.08, 0.012, high=1200), 0, 0.8),
        (thump(90 * (1.2 - 0.3 * size), 28, 0.25 * size + 0.1), 0, 1.2),
        (crackle(rng, seconds * 0.7, 30, 0.25, high=800), 0.15, 1.0),
    )


def brass(freq, seconds, level=1.0):
    """A brass-like note: sawtooth with an opening then closing filter."""
    tone = osc(freq, seconds, "saw", vibrato=0.006)
    tone = lowpass(tone, 600, 2400)
    return gain(adsr(tone, 0.03, 0.1, 0.75, min(0.15, seconds / 2)), level)
