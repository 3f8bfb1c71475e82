#!/usr/bin/env python3
"""Runs a command and checks its exact exit status and, when given, what it
printed: expect_exit.py STATUS [--out REGEX] [--err REGEX] [--stdin TEXT] -- COMMAND...
Both streams are echoed so that a failing check shows them."""
import re
import subprocess
import sys


def main(argv):
    if '--' not in argv:
        sys.exit('usage: expect_exit.py STATUS [--out REGEX] [--err REGEX] [--stdin TEXT] -- COMMAND...')
    split = argv.index('--')
    options, command = argv[:split], argv[split + 1:]
    expected = int(options[0])
    checks = {'--out': None, '--err': None, '--stdin': None}
    rest = options[1:]
    while rest:
        name, value, rest = rest[0], rest[1], rest[2:]
        if name not in checks:
            sys.exit('expect_exit.py: unknown option ' + name)
        checks[name] = value
    stdin = (checks['--stdin'] + '\n').encode() if checks['--stdin'] is not None else b''
    run = subprocess.run(command, input=stdin, capture_output=True)
    out = run.stdout.decode(errors='replace')
    err = run.stderr.decode(errors='replace')
    sys.stdout.write(out)
    sys.stdout.write(err)
    faults = []
    if run.returncode != expected:
        faults.append('exit status %d, expected %d' % (run.returncode, expected))
    for name, text in (('--out', out), ('--err', err)):
        if checks[name] is not None and not re.search(checks[name], text, re.DOTALL):
            faults.append('%s does not match %r' % ('stdout' if name == '--out' else 'stderr', checks[name]))
    for fault in faults:
        print('expect_exit.py: ' + fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
