/*
 * Shows the help text for one topic and lets the user edit it. The text is loaded once before the
 * screen first runs, under a shared hold on the help table that is kept until closing. Editing
 * starts by button; after that, the text is written whenever the editor loses focus and once more
 * on closing. The row id and the last stored text decide whether a write is needed and which row
 * it goes to.
 */
#include "app/screens/helpscreen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "app/helptopics.h"
#include "data/appstate.h"
#include "data/appvars.h"
#include "data/database.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

namespace app {

namespace {
const QString kTable = QStringLiteral("volqhelp");
const QString kTitle = QStringLiteral("Help");
constexpr int kMargin = 16;
constexpr int kButtonW = 200;
constexpr int kButtonH = 90;
}  // namespace

QString HelpScreen::captionFor(const QString& heading)
{
    // The heading is trimmed and set between asterisks after ten spaces; an empty heading leaves
    // four asterisks in a row.
    return QStringLiteral("Context Senitive HELP for:") + QString(10, QLatin1Char(' ')) + QStringLiteral("**") +
           heading.trimmed() + QStringLiteral("**");
}

HelpScreen::HelpScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("hlpform"), parent)
{
    ui::WindowLook look;
    look.staysOnTop = true;
    setWindowLook(look);
    // The help screen keeps whatever id the screen below stored.
    setHelpId(QString(), ui::HelpPolicy::None);
    setWindowTitle(captionFor(QString()));

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("details"));
    ui::markReadOnly(text_);
    // The editor's loss of focus reaches eventFilter through this, and that is what saves the text
    // during editing.
    text_->installEventFilter(this);

    add_ = new ui::LgPicBtn(ctx.state, this);
    add_->setCaption(QStringLiteral("Add Your Own Help Text"));
    add_->setObjectName(QStringLiteral("addHelpText"));
    add_->setIconName(QStringLiteral("graphics\\add99.bmp"));
    connect(add_, &ui::PicBtn::clicked, this, &HelpScreen::startEditing);

    exit_ = new ui::LgPicBtn(ctx.state, this);
    exit_->setCaption(QStringLiteral("Exit Help"));
    exit_->setObjectName(QStringLiteral("exitHelp"));
    exit_->setIconName(QStringLiteral("graphics\\exit3.bmp"));
    connect(exit_, &ui::PicBtn::clicked, this, &HelpScreen::closeScreen);

    resize(640, 440);
}

HelpScreen::~HelpScreen()
{
    // The editor is a child that the QWidget base destructor deletes, after this class's own
    // members are gone, so it is unhooked first.
    text_->removeEventFilter(this);
    releaseTable();
}

void HelpScreen::resizeEvent(QResizeEvent* e)
{
    ui::Screen::resizeEvent(e);
    const int w = width();
    const int h = height();
    const int buttonsTop = h - kMargin - kButtonH;
    // At 640x440 the buttons start at 334 and the text gets 608x302, with 16 pixels free on each
    // side of it.
    text_->setGeometry(kMargin, kMargin, w - 2 * kMargin, buttonsTop - 2 * kMargin);
    // The spare width is split into three equal gaps: at 640 wide each is 80, so the buttons start
    // at 80 and 360.
    const int gap = (w - 2 * kButtonW) / 3;
    add_->setGeometry(gap, buttonsTop, kButtonW, kButtonH);
    exit_->setGeometry(2 * gap + kButtonW, buttonsTop, kButtonW, kButtonH);
}

void HelpScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap back = ui::loadPicture(QStringLiteral("tmplcyan.jpg"));
    if (back.isNull())
        p.fillRect(rect(), QColor(0, 170, 190));
    else
        p.drawPixmap(rect(), back);
}

void HelpScreen::aboutToRun()
{
    // Read before it shows, so a refusal never flashes the screen.
    ui::Screen::aboutToRun();
    // A second load would replace text typed since the first one.
    if (loaded_) return;
    loaded_ = true;
    load();
}

void HelpScreen::load()
{
    topic_ = ctx().state ? ctx().state->str(vars::xcid).trimmed() : QString();
    if (!ctx().db) return;
    if (ctx().tables) {
        data::TableHold hold(*ctx().tables, kTable, data::TableHold::Mode::Shared);
        // A refused hold ends the screen unless the table may be read without one.
        if (!hold && !hold.readsWithoutHold()) {
            if (ctx().interaction) ctx().interaction->tell(kTitle, hold.refusalMessage(), ui::Icon::Stop);
            closeScreen();
            return;
        }
        // The hold moves into the member so that it outlasts this method; releaseTable gives it
        // up.
        hold_ = std::move(hold);
    }
    QString heading;
    // With no row found, rowId_ stays 0 and the text empty, and the first real text typed creates
    // the row.
    if (const auto row = findHelpTopic(*ctx().db, topic_)) {
        rowId_ = row->id;
        heading = row->heading;
        stored_ = row->details;
    }
    setWindowTitle(captionFor(heading));
    text_->setPlainText(stored_);
}

void HelpScreen::startEditing()
{
    if (editing_) {
        text_->setFocus();
        return;
    }
    editing_ = true;
    ui::markReadOnly(text_, false);
    update();
    text_->setFocus();
    // Towards the end of the text, where an addition goes; on the last page
    // the cursor stands at the very end.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::postEvent(text_, new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier));
    // Queued to the same editor behind the three key events, this runs once they have been
    // handled, so the scroll bar already shows where they led.
    QMetaObject::invokeMethod(
        text_,
        [t = text_] {
            const QScrollBar* bar = t->verticalScrollBar();
            if (bar->value() >= bar->maximum()) t->moveCursor(QTextCursor::End);
        },
        Qt::QueuedConnection);
}

bool HelpScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Once closing has written the text, a focus change while the window goes away must not write
    // again. The event is passed on in either case.
    if (watched == text_ && event->type() == QEvent::FocusOut && !closed_) writeText();
    return ui::Screen::eventFilter(watched, event);
}

void HelpScreen::writeText()
{
    if (!editing_ || !ctx().db) return;
    const QString typed = text_->toPlainText();
    // Nothing is written for text equal to the stored one, nor for text that has already failed.
    // After a failure, changing even one character allows another try.
    if (typed == stored_ || (failed_ && typed == failedText_)) return;
    // A topic without a row gets one with the first text worth keeping.
    if (rowId_ == 0 && typed.trimmed().isEmpty()) return;

    const qint64 id = saveHelpText(*ctx().db, topic_, rowId_, typed);
    if (id == 0) {
        // Told once for this text; a later change is tried again.
        failed_ = true;
        failedText_ = typed;
        // The failure is recorded before the message appears, because a message window can take
        // the focus and lead back into writeText with the same text.
        if (ctx().interaction)
            ctx().interaction->tell(
                kTitle, QStringLiteral("The help text could not be saved: ") + ctx().db->lastError().userMessage(),
                ui::Icon::Stop);
        return;
    }
    // Keeping the id makes the next write update this row instead of adding another.
    rowId_ = id;
    stored_ = typed;
    failed_ = false;
}

void HelpScreen::closing()
{
    // The last write comes before closed_ is set and while the table hold is still kept.
    writeText();
    closed_ = true;
    releaseTable();
}

void HelpScreen::releaseTable()
{
    hold_.release();
}

}  // namespace app
