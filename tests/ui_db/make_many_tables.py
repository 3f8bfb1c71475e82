#!/usr/bin/env python3
"""Writes a SQLite database of COUNT one-column tables named T_00000, T_00001, ...
   make_many_tables.py FILE COUNT
Made once at build time: SQLite rereads its schema table after each CREATE TABLE,
so making 20 000 tables takes some seconds."""
import os
import sqlite3
import sys

path, count = sys.argv[1], int(sys.argv[2])
partial = path + ".part"
if os.path.exists(partial):
    os.remove(partial)
db = sqlite3.connect(partial)
db.execute("PRAGMA page_size=512")  # one page a table: keep the file small
db.execute("PRAGMA journal_mode=OFF")
with db:
    for i in range(count):
        db.execute("CREATE TABLE T_%05d (ID INTEGER PRIMARY KEY)" % i)
db.close()
os.replace(partial, path)
