#!/usr/bin/env python3
"""Writes a folder of VB6-like form files (CR LF, Windows-1252) for the transformation benchmarks.

usage: make_source_tree.py DIR FILES TOTAL_MB
"""
import os
import random
import sys

NAMES = ["Text1", "Label1", "Combo1", "Command1", "Form1", "List1", "Check1", "Option1", "Frame1", "Picture1"]
TEMPLATES = [
    "    {a}.Text = {b}.Caption & \"Propri\xe9t\xe9s\"",
    "Private Sub {a}_Click()",
    "End Sub",
    "    ' {a} is refreshed after {b} changes",
    "    If {a}.Visible Then {b}.Enabled = True",
    "    Debug.Print {a}.Name, {b}.Tag",
    "    For i = 0 To {a}.ListCount - 1: {b}.AddItem i: Next",
    "    Call Refresh{a}({b}, \"value\", 42)",
]


def main():
    folder, files, total_mb = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    os.makedirs(folder, exist_ok=True)
    rnd = random.Random(1)
    per_file = int(total_mb * 1024 * 1024 / files)
    for f in range(files):
        lines, size = [], 0
        while size < per_file:
            line = rnd.choice(TEMPLATES).format(a=rnd.choice(NAMES), b=rnd.choice(NAMES))
            lines.append(line)
            size += len(line) + 2
        with open(os.path.join(folder, "Form%04d.frm" % f), "wb") as out:
            out.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


if __name__ == "__main__":
    main()
