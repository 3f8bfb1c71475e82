#!/usr/bin/env python3
"""The manual page renders without a warning, names itself for whatis, and
describes what `orvala --help` describes: every command, every option, every
rowset name and every exit status.

usage: check_manual_page.py ORVALA MANUAL_PAGE
"""
import re
import subprocess
import sys


def main():
    orvala, page = sys.argv[1:3]
    faults = []
    warnings = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-z", page], capture_output=True, text=True)
    if warnings.returncode != 0 or warnings.stderr.strip():
        faults.append("groff warns: " + warnings.stderr.strip())
    whatis = subprocess.run(["lexgrog", page], capture_output=True, text=True)
    if whatis.returncode != 0 or "orvala - " not in whatis.stdout:
        faults.append("lexgrog cannot read the NAME section: " + whatis.stdout + whatis.stderr)

    # One very long line per paragraph, so that no option is broken or hyphenated.
    rendered = subprocess.run(["groff", "-man", "-Tascii", "-P-cbou", "-rLL=1000n", "-rHY=0", page],
                              capture_output=True, text=True, check=True).stdout
    help_text = subprocess.run([orvala, "--help"], capture_output=True, text=True, check=True).stdout

    wanted = set(re.findall(r"(?<![\w-])--[a-z][a-z0-9-]*", help_text))
    wanted |= {"orvala " + c for c in re.findall(r"^  ([a-z]+) ", help_text, re.M)}
    rowsets = re.search(r"Rowsets: ([^.]+)\.", help_text.replace("\n      ", " "))
    if not rowsets:
        faults.append("--help lists no rowsets")
    else:
        wanted |= set(rowsets.group(1).split(", "))
    for status in re.findall(r"^  (\d) ", help_text.split("Exit status:")[1], re.M):
        wanted.add(status)
    if len(wanted) < 40:
        faults.append(f"only {len(wanted)} names read from --help")
    for name in sorted(wanted):
        if not re.search(r"(?<![\w-])" + re.escape(name) + r"(?![\w-])", rendered):
            faults.append(f"the manual page lacks {name!r}")
    if "EXIT STATUS" not in rendered:
        faults.append("no EXIT STATUS section")

    for fault in faults:
        print("FAULT:", fault)
    print(f"{len(wanted)} names checked")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
