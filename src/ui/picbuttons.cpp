/*
 * Finds and caches the button pictures, lays out captions, and draws and drives the picture
 * buttons. PressButton turns mouse and key events into a picture name and a click; its subclasses
 * say which names stand for rest and pressed, and paint whatever name is current. That name
 * doubles as the visual state: setters and painters compare it with the configured names to tell
 * rest from hover. SmButt works from a snapshot of its caption and font that init() takes, while
 * PicBtn reads its caption and font at each paint.
 */
#include "ui/picbuttons.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QTextLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "ui/fieldcheck.h"
#include "ui/warmup.h"

namespace ui {

QString resolvePicture(const QString& name)
{
    QString n = name.trimmed();
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty()) return {};
    // A file in the current folder wins over the delivered copy of the same name. An absolute name
    // ignores the current folder.
    const QFileInfo local(QDir::current(), n);
    if (local.isFile()) return local.absoluteFilePath();
    // The delivered copy keeps its sub-folder ("graphics/exit3.bmp").
    for (const QString& rel : {n, QFileInfo(n).fileName()}) {
        // For "graphics/exit3.bmp" this tries ":/assets/pictures/graphics/exit3.bmp" first and
        // then ":/assets/pictures/exit3.bmp".
        const QString res = QStringLiteral(":/assets/pictures/") + rel;
        if (QFileInfo(res).isFile()) return res;
    }
    return {};
}

void paintTextBack(QPainter& p, const QRect& area)
{
    const QPixmap back = loadPicture(QStringLiteral("textback.jpg"));
    if (back.isNull())
        p.fillRect(area, QColor(232, 218, 186));
    else
        p.drawPixmap(area, back);
}

QPixmap loadPicture(const QString& name)
{
    const QString path = resolvePicture(name);
    if (path.isEmpty()) return {};
    const QString key = pictureCacheKey(path);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    // A picture that fails to load is not cached, so the next call tries the file again; the
    // caller gets a null pixmap.
    if (pm.load(path)) QPixmapCache::insert(key, pm);
    return pm;
}

CaptionMetrics fontCaptionMetrics(const QString& family, int pointSize, bool bold)
{
    QFont f(family, pointSize);
    f.setBold(bold);
    QFont regular(family, pointSize);
    CaptionMetrics m;
    m.averageCharWidth = QFontMetricsF(f).averageCharWidth();
    m.charHeight = QFontMetrics(regular).height();
    return m;
}

CaptionLayout layoutCaption(const QSize& control, const QString& caption, const CaptionMetrics& m)
{
    const int w = control.width();
    const int h = control.height();
    const int n = static_cast<int>(caption.trimmed().size());
    const int ch = m.charHeight;
    CaptionLayout l;
    // An estimate, not a measurement. With a 160 x 40 control, an average width of 7 and a height
    // of 17, 25 characters give 175 > 140, so two lines in a label at (5, 1) of 150 x 34. Ten
    // characters give 70, so one line at (5, 11), the 11.5 cut to 11.
    l.lines = m.averageCharWidth * n > w - 20 ? 2 : 1;
    // Half pixels are dropped: the label sits half a pixel high rather than low.
    if (l.lines == 2)
        l.label = QRect((w - (w - 10)) / 2, h / 2 - ch - 2, w - 10, 2 * ch);
    else
        l.label = QRect((w - (w - 10)) / 2, (h - ch) / 2, w - 10, ch);
    return l;
}

QStringList wrapCaption(const QString& caption, const QFont& font, int width)
{
    QStringList lines;
    // An empty caption still gives one empty line, so callers never get an empty list.
    if (caption.isEmpty()) return {QString()};
    QTextLayout tl(caption, font);
    QTextOption opt;
    opt.setWrapMode(QTextOption::WordWrap);
    tl.setTextOption(opt);
    tl.beginLayout();
    for (;;) {
        QTextLine line = tl.createLine();
        if (!line.isValid()) break;
        // A line needs a width of at least one pixel here, even when a tiny control leaves zero or
        // less. Word wrap breaks only between words, so a single word wider than the line stays
        // whole.
        line.setLineWidth(qMax(1, width));
        lines << caption.mid(line.textStart(), line.textLength());
    }
    tl.endLayout();
    // The blank a line breaks at is not shown; the caption's own last blanks are.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        while (lines[i].endsWith(QLatin1Char(' '))) lines[i].chop(1);
    }
    return lines;
}

namespace {

// Which plain face to draw; SmButt uses the three of them, PicBtn just Rest and Hover.
enum class Face { Rest, Hover, Pressed };

// The face drawn when a picture file is missing.
void paintPlainFace(QPainter& p, const QRect& r, Face face)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    QColor border;
    switch (face) {
        case Face::Rest:
            g.setColorAt(0, QColor(253, 253, 254));
            g.setColorAt(1, QColor(206, 214, 224));
            border = QColor(120, 134, 150);
            break;
        case Face::Hover:
            g.setColorAt(0, QColor(255, 255, 255));
            g.setColorAt(1, QColor(236, 242, 248));
            border = QColor(214, 154, 52);
            break;
        case Face::Pressed:
            g.setColorAt(0, QColor(170, 182, 196));
            g.setColorAt(1, QColor(222, 228, 236));
            border = QColor(80, 96, 116);
            break;
    }
    p.setBrush(g);
    p.setPen(QPen(border, 1.4));
    const qreal radius = qMin(8.0, r.height() / 4.0);
    p.drawRoundedRect(QRectF(r).adjusted(0.7, 0.7, -0.7, -0.7), radius, radius);
}

void paintFocus(QPainter& p, const QRect& r)
{
    QPen pen(QColor(0, 0, 128), 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(r).adjusted(3.5, 3.5, -3.5, -3.5), 5, 5);
}

bool isClickKey(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

}  // namespace

// ---------------------------------------------------------------------------

PressButton::PressButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PressButton::showPicture(const QString& name)
{
    picture_ = name;
    update();
}

void PressButton::click()
{
    // repaint() draws at once, where update() would wait for the event loop. The rest picture is
    // therefore on screen before a slot runs, even one that keeps the program busy or opens a
    // dialog.
    repaint();
    emit clicked();
}

void PressButton::leaveEvent(QEvent*)
{
    // Leaving disarms the press, so a later release over the button does not click.
    pressed_ = false;
    showPicture(restPicture());
}

void PressButton::mousePressEvent(QMouseEvent* e)
{
    // Taking the focus first lets the field being left write its value; a
    // field that refuses its value keeps the cursor and the click is dropped.
    setFocus(Qt::MouseFocusReason);
    // Must follow setFocus(): the check of the field being left runs during the focus change, and
    // its refusal is what is asked for here.
    const bool refused = refusedSince(this);
    showPicture(pressedPicture());
    // The pressed picture shows for any mouse button and after a refusal too; pressed_ alone
    // decides whether the release may click.
    pressed_ = e->button() == Qt::LeftButton && !refused;
    e->accept();
}

void PressButton::mouseReleaseEvent(QMouseEvent* e)
{
    showPicture(restPicture());
    const bool inside = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // Cleared before click(), which comes last: a slot may run for long or open a dialog, and the
    // button has to be back at rest by then.
    pressed_ = false;
    e->accept();
    if (inside) click();
}

void PressButton::keyPressEvent(QKeyEvent* e)
{
    if (!isClickKey(e)) {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
    // Repeats of a held key are swallowed, so holding Enter clicks once. Space only shows the
    // pressed picture here and clicks in keyReleaseEvent().
    if (e->isAutoRepeat()) return;
    if (e->key() == Qt::Key_Space)
        showPicture(pressedPicture());
    else
        click();
}

void PressButton::keyReleaseEvent(QKeyEvent* e)
{
    // Enter has already clicked on its press, so its release goes to the base class, as do the
    // repeats of a held Space.
    if (e->key() != Qt::Key_Space || e->isAutoRepeat()) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    e->accept();
    showPicture(restPicture());
    click();
}

// ---------------------------------------------------------------------------

SmButt::SmButt(QWidget* parent) : PressButton(parent)
{
    // Outside the Tab order: a click still takes focus first, so the field
    // being left is written before the action runs.
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_Hover, false);
    resize(sizeHint());
    showPicture(btnUp_);
    init();
}

SmButt::SmButt(const QString& caption, bool bold, QWidget* parent) : SmButt(parent)
{
    setFontBold(bold);
    setButtCaption(caption);
    // The constructor delegated to has already run init() with an empty caption and the default
    // weight; this second call brings the new values into the label.
    init();
}

void SmButt::setBtnUpName(const QString& n)
{
    // Asked before btnUp_ changes, since the test compares with the old name. A button showing its
    // hover or pressed picture keeps it and takes the new rest picture when it next returns to
    // rest.
    const bool atRest = picture() == btnUp_;
    btnUp_ = n;
    if (atRest) showPicture(n);
}

void SmButt::setButtCaption(const QString& c)
{
    // The object name follows the caption until someone sets another name. The comparison needs
    // the old caption, so it comes before the assignment; " Exit " gives the name "Exit".
    if (objectName().isEmpty() || objectName() == caption_.trimmed()) setObjectName(c.trimmed());
    caption_ = c;
}

void SmButt::setForeColor(const QColor& c)
{
    fore_ = c;
    update();
}

void SmButt::init()
{
    // The label is drawn from these copies, so changes to the caption, font name, size or boldness
    // stay invisible until init() runs. The metrics source, when set, replaces the real font's
    // measurements for the layout only; wrapping still uses font_.
    shown_ = caption_;
    font_ = QFont(labelFont_, fontSize_);
    font_.setBold(bold_);
    shownMetrics_ =
        metrics_ ? metrics_(labelFont_, fontSize_, bold_) : fontCaptionMetrics(labelFont_, fontSize_, bold_);
    relayout();
}

void SmButt::relayout()
{
    // Uses the copies from the last init(), so a resize moves the label without picking up
    // properties set since then.
    layout_ = layoutCaption(size(), shown_, shownMetrics_);
    update();
}

QStringList SmButt::shownLines() const
{
    // The line count comes from the estimate, the breaks from the real font. When wrapping yields
    // more lines than the estimate allows, the surplus is not shown.
    return wrapCaption(shown_, font_, layout_.label.width()).mid(0, layout_.lines);
}

QList<QRect> SmButt::shownLineRects() const
{
    const QRect label = layout_.label;
    const int ch = layout_.lines == 2 ? label.height() / 2 : label.height();
    const int count = static_cast<int>(shownLines().size());
    // For a two-line label with top 1 and height 34 whose caption wraps to just one line, the line
    // height is 17 and the top becomes 1 + 17 / 2 = 9.
    const int top = label.top() + (label.height() - count * ch) / 2;
    QList<QRect> rects;
    for (int i = 0; i < count; ++i) rects << QRect(label.left(), top + i * ch, label.width(), ch);
    return rects;
}

void SmButt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap pm = loadPicture(picture());
    if (!pm.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), pm);
    } else {
        // The state is read back from the picture name. Pressed is tested first, so a button whose
        // pressed and hover names are equal draws the pressed face for both.
        const Face face = picture() == btnClk_ ? Face::Pressed : picture() == btnDn_ ? Face::Hover : Face::Rest;
        paintPlainFace(p, rect(), face);
    }
    if (hasFocus()) paintFocus(p, rect());

    p.setFont(font_);
    p.setPen(fore_);
    p.setClipRect(layout_.label);
    const QStringList lines = shownLines();
    const QList<QRect> rects = shownLineRects();
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(rects[i], Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, lines[i]);
}

void SmButt::resizeEvent(QResizeEvent*)
{
    relayout();
}

void SmButt::enterEvent(QEnterEvent*)
{
    showPicture(btnDn_);
}

// ---------------------------------------------------------------------------

namespace {
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kDarkBlue(0, 0, 160);
// Left edges of Label1..Label3 against the control, for the layered look.
const int kLabelShift[3] = {-1, 0, 1};
}  // namespace

PicBtn::PicBtn(data::AppState* state, bool large, QWidget* parent) : PressButton(parent), state_(state), large_(large)
{
    font_ = QFont(QStringLiteral("Arial"), 10);
    font_.setBold(true);
    resize(sizeHint());
    // Fills looks_, which has no colours of its own until then.
    setHover(false);
    showPicture(restPicture());
}

QString PicBtn::restPicture() const
{
    // The button's own name wins; a blank one falls back to the look setting. Without a state the
    // name is empty, no picture loads and the plain face is drawn.
    if (!btnUp_.trimmed().isEmpty()) return btnUp_;
    return state_ ? state_->str(vars::xbtnup).trimmed() : QString();
}

QString PicBtn::downPicture() const
{
    if (!btnDn_.trimmed().isEmpty()) return btnDn_;
    return state_ ? state_->str(vars::xbtndn).trimmed() : QString();
}

void PicBtn::setBtnUpName(const QString& n)
{
    // Compared before btnUp_ changes, because restPicture() depends on it.
    const bool atRest = picture() == restPicture();
    btnUp_ = n;
    if (atRest) showPicture(restPicture());
}

void PicBtn::setCaptionHeight(int c)
{
    captionHeight_ = c;
    update();
}

void PicBtn::setCaption(const QString& c)
{
    if (objectName().isEmpty() || objectName() == caption_.trimmed()) setObjectName(c.trimmed());
    caption_ = c;
    update();
}

void PicBtn::setCommandFont(const QFont& f)
{
    font_ = f;
    update();
}

void PicBtn::setIconName(const QString& n)
{
    icon_ = n;
    update();
}

PicBtn::LabelLook PicBtn::labelLook(int n) const
{
    // A label number outside 1 to 3 is moved to the nearest end, so the array is never read out of
    // bounds.
    return looks_[qBound(1, n, 3) - 1];
}

QRect PicBtn::labelRect(int n) const
{
    const int h = height();
    const int c = captionHeight_;
    // The caption is centred on a fifth of the height on the large button and on half of it on the
    // small one. With a height of 90 and a caption height of 20 the tops are 8 and 35.
    const int top = large_ ? h / 5 - c / 2 : h / 2 - c / 2;
    return QRect(kLabelShift[qBound(1, n, 3) - 1], top, width(), c);
}

QRect PicBtn::iconRect() const
{
    if (!large_) return {};
    const QPixmap pm = loadPicture(icon_);
    // The left edge is 20 pixels left of the middle and the top 44 above the bottom, whatever the
    // icon's size: (55, 46) on a 150 x 90 button. paintEvent() repeats these numbers, so change
    // both together.
    return QRect(width() / 2 - 20, height() - 44, pm.width(), pm.height());
}

void PicBtn::setHover(bool on)
{
    if (on) {
        looks_[0] = {kWhite, true};
        looks_[1] = {kDarkBlue, true};
        looks_[2] = {kWhite, true};
    } else {
        looks_[0] = {kYellow, false};
        looks_[1] = {kDarkBlue, false};
        looks_[2] = {kYellow, false};
    }
    update();
}

void PicBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap pm = loadPicture(picture());
    if (!pm.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), pm);
    } else {
        // When rest and hover share one name, or both are empty, the name cannot tell them apart
        // and the rest face is drawn.
        paintPlainFace(p, rect(), picture() == downPicture() && picture() != restPicture() ? Face::Hover : Face::Rest);
    }
    if (hasFocus()) paintFocus(p, rect());
    // Label3 first, Label2 last, so that Label2 lies on top. The two light
    // copies are drawn a pixel above and below their place too, so that they
    // ring the navy caption on every side and it reads on dark leather.
    for (int n : {3, 1, 2}) {
        const LabelLook look = labelLook(n);
        QFont f = font_;
        f.setItalic(look.italic);
        p.setFont(f);
        p.setPen(look.color);
        const QRect at = labelRect(n);
        const QList<int> rows = n == 2 ? QList<int>{0} : QList<int>{-1, 0, 1};
        for (int dy : rows) {
            p.drawText(at.translated(0, dy), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption_);
            // Label1 sits one pixel to the left, so this shift puts light copies straight above
            // and below the navy caption. With three copies on the left and three from Label3 on
            // the right, that makes the eight neighbours of the middle position.
            if (n == 1 && dy != 0)
                p.drawText(at.translated(1, dy), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption_);
        }
    }
    if (large_) {
        const QPixmap icon = loadPicture(icon_);
        if (!icon.isNull()) p.drawPixmap(width() / 2 - 20, height() - 44, icon);
    }
}

void PicBtn::enterEvent(QEnterEvent*)
{
    setHover(true);
    showPicture(downPicture());
}

void PicBtn::leaveEvent(QEvent* e)
{
    // The base class then disarms the press and restores the rest picture; both that and the label
    // colours have to change back on leaving.
    setHover(false);
    PressButton::leaveEvent(e);
}

}  // namespace ui
