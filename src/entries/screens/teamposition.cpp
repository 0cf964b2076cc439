/*
 * Records which side of the team the entry takes, then leads through the steps that depend on it.
 * The choice goes into the held draft and the application state, from which the candidate query
 * and the partner screen work. Fee lines are built last, because they are made from the draft
 * after the partner has been put in. The screen then closes, whether or not fees were built.
 */
#include "entries/screens/teamposition.h"

#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "data/view.h"
#include "entries/fees.h"
#include "ui/action.h"
#include "ui/interaction.h"
#include "ui/optiongroup.h"

namespace entries {

TeamPosition::TeamPosition(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("teamsel"), parent), draft_(heldDraft(*ctx.state))
{
    setWindowTitle(QStringLiteral("Team Position"));
    auto* layout = new QVBoxLayout(this);
    options_ = new ui::OptionGroup({QStringLiteral("Header"), QStringLiteral("Heeler")}, Qt::Vertical, this);
    layout->addWidget(options_);
    connect(options_, &ui::OptionGroup::chosen, this,
            [this](int i) { ui::guard(this->ctx(), windowTitle(), [this, i] { choose(i); }); });
    resize(220, 110);
}

void TeamPosition::choose(int option)
{
    // One choice per screen: a second signal from the options would go through the partner and fee
    // steps again.
    if (chosen_) return;
    chosen_ = true;
    data::AppState& st = *ctx().state;
    ui::Interaction& ia = *ctx().interaction;
    Entry& copy = draft_->copy;
    // The option index counts from 0 but the stored position from 1. Heeler is option 1, so pos is
    // 2 and xteampos below becomes 1, the opposite side.
    const int pos = option == 0 ? 1 : 2;
    copy.record().setInteger(fields::scores::teampos, pos);
    st.set(vars::xxteampos, pos);
    ia.timed(QString(), 0.3);
    st.set(vars::xteampos, pos == 1 ? 2 : 1);
    const bool adding = data::editModeFrom(st.str(vars::add_upd)) == data::EditMode::Add;
    // A new entry has no stored row, so its event and rodeo name come from the draft and xrodnum
    // keeps its value. If the row of an existing entry is not found, all three stay as they were.
    if (adding) {
        st.set(vars::xevent, copy.event());
        st.set(vars::xrname, copy.rname());
    } else if (const auto stored = data::Table(*ctx().db, tbl::scores).byId(copy.id())) {
        // the stored entry's rodeo and event
        st.set(vars::xevent, stored->text(fields::scores::event));
        st.set(vars::xrname, stored->text(fields::scores::rname));
        st.set(vars::xrodnum, stored->integer(fields::scores::rodnum));
    }
    st.set(vars::xridnum, copy.ridnum());
    st.set(vars::xclick, false);
    // Clears an earlier partner before the query, so that none remains if no candidate is found or
    // picked.
    draft_->partner.reset();
    // Opened here only to see whether there is anything to offer; tpos1 opens the same view for
    // itself.
    data::View candidates(*ctx().db, QStringLiteral("teamview"));
    candidates.open(st);
    if (candidates.size() > 0)
        openChild(QStringLiteral("tpos1"));
    else
        st.set(vars::xclick1, true);
    if (!copy.rider().trimmed().isEmpty() && !copy.rname().trimmed().isEmpty() && !copy.event().trimmed().isEmpty()) {
        if (st.flag(vars::xdolltrack)) {
            const FeeBuild b = buildFeeLines(*ctx().db, *draft_, st.integer(vars::xrodnum), st.str(vars::xevent),
                                             FeeCaller::TeamPosition);
            if (b.ok()) {
                // Set only when the lines were built, and before feescore opens.
                st.set(vars::xonetime, b.oneTimeTaken);
                openChild(QStringLiteral("feescore"));
            } else {
                ui::present(ia, b.outcome);
            }
        }
    } else {
        ia.timed(QStringLiteral("A Contestant, Rodeo, and an Event MUST be selected first..."), 2, true);
    }
    closeScreen();
}

}  // namespace entries
