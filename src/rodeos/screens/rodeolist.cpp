/*
 * Shows the rodeos in a grid and starts the editor and the two copy screens, passing the choice on
 * through application state variables that are set before the child opens. For the editor and the
 * rodeo copy, openWatching() remembers the ids in the list, and the next activated() compares them
 * with the current rows to highlight a rodeo the child made.
 */
#include "rodeos/screens/rodeolist.h"

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "rodeos/copies.h"
#include "rodeos/screens/columns.h"
#include "ui/interaction.h"

namespace rodeos {

namespace {

// The starred columns each name a key (rnum, rname, rcity) and pass true last; the date and the
// entry count do neither. The table source is built on rnum.
QList<ui::ColumnSpec> columns()
{
    using Show = ui::ColumnSpec::Show;
    return {
        column(QStringLiteral("*Rodeo #"), fields::rodeo::rodnum, 80, Show::Auto, QStringLiteral("rnum"), true),
        column(QStringLiteral("*Name"), fields::rodeo::rname, 230, Show::Auto, QStringLiteral("rname"), true),
        column(QStringLiteral("*City"), fields::rodeo::rcity, 160, Show::Auto, QStringLiteral("rcity"), true),
        column(QStringLiteral("Date"), fields::rodeo::rdate, 95, Show::Date),
        column(QStringLiteral("# of Entries"), fields::rodeo::enttotal, 95, Show::Number),
    };
}

}  // namespace

RodeoList::RodeoList(const ui::AppContext& ctx, QWidget* parent)
    : ui::ListScreen(ctx, QStringLiteral("rodeo1"), caption(),
                     std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum")), columns(), parent)
{
    setHelpId(QString(), ui::HelpPolicy::None);
    addListButton(copyRodeoCaption(), [this] { copyRodeo(); });
    ui::SmButt* entries = addListButton(copyEntriesCaption(), [this] { copyEntries(); });
    entries->setFontSize(10);
    entries->setFixedWidth(170);
    entries->init();
    resize(760, 460);
}

// The snapshot must be taken before the child can add a row.
void RodeoList::openWatching(const QString& screen)
{
    QSet<qint64> ids;
    for (int i = 0; i < source().size(); ++i) ids.insert(source().row(i).id());
    idsBefore_ = ids;
    openChild(screen);
}

void RodeoList::activated()
{
    ui::ListScreen::activated();
    if (!idsBefore_) return;
    // A rodeo that the child screen made (a saved add, a copy) becomes the highlighted row.
    qint64 made = 0;
    // The highest id not in the snapshot wins: with 3, 5, 8 before and 3, 5, 8, 9 now, made
    // becomes 9. It stays 0, and the highlight is left alone, when no new row turned up.
    for (int i = 0; i < source().size(); ++i) {
        const qint64 id = source().row(i).id();
        if (!idsBefore_->contains(id) && id > made) made = id;
    }
    // Dropped after one use, so a later activation does not compare with old ids.
    idsBefore_.reset();
    if (made) grid()->goToId(made);
}

// The editor reads add_upd in its constructor and xrodeo in aboutToRun(), so the variables must be
// set first.
void RodeoList::openEditor(const QString& mode, qint64 rodnum)
{
    data::AppState& st = *ctx().state;
    st.set(vars::add_upd, mode);
    st.set(vars::xrodeo, rodnum);
    st.set(vars::xrodnum, rodnum);
    openWatching(QStringLiteral("rodeo4"));
}

// The editor builds its screen copy itself: blank with the new number for an
// add, the stored record of `xrodeo` otherwise.
void RodeoList::onAdd()
{
    openEditor(QStringLiteral("A"), 0);
}

void RodeoList::onEdit(const data::Record& current)
{
    openEditor(QStringLiteral("C"), current.integer(fields::rodeo::rodnum));
}

void RodeoList::onDelete(const data::Record& current)
{
    // Nothing is deleted here; the editor opens in delete mode, and its own "Delete" asks and
    // deletes.
    openEditor(QStringLiteral("D"), current.integer(fields::rodeo::rodnum));
}

void RodeoList::selectRodeo(const data::Record& r)
{
    ctx().state->set(vars::xrname, r.text(fields::rodeo::rname));
    ctx().state->set(vars::xrodeo, r.integer(fields::rodeo::rodnum));
}

void RodeoList::copyRodeo()
{
    const data::Record* r = currentRecord();
    if (!r) return;
    selectRodeo(*r);
    openWatching(QStringLiteral("rodcopy"));
}

void RodeoList::copyEntries()
{
    const data::Record* r = currentRecord();
    if (!r) return;
    selectRodeo(*r);
    // The child opens only if this succeeds; otherwise the database's message is shown and the
    // list stays in front.
    if (!buildTmprodeo(*ctx().db)) {
        const QString why = ctx().db->lastError().userMessage();
        ctx().interaction->tell(caption(), why, ui::Icon::Stop);
        return;
    }
    openChild(QStringLiteral("entcopy"));
}

}  // namespace rodeos
