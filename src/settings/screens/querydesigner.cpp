/*
 * Turns the choices on the screen into a QuerySpec, runs it and shows the rows in a read-only
 * grid. Choosing a table refills the column list, the condition fields and the order box, and
 * drops the previous result. Each entry shows a caption but carries the plain name as its data,
 * and currentQuery() reads that data. runNow() takes a shared hold on the table, keeps the result
 * and hands its rows to the model through source_. The model works on source_ without owning it,
 * so it is detached before source_ is replaced or reset.
 */
#include "settings/screens/querydesigner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "data/table.h"
#include "data/tableuse.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace settings {

// ---- The screen ------------------------------------------------------------------

QueryDesigner::QueryDesigner(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("qdesign"), parent), dict_(*ctx.db)
{
    setWindowTitle(QStringLiteral("Query Designer"));
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setEscapeCloses(true);
    setHelpId({}, ui::HelpPolicy::None);
    // The captions must be loaded before the table box and chooseTable() ask for them.
    dict_.load();

    auto* lay = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    lay->addLayout(top);

    top->addWidget(new QLabel(QStringLiteral("Table")), 0, 0);
    table_ = new QComboBox;
    table_->setObjectName(QStringLiteral("qtable"));
    for (const QString& t : queryableTables()) {
        const QString cap = dict_.tableCaption(t);
        // The caption is followed by the name in brackets; if the dictionary returns the name
        // itself, it is shown once. The second argument is the item data that currentTable()
        // reads.
        table_->addItem(cap == t ? t : QStringLiteral("%1 (%2)").arg(cap, t), t);
    }
    top->addWidget(table_, 0, 1, 1, 3);

    top->addWidget(new QLabel(QStringLiteral("Columns")), 1, 0, Qt::AlignTop);
    columns_ = new QListWidget;
    columns_->setObjectName(QStringLiteral("qcolumns"));
    columns_->setMaximumHeight(140);
    top->addWidget(columns_, 1, 1, 1, 3);

    QStringList ops;
    // The operators are added in the order of queryOps(), because an index in the box is later
    // used as an index into that list.
    for (QueryOp op : queryOps()) ops << queryOpCaption(op);
    for (int i = 0; i < kConditions; ++i) {
        top->addWidget(new QLabel(i == 0 ? QStringLiteral("Where") : QStringLiteral("and")), 2 + i, 0);
        condField_[i] = new QComboBox;
        condField_[i]->setObjectName(QStringLiteral("qfield%1").arg(i + 1));
        condField_[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        condField_[i]->setMinimumContentsLength(22);
        condOp_[i] = new QComboBox;
        condOp_[i]->setObjectName(QStringLiteral("qop%1").arg(i + 1));
        condOp_[i]->addItems(ops);
        condValue_[i] = new QLineEdit;
        condValue_[i]->setObjectName(QStringLiteral("qvalue%1").arg(i + 1));
        top->addWidget(condField_[i], 2 + i, 1);
        top->addWidget(condOp_[i], 2 + i, 2);
        top->addWidget(condValue_[i], 2 + i, 3);
        QLineEdit* value = condValue_[i];
        // The value box is switched off for operators that take no value. An index below zero
        // means no operator is chosen and leaves it enabled.
        connect(condOp_[i], &QComboBox::currentIndexChanged, value,
                [value](int op) { value->setEnabled(op < 0 || opTakesValue(queryOps().value(op))); });
    }

    // Row 0 holds the table and row 1 the columns, so with three conditions in rows 2 to 4 the
    // order goes into row 5.
    const int orderRow = 2 + kConditions;
    top->addWidget(new QLabel(QStringLiteral("Order by")), orderRow, 0);
    order_ = new QComboBox;
    order_->setObjectName(QStringLiteral("qorder"));
    order_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    order_->setMinimumContentsLength(22);
    top->addWidget(order_, orderRow, 1);
    descending_ = new QCheckBox(QStringLiteral("Descending"));
    descending_->setObjectName(QStringLiteral("qdesc"));
    top->addWidget(descending_, orderRow, 2);

    grid_ = new QTableView;
    grid_->setObjectName(QStringLiteral("qgrid"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    model_ = new ui::RecordTableModel(this);
    grid_->setModel(model_);
    lay->addWidget(grid_, 1);

    auto* bottom = new QHBoxLayout;
    count_ = new QLabel;
    count_->setObjectName(QStringLiteral("qcount"));
    bottom->addWidget(count_, 1);
    ui::SmButt* run = ui::makeButton(QStringLiteral("Run Query"), this);
    run->setObjectName(QStringLiteral("btnRun"));
    connect(run, &ui::SmButt::clicked, this, &QueryDesigner::runNow);
    bottom->addWidget(run);
    // Printing and spreadsheets of the rows join here once the report and
    // workbook outputs exist; result() already holds the rows they need.
    ui::SmButt* exit = ui::makeButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("btnExit"));
    connect(exit, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    bottom->addWidget(exit);
    lay->addLayout(bottom);
    resize(820, 600);

    // Connected after the table box is filled, since chooseTable() uses widgets created further
    // down. The first table is then set up by a direct call.
    connect(table_, &QComboBox::currentIndexChanged, this, &QueryDesigner::chooseTable);
    chooseTable(table_->currentIndex());
}

// Defined here because the header only forward-declares ui::ListSource, and destroying the
// unique_ptr needs the complete type.
QueryDesigner::~QueryDesigner() = default;

QString QueryDesigner::currentTable() const
{
    return table_->currentData().toString();
}

void QueryDesigner::chooseTable(int)
{
    const QString t = currentTable();
    columns_->clear();
    for (int i = 0; i < kConditions; ++i) {
        condField_[i]->clear();
        // The blank first entry means "no condition"; currentQuery() skips a row that has it
        // selected.
        condField_[i]->addItem(QString(), QString());
        condValue_[i]->clear();
        condOp_[i]->setCurrentIndex(0);
    }
    order_->clear();
    // The blank entry stands for no ordering. The Descending box is not reset when the table
    // changes.
    order_->addItem(QString(), QString());
    for (const QString& f : queryableFields(t)) {
        const QString cap = dict_.fieldCaption(t, f);
        const QString shown = cap == f ? f : QStringLiteral("%1 (%2)").arg(cap, f);
        auto* item = new QListWidgetItem(shown, columns_);
        // The plain field name travels with the item, since the shown text may contain a caption.
        item->setData(Qt::UserRole, f);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Columns start out ticked, so a query can be run straight after choosing a table.
        item->setCheckState(Qt::Checked);
        for (int i = 0; i < kConditions; ++i) condField_[i]->addItem(shown, f);
        order_->addItem(shown, f);
    }
    // The model lets go of the rows before they are destroyed; the other way round it would point
    // at freed memory.
    model_->setSource(nullptr);
    source_.reset();
    result_ = {};
    count_->clear();
}

QuerySpec QueryDesigner::currentQuery() const
{
    QuerySpec s;
    s.table = currentTable();
    for (int i = 0; i < columns_->count(); ++i)
        if (columns_->item(i)->checkState() == Qt::Checked)
            s.columns << columns_->item(i)->data(Qt::UserRole).toString();
    for (int i = 0; i < kConditions; ++i) {
        const QString f = condField_[i]->currentData().toString();
        // Unused rows leave no gap: with the first row blank and the second filled, the query has
        // one condition.
        if (f.isEmpty()) continue;
        s.conditions << QueryCondition{f, queryOps().value(condOp_[i]->currentIndex()), condValue_[i]->text()};
    }
    s.orderField = order_->currentData().toString();
    s.descending = descending_->isChecked();
    return s;
}

void QueryDesigner::runNow()
{
    const QuerySpec s = currentQuery();
    // Checked before the table is opened, so an incomplete query takes no hold.
    if (s.columns.isEmpty()) {
        ctx().interaction->tell(QStringLiteral("Query Designer"), QStringLiteral("Choose at least one column."));
        return;
    }
    // The table is read through a shared open like any screen's.
    if (!held_ || held_.tables() != QStringList{s.table}) {
        held_.release();
        held_ = data::TableHold(*ctx().tables, s.table, data::TableHold::Mode::Shared);
        if (!held_) {
            ctx().interaction->tell(QStringLiteral("Query Designer"), held_.refusalMessage(), ui::Icon::Stop);
            return;
        }
    }
    result_ = runQuery(*ctx().db, s);
    if (!result_.ok()) {
        // The box title is put on a copy of the outcome. The early return leaves the grid and the
        // row count as they were.
        ui::present(*ctx().interaction, data::Outcome(result_.outcome).inBox(QStringLiteral("Query Designer")));
        return;
    }
    const data::TableDef* def = data::findTable(s.table);
    QList<ui::ColumnSpec> cols;
    // The columns follow the result and not the tick boxes, so captions and values stay matched.
    for (const QString& c : result_.columns) {
        ui::ColumnSpec query;
        query.caption = dict_.fieldCaption(s.table, c);
        query.field = c;
        query.width = 110;
        cols << query;
    }
    // Assigning source_ below destroys the previous list, so the model has to be detached first.
    model_->setSource(nullptr);
    source_ = std::make_unique<ui::ListSource>(*def, result_.rows);
    model_->setColumns(cols);
    model_->setSource(source_.get());
    model_->refresh();
    // Widths are applied once the model has its new columns, because the view needs those sections
    // to exist.
    for (int i = 0; i < cols.size(); ++i) grid_->setColumnWidth(i, cols[i].width);
    count_->setText(result_.rows.size() == 1 ? QStringLiteral("1 row")
                                             : QStringLiteral("%1 rows").arg(result_.rows.size()));
}

void QueryDesigner::closing()
{
    // The hold outlives a single run and is given back when the screen closes.
    held_.release();
}

}  // namespace settings
