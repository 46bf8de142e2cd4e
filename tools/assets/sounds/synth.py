"""Sound synthesis primitives on plain lists of float samples (mono, RATE Hz, range -1..1)."""
import math

RATE = 22050
TWO_PI = 2.0 * math.pi


def samples(seconds):
    return max(0, int(round(seconds * RATE)))


# --- oscillators ----------------------------------------------------------------------------
def _sine(p):
    return math.sin(TWO_PI * p)


def _square(p):
    return 1.0 if p < 0.5 else -1.0


def _saw(p):
    return 2.0 * p - 1.0


def _triangle(p):
    return 4.0 * abs(p - 0.5) - 1.0


SHAPES = {"sine": _sine, "square": _square, "saw": _saw, "triangle": _triangle}


def osc(freq, seconds, shape="sine", freq_end=None, vibrato=0.0, vibrato_rate=5.5, jitter=None):
    """An oscillator gliding exponentially from freq to freq_end; vibrato is a relative depth.

    jitter, an optional list of per-sample relative pitch offsets, roughens voices and buzzes."""
    count = samples(seconds)
    wave = SHAPES[shape]
    glide = (freq_end / freq) ** (1.0 / count) if freq_end and count else 1.0
    out = [0.0] * count
    phase, f = 0.0, freq
    vib_step = TWO_PI * vibrato_rate / RATE
    for i in range(count):
        fi = f
        if vibrato:
            fi *= 1.0 + vibrato * math.sin(vib_step * i)
        if jitter:
            fi *= 1.0 + jitter[i % len(jitter)]
        phase += fi / RATE
        phase -= int(phase)
        out[i] = wave(phase)
        f *= glide
    return out


def partials(freqs_amps, seconds, decay):
    """A sum of decaying sines (bells, metal, glass): [(freq, amplitude), ...], decay in s."""
    count = samples(seconds)
    out = [0.0] * count
    for k, (freq, amp) in enumerate(freqs_amps):
        step = TWO_PI * freq / RATE
        fall = math.exp(-1.0 / (RATE * decay / (1.0 + 0.6 * k)))
        level = amp
        for i in range(count):
            out[i] += level * math.sin(step * i)
            level *= fall
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def pluck(freq, seconds, rng, damping=0.996):
    """A plucked string (Karplus-Strong)."""
    period = max(2, int(RATE / freq))
    line = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    out = [0.0] * samples(seconds)
    for i in range(len(out)):
        j = i % period
        nxt = line[(j + 1) % period]
        out[i] = line[j]
        line[j] = damping * 0.5 * (line[j] + nxt)
    return out


# --- envelopes ------------------------------------------------------------------------------
def decay(sig, tau, attack=0.002):
    """Linear attack, then exponential decay with time constant tau (seconds)."""
    att = max(1, samples(attack))
    fall = math.exp(-1.0 / (RATE * tau))
    out = list(sig)
    level = 1.0
    for i in range(len(out)):
        if i < att:
            out[i] *= i / att
        else:
            level *= fall
            out[i] *= level
    return out


def shape(sig, points):
    """Multiplies by a piecewise-linear envelope [(time s, level), ...]; after the last point the
    last level holds."""
    out = list(sig)
    marks = [(samples(t), v) for t, v in points]
    for (i0, v0), (i1, v1) in zip(marks, marks[1:]):
        span = max(1, i1 - i0)
        for i in range(i0, min(i1, len(out))):
            out[i] *= v0 + (v1 - v0) * (i - i0) / span
    for i in range(marks[-1][0], len(out)):
        out[i] *= marks[-1][1]
    return out


def adsr(sig, attack, dec, sustain, release):
    length = len(sig) / RATE
    hold = max(attack + dec, length - release)
    return shape(sig, [(0, 0.0), (attack, 1.0), (attack + dec, sustain), (hold, sustain),
                       (length, 0.0)])


def tremolo(sig, rate, depth):
    step = TWO_PI * rate / RATE
    return [v * (1.0 - depth * 0.5 * (1.0 + math.sin(step * i))) for i, v in enumerate(sig)]


# --- filters --------------------------------------------------------------------------------
def lowpass(sig, cutoff, cutoff_end=None):
    """One-pole low-pass; the cutoff may glide exponentially to cutoff_end."""
    count = len(sig)
    glide = (cutoff_end / cutoff) ** (1.0 / count) if cutoff_end and count else 1.0
    out = [0.0] * count
    y, fc = 0.0, cutoff
    for i, x in enumerate(sig):
        a = 1.0 - math.exp(-TWO_PI * fc / RATE)
        y += a * (x - y)
        out[i] = y
        fc *= glide
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [x - l for x, l in zip(sig, low)]


def bandpass(sig, freq, q=4.0, freq_end=None):
    """Resonant band-pass (biquad, constant peak gain); the centre may glide to freq_end."""
    count = len(sig)
    glide = (freq_end / freq) ** (1.0 / count) if freq_end and count else 1.0
    out = [0.0] * count
    x1 = x2 = y1 = y2 = 0.0
    f = freq
    for i, x in enumerate(sig):
        w = TWO_PI * min(f, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        cos_w = math.cos(w)
        a0 = 1.0 + alpha
        y = (alpha * x - alpha * x2 + 2.0 * cos_w * y1 - (1.0 - alpha) * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
        f *= glide
    return out


# --- mixing ---------------------------------------------------------------------------------
def gain(sig, g):
    return [v * g for v in sig]


def add(buf, sig, at=0.0, g=1.0, wrap=False):
    """Mixes sig into buf starting at time `at`; with wrap the part past the end continues at the
    start (seamless loops), otherwise buf grows to hold it."""
    start = samples(at)
    if wrap:
        size = len(buf)
        for i, v in enumerate(sig):
            buf[(start + i) % size] += v * g
        return buf
    need = start + len(sig) - len(buf)
    if need > 0:
        buf.extend([0.0] * need)
    for i, v in enumerate(sig):
        buf[start + i] += v * g
    return buf


def mix(*parts):
    """Sums (signal, start time, gain) triples into one signal."""
    out = []
    for sig, at, g in parts:
        add(out, sig, at, g)
    return out


def normalize(sig, peak):
    top = max((abs(v) for v in sig), default=0.0)
    return gain(sig, peak / top) if top > 0 else list(sig)


def fade_out(sig, seconds):
    count = min(len(sig), samples(seconds))
    out = list(sig)
    for k in range(count):
        out[len(out) - count + k] *= 1.0 - (k + 1) / count
    return out


def trim_tail(sig, threshold=0.002, fade=0.01):
    """Drops the inaudible end of a clip (keeping a short fade) so files stay small."""
    end = len(sig)
    while end > 0 and abs(sig[end - 1]) < threshold:
        end -= 1
    return fade_out(sig[:min(len(sig), end + samples(fade))], fade)


def note_freq(name):
    """Frequency of a note name such as "A4", "C#5" or "Eb3"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis, rest = semis + 1, rest[1:]
    elif rest[0] == "b":
        semis, rest = semis - 1, rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12.0)
