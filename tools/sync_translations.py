#!/usr/bin/env python3
"""Keep the translations of the label list in step with the label list.

The label list data/land/bezeich.txt holds five lines per translatable control (window name,
control name, German caption, German hint, character set); each translation
bezeich.txt.<code> holds two lines per control (caption, hint), entry i translating entry i
of the label list. When controls are added, removed or reordered, the translations have to
follow. Give this script the label list as it was before the change and as it is now:

    git show HEAD:data/land/bezeich.txt > /tmp/old.txt
    python3 tools/sync_translations.py /tmp/old.txt data/land/bezeich.txt

Every bezeich.txt.<code> in LAND_DIR (default: the folder of NEW_BEZEICH) is rewritten so
that entry i again translates entry i of the new list. Entries are matched by window and
control name (blanks around them ignored). An entry whose German caption and hint did not
change keeps its translation; a new or changed entry gets the German caption and hint as a
placeholder and is listed on stdout as

    code: window.control: caption | hint

so that it can be translated (an entry without caption and hint, such as an edit field, has
nothing to translate and is not listed). The files are written as UTF-8 with a byte-order
mark and CR LF line ends; a file whose content stays the same is not touched.

With --check, nothing is written: the script lists every translation whose entry count differs
from the label list (or that is not UTF-8 with a byte-order mark and CR LF line ends) and
exits with 1 when there is any.
"""

import argparse
import codecs
import os
import re
import sys
from collections import defaultdict

LABEL_LIST_NAME = "bezeich.txt"
TRANSLATION_PATTERN = re.compile(r"^bezeich\.txt\.([A-Za-z]{2,3})$")
UTF8_BOM = codecs.BOM_UTF8
LINES_PER_LABEL = 5
LINES_PER_TRANSLATION = 2

# Byte-order marks the program honours, longest first (UTF-32 LE starts like UTF-16 LE).
BOMS = [
    (codecs.BOM_UTF32_LE, "utf-32-le"),
    (codecs.BOM_UTF32_BE, "utf-32-be"),
    (codecs.BOM_UTF8, "utf-8"),
    (codecs.BOM_UTF16_LE, "utf-16-le"),
    (codecs.BOM_UTF16_BE, "utf-16-be"),
]


class LabelEntry:
    def __init__(self, window, control, caption, hint, charset):
        self.window = window
        self.control = control
        self.caption = caption
        self.hint = hint
        self.charset = charset

    @property
    def key(self):
        return (self.window.strip(), self.control.strip())

    @property
    def name(self):
        return "%s.%s" % self.key


def decode(data):
    """Text of a file: in the encoding its byte-order mark names, else Windows-1252."""
    for bom, encoding in BOMS:
        if data.startswith(bom):
            return data[len(bom):].decode(encoding)
    return data.decode("cp1252", errors="replace")


def split_lines(text):
    """Lines ended by CR LF, LF or a lone CR; text after the last line end is a line too."""
    lines = re.split(r"\r\n|\n|\r", text)
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def read_lines(path):
    with open(path, "rb") as f:
        return split_lines(decode(f.read()))


def read_label_list(path):
    lines = read_lines(path)
    usable = len(lines) - len(lines) % LINES_PER_LABEL  # an incomplete entry at the end is ignored
    return [LabelEntry(*lines[i:i + LINES_PER_LABEL]) for i in range(0, usable, LINES_PER_LABEL)]


def read_translation(path):
    lines = read_lines(path)
    usable = len(lines) - len(lines) % LINES_PER_TRANSLATION
    return [tuple(lines[i:i + LINES_PER_TRANSLATION]) for i in range(0, usable, LINES_PER_TRANSLATION)]


def encode_translation(entries):
    text = "".join(caption + "\r\n" + hint + "\r\n" for caption, hint in entries)
    return UTF8_BOM + text.encode("utf-8")


def format_problems(data):
    """What keeps a translation's bytes from the shipped form (BOM, CR LF), as short texts."""
    problems = []
    if not data.startswith(UTF8_BOM):
        problems.append("no UTF-8 byte-order mark")
        return problems
    try:
        text = data[len(UTF8_BOM):].decode("utf-8")
    except UnicodeDecodeError as error:
        problems.append("not valid UTF-8 at byte %d" % (error.start + len(UTF8_BOM)))
        return problems
    if re.search(r"\r(?!\n)|(?<!\r)\n", text):
        problems.append("line ends other than CR LF")
    elif text and not text.endswith("\r\n"):
        problems.append("last line has no line end")
    return problems


def translation_files(land_dir):
    """(code, path) of every translation of the label list in land_dir, sorted by code."""
    found = []
    for name in sorted(os.listdir(land_dir)):
        match = TRANSLATION_PATTERN.match(name)
        path = os.path.join(land_dir, name)
        if match and os.path.isfile(path):
            found.append((match.group(1), path))
    return found


def occurrence_keys(entries):
    """Per entry its key plus how often the key came before, so that repeated names pair up in order."""
    seen = defaultdict(int)
    keys = []
    for entry in entries:
        keys.append((entry.key, seen[entry.key]))
        seen[entry.key] += 1
    return keys


def sync(old_entries, new_entries, translation):
    """The translation rearranged for the new list, and the new entries that need translating."""
    old_index = {key: i for i, key in enumerate(occurrence_keys(old_entries))}
    result = []
    untranslated = []
    for key, entry in zip(occurrence_keys(new_entries), new_entries):
        i = old_index.get(key)
        if (i is not None and i < len(translation)
                and old_entries[i].caption == entry.caption and old_entries[i].hint == entry.hint):
            result.append(translation[i])
        else:
            result.append((entry.caption, entry.hint))
            if entry.caption or entry.hint:
                untranslated.append(entry)
    return result, untranslated


def run_check(label_list_path, land_dir):
    entries = read_label_list(label_list_path)
    files = translation_files(land_dir)
    problems = []
    if not files:
        problems.append("%s: no %s.<code> files" % (land_dir, LABEL_LIST_NAME))
    with open(label_list_path, "rb") as f:
        raw_lines = split_lines(decode(f.read()))
    if len(raw_lines) % LINES_PER_LABEL:
        problems.append("%s: %d lines, not a multiple of %d" % (label_list_path, len(raw_lines), LINES_PER_LABEL))
    for code, path in files:
        with open(path, "rb") as f:
            data = f.read()
        lines = split_lines(decode(data))
        count = len(lines) // LINES_PER_TRANSLATION
        if len(lines) != LINES_PER_TRANSLATION * len(entries):
            problems.append("%s: %d entries (%d lines), the label list has %d entries (%d lines)"
                            % (code, count, len(lines), len(entries), LINES_PER_TRANSLATION * len(entries)))
        for problem in format_problems(data):
            problems.append("%s: %s" % (code, problem))
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("%d translations, %d entries each: in step" % (len(files), len(entries)))
    return 0


def run_sync(old_path, new_path, land_dir, dry_run):
    old_entries = read_label_list(old_path)
    new_entries = read_label_list(new_path)
    files = translation_files(land_dir)
    if not files:
        print("%s: no %s.<code> files" % (land_dir, LABEL_LIST_NAME), file=sys.stderr)
    for code, path in files:
        translation = read_translation(path)
        if len(translation) != len(old_entries):
            print("%s: warning: %d entries, but the old label list has %d: the translation was out of step "
                  "already (or OLD_BEZEICH is not the list it was made for)"
                  % (code, len(translation), len(old_entries)), file=sys.stderr)
        result, untranslated = sync(old_entries, new_entries, translation)
        for entry in untranslated:
            print("%s: %s: %s | %s" % (code, entry.name, entry.caption, entry.hint))
        data = encode_translation(result)
        with open(path, "rb") as f:
            unchanged = f.read() == data
        if not unchanged and not dry_run:
            with open(path, "wb") as f:
                f.write(data)
    return 0


def main(argv=None):
    parser = argparse.ArgumentParser(
        prog="sync_translations.py",
        description="Rearrange the translations bezeich.txt.<code> after the label list bezeich.txt "
                    "changed: matching entries keep their translation, new or changed ones get the "
                    "German text as a placeholder and are listed as 'code: window.control: caption | hint'.",
        epilog="examples:\n"
               "  git show HEAD:data/land/bezeich.txt > /tmp/old.txt\n"
               "  python3 tools/sync_translations.py /tmp/old.txt data/land/bezeich.txt\n"
               "  python3 tools/sync_translations.py --check data/land/bezeich.txt",
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("files", nargs="+", metavar="FILE",
                        help="OLD_BEZEICH NEW_BEZEICH [LAND_DIR]; with --check: BEZEICH [LAND_DIR] "
                             "(LAND_DIR defaults to the folder of the new label list)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; list translations whose entry count differs from the label "
                             "list or that are not UTF-8 with BOM and CR LF; exit 1 if there are any")
    parser.add_argument("-n", "--dry-run", action="store_true",
                        help="list the entries to translate but write nothing")
    args = parser.parse_args(argv)

    files = list(args.files)
    land_dir = None
    if len(files) > 1 and os.path.isdir(files[-1]):
        land_dir = files.pop()
    if args.check:
        if len(files) not in (1, 2):  # OLD NEW is accepted too; only NEW counts
            parser.error("--check takes BEZEICH [LAND_DIR]")
    elif len(files) != 2:
        parser.error("expected OLD_BEZEICH NEW_BEZEICH [LAND_DIR]")
    new_path = files[-1]
    if land_dir is None:
        land_dir = os.path.dirname(os.path.abspath(new_path))

    try:
        if args.check:
            return run_check(new_path, land_dir)
        return run_sync(files[0], new_path, land_dir, args.dry_run)
    except OSError as error:
        print("error: %s" % error, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
