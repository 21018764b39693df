#!/usr/bin/env python3
"""Makes the seed inputs of every fuzz target from the tests' own fixtures and
sources, in the input layout each target cuts (see the comment at the top of
fuzz/targets/<target>.cpp). Run by the build; the seeds are never stored."""
import argparse
import os
import shutil
import struct
import subprocess
import tempfile


def cp(text):
    return text.encode("cp1256")


def write(out, target, name, data):
    folder = os.path.join(out, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def plain_body(scrambled):
    """A list's body as the reader sees it once the scramble is undone, without its 18-byte trailer."""
    b = bytearray(scrambled)
    t = len(b)
    h = t // 2
    if t % 2 == 1:
        b[t - 1] ^= 0x5C
    for m in range(h):
        b[h + m] ^= b[h - 1 - m]
    for k in range(h):
        b[k] ^= b[k + h]
    assert bytes(b[-18:]) == b"VynLookUp-WSD-1.0!", "not a word list"
    return bytes(b[:-18])


def golden_sentences(source):
    folder = os.path.join(source, "data", "lexicon", "tests", "golden")
    sentences = []
    for name in sorted(n for n in os.listdir(folder) if n.endswith(".tsv")):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or "\t" not in line:
                    continue
                sentences.append(line.split("\t")[0])
    return [s for s in sentences if s and all(ord(c) < 128 for c in s)][:40]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--out", required=True)
    p.add_argument("--source", required=True)
    p.add_argument("--vlmbuild", required=True)
    p.add_argument("--wsdbuild", required=True)
    a = p.parse_args()
    out = a.out
    shutil.rmtree(out, ignore_errors=True)
    sentences = golden_sentences(a.source) or ["The boy reads a book."]

    # paragraph: flags word, capacity word, theme byte, paragraph, NUL.
    for i in range(0, len(sentences), 4):
        data = b""
        for s in sentences[i:i + 4]:
            data += struct.pack("<HH", 0x200 | 0x1, 4096) + b"0" + s.encode() + b"\0"
        write(out, "paragraph", "golden%02d" % i, data)
    write(out, "paragraph", "small-capacity", struct.pack("<HH", 0x200, 8) + b"0The boy reads a book.\0")

    # words: selector, size, word, NUL.
    write(out, "words", "common", b"".join(bytes([s, 60]) + w + b"\0" for s, w in
                                           [(0, b"book"), (3, b"books"), (4, b"recieve"), (1, b"give up")]))

    # whole_texts: selector (bit 0: HTML), then options byte and text, or the page.
    write(out, "whole_texts", "text", b"\0\0" + "\r".join(sentences[:6]).encode())
    write(out, "whole_texts", "page", b"\1<html><head><base href=\"http://a.invalid/x/\"><title>A book</title></head>"
          b"<body><p>The boy reads a <a href=\"b.html\">book</a>.</p><img alt=\"a red car\">"
          b"<script>var a = '<p>';</script><form><input type=submit value=\"Send it\"></form></body></html>")

    # user_dictionaries: selector (bit 0: specialised), then the file as plain text.
    user = b""
    for head, arabic, code in [("zork", "زورك", "11001021110000000000x"), ("abc", "ق", "1100102x")]:
        user += head.encode() + b"\x80" + cp(arabic) + b"\x80" + code.encode() + b"\x80"
    write(out, "user_dictionaries", "user", b"\0" + user + b"\x1a")
    write(out, "user_dictionaries", "specialised", b"\1" + struct.pack("<i", 16) + bytes(64))

    # dictionary_files: no edit (the dictionary as it is), and one edit of each kind.
    write(out, "dictionary_files", "unchanged", b"")
    write(out, "dictionary_files", "edits", bytes([0, 0x10, 0, 0, 0, 4]) + b"\0\0\0\0" + bytes([2, 3, 0, 0, 1, 2])
          + b"zz" + bytes([3, 5, 0, 0, 2, 3]))

    # vlm_lists: units of IndAra.vlm / 128, IndAra.vlm, AraInd.vlm, from the dictionary tests' word list.
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([a.vlmbuild, os.path.join(a.source, "dictionary", "tests", "small-source.txt"), folder],
                       check=True)
        ind = open(os.path.join(folder, "IndAra.vlm"), "rb").read()
        ara = open(os.path.join(folder, "AraInd.vlm"), "rb").read()
        blocks = min(255, (len(ind) + 127) // 128)
        ind = ind[:blocks * 128].ljust(blocks * 128, b"\0")
        write(out, "vlm_lists", "small", bytes([blocks]) + ind + ara)

    # word_lists: letter byte, search text, NUL, then a list built from a small source.
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "list.txt")
        with open(source, "wb") as f:
            f.write("apple=تفاحة\napples=تفاح\nbook=كتاب\nbooks=كتب\n".encode("utf-8"))
        target = os.path.join(folder, "list.wsd")
        subprocess.run([a.wsdbuild, source, target, "English", "عربي"], check=True)
        whole = open(target, "rb").read()
        write(out, "word_lists", "whole", b"\1\1book\0" + whole)
        write(out, "word_lists", "plain", b"\0\1book\0" + plain_body(whole[40:]))

    # profile_files: a file, NUL, then operations (op byte, section, key, value, each NUL-ended).
    ini = b"[Options]\r\nShow Alt=1\r\n; a comment\r\n[Dictionaries]\r\nFull Path=/tmp/x\r\n[options]\r\nShow Alt=2\r\n"
    ops = b"\0Options\0Show Alt\0" + b"0\0" + b"\1Dictionaries\0Full Path\0\0" + b"\3Options\0Show Alt\0d\0" \
        + b"\2options\0\0\0" + b"\0New\0Key\0 spaced value \0"
    write(out, "profile_files", "options", ini + b"\0" + ops)

    # update_reply: chunk byte, whole byte, address, NUL, body.
    write(out, "update_reply", "code", b"\x07\0https://update.vamber.invalid/check?p=1\0-3")
    hexed = "".join("%%%02X" % b for b in b"new program bytes\n" * 60)
    write(out, "update_reply", "file", b"\x20\0http://a.invalid/\0" + str(len(hexed)).encode() + b"%"
          + hexed.encode() + b"\n")
    write(out, "update_reply", "cut", b"\x05\1http://a.invalid/\0" + b"1200%" + b"%41" * 50)

    # live_update_file: the shared update file.
    write(out, "live_update_file", "products", b"[Products]\r\nVamber Sorn=/opt/vamber/bin/vamber-editor\r\n"
          b"[Vamber Sorn]\r\nPath=/opt/vamber/bin/vamber-editor\r\nVersion=1.0\r\n[Update]\r\nVyn Live Update=/tmp/n\r\n"
          + b"[Long]\r\nValue=" + b"x" * 1100 + b"\r\n")

    # editor_readers: selector (0 document, 1 engine output, 2 raw), position byte, body.
    signature = b"Al-Sorn English-Arabic Translator File" + bytes(range(10)) + b"\x1a"
    body = cp("The book is on the table.\r\n\r\nI read the book. ")
    write(out, "editor_readers", "srn", b"\0\1" + signature + b"\r\n" + body)
    write(out, "editor_readers", "text", b"\0\0" + body)
    write(out, "editor_readers", "translated", b"\1\3The boy reads a book and a letter.")
    write(out, "editor_readers", "groups", b"\2\2" + cp("\x1bكتاب,كتاب,دفتر,1book\x1b يقرأ \x1bخالد,E Khaled\x1b"))

    # cp1256_round_trip: any bytes.
    write(out, "cp1256_round_trip", "arabic", cp("الولد يَقْرَأُ كتاباً، ") + bytes(range(256)))
    write(out, "cp1256_round_trip", "utf8", "Hello مرحبا € ﻻ".encode("utf-8"))


if __name__ == "__main__":
    main()
