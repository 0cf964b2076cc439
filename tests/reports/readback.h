#pragma once

#include <unistd.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace reportstest {

// The workbook at `path` read back by xlrd: {"sheets": [{"name", "rows": [[cell...]]}]},
// a cell being {"t": type, "v": value} with dates as [y, m, d]. {"error": ...} when xlrd refused it.
inline QJsonObject readWorkbook(const QString& path)
{
    static const char* script = R"PY(
import sys, json, xlrd
try:
    b = xlrd.open_workbook(sys.argv[1])
except Exception as e:
    print(json.dumps({"error": str(e)})); sys.exit(0)
out = {"sheets": []}
for s in b.sheets():
    rows = []
    for r in range(s.nrows):
        line = []
        for c in range(s.ncols):
            cell = s.cell(r, c)
            v = cell.value
            if cell.ctype == xlrd.XL_CELL_DATE:
                v = list(xlrd.xldate_as_tuple(v, b.datemode)[:3])
            line.append({"t": cell.ctype, "v": v})
        rows.append(line)
    out["sheets"].append({"name": s.name, "rows": rows})
print(json.dumps(out))
)PY";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    p.waitForFinished(30000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// The workbook at `path` read back by xlrd with its formatting:
// {"warnings": the notes and warnings xlrd wrote while reading, "widths": [COLINFO width per column, 0 for none],
//  "rows": [[{"t", "v", "fmt": number format string, "own": 1 when the XF flags its format as used}]]}
// of the first sheet, or {"error": ...}.
inline QJsonObject readWorkbookFormats(const QString& path)
{
    static const char* script = R"PY(
import sys, json, io, xlrd
log = io.StringIO()
try:
    b = xlrd.open_workbook(sys.argv[1], formatting_info=True, verbosity=1, logfile=log)
except Exception as e:
    print(json.dumps({"error": str(e)})); sys.exit(0)
s = b.sheet_by_index(0)
widths = [s.colinfo_map[c].width if c in s.colinfo_map else 0 for c in range(s.ncols)]
rows = []
for r in range(s.nrows):
    line = []
    for c in range(s.ncols):
        cell = s.cell(r, c)
        xf = b.xf_list[cell.xf_index]
        v = cell.value
        if cell.ctype == xlrd.XL_CELL_DATE:
            v = list(xlrd.xldate_as_tuple(v, b.datemode)[:3])
        line.append({"t": cell.ctype, "v": v, "fmt": b.format_map[xf.format_key].format_str, "own": xf._format_flag})
    rows.append(line)
notes = [l for l in log.getvalue().splitlines() if "NOTE" in l or "WARNING" in l or "***" in l]
print(json.dumps({"warnings": "\n".join(notes), "widths": widths, "rows": rows}))
)PY";
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    p.waitForFinished(30000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// The workbook at `path` converted to CSV by the spreadsheet converter, which
// shows every cell in its number format. `warnings` gets what it wrote to stderr.
inline QString convertedCsv(const QString& path, const QString& csvPath, QString* warnings = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("ssconvert"),
            {QStringLiteral("--export-type=Gnumeric_stf:stf_assistant"),
             QStringLiteral("--export-options=format=preserve separator=,"), path, csvPath});
    p.waitForFinished(60000);
    if (warnings) *warnings = QString::fromUtf8(p.readAllStandardError());
    QFile csv(csvPath);
    if (!csv.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(csv.readAll());
}

// The text of a PDF by pdftotext, layout kept.
inline QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A folder nobody can write into while this lives, root included (root ignores
// permission bits, so the folder is also made immutable).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path)
    {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        if (::geteuid() == 0) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path_});
    }
    ~ReadOnlyFolder() { release(); }
    void release()
    {
        if (path_.isEmpty()) return;
        if (::geteuid() == 0) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path_});
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        path_.clear();
    }

private:
    QString path_;
};

}  // namespace reportstest
