#!/usr/bin/env python3
"""Which shared libraries `orvala` loads: a command (run to its end, each with
the dynamic loader's file trace) loads no widget, web, GUI or D-Bus library and
still does its work; `orvala` without a command becomes the windows program
(the same process, with the widget library mapped) and keeps running.

usage: command_libraries.py ORVALA SAMPLE_DB WORK_DIR
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

# Libraries a command must not bring in: windows, web view, GUI, Qt Quick, D-Bus, X11.
FORBIDDEN = re.compile(r"lib(Qt6(Widgets|Gui|WebEngine\w*|Quick\w*|Qml\w*|DBus|OpenGL\w*)|qt6keychain|X11|xcb|GL|EGL)\.so")
LOADED = re.compile(r"file=(\S+) \[\d+\];\s+(needed|dynamically loaded) by")


def scratch_environment(work, **more):
    """The environment with a home folder of the test's own: no run reads or
    writes the real user's settings."""
    home = os.path.join(work, "home")
    os.makedirs(home, exist_ok=True)
    return dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                XDG_DATA_HOME=os.path.join(home, ".local/share"), **more)


def loaded_libraries(command, work):
    env = scratch_environment(work, LD_DEBUG="files")
    run = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, env=env)
    libraries = sorted({m.group(1) for m in LOADED.finditer(run.stderr.decode(errors="replace"))})
    return run.returncode, libraries, run.stdout.decode(errors="replace")


def main():
    orvala, sample, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    connection = f"Driver=SQLite3;Database={sample};"
    rules = os.path.join(work, "rules.txt")
    with open(rules, "wb") as f:
        f.write(b"0\r\nOld\r\n-1\r\n0\r\nNew\r\n-1\r\n")
    sources = os.path.join(work, "src")
    os.makedirs(sources)
    with open(os.path.join(sources, "a.frm"), "wb") as f:
        f.write(b"Old line\r\n")

    # (command, the text its output must hold); each must exit with status 0.
    cases = [
        (["--version"], "orvala "),
        (["--help"], "Usage: orvala"),
        (["tables", "--connection", connection], "ORDER_LINES"),
        (["schema", "--connection", connection, "--rowset", "Tables"], "TABLE_NAME"),
        (["catalog", "--connection", connection, "--all", "--json"], '"tables"'),
        (["generate", "--connection", connection, "--prefix", "S_", "--path", os.path.join(work, "out"),
          "--all", "--aspx"], ""),
        (["export", "--connection", connection, "--table", "ORDER_LINES", "--csv"], "ORDER_ID"),
        (["export", "--connection", connection, "--table", "ORDER_LINES", "--xlsx", os.path.join(work, "x.xlsx")], ""),
        (["transform", "--rules", rules, "--dir", sources], "Nb Files"),
        (["filetimes", rules], "rules.txt"),
    ]
    faults = []
    for args, expected in cases:
        status, libraries, out = loaded_libraries([orvala] + args, work)
        name = " ".join(args[:1])
        if status != 0:
            faults.append(f"{name}: exit status {status}")
        if expected not in out:
            faults.append(f"{name}: output lacks {expected!r}")
        if not any("libQt6Core" in lib for lib in libraries):
            faults.append(f"{name}: no library trace read (LD_DEBUG gave nothing)")
        bad = [lib for lib in libraries if FORBIDDEN.search(lib)]
        if bad:
            faults.append(f"{name}: loads {', '.join(bad)}")
        print(f"{name}: {len(libraries)} libraries")

    # No command: the same process becomes the windows program and keeps running.
    env = scratch_environment(work, QT_QPA_PLATFORM="offscreen")
    process = subprocess.Popen([orvala], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    deadline = time.monotonic() + 60
    became_windows = False
    while time.monotonic() < deadline and process.poll() is None:
        try:
            exe = os.readlink(f"/proc/{process.pid}/exe")
            with open(f"/proc/{process.pid}/maps") as f:
                maps = f.read()
        except OSError:
            break
        if exe.endswith("/orvala-windows") and "libQt6Widgets.so" in maps:
            became_windows = True
            break
        time.sleep(0.1)
    if became_windows:
        time.sleep(1)  # still running a moment later: the windows are up, not a failed start
    still_running = process.poll() is None
    if still_running:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    err = process.stderr.read().decode(errors="replace")
    if not became_windows or not still_running:
        faults.append(f"orvala without a command did not become the running windows program "
                      f"(exit status {process.returncode}): {err[-2000:]}")
    else:
        print("no command: the windows program runs")

    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
