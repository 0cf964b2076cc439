/*
 * Shows the finals rodeos beneath a reminder about the rodeo count and starts the season points
 * run from a button. The grid is for information only: the run takes no selection from it and
 * works on the whole scores table. The rodeo table is held shared from construction until
 * closing(), or until a successful run closes the station's tables.
 */
#include "finals/screens/seasonpointsscreen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "finals/seasonpoints.h"
#include "ui/action.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"
#include "ui/picbuttons.h"

namespace finals {

namespace {

QList<ui::ColumnSpec> rodeoColumns()
{
    return {{QStringLiteral("Rodeo #"), fields::rodeo::rodnum, 70},
            {QStringLiteral("Rodeo Name"), fields::rodeo::rname, 240},
            {QStringLiteral("Date"), fields::rodeo::rdate, 90}};
}

}  // namespace

SeasonPointsScreen::SeasonPointsScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("calcseason"), parent)
{
    setWindowTitle(caption());
    setHelpId({}, ui::HelpPolicy::None);  // F1 shows the utilities menu's topic

    if (ctx.tables) rodeo_ = data::TableHold(*ctx.tables, tbl::rodeo, data::TableHold::Mode::Shared);
    // The filter limits the list to rodeos marked as finals; ordinary rodeos, whose points are
    // summed, do not appear here.
    source_ =
        std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"), QStringLiteral("finalrod<>0"));

    auto* lay = new QVBoxLayout(this);
    auto* reminder = new QLabel(kRodeoCountReminder, this);
    reminder->setObjectName(QStringLiteral("reminder"));
    QFont bold = reminder->font();
    bold.setBold(true);
    reminder->setFont(bold);
    reminder->setWordWrap(true);
    reminder->setAlignment(Qt::AlignCenter);
    lay->addWidget(reminder);

    grid_ = new ui::RecordGrid(ctx, *source_, rodeoColumns(), this);
    grid_->setObjectName(QStringLiteral("rodeos"));
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumSize(440, 180);
    lay->addWidget(grid_, 1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* add = new ui::SmButt(QStringLiteral("Add Season Points"), false, this);
    add->setObjectName(QStringLiteral("Add Season Points"));
    add->setFontSize(10);
    add->setFixedSize(170, 40);
    add->init();
    connect(add, &ui::SmButt::clicked, this, [this] { addSeasonPoints(); });
    row->addWidget(add);
    auto* cancel = new ui::SmButt(QStringLiteral("Cancel"), false, this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setFixedSize(120, 40);
    cancel->init();
    connect(cancel, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    row->addWidget(cancel);
    row->addStretch(1);
    lay->addLayout(row);
}

SeasonPointsScreen::~SeasonPointsScreen() = default;

// Looks the button up by object name, which the constructor sets to the caption text. Changing a
// label without its object name breaks the lookup, and an unknown caption gives null.
ui::SmButt* SeasonPointsScreen::button(const QString& caption) const
{
    return findChild<ui::SmButt*>(caption);
}

void SeasonPointsScreen::closing()
{
    rodeo_.release();
}

void SeasonPointsScreen::addSeasonPoints()
{
    ui::guard(ctx(), caption(), [this] {
        // The rodeo count is read at the click, not when the screen opens. A refusal or failure
        // keeps the tables open and goes into a stop box; success closes them before the message
        // is presented.
        data::Outcome o = finals::addSeasonPoints(*ctx().db, *ctx().tables, ctx().state->integer(vars::xnumrod));
        if (o.ok()) {
            // Every table of the station, the caller's too.
            ctx().tables->closeAll();
            rodeo_.keep();  // closed with the rest
        } else {
            o.inBox(caption(), ui::Icon::Stop);
        }
        ui::present(*ctx().interaction, o);
    });
}

}  // namespace finals
