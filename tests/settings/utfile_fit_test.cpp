// The settings editor on a 1024x768 display: every field in sight without a scroll bar.
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include "settingsscreens_fixture.h"

using namespace settingsscreens;

namespace {

// Captions count as fields too, so cut or overlapping labels are found as well. Push buttons are
// left out.
bool isField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QCheckBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLabel*>(w);
}

TEST_F(ScreenTest, TheSettingsEditorShowsEveryFieldAt1024By768WithoutScrolling)
{
    // The limits below mean something only on a display of this size, so the test stops here on
    // any other.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
    const QRect display = QGuiApplication::primaryScreen()->availableGeometry();
    run("utfile", [&](ui::Screen& s) {
        settle();
        // width() and height() leave out the window frame, so these limits keep 24 and 48 pixels
        // for it. The check with frameGeometry() then measures the screen with its frame.
        EXPECT_LE(s.width(), 1000);
        EXPECT_LE(s.height(), 720);
        EXPECT_GE(s.height(), s.minimumSizeHint().height()) << "the layout is squeezed";
        EXPECT_TRUE(display.contains(s.frameGeometry()));
        for (QAbstractScrollArea* a : s.findChildren<QAbstractScrollArea*>()) {
            if (qobject_cast<QPlainTextEdit*>(a)) continue;  // a memo scrolls its own text
            ADD_FAILURE() << "a scroll area " << a->metaObject()->className();
        }
        QList<QWidget*> fields;
        // The line edit inside a spin box or an editable combo box is skipped, as its parent
        // already stands for it.
        for (QWidget* w : s.findChildren<QWidget*>())
            if (isField(w) && w->isVisibleTo(&s) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
                !qobject_cast<QComboBox*>(w->parentWidget()))
                fields << w;
        // Guards against an empty or nearly empty list, with which the loop below would pass
        // without checking much.
        EXPECT_GT(fields.size(), 60);
        for (QWidget* w : fields) {
            // Fields may sit inside groups, so positions are brought into the screen's own
            // coordinates before they are compared with its edges.
            const QRect at(w->mapTo(&s, QPoint(0, 0)), w->size());
            // A label without an object name is reported by its text instead.
            const std::string name =
                (w->objectName().isEmpty() ? w->property("text").toString() : w->objectName()).toStdString();
            EXPECT_TRUE(s.rect().contains(at)) << name << " stands outside the screen";
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
                EXPECT_GE(w->height(), w->sizeHint().height()) << name << " is cut";
            }
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // A wrapped label runs out of height, so it is measured by the height its text
                // takes at the present width. A label on one line runs out of width.
                if (l->wordWrap())
                    EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name << " is cut";
                else
                    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << name << " is cut";
            }
            if (auto* c = qobject_cast<QCheckBox*>(w)) {
                EXPECT_GE(c->width(), c->sizeHint().width()) << name << " is cut";
            }
            for (QWidget* other : fields) {
                // Just fields with the same parent are compared. Each pair comes up twice, once
                // from either side, so one overlap is reported twice.
                if (other == w || other->parentWidget() != w->parentWidget()) continue;
                EXPECT_FALSE(at.intersects(QRect(other->mapTo(&s, QPoint(0, 0)), other->size())))
                    << name << " overlaps " << other->objectName().toStdString();
            }
        }
        // The encryption choices stand beside their servers.
        for (const auto& [server, choice] :
             {std::pair{"ftphost", "ftp_encryption"}, std::pair{"smtpname", "smtp_encryption"}}) {
            QWidget* a = child(s, server);
            QWidget* b = child(s, choice);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(a->parentWidget(), b->parentWidget()) << choice << " is not in the group of " << server;
        }
        click(child(s, "Exit (saved)"));
    });
}

}  // namespace
