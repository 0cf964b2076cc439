#!/usr/bin/python3
"""Checks the direction of the #include lines under src/.

  - logic (a subsystem folder outside its screens/ folder, and src/data)
    includes neither ui/ nor a screens/ header nor a Qt Widgets header;
  - src/data includes only src/data, src/ui only src/ui and src/data;
  - a subsystem's screens include no other subsystem's screens, except the
    shared report-screen kit (ALLOWED_SCREEN_KIT); src/app registers them all;
  - the folders under src/ include one another without a cycle.

Usage: include_direction.py SRC_DIR QT_INCLUDE_DIRS...   (exit 1 on a violation)
       include_direction.py --self-test QT_INCLUDE_DIRS...
"""
import os
import re
import sys
import tempfile

# The one screens header other subsystems' screens may include.
ALLOWED_SCREEN_KIT = {"reports/screens/output.h"}
# Folders on the widget side: no logic rules apply to them.
WIDGET_SIDE = {"ui", "app"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def widgets_headers(qt_dirs):
    """Every header name the QtWidgets module provides."""
    names = set()
    for d in qt_dirs:
        for cand in (os.path.join(d, "QtWidgets"), d):
            if os.path.basename(cand.rstrip("/")) == "QtWidgets" and os.path.isdir(cand):
                names.update(os.listdir(cand))
    return names


def scan(src):
    """(file, line number, included path relative to src or None, raw target) for every include."""
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            with open(path, encoding="utf-8") as f:
                for no, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(2)
                    resolved = None
                    if m.group(1) == '"':
                        for base in (root, src):
                            cand = os.path.normpath(os.path.join(base, target))
                            if os.path.isfile(cand):
                                resolved = os.path.relpath(cand, src)
                                break
                    yield rel, no, resolved, target


def top(rel):
    return rel.split(os.sep)[0]


def in_screens(rel):
    return "screens" in rel.split(os.sep)[:-1]


def check(src, widgets):
    problems = []
    graph = {}
    for rel, no, inc, target in scan(src):
        where = "%s:%d includes %s" % (rel, no, target)
        folder = top(rel)
        is_widgets = (inc is None and (target.split("/")[0] == "QtWidgets" or target in widgets))
        logic = folder not in WIDGET_SIDE and not in_screens(rel)
        if logic and is_widgets:
            problems.append(where + ": logic includes a Qt Widgets header")
        if inc is None:
            continue
        to = top(inc)
        if logic and (to in WIDGET_SIDE or in_screens(inc)):
            problems.append(where + ": logic includes a widget-side header")
        if folder == "data" and to != "data":
            problems.append(where + ": data includes a header above it")
        if folder == "ui" and to not in ("ui", "data"):
            problems.append(where + ": ui includes a subsystem")
        if (folder not in WIDGET_SIDE and in_screens(rel) and in_screens(inc) and to != folder
                and inc.replace(os.sep, "/") not in ALLOWED_SCREEN_KIT):
            problems.append(where + ": one subsystem's screens include another's")
        if to != folder:
            graph.setdefault(folder, {}).setdefault(to, where)

    # A cycle between folders: depth-first search for a back edge.
    state = {}
    def visit(node, stack):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, {})):
            if state.get(nxt) == 1:
                ring = stack[stack.index(nxt):] + [nxt]
                arrows = [graph[a][b] for a, b in zip(ring, ring[1:])]
                problems.append("include cycle %s (%s)" % (" -> ".join(ring), "; ".join(arrows)))
            elif nxt not in state:
                visit(nxt, stack)
        stack.pop()
        state[node] = 2
    for node in sorted(graph):
        if node not in state:
            visit(node, [])
    return problems


def self_test(widgets):
    """The checker on a small tree with one of each fault, and on one without any."""
    files = {
        "data/database.h": "#include <QString>\n",
        "ui/screen.h": '#include "data/database.h"\n#include <QDialog>\n',
        "members/member.h": '#include "data/database.h"\n',
        "members/screens/list.h": '#include "ui/screen.h"\n#include "members/member.h"\n',
        "reports/screens/output.h": '#include "ui/screen.h"\n',
        "rodeos/screens/copy.h": '#include "reports/screens/output.h"\n#include <QWidget>\n',
        "app/all.cpp": '#include "members/screens/list.h"\n#include "rodeos/screens/copy.h"\n',
    }
    faults = [
        ({"rodeos/rodeo.cpp": '#include <QLineEdit>\n'}, "Qt Widgets"),
        ({"rodeos/rodeo.cpp": '#include <QtWidgets/QLineEdit>\n'}, "Qt Widgets"),
        ({"rodeos/rodeo.cpp": '#include "ui/screen.h"\n'}, "widget-side"),
        ({"members/member.cpp": '#include "screens/list.h"\n'}, "widget-side"),
        ({"settings/screens/x.h": '#include "members/screens/list.h"\n'}, "another's"),
        ({"data/view.cpp": '#include "members/member.h"\n'}, "above it"),
        ({"ui/list.cpp": '#include "rodeos/screens/copy.h"\n'}, "ui includes"),
        ({"calc/a.h": '#include "finals/b.h"\n', "finals/b.h": '#include "calc/a.h"\n'}, "cycle"),
    ]

    def run(tree):
        with tempfile.TemporaryDirectory() as d:
            for rel, text in tree.items():
                os.makedirs(os.path.dirname(os.path.join(d, rel)), exist_ok=True)
                with open(os.path.join(d, rel), "w", encoding="utf-8") as f:
                    f.write(text)
            return check(d, widgets)

    failed = []
    clean = run(files)
    if clean:
        failed.append("a sound tree was faulted: %s" % clean)
    for extra, expect in faults:
        found = run({**files, **extra})
        if not any(expect in p for p in found):
            failed.append("%s was not reported as %r: %s" % (extra, expect, found))
    for f in failed:
        print(f)
    return 1 if failed else 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "--self-test":
        widgets = widgets_headers(argv[2:])
        if "QLineEdit" not in widgets:
            print("no QtWidgets include folder among", argv[2:])
            return 1
        return self_test(widgets)
    if len(argv) < 3:
        print(__doc__)
        return 2
    widgets = widgets_headers(argv[2:])
    if "QLineEdit" not in widgets:
        print("no QtWidgets include folder among", argv[2:])
        return 1
    problems = check(argv[1], widgets)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
