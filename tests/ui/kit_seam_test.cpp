/*
 * Reads the .cpp and .h files below the source folder as text and searches them line by line for
 * Qt dialog classes and for exec() calls without arguments. Each file is first searched for the
 * names of its QSqlQuery variables, so that calls on those can be let through. Offending lines are
 * gathered and reported together at the end.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "support/qtprint.h"

// Screens reach every prompt, dialog and modal run through ui::Interaction;
// only the Qt side of that seam and main() touch the dialogs themselves.
TEST(InteractionSeam, NoDirectDialogsOutsideTheSeam)
{
    const QString src = QStringLiteral(RD_SOURCE_DIR);
    const QSet<QString> allowed{src + "/ui/qtinteraction.cpp", src + "/app/main.cpp"};
    const QRegularExpression dialogs(QStringLiteral("\\b(QMessageBox|QFileDialog|QPrintDialog|QInputDialog)\\b"));
    // exec() with no arguments: dialogs, menus, event loops. A query object's
    // exec() is the data layer's business, not a modal run.
    const QRegularExpression execCall(
        QStringLiteral("(\\w+)\\s*(\\.|->)\\s*exec\\s*\\(\\s*\\)|(^|[^\\w.>:])exec\\s*\\(\\s*\\)"));
    const QRegularExpression queryDecl(QStringLiteral("\\bQSqlQuery\\s*[&*]?\\s*(\\w+)"));
    const QRegularExpression lineComment(QStringLiteral("//.*$"));

    int scanned = 0;
    QStringList offending;
    QDirIterator it(src, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (allowed.contains(path) || path.startsWith(src + "/data/")) continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        ++scanned;
        QSet<QString> queries;
        // Names come from the whole file before any line is judged: "QSqlQuery& q" adds q, and a
        // later q.exec() is then skipped.
        for (auto m = queryDecl.globalMatch(text); m.hasNext();) queries << m.next().captured(1);
        const QStringList lines = text.split('\n');
        bool inBlock = false;
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            if (inBlock) {
                const int end = line.indexOf("*/");
                if (end < 0) continue;
                line = line.mid(end + 2);
                inBlock = false;
            }
            const int start = line.indexOf("/*");
            // A block comment that runs past this line: keep the code before it and skip on until
            // its end is found.
            if (start >= 0 && line.indexOf("*/", start) < 0) {
                line = line.left(start);
                inBlock = true;
            }
            line.remove(lineComment);
            // Shows the path below the source folder, a line number counted from 1 and the line as
            // written, comments included.
            const QString where =
                QStringLiteral("%1:%2: %3").arg(path.mid(src.size() + 1)).arg(i + 1).arg(lines[i].trimmed());
            if (dialogs.match(line).hasMatch()) offending << where;
            for (auto m = execCall.globalMatch(line); m.hasNext();) {
                const auto hit = m.next();
                if (!hit.captured(1).isEmpty() && queries.contains(hit.captured(1))) continue;
                offending << where;
            }
        }
    }
    // A wrong folder would yield no files and so no offenders, and the test would pass without
    // having looked at anything.
    EXPECT_GT(scanned, 10) << "the source folder was not found: " << src.toStdString();
    EXPECT_TRUE(offending.isEmpty()) << offending.join("\n").toStdString();
}
