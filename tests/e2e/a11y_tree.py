#!/usr/bin/python3
"""Prints the accessibility tree of the running program named on the command line, one line
per object: depth, role, name and description, as a screen reader reads them over AT-SPI."""
import sys
import time

import pyatspi


def walk(node, depth, out):
    try:
        out.append("%d|%s|%s|%s" % (depth, node.getRoleName(), node.name or "", node.description or ""))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1, out)
    except Exception as e:  # an object that vanished while being read
        out.append("%d|error|%s|" % (depth, e))


def main():
    wanted = sys.argv[1]
    deadline = time.time() + 15
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == wanted:
                out = []
                walk(app, 0, out)
                print("\n".join(out))
                return 0
        time.sleep(0.2)
    print("no application named %s on the accessibility bus" % wanted, file=sys.stderr)
    return 1


sys.exit(main())
