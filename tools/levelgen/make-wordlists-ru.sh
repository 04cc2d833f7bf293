#!/usr/bin/env bash
# Rebuilds the committed Russian word lists. A word is kept when it is the first
# translation of a noun sense of a common English word (content/wordlists/en-10.txt
# gives ru-10.txt, en-20.txt gives ru-20.txt) in the English-Russian dictionaries
# mueller7-dict and dict-freedict-eng-rus, and hunspell-ru lists it as a noun in its
# dictionary form (a lower-case stem with noun flags only: no proper names or
# abbreviations, which are capitalised there). Ё is written Е, as on the grid.
# Kept: 3-10 letters, not in the blocklist; English "-ing" words are skipped, as their
# translations are verbal nouns.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/content/wordlists"
need=()
for p in hunspell-ru mueller7-dict dict-freedict-eng-rus; do
  dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
if ((${#need[@]})); then
  apt-get install -y "${need[@]}"
fi
python3 - "$out" <<'PY'
import gzip, re, sys

out = sys.argv[1]
# Noun paradigms of ru_RU.aff: each flag is one declension; adjectives, verbs and
# comparatives carry other flags.
NOUN_FLAGS = set("FGHIJKNO")
WORD = re.compile(r"^[а-яё]{3,10}$")

def fold(w):
    return w.replace("ё", "е")

nouns = set()
with open("/usr/share/hunspell/ru_RU.dic", encoding="utf-8") as f:
    next(f)
    for line in f:
        stem, _, flags = line.strip().partition("/")
        if WORD.match(stem) and flags and set(flags) <= NOUN_FLAGS:
            nouns.add(fold(stem))

def entries(path):
    """(headword, body) pairs of a dictd text: a headword at column 0, its body indented."""
    head, body = None, []
    with gzip.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line[:1] not in (" ", "\t", "\n") and line.strip():
                if head is not None:
                    yield head, "\n".join(body)
                head, body = line.strip(), []
            else:
                body.append(line.rstrip())
    if head is not None:
        yield head, "\n".join(body)

def first_words(text, limit=2):
    """Single-word translations at the start of a sense, before the first example."""
    text = re.sub(r"\([^)]*\)|\[[^\]]*\]|_\S+", " ", text)
    words = []
    for piece in re.split(r"[;,]", text):
        piece = piece.strip().lower()
        if re.search(r"[a-z]", piece):
            break
        if WORD.match(piece):
            words.append(fold(piece))
            if len(words) == limit:
                break
    return words

translations = {}
for head, body in entries("/usr/share/dictd/mueller7.dict.dz"):
    m = re.search(r"_n\.(.*?)(?:\n\s*2[.)]|\n\s*\d\. _|$)", body, re.S)
    if not m:
        continue
    sense = re.sub(r"^\s*1\)", "", m.group(1).strip())
    translations.setdefault(head.lower(), []).extend(first_words(sense.split("\n")[0]))
for head, body in entries("/usr/share/dictd/freedict-eng-rus.dict.dz"):
    head = head.split(" /")[0]
    lines = [l.strip() for l in body.split("\n") if l.strip()]
    if lines:
        translations.setdefault(head.lower(), []).extend(first_words(re.sub(r"^\d+\.\s*", "", lines[0]), 1))

blocked = set()
with open(f"{out}/blocklist.txt", encoding="utf-8") as f:
    blocked = {fold(l.strip()) for l in f if l.strip() and not l.startswith("#")}

seen = set()
for tier in ("10", "20"):
    kept = []
    with open(f"{out}/en-{tier}.txt", encoding="utf-8") as f:
        for english in (l.strip() for l in f):
            # "-ing" words translate to verbal nouns (подметание): rarely what players know.
            if english.endswith("ing"):
                continue
            for w in translations.get(english, []):
                if w in nouns and w not in blocked and w not in seen:
                    seen.add(w)
                    kept.append(w)
    with open(f"{out}/ru-{tier}.txt", "w", encoding="utf-8") as f:
        f.write("".join(w + "\n" for w in sorted(kept)))
    print(f"ru-{tier}.txt: {len(kept)} words")
PY
