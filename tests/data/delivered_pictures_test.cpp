/*
 * Checks that the pictures embedded under kRes arrive in a data folder byte for byte, and that
 * later deliveries fill gaps without touching what is already there. Expectations come from two
 * sides: deliveredPictures() walks the embedded tree, while kUsed fixes the names and pixel sizes
 * the screens count on. The first test goes through app::startUp; the others call
 * data::deliverFiles directly, whose result lists the paths that could not be delivered, so an
 * empty list means success. The last test looks pictures up by name, which depends on the
 * process's current folder, so CurrentFolder switches it and puts it back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "app/startup.h"
#include "data/appstate.h"
#include "data/database.h"
#include "data/delivered.h"
#include "support/qtprint.h"
#include "ui/picbuttons.h"

namespace {

const QString kRes = QStringLiteral(":/assets/pictures");

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike to the caller.
QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList deliveredPictures()
{
    QStringList names;
    // Names are kept relative to the root with forward slashes, such as "graphics/exit3.bmp", so
    // one string serves both the embedded path and the path in the data folder.
    const QDir root(kRes);
    QDirIterator it(kRes, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) names << root.relativeFilePath(it.next());
    names.sort();
    return names;
}

// Every picture a screen names, at the size its screen lays it out for.
const struct {
    // Compared exactly with the relative names from deliveredPictures(), so sub-folder and letter
    // case must match.
    const char* name;
    QSize size;
} kUsed[] = {
    {"whitesup.gif", {160, 40}},      {"whitesdn.gif", {160, 40}},      {"whitesclk.gif", {160, 40}},
    {"btnup.gif", {150, 90}},         {"btndn.gif", {150, 90}},         {"textback.jpg", {800, 600}},
    {"tmplcyan.jpg", {800, 600}},     {"backgr.jpg", {800, 600}},       {"logo.jpg", {200, 200}},
    {"horsemen1.png", {640, 420}},    {"qzt-info.png", {400, 260}},     {"rodeodesk.png", {256, 256}},
    {"header2.png", {420, 50}},       {"whiteblur.png", {200, 80}},     {"about.png", {24, 24}},
    {"rodeodesk.ico", {256, 256}},    {"cat1.png", {230, 36}},          {"cat2.png", {230, 36}},
    {"contest.png", {360, 36}},       {"entryfee1.png", {460, 64}},     {"helpbtn.png", {32, 32}},
    {"graphics/exit3.bmp", {40, 34}}, {"graphics/add99.bmp", {40, 34}},
};

// The current folder belongs to the whole process; restoring it in the destructor keeps a failed
// ASSERT, which returns early, from leaking it into later tests.
class CurrentFolder {
public:
    // The initialiser runs before the body, so before_ holds the old folder by the time setCurrent
    // changes it.
    explicit CurrentFolder(const QString& path) : before_(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(before_); }

private:
    QString before_;
};

}  // namespace

TEST(DeliveredPictures, FirstStartCopiesEveryPictureWithItsSubFolder)
{
    const QStringList names = deliveredPictures();
    for (const auto& u : kUsed)
        EXPECT_TRUE(names.contains(QString::fromLatin1(u.name))) << u.name << " is not embedded";

    QTemporaryDir dir;
    data::Database db;
    data::AppState state;
    const auto r = app::startUp(dir.path(), db, state);
    ASSERT_TRUE(r.ok()) << r.outcome.message.toStdString();
    EXPECT_TRUE(r.warnings.isEmpty()) << r.warnings.join('\n').toStdString();

    const QDir folder(dir.path());
    EXPECT_TRUE(QFileInfo(folder.filePath("graphics")).isDir());
    // Together 0x6044, the Unix mode 0644. The mask 0x7077 used below drops the 0x0700 bits, which
    // describe the user running the test and would vary with who that is.
    const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    for (const QString& n : names) {
        const QByteArray want = bytes(kRes + '/' + n);
        // Without this stop, two failed reads would both be empty and compare as equal.
        ASSERT_FALSE(want.isEmpty()) << n.toStdString();
        EXPECT_EQ(bytes(folder.filePath(n)), want) << n.toStdString();
        EXPECT_EQ(QFile::permissions(folder.filePath(n)) & 0x7077, readable) << n.toStdString();
    }
    for (const auto& u : kUsed) {
        // A file that cannot be decoded gives a null image of size 0 x 0, so the size check also
        // catches broken pictures.
        const QImage img(folder.filePath(QString::fromLatin1(u.name)));
        EXPECT_EQ(img.size(), u.size) << u.name;
    }
    // The help buttons' icons lie on the button face: their corners stay see-through.
    for (const char* icon : {"graphics/exit3.bmp", "graphics/add99.bmp"}) {
        const QImage img(folder.filePath(QString::fromLatin1(icon)));
        ASSERT_TRUE(img.hasAlphaChannel()) << icon;
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << icon;
        // Pixel (20, 20) lies inside the 40 x 34 icon, so the drawing itself must stay opaque
        // while the corner is clear.
        EXPECT_EQ(qAlpha(img.pixel(20, 20)), 255) << icon;
    }
}

TEST(DeliveredPictures, LaterStartsKeepTheOfficeFilesAndRestoreMissingOnes)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    ASSERT_TRUE(data::deliverFiles(dir.path()).isEmpty());

    QFile own(folder.filePath("graphics/exit3.bmp"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
    own.write("the office's own icon");
    // Closing flushes the text to disk before the next delivery looks at the file.
    own.close();
    ASSERT_TRUE(QFile::remove(folder.filePath("graphics/add99.bmp")));
    ASSERT_TRUE(QFile::remove(folder.filePath("cat1.png")));

    EXPECT_TRUE(data::deliverFiles(dir.path()).isEmpty());
    // An existing file is kept even though its bytes differ from the embedded ones; being there is
    // enough.
    EXPECT_EQ(bytes(folder.filePath("graphics/exit3.bmp")), QByteArray("the office's own icon"));
    EXPECT_EQ(bytes(folder.filePath("graphics/add99.bmp")), bytes(kRes + "/graphics/add99.bmp"));
    EXPECT_EQ(bytes(folder.filePath("cat1.png")), bytes(kRes + "/cat1.png"));

    // A whole sub-folder gone is made again.
    ASSERT_TRUE(QDir(folder.filePath("graphics")).removeRecursively());
    EXPECT_TRUE(data::deliverFiles(dir.path()).isEmpty());
    EXPECT_EQ(bytes(folder.filePath("graphics/exit3.bmp")), bytes(kRes + "/graphics/exit3.bmp"));
}

TEST(DeliveredPictures, SubFolderThatCannotBeMadeIsReportedAndTheRestArrives)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QFile blocker(folder.filePath("graphics"));  // a file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QStringList problems = data::deliverFiles(dir.path());
    // Sorted so that the comparison does not depend on the order in which the files were tried.
    problems.sort();
    EXPECT_EQ(problems, (QStringList{folder.filePath("graphics/add99.bmp"), folder.filePath("graphics/exit3.bmp"),
                                     folder.filePath("graphics/icons/book03.ico")}));
    EXPECT_TRUE(QFile::exists(folder.filePath("cat1.png")));
    EXPECT_TRUE(QFile::exists(folder.filePath("whitesup.gif")));
}

TEST(DeliveredPictures, SubFolderNameResolvesToTheDataFolderFirstThenToTheDeliveredCopy)
{
    QTemporaryDir data;
    QTemporaryDir empty;
    ASSERT_TRUE(data::deliverFiles(data.path()).isEmpty());
    {
        // The inner block ends this switch before the next begins. At the end of the test the
        // second cd is destroyed before the temporary folders, so the process has left them when
        // they are removed.
        CurrentFolder cd(data.path());
        EXPECT_EQ(ui::resolvePicture("graphics\\exit3.bmp"), QDir(data.path()).filePath("graphics/exit3.bmp"));
    }
    CurrentFolder cd(empty.path());
    // With nothing in the current folder the lookup falls back to the embedded copy, and the
    // backslash has become a forward slash.
    EXPECT_EQ(ui::resolvePicture("graphics\\exit3.bmp"), kRes + "/graphics/exit3.bmp");
    EXPECT_EQ(ui::resolvePicture("graphics\\add99.bmp"), kRes + "/graphics/add99.bmp");
    // A picture named with a folder the program does not deliver still finds the delivered file.
    EXPECT_EQ(ui::resolvePicture("c:\\pictures\\cat2.png"), kRes + "/cat2.png");
    EXPECT_EQ(ui::loadPicture("graphics\\exit3.bmp").size(), QSize(40, 34));
}
