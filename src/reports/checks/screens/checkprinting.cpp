/*
 * Shows the next check number for correction and prints the unnumbered checks. The stored counter
 * is the authority: showCounter() reads it into the box and into shown_, and leaveNumber()
 * compares the typed text with shown_ to decide whether the counter must be written. print() does
 * not pass the number on; numberAndPrintChecks() works from the database and calls back with the
 * checks to lay out and render.
 */
#include "reports/checks/screens/checkprinting.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/database.h"
#include "reports/checks/checks.h"
#include "reports/render.h"
#include "reports/screens/output.h"
#include "ui/action.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"
#include "ui/printerservice.h"

namespace reports {

namespace {

// The line edit tells when the cursor leaves it. Being the screen's one Tab
// stop, Tab and Enter keep the cursor in it, so they count as leaving too.
class NumberBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Called after the cursor leaves and on Tab, Backtab, Return and Enter; it may be empty.
    std::function<void()> onLeave;

protected:
    // The keys are caught here and not in keyPressEvent(), because QWidget::event() uses Tab and
    // Backtab to move the focus before a key press handler would see them.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (onLeave) onLeave();
                // The callback may have replaced the text, so the selection is made after it and
                // the next digit typed replaces the whole number.
                selectAll();
                e->accept();
                return true;
            }
        }
        return QLineEdit::event(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        // The base class finishes its own focus handling first, as the callback may open a
        // question or change the text.
        QLineEdit::focusOutEvent(e);
        // A context menu or a switch to another window takes the focus only for a while and does
        // not count as leaving.
        if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
        if (onLeave) onLeave();
    }
};

}  // namespace

CheckPrinting::CheckPrinting(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("chkprint"), parent)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = true;  // the same as "Cancel"
    setWindowLook(look);
    setHelpId({}, ui::HelpPolicy::None);

    auto* lay = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Your Next Check #:"), this));
    auto* box = new NumberBox(this);
    box->setObjectName(QStringLiteral("xcheck"));
    // Up to eight digits, so the largest entry is 99999999, the same as kMaxCheckNumber. An empty
    // box is allowed too and reads as 0 in leaveNumber().
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), box));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->onLeave = [this] { leaveNumber(); };
    next_ = box;
    row->addWidget(next_);
    lay->addLayout(row);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (const QString& c : {QStringLiteral("Print"), QStringLiteral("Cancel")}) {
        auto* b = new ui::SmButt(c, false, this);
        b->setObjectName(c);
        b->setFixedSize(110, 38);
        b->init();
        buttons->addWidget(b);
        if (c == QLatin1String("Print"))
            connect(b, &ui::SmButt::clicked, this, [this] { print(); });
        else
            connect(b, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    }
    buttons->addStretch(1);
    lay->addLayout(buttons);
}

ui::SmButt* CheckPrinting::button(const QString& caption) const
{
    return findChild<ui::SmButt*>(caption);
}

void CheckPrinting::activated()
{
    showCounter();
    next_->setFocus(Qt::OtherFocusReason);
    next_->selectAll();
}

void CheckPrinting::showCounter()
{
    // The counter holds the last number used: 1041 shows 1042. When it cannot be read, -1 comes
    // back and the box shows 0.
    const qint64 next = lastCheckNumber(*ctx().db) + 1;
    ctx().state->set(vars::xcheck, next);
    shown_ = QString::number(next);
    next_->setText(shown_);
}

void CheckPrinting::leaveNumber()
{
    ui::guard(ctx(), caption(), [this] {
        const QString typed = next_->text().trimmed();
        // An unchanged number writes nothing. The comparison is by text, so 01042 over a shown
        // 1042 goes on as a change.
        if (typed == shown_) return;
        const qint64 next = typed.toLongLong();
        // Looks for a clash at or above the typed number, since later checks would run into it.
        // With 450 and 503 given out, typing 500 finds 503 and asks; typing 504 finds none and is
        // set without a question.
        const qint64 used = lowestNumberFrom(*ctx().db, next);
        if (next >= 1 && used > 0) {
            const QString q = QStringLiteral(
                                  "Check # %1 has already been given to a check.\nDo you want the next check "
                                  "to be # %2 anyway?")
                                  .arg(used)
                                  .arg(next);
            // Any answer but Yes puts the stored number back and leaves the counter alone.
            if (ctx().interaction->ask(QStringLiteral("Warning...."), q, ui::Icon::Question, ui::Button::No) !=
                ui::Button::Yes) {
                showCounter();
                return;
            }
        }
        data::Outcome set = setNextCheckNumber(*ctx().db, next);
        if (!set.ok()) ui::present(*ctx().interaction, set.inBox(caption()));
        // Reading back after success and failure alike keeps the box and shown_ equal to the
        // stored counter, so leaving again does not repeat the change.
        showCounter();
    });
}

void CheckPrinting::print()
{
    ui::guard(ctx(), caption(), [this] {
        // Declared out here so that it outlives the print job, which uses the printer through the
        // reference below.
        ui::PrinterService own;
        ui::PrinterService& printers = ui::printers(ctx(), own);
        // The printer is chosen before any check is numbered, so backing out here uses up no
        // numbers. It ends only the guarded part; the screen still closes.
        if (!printers.choose(*ctx().interaction, caption())) return;
        const data::Result<PrintedChecks> r =
            numberAndPrintChecks(*ctx().db, [&](const QList<data::Record>& checks) -> data::Outcome {
                ReportRequest request;
                request.layout = layoutName();
                request.rows = checks;
                const data::Result<PageModel> pages = layOut(ctx(), request);
                if (!pages) return pages.outcome;
                return renderPages(printers.printer(), pages.value, ctx().db->folder());
            });
        if (!r) ctx().interaction->tell(caption(), r.message(), ui::Icon::Stop);
    });
    closeScreen();
}

}  // namespace reports
