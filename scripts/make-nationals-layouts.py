# Writes the nationals page layouts (finlist*.json) into the folder given:
#   /usr/bin/python3 scripts/make-nationals-layouts.py layouts
import json, sys
out = sys.argv[1]
HS = [("finlist", [("BARREL RACING","xc50",1,8)]),
      ("finlist2", [("GOAT TYING","xc51",1,8),("POLE BENDING","xc52",9,8),("BREAKAWAY ROPING","xc53",17,8)]),
      ("finlist3", [("CALF ROPING","xc54",1,8),("STEER WRESTLING","xc55",9,8),("BAREBACK RIDING","xc56",17,8)]),
      ("finlist4", [("SADDLE BRONC","xc57",1,8),("BULL RIDING","xc58",9,8)]),
      ("finlist5", [("TEAM ROPING","xc59",1,16),("REINED COW HORSE","xc62",17,8)]),
      ("finlist6", [("GIRLS CUTTING","xc60",1,8),("BOYS CUTTING","xc61",9,8)])]
JH = [("finlistj", [("BARREL RACING","xc50",1,8)]),
      ("finlist2j", [("GIRLS BREAKAWAY","xc51",1,8),("POLE BENDING","xc52",9,8),("GIRLS GOAT TYING","xc53",17,8)]),
      ("finlist3j", [("CALFROPING","xc54",1,8),("CHUTE DOGGING","xc55",9,8),("BOYS BREAKAWAY","xc56",17,8)]),
      ("finlist4j", [("BOYS GOAT TYING","xc57",1,8),("BAREBACK RIDING","xc61",9,8),("SADDLE BRONC","xc62",17,8)]),
      ("finlist5bj", [("BULL RIDING","xc58",1,8)]),
      ("finlist5j", [("TEAM ROPING","xc59",1,16)]),
      ("finlist6j", [("RIBBON ROPING","xc60",1,16)])]
PAGENAMES = {"finlist":"1","finlist2":"2","finlist3":"3","finlist4":"4","finlist5":"5","finlist6":"6",
             "finlistj":"1","finlist2j":"2","finlist3j":"3","finlist4j":"4","finlist5bj":"5b","finlist5j":"5","finlist6j":"6"}
W = 540
COLS = [("Place", 0, 28, "left", None), ("Name", 30, 124, "left", "name"), ("City", 156, 100, "left", "city"),
        ("Gr", 258, 22, "left", "grade"), ("Season", 282, 36, "right", "spts"), ("1st Go", 320, 36, "right", "go1"),
        ("2nd Go", 358, 36, "right", "go2"), ("Short", 396, 36, "right", "sgo"), ("Avg", 434, 36, "right", "avg"),
        ("Bonus", 472, 30, "right", "bon"), ("Total", 500, 40, "right", "tot")]

def layout(name, blocks, level):
    items = []
    items.append({"text": "sysinfo.regname", "x": 0, "y": 0, "w": W, "align": "center", "font": {"size": 13, "bold": True}})
    items.append({"text": "'%s NATIONAL FINALS QUALIFIERS - ' + trim(xc30) + ' (' + trim(xc29) + ')'" % level,
                  "x": 0, "y": 18, "w": W, "align": "center", "font": {"size": 10, "bold": True}})
    items.append({"text": "'Max Points  Before Finals ' + money(xc20) + '   1st Go ' + money(xc21) + '   2nd Go ' + money(xc22)"
                          " + '   Final Go ' + money(xc23) + '   Average ' + money(xc24) + '   Bonus ' + money(xc25)"
                          " + '   Total ' + money(xc26)", "x": 0, "y": 34, "w": W, "align": "center", "font": {"size": 7}})
    items.append({"text": "'Page %s'" % PAGENAMES[name], "x": 440, "y": 0, "w": 100, "align": "right", "font": {"size": 8}})
    y = 52
    if PAGENAMES[name] == "1":
        holders = [("Queen:", 1), ("Rookie Boy:", 3), ("Rookie Girl:", 5), ("All-Around Boy:", 7), ("All-Around Girl:", 9)]
        items.append({"label": "Title Holders", "x": 0, "y": y, "w": 200, "font": {"size": 9, "bold": True}})
        y += 14
        for cap, n in holders:
            items.append({"label": cap, "x": 0, "y": y, "w": 90, "font": {"size": 8}})
            items.append({"text": "trim(xc%d)" % n, "x": 92, "y": y, "w": 200, "font": {"size": 8}})
            items.append({"text": "trim(xc%d)" % (n + 1), "x": 296, "y": y, "w": 160, "font": {"size": 8}})
            y += 12
        y += 8
    for event, count, first, places in blocks:
        items.append({"text": "'%s  (' + str(%s) + ' entries)'" % (event, count), "x": 0, "y": y, "w": W,
                      "font": {"size": 10, "bold": True}})
        y += 15
        for cap, x, w, al, stem in COLS:
            items.append({"label": cap, "x": x, "y": y, "w": w, "align": al, "font": {"size": 7, "bold": True}})
        y += 10
        items.append({"line": [0, y, W, y], "pen": 0.3})
        y += 2
        for k in range(places):
            slot = first + k
            used = "not (empty(name%d) and tot%d = 0)" % (slot, slot)
            for cap, x, w, al, stem in COLS:
                if stem is None:
                    expr = "iif(%s, '%d', '')" % (used, k + 1)
                elif stem in ("name", "city", "grade"):
                    expr = "%s%d" % (stem, slot)
                else:
                    expr = "iif(%s, money(%s%d), '')" % (used, stem, slot)
                items.append({"text": expr, "x": x, "y": y, "w": w, "align": al, "font": {"size": 8}})
            y += 12
        y += 10
    assert y < 720, (name, y)
    return {"caption": "Nationals Report - %s Page %s" % ("High School" if level == "HIGH SCHOOL" else "Junior High", PAGENAMES[name]),
            "kind": "form", "table": "freport",
            "page": {"size": "letter", "margins": [36, 36, 36, 36]},
            "font": {"family": "DejaVu Sans", "size": 8},
            "form": {"perPage": 1, "top": 0},
            "detail": {"height": 720, "items": items}}

def write(name, l):
    # One layout item a line.
    items = l["detail"].pop("items")
    head = json.dumps(l)[:-2]  # without the closing "}}" of detail and the layout
    with open("%s/%s.json" % (out, name), "w") as f:
        f.write(head + ', "items": [\n')
        f.write(",\n".join("  " + json.dumps(it) for it in items))
        f.write("\n]}}\n")

for name, blocks in HS:
    write(name, layout(name, blocks, "HIGH SCHOOL"))
for name, blocks in JH:
    write(name, layout(name, blocks, "JUNIOR HIGH"))
