/*
 * Edits the fee lines and payment fields of the draft held in the application state, working on
 * the draft alone. A line edit goes into the draft at once, and showLines then redraws the table
 * and recomputes the total due. The payment boxes are filled once, at construction, and go back
 * into the draft's copy only through the O.K. button. The showing_ flag separates the table's own
 * refills from the user's typing, because both raise the same signal.
 */
#include "entries/screens/feescreen.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/names.h"
#include "entries/fees.h"
#include "ui/buttons.h"
#include "ui/dateedit.h"
#include "ui/formbinder.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"

namespace entries {

FeeScreen::FeeScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("feescore"), parent), draft_(heldDraft(*ctx.state))
{
    setWindowTitle(QStringLiteral("Entry Fee Breakdowns"));
    setHelpId(QStringLiteral("scorefees"), ui::HelpPolicy::OnActivate);
    auto* layout = new QVBoxLayout(this);
    lines_ = new QTableWidget(0, 2, this);
    lines_->setObjectName(QStringLiteral("lines"));
    lines_->setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Amount ")});
    lines_->verticalHeader()->hide();
    lines_->setColumnWidth(0, 280);
    lines_->setColumnWidth(1, 90);
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    lines_->setMinimumSize(400, 200);
    connect(lines_, &QTableWidget::cellChanged, this, &FeeScreen::lineEdited);
    layout->addWidget(lines_);

    auto* form = new QFormLayout;
    total_ = new ui::MoneyEdit(QStringLiteral("9,999.99"), this);
    total_->setObjectName(QStringLiteral("totdue"));
    ui::markReadOnly(total_);
    paid_ = new ui::MoneyEdit(QStringLiteral("9,999.99"), this);
    paid_->setObjectName(QStringLiteral("amtpaid"));
    check_ = new ui::MaskedEdit(QStringLiteral("9999999"), this);
    check_->setObjectName(QStringLiteral("chknum"));
    checkDate_ = new ui::DateEdit(this);
    checkDate_->setObjectName(QStringLiteral("chkdate"));
    cash_ = new QCheckBox(QStringLiteral("Cash"), this);
    cash_->setObjectName(QStringLiteral("cash"));
    nsf_ = new QCheckBox(QStringLiteral("Returned (NSF)?"), this);
    nsf_->setObjectName(QStringLiteral("nsf"));
    form->addRow(QStringLiteral("Total Due:"), total_);
    form->addRow(QStringLiteral("Check Amt:"), paid_);
    form->addRow(QStringLiteral("Check #:"), check_);
    form->addRow(QStringLiteral("Check Date:"), checkDate_);
    form->addRow(cash_);
    form->addRow(nsf_);
    layout->addLayout(form);

    // The boxes start from the draft's copy, so reopening the screen on the same draft shows what
    // O.K. last put there.
    const data::Record& copy = draft_->copy.record();
    paid_->setValue(copy.fixed(fields::scores::amtpaid));
    check_->setValue(copy.text(fields::scores::chknum));
    checkDate_->setIsoValue(copy.text(fields::scores::chkdate));
    cash_->setChecked(copy.logical(fields::scores::cash));
    nsf_->setChecked(copy.logical(fields::scores::nsf));

    auto* bar = new QHBoxLayout;
    // Each lambda copies the member pointer out of its pair, because the pairs are gone once the
    // loop ends while the buttons live on.
    for (const auto& [caption, action] : {std::pair{QStringLiteral("Add Line"), &FeeScreen::addLine},
                                          std::pair{QStringLiteral("Delete Line"), &FeeScreen::deleteLine},
                                          std::pair{QStringLiteral("O.K."), &FeeScreen::ok}}) {
        ui::SmButt* b = ui::makeButton(caption, this);
        connect(b, &ui::SmButt::clicked, this, [this, action] { (this->*action)(); });
        bar->addWidget(b);
    }
    layout->addLayout(bar);
    // This also sets the total due in the copy, so merely opening the screen brings that field in
    // line with the held lines.
    showLines(0);
    lines_->setFocus();
}

ui::SmButt* FeeScreen::button(const QString& caption) const
{
    // The lookup goes by object name, so it finds a button only when its object name equals the
    // caption; otherwise the result is null.
    return findChild<ui::SmButt*>(caption);
}

void FeeScreen::showLines(int current)
{
    // setItem raises cellChanged, which is already connected. Without the flag, lineEdited would
    // write the half-filled table back into the draft and call showLines again from inside the
    // loop.
    showing_ = true;
    lines_->setRowCount(static_cast<int>(draft_->lines.size()));
    for (int i = 0; i < draft_->lines.size(); ++i) {
        const data::Record& l = draft_->lines[i];
        lines_->setItem(i, 0, new QTableWidgetItem(l.text(fields::feescore::sdesc)));
        auto* amt = new QTableWidgetItem(l.fixed(fields::feescore::amt).toString());
        amt->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lines_->setItem(i, kAmountColumn, amt);
    }
    showing_ = false;
    // With no lines the upper bound would be -1, below the lower bound, which std::clamp does not
    // allow. Deleting the last of three lines passes 2, and the clamp moves the selection to row
    // 1.
    if (!draft_->lines.isEmpty())
        lines_->setCurrentCell(std::clamp(current, 0, static_cast<int>(draft_->lines.size()) - 1), 0);
    showTotal();
}

void FeeScreen::lineEdited(int row, int column)
{
    if (showing_ || row < 0 || row >= draft_->lines.size()) return;
    data::Record& l = draft_->lines[row];
    const QString text = lines_->item(row, column)->text();
    if (column == 0) {
        l.setText(fields::feescore::sdesc, text);
    } else {
        bool ok = false;
        // With two decimals the limit of 999999 units is 9,999.99, which is also what the total's
        // mask can show. Text that does not parse or lies outside the range leaves the stored
        // amount alone.
        const data::Fixed v = data::Fixed::parse(text, 2, &ok);
        if (ok && v.units() <= 999999 && v.units() >= -999999) l.setFixed(fields::feescore::amt, v);
    }
    // Redrawing from the draft replaces refused text with the old amount and shows an accepted one
    // in its stored form.
    showLines(row);
}

void FeeScreen::showTotal()
{
    const data::Fixed sum = draft_->linesTotal();
    // The sum goes into the copy as well as the box, so the record's total due follows every
    // redraw of the lines.
    draft_->copy.record().setFixed(fields::scores::totdue, sum);
    total_->setValue(sum);
}

void FeeScreen::addLine()
{
    // This pointer leads into the list itself, so the new line must be built before the append,
    // which may move the list's storage.
    const data::Record* last = draft_->lines.isEmpty() ? nullptr : &draft_->lines.last();
    draft_->lines.append(addedLine(last));
    showLines(static_cast<int>(draft_->lines.size()) - 1);
    lines_->setFocus();
}

void FeeScreen::deleteLine()
{
    // currentRow is -1 when nothing is selected. After a removal the same row number selects the
    // line that moved up.
    const int row = lines_->currentRow();
    if (row >= 0 && row < draft_->lines.size()) {
        draft_->lines.removeAt(row);
        showLines(row);
    }
    lines_->setFocus();
}

void FeeScreen::ok()
{
    // Only here do the payment boxes reach the copy. Line edits are already in the draft by now,
    // so closing the screen another way drops payment typing but keeps the lines.
    data::Record& copy = draft_->copy.record();
    copy.setFixed(fields::scores::amtpaid, paid_->value());
    copy.setText(fields::scores::chknum, check_->value().trimmed());
    copy.setText(fields::scores::chkdate, checkDate_->isoValue());
    copy.setLogical(fields::scores::cash, cash_->isChecked());
    copy.setLogical(fields::scores::nsf, nsf_->isChecked());
    showTotal();
    closeScreen();
}

}  // namespace entries
