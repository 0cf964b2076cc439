#include "exchange/screens/pickrodeoscreen.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/names.h"
#include "data/settings.h"
#include "data/tableuse.h"
#include "exchange/archive.h"
#include "exchange/filecopy.h"
#include "exchange/rodeoscores.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace exchange {

PickRodeoScreen::PickRodeoScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("pickrodeo"), parent)
{
    setWindowTitle(caption());
    setWindowLook({});
    setHelpId({}, ui::HelpPolicy::None);
    if (ctx.tables) rodeo_ = data::TableHold(*ctx.tables, tbl::rodeo, data::TableHold::Mode::Shared);
    source_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new QLabel(QStringLiteral("Highlight The Rodeo You Want To Send"), this));
    model_ = new ui::RecordTableModel(this);
    model_->setSource(source_.get());
    model_->setColumns({{QStringLiteral("Rodeo #"), fields::rodeo::rodnum, 70},
                        {QStringLiteral("Name"), fields::rodeo::rname, 220},
                        {QStringLiteral("City"), fields::rodeo::rcity, 150},
                        {QStringLiteral("Date"), fields::rodeo::rdate, 90}});
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("rodeos"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSortingEnabled(false);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->verticalHeader()->hide();
    for (int c = 0; c < model_->columnCount(); ++c) grid_->setColumnWidth(c, model_->column(c).width);
    if (model_->rowCount() > 0) grid_->selectRow(0);
    outer->addWidget(grid_, 1);

    select_ = new ui::SmButt(this);
    select_->setObjectName(QStringLiteral("Select"));
    select_->setButtCaption(QString(10, QLatin1Char(' ')) + QStringLiteral("Select"));
    select_->setFontBold(false);
    select_->setBtnUpName(QStringLiteral("horseup.png"));
    select_->init();
    select_->setFixedSize(160, 40);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(select_);
    row->addStretch(1);
    outer->addLayout(row);
    connect(select_, &ui::SmButt::clicked, this, &PickRodeoScreen::choose);
    resize(580, 360);
}

PickRodeoScreen::~PickRodeoScreen() = default;

void PickRodeoScreen::choose()
{
    const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : (source_->size() > 0 ? 0 : -1);
    ctx().state->set(vars::xrodnum, row >= 0 ? source_->row(row).integer(fields::rodeo::rodnum) : 0);
    closeScreen();
}

void PickRodeoScreen::closing()
{
    rodeo_.release();
    if (ctx().tables) ctx().tables->closeAll();
}

}  // namespace exchange
