"""Reading Debian's dictd dictionaries (FreeDict): the numbers of an .index line
are written in base 64."""

import gzip

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def dict_b64(text):
    value = 0
    for ch in text:
        value = value * 64 + B64.index(ch)
    return value


def entries(base):
    """(headword, the lines of its entry after the headword line) of a dictd
    dictionary, without the 00database... entries."""
    data = gzip.open(base + ".dict.dz").read()
    with open(base + ".index", encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[0].startswith("00database"):
                continue
            start, length = dict_b64(parts[1]), dict_b64(parts[2])
            yield parts[0], data[start:start + length].decode("utf-8", "replace").split("\n")[1:]
