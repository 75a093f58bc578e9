#!/usr/bin/python3
"""Prints the accessibility tree of the running program named on the command line, one line
per object: depth, role, name and description, as a screen reader reads them over AT-SPI.
With --states after the name, the last field is the object's states instead of its
description (names as pyatspi gives them, e.g. "visible,showing"), in alphabetical order."""
import sys
import time

import pyatspi


def states(node):
    names = [pyatspi.stateToString(s) for s in node.getState().getStates()]
    return ",".join(sorted(n.lower().replace(" ", "-") for n in names))


def walk(node, depth, out, with_states):
    try:
        last = states(node) if with_states else (node.description or "")
        out.append("%d|%s|%s|%s" % (depth, node.getRoleName(), node.name or "", last))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1, out, with_states)
    except Exception as e:  # an object that vanished while being read
        out.append("%d|error|%s|" % (depth, e))


def main():
    wanted = sys.argv[1]
    with_states = sys.argv[2:] == ["--states"]
    deadline = time.time() + 15
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == wanted:
                out = []
                walk(app, 0, out, with_states)
                print("\n".join(out))
                return 0
        time.sleep(0.2)
    print("no application named %s on the accessibility bus" % wanted, file=sys.stderr)
    return 1


sys.exit(main())
