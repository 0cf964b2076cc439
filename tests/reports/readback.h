#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <unistd.h>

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
