/*
 * Walks the visible controls of a window and gathers, as readable lines, each place where a
 * control stands past its container, overlaps a neighbour or has too little room for its caption
 * or rows. layoutFaults() starts the walk, which goes down level by level and hands each control
 * to the check for its kind. All checks add to the same list and name the control through
 * describeControl(), so an empty list means that nothing was found.
 */
#include "support/layoutcheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTreeView>

#include "ui/look.h"
#include "ui/picbuttons.h"

namespace testsupport {

namespace {

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString captionOf(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const ui::SmButt*>(w)) return b->shownCaption();
    if (auto* b = qobject_cast<const ui::PicBtn*>(w)) return b->caption();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return {};
}

// Controls whose insides are the toolkit's own or drawn by the control itself.
bool isLeaf(const QWidget* w)
{
    // Keeps the walk out of these controls. QScrollArea is a QAbstractScrollArea and so counts as
    // a leaf here, which is why walk() tests for it first.
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const ui::PressButton*>(w) || qobject_cast<const QTabBar*>(w);
}

QString plainText(const QLabel* l)
{
    // Rich text is turned into plain text before measuring, or its tags would count as part of the
    // width. AutoText labels are judged by the same Qt test that tells whether text looks rich.
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        QTextDocument doc;
        doc.setHtml(l->text());
        return doc.toPlainText();
    }
    return l->text();
}

QString withoutMnemonic(QString t)
{
    // Doubled ampersands are parked under a control character while the single ones go: "&Save &&
    // Exit" becomes "Save & Exit". Without that step the real ampersand would be lost too.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

void checkLabel(const QLabel* l, QStringList& faults)
{
    // An empty label or one showing a picture has no caption to cut.
    if (l->text().isEmpty() || !l->pixmap().isNull()) return;
    const int m = l->margin();
    const QRect area = l->contentsRect().adjusted(m, m, -m, -m);
    const QString text = plainText(l);
    const QFontMetrics fm(l->font());
    QRect need;
    if (l->wordWrap()) {
        // The width is fixed and the height practically unlimited, so longer text shows up as
        // height. A single word too long to wrap still shows up as width.
        need = fm.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, text);
    } else {
        need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text);
    }
    if (need.width() > area.width() || need.height() > area.height())
        faults << QStringLiteral("%1: the caption needs %2x%3")
                      .arg(describeControl(l))
                      .arg(need.width())
                      .arg(need.height());
}

void checkButton(const QAbstractButton* b, QStringList& faults)
{
    if (b->text().isEmpty()) return;
    const QString text = withoutMnemonic(b->text());
    const int advance = QFontMetrics(b->font()).horizontalAdvance(text);
    int room = 0;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = text;
    opt.rect = b->rect();
    if (qobject_cast<const QCheckBox*>(b)) {
        room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b).width();
    } else if (qobject_cast<const QRadioButton*>(b)) {
        room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b).width();
    } else {
        // Push buttons and the remaining button kinds end here. The product runs left to right, so
        // a margin of 6 gives 2 * 6 / 2 = 6, and one margin in all is taken off.
        room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width() -
               2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) / 2;
        if (!b->icon().isNull()) room -= b->iconSize().width() + 4;
    }
    if (advance > room)
        faults << QStringLiteral("%1: the caption needs %2 pixels, %3 free")
                      .arg(describeControl(b))
                      .arg(advance)
                      .arg(room);
}

void checkSmButt(const ui::SmButt* b, QStringList& faults)
{
    const QRect label = b->captionRect();
    const QFontMetrics fm(b->captionFont());
    const QStringList lines = ui::wrapCaption(b->shownCaption(), b->captionFont(), label.width());
    bool fits = lines.size() <= b->captionLines();
    // Wrapping cannot break up a word wider than the label, so the number of lines alone does not
    // prove a fit.
    for (const QString& line : lines) fits = fits && fm.horizontalAdvance(line) <= label.width();
    if (!fits)
        faults << QStringLiteral("%1: the caption takes %2 lines of room for %3")
                      .arg(describeControl(b))
                      .arg(lines.size())
                      .arg(b->captionLines());
}

void checkPicBtn(const ui::PicBtn* b, QStringList& faults)
{
    const QRect label = b->labelRect(2);
    const QFontMetrics fm(b->commandFont());
    const QRect need =
        fm.boundingRect(QRect(0, 0, b->width(), 100000), Qt::TextWordWrap | Qt::AlignHCenter, b->caption());
    // The caption starts at the label's top, so that offset counts as well: a top of 40 and a text
    // height of 30 need 70 pixels of button.
    if (need.width() > b->width() || label.top() + need.height() > b->height())
        faults << QStringLiteral("%1: the caption needs %2x%3")
                      .arg(describeControl(b))
                      .arg(need.width())
                      .arg(need.height());
}

void checkList(const QAbstractItemView* v, QStringList& faults)
{
    // A table scrolls by columns, so its header says how wide its rows are.
    int wider = 0;
    if (auto* t = qobject_cast<const QTableView*>(v)) {
        // A header 640 pixels long over a viewport of 600 gives 40 pixels too many. Zero or less
        // means that the columns fit.
        wider = t->horizontalHeader()->length() - t->viewport()->width();
    } else if (auto* t = qobject_cast<const QTreeView*>(v)) {
        wider = t->header()->length() - t->viewport()->width();
    } else {
        // Other views have no header to measure, so the scroll bar's range tells how far the
        // content reaches beyond the view.
        const QScrollBar* bar = v->horizontalScrollBar();
        wider = bar->maximum() - bar->minimum();
    }
    if (wider > 0)
        faults << QStringLiteral("%1: its rows are %2 pixels wider than the view").arg(describeControl(v)).arg(wider);
}

void checkCaption(const QWidget* w, QStringList& faults)
{
    // The first match decides. Controls of other kinds, such as line edits and combo boxes, get no
    // caption check.
    if (auto* l = qobject_cast<const QLabel*>(w))
        checkLabel(l, faults);
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        checkButton(b, faults);
    else if (auto* s = qobject_cast<const ui::SmButt*>(w))
        checkSmButt(s, faults);
    else if (auto* p = qobject_cast<const ui::PicBtn*>(w))
        checkPicBtn(p, faults);
    else if (auto* v = qobject_cast<const QAbstractItemView*>(w))
        checkList(v, faults);
}

// The controls shown directly on `container`, with their own insides walked.
void walk(QWidget& window, QWidget* container, QStringList& faults)
{
    QList<QWidget*> shown;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Child windows are placed on their own and are left out. Visibility is asked relative to
        // the window, so the check also works while the window itself is not shown.
        if (!w || w->isWindow() || !w->isVisibleTo(&window)) continue;
        shown << w;
    }
    const QRect inside = container->rect();
    for (int i = 0; i < shown.size(); ++i) {
        QWidget* w = shown[i];
        // Both rectangles are in the container's coordinates, since geometry() is relative to the
        // parent.
        if (!inside.contains(w->geometry()))
            faults << QStringLiteral("%1 stands past the edge of %2 (%3)")
                          .arg(describeControl(w), describeControl(container), rectText(inside));
        if (!ui::isBackdrop(w)) {
            // Starting at i + 1 reports each pair once. A backdrop on either side excuses the
            // pair, as other controls are meant to lie on it.
            for (int j = i + 1; j < shown.size(); ++j) {
                if (ui::isBackdrop(shown[j])) continue;
                if (w->geometry().intersects(shown[j]->geometry()))
                    faults << QStringLiteral("%1 overlaps %2").arg(describeControl(w), describeControl(shown[j]));
            }
        }
        checkCaption(w, faults);
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            // The content widget becomes the container, so its controls are held to its full size
            // and not to the part scrolled into view.
            if (area->widget()) walk(window, area->widget(), faults);
        } else if (!isLeaf(w)) {
            walk(window, w, faults);
        }
    }
}

}  // namespace

QString describeControl(const QWidget* w)
{
    // Line breaks and runs of blanks become single blanks, which keeps a fault on one line. Longer
    // captions are cut to 37 characters plus three dots, 40 in all.
    QString caption = captionOf(w).simplified();
    if (caption.size() > 40) caption = caption.left(37) + QStringLiteral("...");
    // The texts go in through one arg() call, which replaces all markers in a single pass, so a
    // "%1" inside a caption is left alone.
    return QStringLiteral("%1 \"%2\" '%3' at %4")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), caption, rectText(w->geometry()));
}

QStringList layoutFaults(QWidget& window)
{
    QStringList faults;
    // The window serves as the first container: its children are checked against its rectangle,
    // but the window itself is not checked.
    walk(window, &window, faults);
    return faults;
}

}  // namespace testsupport
