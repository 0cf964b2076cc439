#!/usr/bin/python3
"""Fails when a table field or an application-wide variable is named by a
quoted string where the program reads or writes it: a Record accessor
(text, integer, fixed, logical, date, realValue, raw, has and their setters)
given a field name, or an AppState accessor (value, str, integer, flag, set,
contains) given a variable name. Those names are constants (data/names.h,
data/appvars.h), so a misspelt one does not compile.

usage: quoted_names.py NAMES_H APPVARS_H DIR...
       quoted_names.py --self-test NAMES_H APPVARS_H
"""
import os, re, sys

RECORD = ('text', 'integer', 'fixed', 'logical', 'date', 'realValue', 'raw', 'has', 'setText', 'setInteger',
          'setFixed', 'setLogical', 'setDate', 'setReal', 'set')
STATE = ('value', 'str', 'integer', 'flag', 'set', 'contains')
LIT = r'(?:QStringLiteral\(\s*"(\w+)"\s*\)|u"(\w+)"_s|QLatin1String(?:View)?\(\s*"(\w+)"\s*\)|"(\w+)")'
CALL = re.compile(r'(?:\.|->)(\w+)\(\s*' + LIT)
# Where the names are defined, and the one place that maps settings fields to their copies.
SKIP = ('/data/tables/', '/data/gen/')


def names(names_h, appvars_h):
    fields = set(re.findall(r'inline constexpr data::Name \w+\{u"(\w+)"\};', open(names_h).read().split('namespace fields::', 1)[1]))
    variables = set(re.findall(r'inline constexpr data::Name \w+\{u"(\w+)"\};', open(appvars_h).read()))
    return fields, variables


def faults(text, fields, variables):
    out = []
    for m in CALL.finditer(text):
        fn = m.group(1)
        name = next(g for g in m.groups()[1:] if g)
        if (fn in RECORD and name in fields) or (fn in STATE and name in variables):
            out.append((text.count('\n', 0, m.start()) + 1, fn, name))
    return out


def scan(dirs, fields, variables):
    found = []
    for d in dirs:
        for root, _, files in os.walk(d):
            for f in sorted(files):
                p = os.path.join(root, f)
                if not f.endswith(('.cpp', '.h')) or any(s in p for s in SKIP): continue
                for line, fn, name in faults(open(p, encoding='utf-8').read(), fields, variables):
                    found.append(f'{p}:{line}: {fn}() is given the quoted name "{name}"; use its constant')
    return found


def self_test(fields, variables):
    bad = ['r.text(QStringLiteral("rodnum"))', 'rec->setInteger("rodnum", 1)', 'st.str(QStringLiteral("xrodnum"))']
    good = ['r.text(fields::scores::rodnum)', 'w.setText(QStringLiteral("Rodeo"))',
            'st.str(vars::xrodnum)']
    ok = all(faults(b, fields, variables) for b in bad) and not any(faults(g, fields, variables) for g in good)
    print('self-test', 'passed' if ok else 'FAILED')
    return 0 if ok else 1


def main():
    if sys.argv[1] == '--self-test':
        return self_test(*names(sys.argv[2], sys.argv[3]))
    fields, variables = names(sys.argv[1], sys.argv[2])
    found = scan(sys.argv[3:], fields, variables)
    for f in found: print(f)
    print(f'{len(found)} quoted names')
    return 1 if found else 0


sys.exit(main())
