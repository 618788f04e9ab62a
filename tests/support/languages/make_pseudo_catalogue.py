#!/usr/bin/env python3
"""Writes a pseudo translation of a Linguist source: every text of the code, its letters marked and
lengthened by a third, its placeholders, markup, entities, accelerators and line breaks kept, so a
test can tell a translated text from one left in English, and longer words show where layouts cut.

usage: make_pseudo_catalogue.py SOURCE.ts OUT.ts
"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans("aeiouyAEIOUYcnCN", "áëïöüÿÁËÏÖÜŸçñÇÑ")
# Kept as they are: placeholders, markup, entities, accelerators' marks, escapes.
KEEP = re.compile(r"(%L?[0-9n]|%%\w+%%|<[^>]*>|&\w+;|&&|&(?=\w)|\{[^}]*\}|\\n|\n)")


def pseudo(text):
    if text == "QT_LAYOUT_DIRECTION":
        return "LTR"
    parts = KEEP.split(text)
    out = []
    letters = 0
    for i, part in enumerate(parts):
        if i % 2:
            out.append(part)
        else:
            out.append(part.translate(ACCENTED))
            letters += sum(c.isalpha() for c in part)
    return "\u27e6" + "".join(out) + "\u00b7" * ((letters + 2) // 3) + "\u27e7"


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "de")
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is None:
            continue
        if translation.get("type") in ("vanished", "obsolete"):
            continue
        src = message.findtext("source") or ""
        if message.get("numerus") == "yes":
            for form in list(translation):
                translation.remove(form)
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(src)
        else:
            translation.text = pseudo(src)
        translation.attrib.pop("type", None)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
