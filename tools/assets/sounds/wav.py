"""16-bit mono PCM WAV output."""
import array
import sys
import wave

from .synth import RATE


def write(path, sig):
    pcm = array.array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in sig))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())
