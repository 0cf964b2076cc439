/*
 * Fills a read-only table once, at construction, from the perfview view opened on the application
 * state, with one table row for each view row. The entry screen reads the same view for its own
 * performance list.
 */
#include "entries/screens/performancedisplay.h"

#include <QTableWidget>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/names.h"
#include "data/view.h"
#include "entries/screens/readonlylist.h"
#include "ui/buttons.h"
#include "ui/picbuttons.h"

namespace entries {

PerformanceDisplay::PerformanceDisplay(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("rperfdisp"), parent)
{
    setWindowTitle(QStringLiteral("Performance Information"));
    setClosable(true);
    auto* layout = new QVBoxLayout(this);
    list_ = readOnlyList(this, {QStringLiteral("Date"), QStringLiteral("Name"), QStringLiteral("Event"),
                                QStringLiteral("Max. #"), QStringLiteral("Curr. #")});
    list_->setObjectName(QStringLiteral("performances"));
    list_->setMinimumSize(520, 220);
    data::View perfview(*ctx.db, QStringLiteral("perfview"));
    perfview.open(*ctx.state);
    // The rows must exist before putRow runs, because QTableWidget does not store an item set
    // outside its current rows.
    list_->setRowCount(perfview.size());
    for (int i = 0; i < perfview.size(); ++i) {
        const data::Record& p = perfview.row(i);
        // The texts are placed by position, so their order has to match the captions given to
        // readOnlyList above. The date is turned into text here, as the table holds strings only.
        putRow(list_, i,
               {p.date(fields::rodsess::perfdate).toString(QStringLiteral("MM/dd/yyyy")),
                p.text(fields::rodsess::perfname), p.text(fields::rodsess::event),
                QString::number(p.integer(fields::rodsess::ridmax)),
                QString::number(p.integer(fields::rodsess::ridcurr))});
    }
    layout->addWidget(list_);
    ui::SmButt* ok = ui::makeButton(QStringLiteral("O.K."), this);
    connect(ok, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

}  // namespace entries
