/*
 * Checks the picture buttons in three areas: where captions are laid out, which picture is showing
 * at each step of the mouse, and how pictures are looked up and drawn. Layout tests mostly replace
 * the font measurement with fixed numbers, so the expected rectangles can be worked out by hand.
 * Mouse tests send enter and leave events directly and record the picture inside the clicked
 * handler, which shows what state the button is in when its action runs. One test reads rendered
 * pixels to judge the legibility of a caption.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

#include "data/appstate.h"
#include "data/appvars.h"
#include "support/qtprint.h"
#include "ui/picbuttons.h"

namespace {

// Gives the same average width and line height for any caption, size or weight, so the results do
// not depend on the fonts installed.
ui::CaptionMetrics fixedMetrics(const QString&, int, bool)
{
    return {7.0, 16};
}

// Delivers the event synchronously without moving the real pointer, so the picture can be checked
// on the next line.
void enter(QWidget* w)
{
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(w, &e);
}

void leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

// The label is the expected caption rectangle, in the button's own coordinates.
struct CaptionCase {
    const char* caption;
    int lines;
    QRect label;
};

}  // namespace

TEST(SmButtLayout, OneOrTwoLinesByAverageWidth)
{
    // Width 100, height 40, average width 7, line height 16: the test is 7 x n > 80.
    const CaptionCase cases[] = {
        {"", 1, QRect(5, 12, 90, 16)},
        {"ABCDEFGHIJK", 1, QRect(5, 12, 90, 16)},       // 77 is not greater than 80
        {"ABCDEFGHIJKL", 2, QRect(5, 2, 90, 32)},       // 84 > 80
        {"   ABCDEFGHIJK  ", 1, QRect(5, 12, 90, 16)},  // outer blanks do not count
        {"Copy  Entri", 1, QRect(5, 12, 90, 16)},       // 11 with both inner blanks
        {"Copy  Entrie", 2, QRect(5, 2, 90, 32)},       // 12 with both inner blanks
    };
    for (const CaptionCase& c : cases) {
        ui::SmButt b;
        b.resize(100, 40);
        // Set before init(), which is what lays out the caption.
        b.setMetricsSource(fixedMetrics);
        b.setButtCaption(QString::fromLatin1(c.caption));
        b.init();
        EXPECT_EQ(b.captionLines(), c.lines) << c.caption;
        EXPECT_EQ(b.captionRect(), c.label) << c.caption;
        EXPECT_EQ(b.shownCaption(), QString::fromLatin1(c.caption)) << "the label keeps every blank";
    }
    const ui::CaptionLayout odd = ui::layoutCaption(QSize(100, 41), "x", {7.0, 17});
    EXPECT_EQ(odd.label, QRect(5, 12, 90, 17)) << "half pixels are dropped";
}

TEST(SmButtLayout, BoldCountsInTheWidthButNotTheHeight)
{
    ui::SmButt bold("Stock Entry", true);
    ui::SmButt regular("Stock Entry", false);
    bold.resize(160, 40);
    regular.resize(160, 40);
    EXPECT_EQ(bold.captionRect().height(), regular.captionRect().height());
    EXPECT_TRUE(bold.captionFont().bold());
    EXPECT_FALSE(regular.captionFont().bold());

    // Bold makes the estimate wider: a caption just fitting in regular goes to two lines in bold.
    const auto metrics = [](const QString&, int, bool b) { return ui::CaptionMetrics{b ? 8.0 : 7.0, 16}; };
    // With 11 characters, regular gives 7 x 11 = 77, which stays within 80, while bold gives 8 x
    // 11 = 88 and needs a second line.
    for (bool b : {false, true}) {
        ui::SmButt s;
        s.resize(100, 40);
        s.setMetricsSource(metrics);
        s.setFontBold(b);
        s.setButtCaption("ABCDEFGHIJK");
        s.init();
        EXPECT_EQ(s.captionLines(), b ? 2 : 1);
        EXPECT_EQ(s.captionRect().height(), b ? 32 : 16);
    }
}

TEST(SmButtLayout, LongCaptionsBreakAtBlanksAndAreCutAfterTwoLines)
{
    ui::SmButt b;
    b.resize(90, 44);
    b.setButtCaption("Members to Nationals and further words that never fit");
    b.init();
    ASSERT_EQ(b.captionLines(), 2);
    // wrapCaption returns all the lines the text needs at this width; the button shows the first
    // two and drops the rest.
    const QStringList all = ui::wrapCaption(b.shownCaption(), b.captionFont(), b.captionRect().width());
    ASSERT_GT(all.size(), 2);
    const QStringList shown = b.shownLines();
    EXPECT_EQ(shown, all.mid(0, 2));
    EXPECT_TRUE(shown[0].startsWith("Members")) << shown[0].toStdString();
    EXPECT_FALSE(shown.join(" ").contains("fit"));
    for (const QString& line : shown) EXPECT_FALSE(line.endsWith(' ')) << "the break blank is not shown";
    b.grab();  // paints without trouble
}

TEST(SmButtLayout, ACaptionOnOneLineOfATwoLineLabelIsCentredInIt)
{
    // The estimate (7 x 13 > 80) gives two lines; the real font wraps the narrow letters onto one.
    ui::SmButt b;
    b.resize(100, 40);
    b.setMetricsSource(fixedMetrics);
    b.setButtCaption("iiiiiiiiiiiii");
    b.init();
    ASSERT_EQ(b.captionLines(), 2);
    EXPECT_EQ(b.captionRect(), QRect(5, 2, 90, 32)) << "the label keeps its height and top";
    ASSERT_EQ(b.shownLines().size(), 1);
    // The line is centred within the label, not within the button: 2 + (32 - 16) / 2 = 10.
    EXPECT_EQ(b.shownLineRects(), QList<QRect>{QRect(5, 10, 90, 16)});

    b.setButtCaption("Members to Nationals");
    b.resize(90, 44);
    // Both the new caption and the new size need another init() before the layout is read.
    b.init();
    ASSERT_EQ(b.shownLines().size(), 2);
    // The label starts at (44 - 32) / 2 - 2 = 4 and the second line follows 16 pixels lower. The
    // width is 90 less 5 on either side.
    EXPECT_EQ(b.shownLineRects(), (QList<QRect>{QRect(5, 4, 80, 16), QRect(5, 20, 80, 16)}));
}

TEST(SmButtLayout, ChangedCaptionShowsOnlyAfterInit)
{
    // The constructor lays out its own caption, so "Add" shows without a call to init().
    ui::SmButt b("Add", false);
    EXPECT_EQ(b.objectName(), "Add");
    b.setButtCaption("Save");
    EXPECT_EQ(b.shownCaption(), "Add");
    EXPECT_EQ(b.objectName(), "Save") << "tests find a button by its caption";
    b.init();
    EXPECT_EQ(b.shownCaption(), "Save");
}

TEST(SmButtPictures, FollowTheMouseAndTheActionRunsAtRest)
{
    QWidget top;
    // Owned by its parent widget, which deletes it at the end of the test.
    auto* b = new ui::SmButt("Scores", false, &top);
    b->setGeometry(10, 10, 160, 40);
    top.show();
    QStringList seenAtClick;
    // Records the picture at the moment the action runs, which proves that the button goes back to
    // rest before the signal and not after it.
    QObject::connect(b, &ui::SmButt::clicked, [&] { seenAtClick << b->picture(); });

    EXPECT_EQ(b->picture(), "whitesup.gif");
    enter(b);
    EXPECT_EQ(b->picture(), "whitesdn.gif");
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(b->picture(), "whitesclk.gif");
    EXPECT_TRUE(seenAtClick.isEmpty());
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(b->picture(), "whitesup.gif") << "at rest after a click although the pointer is still over it";
    EXPECT_EQ(seenAtClick, QStringList{"whitesup.gif"});
    leave(b);
    EXPECT_EQ(b->picture(), "whitesup.gif");

    // Pressed, then released outside: the picture comes back, no action.
    enter(b);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(20, 20));
    // x = 400 lies outside the button, which is 160 wide.
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(400, 20));
    EXPECT_EQ(b->picture(), "whitesup.gif");
    EXPECT_EQ(seenAtClick.size(), 1);
}

TEST(SmButtPictures, KeyboardAndFocusOrder)
{
    QWidget top;
    auto* lay = new QVBoxLayout(&top);
    auto* field = new QLineEdit(&top);
    auto* b = new ui::SmButt("Save", true, &top);
    b->setMinimumSize(160, 40);
    lay->addWidget(field);
    lay->addWidget(b);
    top.show();
    // Focus changes reach widgets only in the active window, and editingFinished depends on them.
    QApplication::setActiveWindow(&top);
    QStringList order;
    QObject::connect(field, &QLineEdit::editingFinished, [&] { order << "field written"; });
    QObject::connect(b, &ui::SmButt::clicked, [&] { order << "action"; });

    field->setFocus();
    QTest::keyClicks(field, "abc");
    // The click moves the focus first, so the field emits editingFinished before the action runs.
    // An action that reads the field's value relies on this order.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(order, (QStringList{"field written", "action"}));
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(b->focusPolicy(), Qt::ClickFocus);  // outside the Tab order

    order.clear();
    QTest::keyClick(b, Qt::Key_Space);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(order, (QStringList{"action", "action"}));
    EXPECT_EQ(b->picture(), "whitesup.gif");

    // The point is worked out while the button still has its place. The click then goes to the
    // window, so Qt itself decides which widget receives it.
    const QPoint where = b->mapTo(&top, QPoint(20, 20));
    b->hide();
    QTest::mouseClick(top.windowHandle(), Qt::LeftButton, {}, where);
    EXPECT_EQ(order.size(), 2) << "a hidden button takes no clicks";
}

TEST(PicBtnPictures, OwnNamesOrTheLookSettings)
{
    data::AppState state;
    state.set(vars::xbtnup, "btnup.gif");
    state.set(vars::xbtndn, "btndn.gif");

    struct Case {
        QString up, dn;
        QString rest, under;
    };
    // Each empty name falls back to its own look setting, independently of the other one.
    const Case cases[] = {
        {"", "", "btnup.gif", "btndn.gif"},
        {"whitesup.gif", "", "whitesup.gif", "btndn.gif"},
        {"whitesup.gif", "whitesclk.gif", "whitesup.gif", "whitesclk.gif"},
    };
    for (const Case& c : cases) {
        for (bool large : {true, false}) {
            QWidget top;
            // The casts give both branches the same type, which the conditional operator needs
            // here.
            ui::PicBtn* b = large ? static_cast<ui::PicBtn*>(new ui::LgPicBtn(&state, &top))
                                  : static_cast<ui::PicBtn*>(new ui::SmPicBtn(&state, &top));
            b->setBtnUpName(c.up);
            b->setBtnDnName(c.dn);
            b->setCaption("Exit Help");
            b->setGeometry(0, 0, 150, 90);
            top.show();
            const std::string what =
                (large ? "lgpicbtn " : "smpicbtn ") + c.up.toStdString() + "/" + c.dn.toStdString();
            QStringList atClick;
            QObject::connect(b, &ui::PicBtn::clicked, [&] { atClick << b->picture(); });

            EXPECT_EQ(b->picture(), c.rest) << what;
            enter(b);
            EXPECT_EQ(b->picture(), c.under) << what;
            // Labels 1 and 3 are the copies around the navy label 2. They change from yellow to
            // white under the mouse; label 2 keeps its colour and only turns italic.
            EXPECT_EQ(b->labelLook(1).color, QColor(255, 255, 255)) << what;
            EXPECT_EQ(b->labelLook(2).color, QColor(0, 0, 160)) << what;
            EXPECT_EQ(b->labelLook(3).color, QColor(255, 255, 255)) << what;
            EXPECT_TRUE(b->labelLook(1).italic && b->labelLook(2).italic && b->labelLook(3).italic) << what;
            QTest::mousePress(b, Qt::LeftButton, {}, QPoint(30, 30));
            // Unlike SmButt, this button has no third picture for the pressed state.
            EXPECT_EQ(b->picture(), c.under) << what;
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(30, 30));
            EXPECT_EQ(b->picture(), c.rest) << what;
            // As with SmButt, the action already sees the picture at rest.
            EXPECT_EQ(atClick, QStringList{c.rest}) << what;
            EXPECT_TRUE(b->labelLook(1).italic) << "labels keep the look under the mouse until it leaves";
            leave(b);
            EXPECT_EQ(b->picture(), c.rest) << what;
            EXPECT_EQ(b->labelLook(1).color, QColor(255, 255, 0)) << what;
            EXPECT_EQ(b->labelLook(2).color, QColor(0, 0, 160)) << what;
            EXPECT_EQ(b->labelLook(3).color, QColor(255, 255, 0)) << what;
            EXPECT_FALSE(b->labelLook(1).italic || b->labelLook(2).italic || b->labelLook(3).italic) << what;
        }
    }

    // The look settings are read at every change of picture.
    ui::LgPicBtn b(&state);
    // Changed after the button was built, so a name remembered from construction would fail the
    // next check.
    state.set(vars::xbtndn, "whitesdn.gif");
    enter(&b);
    EXPECT_EQ(b.picture(), "whitesdn.gif");
    state.set(vars::xbtnup, "whitesup.gif");
    leave(&b);
    EXPECT_EQ(b.picture(), "whitesup.gif");
}

namespace {

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright it appears. Black gives 0 and white gives 1.
double luminance(QColor c)
{
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// The WCAG contrast ratio. The order of the colours does not matter, and the 0.05 keeps the
// divisor above zero: white on black gives 1.05 / 0.05 = 21, equal colours give 1.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

TEST(PicBtnLook, TheNavyCaptionIsRingedInLightOnTheLeather)
{
    // Around each stroke of the navy caption the bare dark leather never shows:
    // a light copy lies between them, at rest and under the mouse.
    data::AppState state;
    state.set(vars::xbtnup, "btnup.gif");
    state.set(vars::xbtndn, "btndn.gif");
    for (bool hover : {false, true}) {
        QWidget top;
        auto* b = new ui::SmPicBtn(&state, &top);
        b->setGeometry(0, 0, 170, 44);
        top.show();
        if (hover) enter(b);
        // The reference image without a caption. It is taken after enter() because hovering
        // changes the picture behind the text.
        const QImage bare = b->grab().toImage();
        b->setCaption("Re-calculate Stats ");
        const QImage img = b->grab().toImage();
        const QColor navy(0, 0, 160);
        auto isNavy = [&](int x, int y) {
            const QColor c = img.pixelColor(x, y);
            // The margin of 60 also accepts edge pixels that font smoothing has blended, as long
            // as blue clearly dominates.
            return c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
        };
        int around = 0, leather = 0;
        // The outermost pixels are left out so that the neighbours at -1 and +1 stay inside the
        // image.
        for (int y = 1; y + 1 < img.height(); ++y)
            for (int x = 1; x + 1 < img.width(); ++x) {
                if (!isNavy(x, y)) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (isNavy(x + dx, y + dy)) continue;
                        ++around;
                        // A neighbour counts as leather when the caption left it unchanged and it
                        // contrasts with navy by less than 4.5. A pixel next to several navy ones
                        // is counted once for each.
                        if (img.pixel(x + dx, y + dy) == bare.pixel(x + dx, y + dy) &&
                            contrast(img.pixelColor(x + dx, y + dy), navy) < 4.5)
                            ++leather;
                    }
            }
        // Must come before the percentage below, which divides by this count.
        ASSERT_GT(around, 50) << "the caption was drawn";
        // Integer division: 19 of 1000 gives 1 and passes, 20 of 1000 gives 2 and fails.
        EXPECT_LT(leather * 100 / around, 2)
            << (hover ? "under the mouse: " : "at rest: ") << leather << " of " << around;
    }
}

TEST(PicBtnLayout, CaptionPlacesAndIcon)
{
    data::AppState state;
    ui::LgPicBtn lg(&state);
    ui::SmPicBtn sm(&state);
    for (ui::PicBtn* b : {static_cast<ui::PicBtn*>(&lg), static_cast<ui::PicBtn*>(&sm)}) {
        b->resize(150, 100);
        b->setCaptionHeight(20);
    }
    // The caption's middle lies a fifth of the way down on the large button, 100 / 5 = 20, and
    // halfway down on the small one, 50. Half the caption height, 10, is then taken off.
    EXPECT_EQ(lg.labelRect(2), QRect(0, 100 / 5 - 10, 150, 20));
    EXPECT_EQ(sm.labelRect(2), QRect(0, 50 - 10, 150, 20));
    EXPECT_EQ(lg.labelRect(1).top(), lg.labelRect(3).top());
    EXPECT_NE(lg.labelRect(1).left(), lg.labelRect(3).left()) << "the copies are shifted for the layered look";
    lg.setIconName("rodeodesk.png");
    // The icon starts 20 left of the middle (150 / 2 = 75) and 44 above the bottom edge, at (55,
    // 56).
    EXPECT_EQ(lg.iconRect().topLeft(), QPoint(75 - 20, 100 - 44));
    EXPECT_EQ(lg.iconRect().size(), QSize(256, 256)) << "the icon keeps its own size";
    EXPECT_FALSE(sm.hasIcon());
}

TEST(Pictures, DataFolderFirstThenDeliveredThenPlain)
{
    QTemporaryDir dir;
    // The current directory belongs to the whole process, so it is put back at the end for the
    // tests that follow.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QImage own(7, 3, QImage::Format_RGB32);
    own.fill(Qt::red);
    // Qt reads GIF but does not write it, so PNG data is stored under the .gif name and must be
    // recognised by its content. The odd size of 7 x 3 tells this picture from the delivered 160 x
    // 40 one.
    ASSERT_TRUE(own.save(dir.filePath("whitesup.gif"), "PNG"));
    EXPECT_EQ(ui::loadPicture("whitesup.gif").size(), QSize(7, 3)) << "the data folder's own picture wins";
    EXPECT_EQ(ui::loadPicture("whitesdn.gif").size(), QSize(160, 40)) << "else the delivered one";
    EXPECT_TRUE(ui::loadPicture("nosuch.gif").isNull());
    EXPECT_TRUE(ui::loadPicture("").isNull());
    QDir().mkdir(dir.filePath("graphics"));
    ASSERT_TRUE(own.save(dir.filePath("graphics/exit3.bmp"), "BMP"));
    // The name uses a backslash and must still find the file in the graphics folder.
    EXPECT_EQ(ui::loadPicture("graphics\\exit3.bmp").size(), QSize(7, 3));

    // Names that name no file draw a plain button, never a crash.
    data::AppState state;
    state.set(vars::xbtnup, "");
    ui::SmButt s("Exit", false);
    s.setBtnUpName("nosuch.gif");
    s.setBtnDnName("nosuch2.gif");
    s.resize(120, 40);
    EXPECT_FALSE(s.grab().isNull());
    enter(&s);
    EXPECT_FALSE(s.grab().isNull());
    ui::LgPicBtn l(&state);
    l.setIconName("graphics\\nosuch.bmp");
    l.setCaption("Exit Help");
    EXPECT_FALSE(l.grab().isNull());
    QDir::setCurrent(before);
}
