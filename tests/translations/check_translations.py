#!/usr/bin/env python3
"""The translations' sources and the help pages, as the program ships them.

  check_translations.py texts TS...   every message of each .ts file is
      translated (none unfinished, vanished or obsolete) and keeps its
      source's placeholders (%1, %L2, %n, and the names in braces that the
      explanations fill in, {population}) and HTML tags
  check_translations.py help HELP.html help_LANG.html...   each language's
      help page has exactly the sections (anchors) of the English one

Prints one line for each fault and exits 1 when there is any.
"""

import collections
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(?:\d{1,2}|n)|\{[A-Za-z][\w.]*\}")
TAG = re.compile(r"</?([A-Za-z][A-Za-z0-9]*)\b[^>]*>")
ANCHOR = re.compile(r"""<a\s[^>]*\b(?:name|id)\s*=\s*["']([^"']+)["']""", re.IGNORECASE)


def kept(text):
    """What a translation must keep of its source: placeholders and tags, counted."""
    return collections.Counter(PLACEHOLDER.findall(text)) + collections.Counter(
        ("</" if m.group(0).startswith("</") else "<") + m.group(1).lower() for m in TAG.finditer(text))


def check_texts(paths):
    faults = []
    for path in paths:
        root = ET.parse(path).getroot()
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                translation = message.find("translation")
                where = f"{path}: {name}: {source!r}"
                kind = translation.get("type") if translation is not None else "missing"
                if kind in ("unfinished", "vanished", "obsolete", "missing"):
                    faults.append(f"{where}: {kind}")
                    continue
                forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
                for form in forms:
                    if not form.strip():
                        faults.append(f"{where}: empty translation")
                    elif kept(form) != kept(source):
                        faults.append(f"{where}: {form!r} does not keep the placeholders and tags of its source")
    return faults


def anchors(path):
    with open(path, encoding="utf-8") as f:
        return collections.Counter(ANCHOR.findall(f.read()))


def check_help(english, translated):
    faults = []
    expected = anchors(english)
    for path in translated:
        found = anchors(path)
        if found != expected:
            missing = sorted((expected - found).elements())
            extra = sorted((found - expected).elements())
            faults.append(f"{path}: sections missing {missing}, not in the English help {extra}")
    return faults


def main(argv):
    if len(argv) < 3 or argv[1] not in ("texts", "help"):
        print(__doc__, file=sys.stderr)
        return 2
    faults = check_texts(argv[2:]) if argv[1] == "texts" else check_help(argv[2], argv[3:])
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
