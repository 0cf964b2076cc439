#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>

#include "ui/picbuttons.h"
#include "ui/warmup.h"

namespace {

// The current folder is the data folder; each case gets its own.
class WarmUpFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        was = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QPixmapCache::clear();
    }
    void TearDown() override
    {
        QDir::setCurrent(was);
        QPixmapCache::clear();
    }
    QString local(const QString& name) const { return QDir(dir.path()).filePath(name); }
    static QImage plain(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }

    QTemporaryDir dir;
    QString was;
};

}  // namespace

TEST_F(WarmUpFolder, PicturesDecodedAheadAreTheOnesTheirFilesShow)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/assets/pictures/logo.jpg"), local(QStringLiteral("logo.jpg"))));
    ui::WarmUp warm({QStringLiteral("logo.jpg"), QStringLiteral("horsemen1.png"), QStringLiteral("nosuch.png")});
    EXPECT_EQ(warm.take(), 2) << "a missing picture is nothing to hand over";
    // Taken from the cache the warm-up filled: the same pixels a decode of the file gives.
    const QPixmap logo = ui::loadPicture(QStringLiteral("logo.jpg"));
    EXPECT_EQ(logo.toImage().convertToFormat(QImage::Format_ARGB32), plain(local(QStringLiteral("logo.jpg"))));
    const QPixmap scene = ui::loadPicture(QStringLiteral("horsemen1.png"));
    EXPECT_EQ(scene.toImage().convertToFormat(QImage::Format_ARGB32),
              plain(QStringLiteral(":/assets/pictures/horsemen1.png")));
}

TEST_F(WarmUpFolder, AFileDeliveredMeanwhileIsTakenOnlyWithTheSameBytes)
{
    // Decoded from the delivered copies while the start writes files into the folder.
    ui::WarmUp warm({QStringLiteral("logo.jpg"), QStringLiteral("header2.png")});
    warm.wait();
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/assets/pictures/logo.jpg"), local(QStringLiteral("logo.jpg"))));
    // The office's own header: other bytes under the same name.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/assets/pictures/whiteblur.png"), local(QStringLiteral("header2.png"))));
    EXPECT_EQ(warm.take(), 1);
    EXPECT_EQ(ui::loadPicture(QStringLiteral("logo.jpg")).toImage().convertToFormat(QImage::Format_ARGB32),
              plain(local(QStringLiteral("logo.jpg"))));
    const QImage header = ui::loadPicture(QStringLiteral("header2.png")).toImage();
    EXPECT_EQ(header.size(), plain(local(QStringLiteral("header2.png"))).size()) << "the office's picture is shown";
    EXPECT_EQ(header.convertToFormat(QImage::Format_ARGB32), plain(local(QStringLiteral("header2.png"))));
}
