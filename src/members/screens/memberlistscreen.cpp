/*
 * Lists the members in a grid and starts adding, changing and deleting from it. The entry screen
 * takes its input from the run-wide state, so onAdd and onEdit set the mode, the member number and
 * the screen copy there before they call openEntry. When the entry screen is done, the number
 * found in xrider decides which row becomes current.
 */
#include "members/screens/memberlistscreen.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "members/memberdelete.h"
#include "members/screens/screencopy.h"
#include "ui/interaction.h"

namespace members {

namespace {

QList<ui::ColumnSpec> memberColumns()
{
    using ui::ColumnSpec;
    auto col = [](const char* caption, const QString& field, int width, const char* tag) {
        ColumnSpec c;
        c.caption = QString::fromLatin1(caption);
        c.field = field;
        c.width = width;
        c.sortTag = QString::fromLatin1(tag);
        // Only columns with a sort tag are flagged here; they are the ones whose caption starts
        // with "*".
        c.ingrid = !c.sortTag.isEmpty();
        return c;
    };
    QList<ColumnSpec> cols = {
        col("*Last Name", fields::rider::lname, 140, "rname"),
        col("First Name", fields::rider::fname, 110, ""),
        col("*Email", fields::rider::email, 190, "email"),
        col("Class", fields::rider::clss, 60, ""),
        col("Rookie?", fields::rider::rookie, 60, ""),
        col("*Phone", fields::rider::phone, 100, "phone"),
        col("*Member #", fields::rider::natmemnum, 80, "natmemnum"),
    };
    // Index 4 is "Rookie?"; moving a column in the list above means changing this index too.
    cols[4].show = ColumnSpec::Show::Check;
    return cols;
}

}  // namespace

MemberListScreen::MemberListScreen(const ui::AppContext& ctx, QWidget* parent)
    : ListScreen(ctx, QStringLiteral("rider1"), QStringLiteral("Contestants"),
                 std::make_unique<ui::TableSource>(*ctx.db, tbl::rider, QStringLiteral("rname")), memberColumns(),
                 parent)
{
    setHelpId(QStringLiteral("rider1"), ui::HelpPolicy::OnActivate);
    setClosesAllTablesOnExit(true);
}

bool MemberListScreen::goToMember(qint64 ridnum)
{
    // Searches from the top; when no row matches, the current row stays where it is.
    for (int i = 0; i < source().size(); ++i)
        if (source().row(i).integer(fields::rider::ridnum) == ridnum) {
            grid()->goToRow(i);
            return true;
        }
    return false;
}

void MemberListScreen::openEntry()
{
    openChild(QStringLiteral("rider4"));
    // The entry screen leaves the number of the member it saved in xrider; after
    // its "Exit" xrider still holds what was set here (0 for an add).
    const qint64 ridnum = ctx().state->integer(vars::xrider);
    if (ridnum > 0) goToMember(ridnum);
}

void MemberListScreen::onAdd()
{
    data::AppState& st = *ctx().state;
    st.set(vars::add_upd, QStringLiteral("A"));
    // openEntry skips 0, so an add left without saving does not move the list.
    st.set(vars::xrider, 0);
    blankScreenCopy(st);
    openEntry();
}

void MemberListScreen::onEdit(const data::Record& current)
{
    data::AppState& st = *ctx().state;
    // The row as stored now, in case another station changed it since the last redraw.
    data::Table rider(*ctx().db, tbl::rider);
    // If the row cannot be read any more, the one shown in the list is used instead.
    const data::Record row = rider.byId(current.id()).value_or(current);
    st.set(vars::add_upd, QStringLiteral("C"));
    st.set(vars::xrider, row.integer(fields::rider::ridnum));
    st.set(vars::xfname, row.text(fields::rider::fname));
    st.set(vars::xlname, row.text(fields::rider::lname));
    storeScreenCopy(st, row);
    openEntry();
}

void MemberListScreen::onDelete(const data::Record& current)
{
    ui::Interaction& ia = *ctx().interaction;
    // Only an explicit Yes deletes.
    if (ia.ask(deleteQuestionTitle(), deleteQuestionText(), ui::Icon::Stop, ui::Button::No) == ui::Button::Yes) {
        const DeleteResult r = deleteMember(*ctx().db, *ctx().tables, current.integer(fields::rider::ridnum));
        if (r.deleted) {
            for (const data::Outcome& n : r.notices) ui::present(ia, n);
        } else {
            ui::present(ia, data::Outcome(r.outcome).inBox(windowTitle()));
        }
    }
    // Runs after a No or a failed deletion as well.
    grid()->refresh();
}

}  // namespace members
