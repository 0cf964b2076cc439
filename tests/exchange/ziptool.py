"""Reads and crafts backup archives for the exchange tests, with Python's own zipfile and sqlite3."""
import hashlib
import json
import os
import sqlite3
import sys
import tempfile
import zipfile


def read(path):
    with zipfile.ZipFile(path) as z:
        names = z.namelist()
        out = {"names": names, "bad": z.testzip()}
        if "manifest.json" in names:
            out["manifest"] = json.loads(z.read("manifest.json"))
        if "qv.db" in names:
            data = z.read("qv.db")
            out["sha256"] = hashlib.sha256(data).hexdigest()
            with tempfile.TemporaryDirectory() as d:
                db = os.path.join(d, "qv.db")
                with open(db, "wb") as f:
                    f.write(data)
                c = sqlite3.connect(db)
                tables = [r[0] for r in c.execute("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'")]
                out["tables"] = {t: c.execute('SELECT count(*) FROM "%s"' % t).fetchone()[0] for t in tables}
                out["application_id"] = c.execute("PRAGMA application_id").fetchone()[0]
                c.close()
    print(json.dumps(out))


def bomb(manifest, data, out, extra):
    """The data entry declares the real size and CRC but inflates to `extra` bytes more."""
    import struct
    import zlib

    def entry(name, body, size, crc):
        return name.encode(), body, size, crc

    comp = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = comp.compress(data)
    chunk = bytes(1 << 20)
    for _ in range(extra // len(chunk)):
        packed += comp.compress(chunk)
    packed += comp.flush()
    m = json.dumps(manifest).encode()
    mcomp = zlib.compressobj(9, zlib.DEFLATED, -15)
    mpacked = mcomp.compress(m) + mcomp.flush()
    entries = [entry("manifest.json", mpacked, len(m), zlib.crc32(m)), entry("qv.db", packed, len(data), zlib.crc32(data))]
    with open(out, "wb") as f:
        central = b""
        for name, body, size, crc in entries:
            at = f.tell()
            f.write(struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 8, 0, 0x21, crc, len(body), size, len(name), 0))
            f.write(name)
            f.write(body)
            central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, 8, 0, 0x21, crc, len(body), size,
                                   len(name), 0, 0, 0, 0, 0, at) + name
        start = f.tell()
        f.write(central)
        f.write(struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries), len(central), start, 0))


def craft(src, out, mode):
    with zipfile.ZipFile(src) as z:
        manifest = json.loads(z.read("manifest.json"))
        data = z.read("qv.db")
    if mode.startswith("bomb:"):
        manifest["bytes"] = len(data)
        manifest["sha256"] = hashlib.sha256(data).hexdigest()
        bomb(manifest, data, out, int(mode[5:]))
        return
    entries = [("manifest.json", None), ("qv.db", data)]
    if mode == "dotdot":
        entries[1] = ("../qv.db", data)
    elif mode == "absolute":
        entries.append(("/tmp/evil", b"evil"))
    elif mode == "extra":
        entries.append(("run.exe", b"MZ"))
    elif mode == "nomanifest":
        entries = entries[1:]
    elif mode.startswith("sql:"):
        # Statements run on the data file; the manifest counts its tables again.
        with tempfile.TemporaryDirectory() as d:
            db = os.path.join(d, "qv.db")
            with open(db, "wb") as f:
                f.write(data)
            c = sqlite3.connect(db)
            c.executescript(mode[4:])
            c.commit()
            for t in manifest["tables"]:
                t["rows"] = c.execute('SELECT count(*) FROM "%s"' % t["name"]).fetchone()[0]
            c.close()
            with open(db, "rb") as f:
                data = f.read()
        entries[1] = ("qv.db", data)
    elif mode in ("foreignid", "newer"):
        with tempfile.TemporaryDirectory() as d:
            db = os.path.join(d, "qv.db")
            with open(db, "wb") as f:
                f.write(data)
            c = sqlite3.connect(db)
            if mode == "foreignid":
                c.execute("PRAGMA application_id=1234")
            else:
                c.execute("PRAGMA user_version=99")
                manifest["schema"] = 99
            c.commit()
            c.close()
            with open(db, "rb") as f:
                data = f.read()
        entries[1] = ("qv.db", data)
    elif mode == "checksum":
        data = data[:-1] + bytes([data[-1] ^ 1])
        entries[1] = ("qv.db", data)
        manifest["bytes"] = len(data)
    manifest["bytes"] = len(data)
    if mode != "checksum":
        manifest["sha256"] = hashlib.sha256(data).hexdigest()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, body in entries:
            if body is None:
                body = json.dumps(manifest).encode()
            z.writestr(zipfile.ZipInfo(name), body)
    if mode == "truncate":
        size = os.path.getsize(out)
        with open(out, "r+b") as f:
            f.truncate(size // 2)


if __name__ == "__main__":
    if sys.argv[1] == "read":
        read(sys.argv[2])
    else:
        craft(sys.argv[2], sys.argv[3], sys.argv[4])
