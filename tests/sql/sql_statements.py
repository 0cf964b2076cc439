#!/usr/bin/python3
"""Finds every SQL statement and SQL fragment the program's sources hold.

Usage: sql_statements.py SRC_DIR

Prints one JSON object per line:
  {"at": "data/x.cpp:12", "sql": "..."}           a statement to prepare
  {"at": "data/x.cpp:12", "table": "t", "tag": "g"} an index tag the code orders by
  {"at": "data/x.cpp:12", "uncovered": "why"}     known and left out, with the reason
  {"at": "data/x.cpp:12", "error": "..."}         not recognised: the test fails on it

Statements are found by what they say: every string literal that opens with an SQL
verb, taken with the literals, constants, .arg() calls and "+" that build it.
Fragments are found where they are used: the where and order arguments of the
Table calls (select, first, count, ordered, removeWhere, seekPrefix), of a
TableSource and of a registered view, paired with the table the code names;
each is wrapped into a SELECT over that table. What the scan cannot fill by
itself is listed in KNOWN below; a statement neither filled nor listed fails.
"""

import json
import os
import re
import sys

# ---------------------------------------------------------------------------
# What the scan cannot see by itself, by file and by the literal's opening text
# (the whole literal as written, holes and all). Each entry is one of
#   {"%1": "...", ...}          the holes filled with representative names
#   [{...}, {...}]              several fillings, each prepared
#   ("table", why)              built by data::Table; the test prepares Table's
#                               statements for every table and tag
#   ("uncovered", why)          left out, with the reason
#   ("text", why)               not SQL at all (a sentence that opens with a verb)
# Column lists computed from code lists are checked against the table
# definitions where they are built; one of their columns stands in for them.
KNOWN = {
    "data/database.cpp": {
        "SAVEPOINT sp%1": {"%1": "1"},
        "RELEASE sp%1": {"%1": "1"},
        "ROLLBACK TO sp%1": {"%1": "1"},
        "CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)": {"%1": "scores_x", "%2": "scores", "%3": "rodnum, pts DESC"},
        "CREATE TABLE %1 (%2)": {"%1": "newtable", "%2": "id INTEGER PRIMARY KEY AUTOINCREMENT, a TEXT NOT NULL DEFAULT ''"},
        "ALTER TABLE %1 ADD COLUMN %2 %3 NOT NULL DEFAULT %4": {"%1": "rider", "%2": "newcolumn", "%3": "INTEGER", "%4": "0"},
        "%1 %2 NOT NULL DEFAULT %3": ("text", "a column definition inside CREATE TABLE"),
        "INSERT INTO %1 (%2) SELECT %2 FROM %3": {"%1": "rodeo", "%2": "id, rodnum", "%3": "rodeo"},
        "DROP TABLE %1": {"%1": "rodeo"},
        "ALTER TABLE %1 RENAME TO %2": {"%1": "rodeo", "%2": "newtable"},
        "UPDATE sysinfo SET %1 WHERE id=(SELECT min(id) FROM sysinfo)": {"%1": "scnum=(SELECT max(scnum) FROM sysinfo)"},
        "SELECT max(%1) AS m FROM %2%3": [{"%1": "scnum", "%2": "scores", "%3": ""},
                                          {"%1": "cnum", "%2": "scores", "%3": " WHERE rodnum>0"}],
        "UPDATE sysinfo SET %1=max(%1, (SELECT coalesce(max(m), 0) FROM (%2)))": {
            "%1": "scnum", "%2": "SELECT max(scnum) AS m FROM scores UNION ALL SELECT max(scnum) AS m FROM feescore"},
        "DROP INDEX IF EXISTS %1": {"%1": "scores_x"},
        "PRAGMA application_id=%1": {"%1": "1380272945"},
        "PRAGMA user_version=%1": {"%1": "2"},
        "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?": {},
    },
    "data/table.cpp": {
        "SELECT %1 FROM %2": ("table", "Table::select and Table::first"),
        "SELECT count(*) FROM %1": ("table", "Table::count"),
        "INSERT INTO %1 (%2) VALUES (%3)": ("table", "Table::insert"),
        "UPDATE %1 SET %2 WHERE id=?": ("table", "Table::updateFields"),
        "DELETE FROM %1 WHERE id=?": ("table", "Table::remove"),
        "DELETE FROM %1 WHERE %2": ("table", "Table::removeWhere"),
        "DELETE FROM %1": ("table", "Table::zap"),
    },
    "data/settings.cpp": {
        "UPDATE sysinfo SET %1=?": {"%1": "ftphost"},
        "SELECT %1 FROM sysinfo ORDER BY id LIMIT 1": {"%1": "id, scnum"},
        "UPDATE sysinfo SET %1 WHERE id=(SELECT min(id) FROM sysinfo)": {"%1": "scnum=?, cnum=?"},
    },
    "data/owntable.cpp": {
        "PRAGMA application_id=%1": {"%1": "1380272946"},
        "CREATE TABLE %1 (kind TEXT NOT NULL, version INTEGER NOT NULL, association TEXT NOT NULL)": {"%1": "newtable"},
        "CREATE TABLE %1 (%2)": {"%1": "newtable", "%2": "ridnum INTEGER NOT NULL"},
        "INSERT INTO %1 (%2) VALUES (%3)": {"%1": "rider", "%2": "ridnum, fname", "%3": "?, ?"},
        "SELECT %1 FROM %2 ORDER BY rowid": {"%1": "ridnum, typeof(ridnum), (length(CAST(ridnum AS BLOB)))", "%2": "rider"},
    },
    "calc/calcstore.cpp": {
        "SELECT %1 FROM rodeo ORDER BY rodnum, id": {"%1": "rodnum,pay10_10"},
        "SELECT %1 FROM events ORDER BY porder, id": {"%1": "event"},
        "SELECT %1 FROM rodeofee ORDER BY id": {"%1": "rodnum"},
        "SELECT %1 FROM rstats ORDER BY id": {"%1": "rodnum"},
        "SELECT %1 FROM rider ORDER BY id": {"%1": "ridnum"},
        "SELECT %1 FROM ridevent ORDER BY id": {"%1": "ridnum"},
        "SELECT %1 FROM scores ORDER BY id": {"%1": "id,scnum"},
        "INSERT INTO %1 (%2) VALUES (?,?,?,?,?,?,?,?,?,?)": [
            {"%1": t, "%2": "ridnum,event,teampos,etype,pts,aapts,payout,p_pts,p_aapts,eorder"}
            for t in ("ridevent", "ridepts", "ridepts1")],
        "UPDATE scores SET %1 WHERE id=?": {"%1": "pts=?,payout=?"},
        "INSERT INTO rstats (%1) VALUES (?,?,?,?,?)": {"%1": "rodnum,event,rcount,feeamt,prizeamt"},
        "DELETE FROM %1": [{"%1": "sbonus"}, {"%1": "evbonus"}, {"%1": "ridepts"}, {"%1": "ridepts1"}],
        "INSERT INTO sbonus (%1,totpts) SELECT %1,%2 FROM scores WHERE finalrod<>0 ": {
            "%1": "scnum,ptsbonus", "%2": "pts+pts1+pts2+ptsavg+spts"},
        "INSERT INTO evbonus (%1,totpts) SELECT %2,%3 FROM scores WHERE id=?": {
            "%1": "scnum,ptsbonus", "%2": "scnum,?", "%3": "pts+pts1+pts2+ptsavg+spts"},
    },
    "exchange/archive.cpp": {
        "SELECT count(*) FROM %1": {"%1": "scores"},
        "DROP TABLE IF EXISTS %1": {"%1": "scores"},
        "DROP TABLE %1": {"%1": "rodeo"},
        "SELECT coalesce((SELECT id FROM %1 WHERE %2 ORDER BY id LIMIT 1), 0)": {"%1": "rider", "%2": "length(fname)>15"},
        "SELECT count(*) FROM %1 WHERE id<=%2": {"%1": "rider", "%2": "7"},
        "SELECT EXISTS (SELECT 1 FROM %1 WHERE id=%2 AND (%3))": {"%1": "rider", "%2": "7", "%3": "length(fname)>15"},
        "SELECT %1 FROM main.%2 WHERE %3": {"%1": "id, fname", "%2": "rider", "%3": "fname GLOB '*[^ -~]*'"},
        "UPDATE main.%1 SET %2=? WHERE id=?": {"%1": "rider", "%2": "fname"},
        "SELECT coalesce(max(%1), 0) FROM %2": {"%1": "scnum", "%2": "scores"},
        "DELETE FROM main.%1": {"%1": "scores"},
        "INSERT INTO main.%1 (%2) SELECT %2 FROM rst.%1 ORDER BY id": {"%1": "scores", "%2": "id, scnum"},
        "UPDATE %1 SET %2 = max(%2, ?)": {"%1": "sysinfo", "%2": "scnum"},
    },
    "exchange/maintenance.cpp": {
        "CREATE INDEX %1 ON %2 (%3)": {"%1": "rider_x", "%2": "rider", "%3": "lname, fname"},
        "DROP INDEX IF EXISTS %1": {"%1": "rider_lname"},
        "DELETE FROM %1": {"%1": "scores"},
    },
    "exchange/webgen.cpp": {
        "INSERT INTO %1 (%2) SELECT %3 FROM scores NOT INDEXED WHERE %4 ORDER BY %5": {
            "%1": "scoreweb", "%2": "rodnum, event", "%3": "rodnum, event", "%4": "pts>0", "%5": "rodnum, id"},
    },
    "exchange/webpages.cpp": {
        "SELECT %1 FROM scores NOT INDEXED WHERE %2 ORDER BY rodnum, %3": {
            "%1": "rodnum, posdraw", "%2": "rodnum=?",
            "%3": "event, tyme, score DESC, perfname, posdraw, teampos, scnum, id"},
    },
    "finals/seasonpoints.cpp": {
        "INSERT INTO oscores (%1, knt, totpts) SELECT %1, 0, 0 FROM scores WHERE finalrod=0 ": {"%1": "ridnum, event"},
    },
    "reports/worktable.cpp": {
        "DROP TABLE IF EXISTS %1": {"%1": "jsheet"},
    },
    "reports/weekend.cpp": {
        "DROP TABLE IF EXISTS %1": {"%1": "recpt1"},
    },
    "entries/screens/stockentry.cpp": {
        "DELETE ALL STOCK FOR THIS RODEO?": ("text", "a question to the user"),
    },
}

# Fragments whose text the code builds at run time; the rest of the line, or the
# file and the variable, names them.
DYNAMIC_FRAGMENTS = {
    ("data/view.cpp", "def_.where"): "a registered view's condition; each view is prepared where it is registered",
    ("data/view.cpp", "def_.orderBy"): "a registered view's order; each view is prepared where it is registered",
    ("ui/recordtablemodel.cpp", "where_"): "a TableSource's condition; each is prepared where the TableSource is made",
    ("settings/query.cpp", 'where.join(QStringLiteral(" AND "))'): "the query screen's conditions, built from the columns the user picks",
    ("settings/query.cpp", "orderBy"): "the query screen's order, a column the user picks, checked against the table",
    ("entries/entryrows.cpp", "order"): "a tag's order, or \"<position> =0, <position>, id\" over the draw's position field",
}

# The tables of Table variables the code is handed (a parameter, a table picked at
# run time), by file and the variable or expression as written.
TABLE_OF_RECEIVER = {
    ("entries/draw.cpp", "scores"): ["scores"],
    ("exchange/statesep.cpp", "t"): ["rodeo", "rodeofee", "rodsess"],
    ("finals/nationals.cpp", "p.table"): ["page1", "page2", "page3", "page4", "page5", "page5b", "page6"],
}

TABLE_TYPES = ("Table", "data::Table")
TABLE_NAMES = set()  # one definition function per table in data/tables/tables.h, named as the table

# Other classes that run a where fragment on one table: class -> (table, argument).
FRAGMENT_SINKS = {"EntryReader": ("scores", 1)}

VERBS = ("SELECT", "INSERT", "UPDATE", "DELETE", "CREATE", "DROP", "ALTER", "PRAGMA", "BEGIN", "COMMIT",
         "ROLLBACK", "SAVEPOINT", "RELEASE", "VACUUM", "REPLACE", "ATTACH", "DETACH", "WITH", "ANALYZE",
         "REINDEX", "END")
# A verb alone is a statement only where SQL takes it alone (a comparison with "SELECT" is none).
ALONE = ("BEGIN", "COMMIT", "ROLLBACK", "VACUUM", "END", "ANALYZE", "REINDEX")
VERB_RE = re.compile(r"^\s*(?:(?:%s)\s+\S|(?:%s)\s*$)" % ("|".join(VERBS), "|".join(ALONE)))

# Calls whose one argument is the text itself.
IDENTITY = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString", "QString::fromLatin1",
            "QString::fromUtf8", "QStringView", "f"}
QUOTING = {"quoteName", "data::quoteName"}
NO_CHANGE = {"toUtf8", "toLatin1", "simplified", "trimmed", "str"}

# Table calls: method -> (index of the where argument, index of the order argument,
# index of the tag argument), None where the call has none.
TABLE_CALLS = {
    "select": (0, 2, None),
    "first": (0, 2, None),
    "count": (0, None, None),
    "ordered": (1, None, 0),
    "removeWhere": (0, None, None),
    "seekPrefix": (2, None, 0),
}


USED = set()  # the entries of DYNAMIC_FRAGMENTS and TABLE_OF_RECEIVER the scan met


class Dynamic(Exception):
    pass


# ---------------------------------------------------------------------------
# Tokens

TOKEN_RE = re.compile(r"""
    (?P<ws>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]{0,16})\((?P<rawbody>.*?)\)(?P=delim)")
  | (?P<str>(?:u8|u|U|L)?"(?P<body>(?:[^"\\\n]|\\.)*)")
  | (?P<chr>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)+')
  | (?P<pp>^[ \t]*\#(?:[^\\\n]|\\.|\\\n)*)
  | (?P<name>[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*)
  | (?P<num>\d[\w.']*)
  | (?P<op>->|::|<<=|>>=|<<|>>|\+=|-=|==|!=|<=|>=|&&|\|\||[-+*/%&|^!~=<>?:;,.(){}\[\]])
""", re.S | re.X | re.M)

ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0", "r": "\r"}


def unescape(s):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), s)


class Tok:
    __slots__ = ("kind", "text", "value", "line")

    def __init__(self, kind, text, value, line):
        self.kind, self.text, self.value, self.line = kind, text, value, line

    def __repr__(self):
        return "%s:%r@%d" % (self.kind, self.text, self.line)


def tokenize(src):
    out = []
    pos, line = 0, 1
    while pos < len(src):
        m = TOKEN_RE.match(src, pos)
        if not m:
            raise SystemExit("cannot read the source at line %d" % line)
        kind = m.lastgroup
        text = m.group(0)
        if kind == "raw":
            out.append(Tok("str", text, m.group("rawbody"), line))
        elif kind == "str":
            out.append(Tok("str", text, unescape(m.group("body")), line))
        elif kind in ("name", "num", "op", "chr"):
            out.append(Tok(kind, text, text, line))
        elif kind == "pp":
            inc = re.match(r'\s*#\s*include\s*"([^"]+)"', text)
            if inc:
                out.append(Tok("include", text, inc.group(1), line))
        line += text.count("\n")
        pos = m.end()
    return out


# ---------------------------------------------------------------------------
# Expressions: a value is a list of texts (the alternatives a ?: offers).

def skip_group(toks, i):
    """From an opening bracket at i to just past its partner."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    depth = 0
    while i < len(toks):
        t = toks[i].text if toks[i].kind == "op" else None
        if t in pairs:
            depth += 1
        elif t in (")", "]", "}"):
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def split_args(toks, i):
    """Arguments of the call whose "(" is at i: list of (start, end) and the index past ")"."""
    args = []
    end = skip_group(toks, i)
    start = i + 1
    j = start
    while j < end - 1:
        t = toks[j]
        if t.kind == "op" and t.text in "([{":
            j = skip_group(toks, j)
            continue
        if t.kind == "op" and t.text == ",":
            args.append((start, j))
            start = j + 1
        j += 1
    if end - 1 > start or args:
        args.append((start, end - 1))
    return args, end


class Evaluator:
    def __init__(self, toks, rel, consts, locals_of):
        self.toks = toks
        self.rel = rel
        self.consts = consts
        self.locals_of = locals_of  # (name, before index) -> list of value ranges
        self.depth = 0

    def expr(self, i, end):
        """Value of toks[i:end] as alternatives; raises Dynamic."""
        alts, j = self.ternary(i, end)
        if j != end:
            raise Dynamic(self.text(j, end))
        return alts

    def text(self, i, end):
        return " ".join(t.text for t in self.toks[i:end])

    def ternary(self, i, end):
        # cond ? a : b  -- the condition is not evaluated
        q = self.find_top(i, end, "?")
        if q is not None:
            c = self.find_colon(q + 1, end)
            a, ja = self.ternary(q + 1, c)
            if ja != c:
                raise Dynamic(self.text(q + 1, c))
            b, jb = self.ternary(c + 1, end)
            return a + b, jb
        return self.concat(i, end)

    def find_top(self, i, end, op):
        j = i
        while j < end:
            t = self.toks[j]
            if t.kind == "op" and t.text in "([{":
                j = skip_group(self.toks, j)
                continue
            if t.kind == "op" and t.text == op:
                return j
            j += 1
        return None

    def find_colon(self, i, end):
        depth = 0
        j = i
        while j < end:
            t = self.toks[j]
            if t.kind == "op" and t.text in "([{":
                j = skip_group(self.toks, j)
                continue
            if t.kind == "op" and t.text == "?":
                depth += 1
            if t.kind == "op" and t.text == ":":
                if depth == 0:
                    return j
                depth -= 1
            j += 1
        raise Dynamic(self.text(i, end))

    def concat(self, i, end):
        alts, j = self.postfix(i, end)
        while j < end and self.toks[j].kind == "op" and self.toks[j].text == "+":
            more, j = self.postfix(j + 1, end)
            alts = [a + b for a in alts for b in more]
        return alts, j

    def postfix(self, i, end):
        alts, j = self.primary(i, end)
        while j + 2 < end and self.toks[j].text == "." and self.toks[j].kind == "op":
            name = self.toks[j + 1].text
            if self.toks[j + 2].text != "(":
                raise Dynamic(self.text(i, end))
            if name in NO_CHANGE and self.toks[j + 3].text == ")":
                j += 4
                continue
            if name == "join":
                # the pieces of a list joined by AND or a comma: each prepared alone
                _, j = split_args(self.toks, j + 2)
                continue
            if name != "arg":
                raise Dynamic(self.text(i, end))
            args, k = split_args(self.toks, j + 2)
            fills = []
            for a, b in args:
                try:
                    fills.append(self.expr(a, b))
                except Dynamic:
                    fills.append(None)
            alts = [apply_args(s, fills) for s in alts]
            j = k
        return alts, j

    def primary(self, i, end):
        if i >= end:
            raise Dynamic("nothing")
        t = self.toks[i]
        if t.kind == "str":
            s = ""
            j = i
            while j < end and self.toks[j].kind == "str":
                s += self.toks[j].value
                j += 1
            return [s], j
        if t.kind == "op" and t.text == "{" and i + 1 < end and self.toks[i + 1].text == "}":
            return [""], i + 2
        if t.kind == "op" and t.text == "(":
            close = skip_group(self.toks, i)
            return self.expr(i + 1, close - 1), close
        if t.kind == "name" and i + 1 < end and self.toks[i + 1].text == "(":
            if t.text in IDENTITY or t.text in QUOTING:
                args, k = split_args(self.toks, i + 1)
                if len(args) != 1:
                    raise Dynamic(self.text(i, k))
                return self.expr(*args[0]), k
            raise Dynamic(self.text(i, end))
        if t.kind == "name":
            return self.resolve(t.text, i), i + 1
        raise Dynamic(self.text(i, end))

    def resolve(self, name, at):
        self.depth += 1
        try:
            if self.depth > 8:
                raise Dynamic(name)
            parts = name.split("::")
            if len(parts) == 2 and parts[0] == "tbl":
                return [parts[1].rstrip("_")]  # a generated table name constant
            if len(parts) == 3 and parts[0] == "fields":
                return [parts[1] if parts[2] == "table" else parts[2].rstrip("_")]  # a generated field name
            bare = name.split("::")[-1]
            ranges = self.locals_of(name, at) or self.consts.get(name) or self.consts.get(bare)
            if not ranges:
                raise Dynamic(name)
            alts = []
            for a, b in ranges:
                alts += self.expr(a, b)
            return alts
        finally:
            self.depth -= 1


def apply_args(s, fills):
    """Qt's arg(): each value fills the lowest-numbered holes left. A hole no value
    is known for stays, for KNOWN to fill."""
    for f in fills:
        nums = sorted({int(n) for n in re.findall(r"%(\d+)", s)})
        if not nums:
            break
        hole = "%%%d" % nums[0]
        s = s.replace(hole, "\0%d\0" % nums[0] if f is None else f[0])
    return re.sub("\0(\\d+)\0", r"%\1", s)


# ---------------------------------------------------------------------------
# One file

def statement_end(toks, i, ternary=True):
    """Index past the expression that starts at i: up to a top-level , ; ) } (and ? : unless
    the expression may hold a ternary)."""
    stops = (",", ";", ")", "]", "}") if ternary else (",", ";", ")", "]", "}", "?", ":")
    j = i
    while j < len(toks):
        t = toks[j]
        if t.kind == "op" and t.text in "([{":
            j = skip_group(toks, j)
            continue
        if t.kind == "op" and t.text in stops:
            return j
        j += 1
    return j


def expression_start(toks, i):
    """Walk back from a literal over its wrapper call, e.g. QStringLiteral( or QString::fromLatin1(."""
    while i >= 2 and toks[i - 1].text == "(" and toks[i - 2].kind == "name" and (
            toks[i - 2].text in IDENTITY or toks[i - 2].text in QUOTING):
        i -= 2
    return i


def file_constants(toks):
    """Names given a value once: `const QString kX = ...;`, `static const char* kX = ...;`, `QString x = ...;`."""
    consts = {}
    for i in range(1, len(toks) - 1):
        if toks[i].kind == "name" and toks[i + 1].text == "=" and toks[i - 1].kind in ("name", "op") and \
                toks[i - 1].text not in (".", "->", "::", ",", "(", ";", "{", "}", "=", "==", "<<", "+", "?", ":"):
            a = i + 2
            b = statement_end(toks, a)
            consts.setdefault(toks[i].text, []).append((a, b))
    return consts


def locals_finder(toks):
    """A variable's values as the code gives them before `at`, within the same function."""
    def find(name, at):
        start = function_start(toks, at)
        ranges = []
        for i in range(start, at):
            t = toks[i]
            if t.kind != "name" or t.text != name:
                continue
            prev = toks[i - 1].text if i else ""
            if prev in (".", "->", "::"):
                continue
            nxt = toks[i + 1].text
            if nxt == ":" and toks[i + 2].text == "{":
                # for (const char* t : {"a", "b"}): each element in turn
                elems, _ = split_args(toks, i + 2)
                ranges += elems
                continue
            if nxt in ("=", "<<", "+="):
                if nxt == "+=":
                    raise Dynamic(name + " +=")
                j = i + 2
                while True:
                    b = statement_end(toks, j) if nxt == "=" else stream_end(toks, j)
                    ranges.append((j, b))
                    if nxt == "<<" and b < len(toks) and toks[b].text == "<<":
                        j = b + 1
                        continue
                    break
            elif nxt in ("(", "{") and toks[i - 1].kind == "name" and toks[i - 1].text in (
                    "QString", "QStringList", "auto"):
                raise Dynamic(name)
        return ranges
    return find


def stream_end(toks, i):
    j = i
    while j < len(toks):
        t = toks[j]
        if t.kind == "op" and t.text in "([{":
            j = skip_group(toks, j)
            continue
        if t.kind == "op" and t.text in (",", ";", ")", "]", "}", "<<"):
            return j
        j += 1
    return j


def function_start(toks, at):
    """The "{" of the function body around `at` (the first open block after a parameter
    list, a lambda's or an init list: namespaces and classes open blocks too), or 0."""
    stack = []
    for i in range(at):
        t = toks[i]
        if t.kind != "op":
            continue
        if t.text == "{":
            stack.append(i)
        elif t.text == "}" and stack:
            stack.pop()
    for s in stack:
        # the first open block whose opener follows a parameter list or an init list
        k = s - 1
        while k > 0 and toks[k].kind == "name" and toks[k].text in ("const", "override", "noexcept", "mutable"):
            k -= 1
        if toks[k].text in (")", "]"):
            return s
    return 0


class FileScan:
    def __init__(self, root, rel, out):
        self.rel = rel
        with open(os.path.join(root, rel), encoding="utf-8") as fh:
            self.toks = tokenize(fh.read())
        self.nfile = len(self.toks)
        # The headers it includes from the sources follow its own tokens, so their
        # constants and members resolve; only the file's own tokens are scanned.
        self.header_toks = []
        own_header = os.path.splitext(rel)[0] + ".h"
        for t in list(self.toks):
            if t.kind == "include" and os.path.exists(os.path.join(root, t.value)) and t.value != rel:
                with open(os.path.join(root, t.value), encoding="utf-8") as fh:
                    more = tokenize(fh.read())
                if t.value == own_header:
                    self.header_toks = more
                self.toks = self.toks + [Tok("op", ";", ";", 0)] + more
        self.out = out
        self.known = KNOWN.get(rel, {})
        self.used_known = set()
        self.ev = Evaluator(self.toks, rel, file_constants(self.toks), locals_finder(self.toks))
        self.done = set()  # literal token indexes already taken into a statement

    def at(self, i):
        return "%s:%d" % (self.rel, self.toks[i].line)

    def emit(self, i, **kw):
        d = {"at": self.at(i)}
        d.update(kw)
        self.out.append(d)

    # -- statements

    def statements(self):
        toks = self.toks
        for i, t in enumerate(toks[:self.nfile]):
            if t.kind != "str" or i in self.done:
                continue
            if i > 0 and toks[i - 1].kind == "str":
                continue
            whole = t.value
            j = i + 1
            while j < len(toks) and toks[j].kind == "str":
                whole += toks[j].value
                j += 1
            entry = self.known_entry(whole)
            if not VERB_RE.match(whole) and entry is None:
                continue
            for k in range(i, j):
                self.done.add(k)
            self.statement(i, whole, entry)

    def known_entry(self, whole):
        keys = [k for k in self.known if whole == k] or sorted(
            (k for k in self.known if whole.startswith(k)), key=len, reverse=True)
        if not keys:
            return None
        self.used_known.add(keys[0])
        return self.known[keys[0]]

    def statement(self, i, whole, entry):
        if isinstance(entry, tuple):
            kind, why = entry
            if kind == "uncovered":
                self.emit(i, uncovered=why)
            return
        if entry is not None:
            # KNOWN fills every hole of the literal as written.
            alts = [whole]
        else:
            start = expression_start(self.toks, i)
            end = statement_end(self.toks, start, ternary=False)
            try:
                alts = self.ev.expr(start, end)
            except Dynamic as d:
                self.emit(i, error="statement at %s is not recognised: it is built from %s" % (self.at(i), d))
                return
        fillings = entry if isinstance(entry, list) else [entry or {}]
        for s in alts:
            for fill in fillings:
                text = s
                for hole, value in sorted(fill.items(), key=lambda kv: -len(kv[0])):
                    text = text.replace(hole, value)
                if re.search(r"%\d", text):
                    self.emit(i, error="statement at %s is not recognised: %r has holes no known value fills"
                              % (self.at(i), text))
                    continue
                self.emit(i, sql=text)

    # -- fragments

    def fragments(self):
        toks = self.toks
        for i in range(1, self.nfile - 2):
            t = toks[i]
            if t.kind == "name" and t.text in TABLE_CALLS and toks[i - 1].text in (".", "->") \
                    and toks[i + 1].text == "(":
                self.table_call(i)
            elif t.kind == "name" and t.text.endswith("TableSource") and toks[i - 1].text in ("<", "new") \
                    and toks[i + 1].text in ("(", ">"):
                self.table_source(i)
            elif t.kind == "name" and t.text.split("::")[-1] in FRAGMENT_SINKS and toks[i + 1].kind == "name" \
                    and toks[i + 2].text in ("(", "{"):
                table, at = FRAGMENT_SINKS[t.text.split("::")[-1]]
                args, _ = split_args(toks, i + 2)
                if at < len(args) and not self.is_empty(*args[at]):
                    self.check_fragments(i, [table], [("where", args[at])])
            elif t.kind == "name" and t.text == "registerView" and toks[i + 1].text == "(" \
                    and toks[i + 2].text == "{":
                self.view(i)

    def table_call(self, i):
        toks = self.toks
        args, _ = split_args(toks, i + 1)
        where_at, order_at, tag_at = TABLE_CALLS[toks[i].text]
        wanted = [(n, k) for n, k in (("where", where_at), ("order", order_at)) if k is not None and k < len(args)]
        wanted = [(n, args[k]) for n, k in wanted if not self.is_empty(*args[k])]
        tag = args[tag_at] if tag_at is not None and tag_at < len(args) else None
        if not wanted and tag is None:
            return
        table = self.receiver_table(i - 1)
        if tag is not None and table:
            self.check_tag(i, table, tag)
        if table is False:
            # Not a Table as far as the scan sees: a list's or a string's own call, unless
            # it is handed text, which only SQL would be here.
            if any(t.kind == "str" for _, (a, b) in wanted for t in self.toks[a:b]):
                self.emit(i, error="statement at %s is not recognised: the %s call is handed text, but its "
                                   "receiver is no Table the scan can see" % (self.at(i), toks[i].text))
            return
        self.check_fragments(i, table, wanted)

    def check_fragments(self, i, table, wanted):
        for name, (a, b) in wanted:
            expr_text = "".join(tok.text for tok in self.toks[a:b])
            reason = DYNAMIC_FRAGMENTS.get((self.rel, expr_text))
            if reason:
                USED.add((self.rel, expr_text))
            if reason:
                self.emit(i, uncovered=reason)
                continue
            try:
                alts = self.ev.expr(a, b)
            except Dynamic as d:
                self.emit(i, error="statement at %s is not recognised: the %s fragment is built from %s"
                          % (self.at(i), name, d))
                continue
            if not table:
                self.emit(i, error="statement at %s is not recognised: the table the %s fragment runs on is not "
                                   "named here" % (self.at(i), name))
                continue
            for s in alts:
                for tbl in table:
                    if re.search(r"%\d", s):
                        self.emit(i, error="statement at %s is not recognised: %r has holes" % (self.at(i), s))
                    elif name == "where":
                        self.emit(i, sql="SELECT id FROM %s WHERE %s" % (tbl, s))
                    else:
                        self.emit(i, sql="SELECT id FROM %s ORDER BY %s" % (tbl, s))

    def check_tag(self, i, tables, tag):
        """An index tag named by literal text: the table must have it."""
        try:
            names = self.ev.expr(*tag)
        except Dynamic:
            return  # a tag picked at run time (a header click): Table refuses an unknown one
        for t in tables:
            for n in names:
                self.emit(i, table=t, tag=n)

    def is_empty(self, a, b):
        toks = self.toks[a:b]
        return not toks or [t.text for t in toks] == ["{", "}"] or (
            len(toks) == 1 and toks[0].kind == "str" and toks[0].value == "")

    def receiver_table(self, dot):
        """The tables the call after toks[dot] may run on: a list, None when unknown, False when
        the receiver is no Table."""
        toks = self.toks
        j = dot - 1
        if toks[j].text == ")":
            # data::Table(db, "name").select(  -- back to the opening "("
            depth, k = 0, j
            while k >= 0:
                if toks[k].text == ")":
                    depth += 1
                elif toks[k].text == "(":
                    depth -= 1
                    if depth == 0:
                        break
                k -= 1
            if k > 0 and toks[k - 1].text in TABLE_TYPES:
                return self.table_arg(k)
            return False
        if toks[j].kind != "name":
            return False
        found = self.declared_table(toks[j].text, dot)
        if found is None and (self.rel, toks[j].text) in TABLE_OF_RECEIVER:
            USED.add((self.rel, toks[j].text))
            return TABLE_OF_RECEIVER[(self.rel, toks[j].text)]
        return found

    def table_arg(self, open_paren):
        """The table named by the second argument of Table(db, ...) at `open_paren`."""
        args, _ = split_args(self.toks, open_paren)
        if len(args) < 2:
            return None
        a, b = args[1]
        key = "".join(t.text for t in self.toks[a:b])
        if (self.rel, key) in TABLE_OF_RECEIVER:
            USED.add((self.rel, key))
            return TABLE_OF_RECEIVER[(self.rel, key)]
        try:
            return self.ev.expr(a, b)
        except Dynamic:
            pass
        sub = self.toks[a:b]
        if len(sub) == 1 and sub[0].kind == "name":
            # a constant naming the table, e.g. names::scores or tables::scores::name
            named = [p for p in sub[0].text.split("::") if p in TABLE_NAMES]
            if named:
                return [named[-1]]
        return self.def_table(a, b)

    def def_table(self, a, b):
        """A table definition passed in: tables::x() or *data::findTable("x")."""
        sub = self.toks[a:b]
        for k, t in enumerate(sub):
            if t.text.endswith("findTable") and k + 1 < len(sub) and sub[k + 1].text == "(":
                args, _ = split_args(self.toks, a + k + 1)
                try:
                    return self.ev.expr(*args[0])
                except Dynamic:
                    return None
            if t.text.startswith(("tables::", "data::tables::")):
                return [t.text.split("::")[-1]]
        return None

    def declared_table(self, name, before):
        """The tables of a Table variable or member; None when its table is not named, False
        when `name` is declared as no Table."""
        toks = self.toks
        found = False
        for k in list(range(self.nfile)) + list(range(self.nfile, len(toks))):
            t = toks[k]
            if t.kind != "name" or t.text != name or k < 1:
                continue
            prev = toks[k - 1].text
            ref = prev == "&" and k >= 2 and toks[k - 2].text in TABLE_TYPES
            if prev not in TABLE_TYPES and not ref:
                continue
            nxt = toks[k + 1].text
            if nxt in ("(", "{") and not ref and k < self.nfile:
                here = self.table_arg(k + 1)
            else:
                here = self.member_table(name)
            if k < before or found is False:
                found = here  # the last declaration before the call, else the first after it
        return found

    def member_table(self, name):
        """A member Table's table from a constructor's init list: name_(db, "table")."""
        toks = self.toks
        for k in range(1, self.nfile - 1):
            if toks[k].text == name and toks[k + 1].text in ("(", "{") and toks[k - 1].text in (":", ","):
                return self.table_arg(k + 1)
        return None

    def table_source(self, i):
        toks = self.toks
        j = i + 1
        if toks[j].text == ">":
            j += 1
        if toks[j].text != "(":
            return
        args, _ = split_args(toks, j)
        try:
            table = self.ev.expr(*args[1])
        except Dynamic:
            table = None
        if len(args) > 2 and not self.is_empty(*args[2]) and table:
            self.check_tag(i, table, args[2])
        if len(args) < 4 or self.is_empty(*args[3]):
            return
        self.check_fragments(i, table, [("where", args[3])])

    def view(self, i):
        toks = self.toks
        fields, _ = split_args(toks, i + 2)
        if len(fields) < 5:
            self.emit(i, error="statement at %s is not recognised: a view without its five parts" % self.at(i))
            return
        try:
            table = self.ev.expr(*fields[1])
        except Dynamic as d:
            self.emit(i, error="statement at %s is not recognised: the view's table is %s" % (self.at(i), d))
            return
        wanted = [(n, fields[k]) for n, k in (("where", 2), ("order", 4)) if not self.is_empty(*fields[k])]
        self.check_fragments(i, table, wanted)

    def unused_known(self):
        for key in self.known:
            if key not in self.used_known:
                self.out.append({"at": self.rel, "error": "the known statement %r is no longer in %s" % (key, self.rel)})


def scan(root):
    out = []
    names = os.path.join(root, "data/tables/tables.h")
    if os.path.exists(names):
        with open(names, encoding="utf-8") as fh:
            TABLE_NAMES.update(re.findall(r"TableDef (\w+)\(", fh.read()))
    rels = []
    for base, dirs, files in os.walk(root):
        dirs.sort()
        for f in sorted(files):
            if f.endswith((".cpp", ".h")):
                rels.append(os.path.relpath(os.path.join(base, f), root))
    for rel in KNOWN:
        if rel not in rels and KNOWN[rel]:
            out.append({"at": rel, "error": "the file %s named in the known statements is gone" % rel})
    for rel in rels:
        if rel.startswith("data/tables/"):
            continue  # table definitions: names only, no SQL
        fs = FileScan(root, rel, out)
        fs.statements()
        fs.fragments()
        fs.unused_known()
    for key in list(DYNAMIC_FRAGMENTS) + list(TABLE_OF_RECEIVER):
        if key not in USED:
            out.append({"at": key[0], "error": "the listed fragment or table %r is no longer in %s" % (key[1], key[0])})
    return out


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    for item in scan(sys.argv[1]):
        print(json.dumps(item))


if __name__ == "__main__":
    main()
