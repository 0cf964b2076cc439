#include "exchange/screens/magazinescreen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/names.h"
#include "data/tableuse.h"
#include "exchange/magazine.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/look.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace exchange {

MagazineScreen::MagazineScreen(const ui::AppContext& ctx, bool older, QWidget* parent)
    : ui::Screen(ctx, older ? QStringLiteral("file2mag") : QStringLiteral("file2mag1"), parent), older_(older)
{
    setWindowTitle(caption());
    setWindowLook({});
    setHelpId({}, ui::HelpPolicy::None);
    ctx.state->set(vars::xchoice, QString());
    if (ctx.tables) held_ = data::holdEach(*ctx.tables, {tbl::rodeo, tbl::events});
    source_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new QLabel(QStringLiteral("Rodeo"), this));
    model_ = new ui::RecordTableModel(this);
    model_->setSource(source_.get());
    model_->setColumns({{QStringLiteral("Rodeo"), fields::rodeo::rname, 260}});
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("rodeos"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    outer->addWidget(grid_, 1);
    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("xstatus"));
    ui::makeStatusLine(status_);
    outer->addWidget(status_);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    generate_ = ui::makeButton(QStringLiteral("Generate File"), this);
    exit_ = ui::makeButton(QStringLiteral("Exit"), this);
    row->addWidget(generate_);
    row->addWidget(exit_);
    row->addStretch(1);
    connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { pick(i.row()); });
    connect(generate_, &ui::SmButt::clicked, this, &MagazineScreen::generate);
    connect(exit_, &ui::SmButt::clicked, this, [this] {
        closeAllTables();
        closeScreen();
    });
    resize(420, 380);
}

MagazineScreen::~MagazineScreen() = default;

ui::SmButt* MagazineScreen::button(const QString& caption) const
{
    return caption == QLatin1String("Exit") ? exit_ : caption == QLatin1String("Generate File") ? generate_ : nullptr;
}

void MagazineScreen::closeAllTables()
{
    held_.clear();
    if (ctx().tables) ctx().tables->closeAll();
}

void MagazineScreen::closing()
{
    closeAllTables();
}

void MagazineScreen::pick(int row)
{
    if (row < 0 || row >= source_->size()) return;
    const data::Record& r = source_->row(row);
    ctx().state->set(vars::xrodeo, r.text(fields::rodeo::rname));
    ctx().state->set(vars::xrodnum, r.integer(fields::rodeo::rodnum));
    picked_ = true;
}

void MagazineScreen::generate()
{
    ui::Interaction& ia = *ctx().interaction;
    if (!picked_) {
        ia.tell(caption(), QStringLiteral("Please click the rodeo the file is for first."), ui::Icon::Information,
                true);
        return;
    }
    const qint64 rodnum = ctx().state->integer(vars::xrodnum);
    const QTime now = (ctx().clock ? ctx().clock->now() : QDateTime::currentDateTime()).time();
    const MagazineRun r = older_ ? writeOlderMagazineFile(*ctx().db, *ctx().tables, rodnum)
                                 : writeMagazineFile(*ctx().db, *ctx().tables, rodnum, now);
    if (!r.ok()) {
        ui::present(ia, data::Outcome(r.outcome).inBox(caption()).withBell());
        return;
    }
    const QString status = magazineStatusText(r.fileName);
    ctx().state->set(vars::xstatus, status);
    status_->setText(status);
    ia.timed(magazineDoneText(r.fileName), 8, true);
}

}  // namespace exchange
