/*
 * Offers the entries that the "teamview" query finds for the current application state and puts
 * the picked one into the held draft as partner. The state must therefore be set before the screen
 * is built, as TeamPosition::choose() does. The result goes back in two ways: the draft carries
 * the partner, and xclick tells whether one was picked.
 */
#include "entries/screens/teampartner.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/view.h"
#include "entries/screens/readonlylist.h"
#include "ui/buttons.h"
#include "ui/picbuttons.h"

namespace entries {

TeamPartner::TeamPartner(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("tpos1"), parent), draft_(heldDraft(*ctx.state))
{
    setWindowTitle(QStringLiteral("Please Select the Other Team Member"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    auto* layout = new QVBoxLayout(this);
    list_ =
        readOnlyList(this, {QStringLiteral("Team Contestant"), QStringLiteral("Event"), QStringLiteral("Position")});
    list_->setObjectName(QStringLiteral("candidates"));
    // The columns share the view's width, whether or not a scroll bar shows.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The first two columns take 180 and 120, so at the minimum width of 420 somewhat less than
    // 120 is left for the position.
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setColumnWidth(0, 180);
    list_->setColumnWidth(1, 120);
    list_->setMinimumSize(420, 180);
    view_ = std::make_unique<data::View>(*ctx.db, QStringLiteral("teamview"));
    view_->open(*ctx.state);
    list_->setRowCount(view_->size());
    // Table row i shows view row i, and pick() uses the row number to index the view. Sorting or
    // filtering the table alone would pick the wrong entry.
    for (int i = 0; i < view_->size(); ++i)
        putRow(list_, i,
               {view_->row(i).text(fields::scores::rider), view_->row(i).text(fields::scores::event),
                QString::number(view_->row(i).integer(fields::scores::teampos))});
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { pick(row); });
    layout->addWidget(list_);
    layout->addWidget(new QLabel(QStringLiteral("Double-Click to Select -or- Click Cancel"), this));
    ui::SmButt* cancel = ui::makeButton(QStringLiteral("Cancel"), this);
    connect(cancel, &ui::SmButt::clicked, this, [this] {
        this->ctx().state->set(vars::xclick, false);
        // Cancelling drops a partner picked earlier, so the draft agrees with xclick.
        draft_->partner.reset();
        closeScreen();
    });
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
}

TeamPartner::~TeamPartner() = default;

void TeamPartner::activated()
{
    // TeamPosition::choose() sets the same flag when there are no candidates and this screen is
    // not opened.
    ctx().state->set(vars::xclick1, true);
}

// Copies the candidate's own rider, city, id and number into the partner fields of the entry: a
// candidate with riderid 7 gives ridertid 7. The candidate's stored record is not changed.
void TeamPartner::pick(int row)
{
    if (row < 0 || row >= view_->size()) return;
    const Entry candidate(view_->row(row));
    Entry& copy = draft_->copy;
    data::Record& r = copy.record();
    r.setText(fields::scores::ridert, candidate.rider());
    r.setText(fields::scores::ridetcity, candidate.record().text(fields::scores::ridecity));
    r.setText(fields::scores::ridertid, candidate.record().text(fields::scores::riderid));
    r.setInteger(fields::scores::bknumt, candidate.record().integer(fields::scores::bknum));
    draft_->partner = candidate;
    ctx().state->set(vars::xclick, true);
    closeScreen();
}

}  // namespace entries
