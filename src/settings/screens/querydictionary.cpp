/*
 * Shows the tables that can be queried and lets the user give captions to a table and its fields.
 * Selecting a table runs chooseTable(), which fills the caption box and the field grid from the
 * dictionary. A field caption is written as soon as its cell changes, the table caption when its
 * box is left. filling_ is shared by these handlers and is set while code fills the widgets, so
 * that this is not taken for typing.
 */
#include "settings/screens/querydictionary.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/database.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

namespace settings {

namespace {

QString kindText(const data::FieldDef& f)
{
    switch (f.kind) {
        case data::FieldKind::Text:
            return QStringLiteral("text %1").arg(f.width);
        case data::FieldKind::Number:
            // The digits before the point are the width less the decimals: width 8 with 2 decimals
            // gives "number 6.2", and width 8 without decimals gives "number 8".
            return f.decimals ? QStringLiteral("number %1.%2").arg(f.width - f.decimals).arg(f.decimals)
                              : QStringLiteral("number %1").arg(f.width);
        case data::FieldKind::Real:
            return QStringLiteral("real");
        case data::FieldKind::Date:
            return QStringLiteral("date");
        case data::FieldKind::Logical:
            return QStringLiteral("logical");
        case data::FieldKind::Memo:
            return QStringLiteral("memo");
    }
    return {};
}

}  // namespace

QueryDictionary::QueryDictionary(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("qdict"), parent), dict_(*ctx.db)
{
    setWindowTitle(QStringLiteral("Data Dictionary"));
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setEscapeCloses(true);
    setHelpId({}, ui::HelpPolicy::None);
    dict_.load();

    auto* lay = new QHBoxLayout(this);
    tables_ = new QListWidget;
    tables_->setObjectName(QStringLiteral("dtables"));
    tables_->setMaximumWidth(160);
    for (const QString& t : queryableTables()) {
        auto* item = new QListWidgetItem(t, tables_);
        // currentTable() reads the name from the item data, not from the shown text.
        item->setData(Qt::UserRole, t);
    }
    lay->addWidget(tables_);

    auto* right = new QVBoxLayout;
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(new QLabel(QStringLiteral("Table caption")));
    tableCaption_ = new QLineEdit;
    tableCaption_->setObjectName(QStringLiteral("dtcaption"));
    tableCaption_->setMaxLength(40);
    captionRow->addWidget(tableCaption_, 1);
    right->addLayout(captionRow);

    fields_ = new QTableWidget(0, 3);
    fields_->setObjectName(QStringLiteral("dfields"));
    fields_->setHorizontalHeaderLabels({QStringLiteral("Field"), QStringLiteral("Type"), QStringLiteral("Caption")});
    fields_->verticalHeader()->hide();
    fields_->horizontalHeader()->setStretchLastSection(true);
    fields_->setColumnWidth(0, 120);
    fields_->setColumnWidth(1, 100);
    right->addWidget(fields_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ui::SmButt* exit = ui::makeButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("btnExit"));
    connect(exit, &ui::SmButt::clicked, this, [this] { closeScreen(); });
    buttons->addWidget(exit);
    right->addLayout(buttons);
    lay->addLayout(right, 1);
    resize(700, 520);

    // The handlers are connected before the first row is selected, because that selection is what
    // fills the right-hand side.
    connect(tables_, &QListWidget::currentRowChanged, this, &QueryDictionary::chooseTable);
    connect(fields_, &QTableWidget::cellChanged, this, &QueryDictionary::fieldCaptionEdited);
    connect(tableCaption_, &QLineEdit::editingFinished, this, &QueryDictionary::tableCaptionLeft);
    tables_->setCurrentRow(0);
}

QString QueryDictionary::currentTable() const
{
    const QListWidgetItem* item = tables_->currentItem();
    // Without a selected row the name is empty.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void QueryDictionary::chooseTable(int)
{
    const QString t = currentTable();
    // Placing items in the grid emits cellChanged, and without the flag each caption would be
    // written straight back to the dictionary.
    filling_ = true;
    tableCaption_->setText(dict_.stored(t));
    // A clear flag tells tableCaptionLeft() that nothing has been typed since the table was
    // chosen.
    tableCaption_->setModified(false);
    const data::TableDef* def = data::findTable(t);
    const QStringList names = queryableFields(t);
    fields_->setRowCount(names.size());
    for (int i = 0; i < names.size(); ++i) {
        auto* name = new QTableWidgetItem(names[i]);
        // Name and type lack the editable flag, so the caption is the one column that can be typed
        // into.
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto* kind = new QTableWidgetItem(def ? kindText(*def->field(names[i])) : QString());
        kind->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        fields_->setItem(i, 0, name);
        fields_->setItem(i, 1, kind);
        // setItem() hands ownership to the grid, which deletes the item it replaces.
        fields_->setItem(i, 2, new QTableWidgetItem(dict_.stored(t, names[i])));
    }
    filling_ = false;
}

void QueryDictionary::fieldCaptionEdited(int row, int column)
{
    // Columns 0 and 1 hold no captions, and changes made while filling are not the user's.
    if (filling_ || column != 2) return;
    const QTableWidgetItem* name = fields_->item(row, 0);
    const QTableWidgetItem* cap = fields_->item(row, 2);
    if (!name || !cap) return;
    // The field name is taken from column 0 of the same row, so that cell must hold the plain
    // name.
    if (!dict_.setFieldCaption(currentTable(), name->text(), cap->text())) failed();
    // The cell is set back to what the dictionary now holds, after a success as well as after a
    // failure. The flag keeps this setText() from calling the handler again.
    filling_ = true;
    fields_->item(row, 2)->setText(dict_.stored(currentTable(), name->text()));
    filling_ = false;
}

void QueryDictionary::tableCaptionLeft()
{
    // editingFinished also fires when the box is left without a change, and the modified flag
    // filters that out.
    if (filling_ || !tableCaption_->isModified()) return;
    // Cleared before the write, because the message shown by failed() can take the focus and fire
    // editingFinished again.
    tableCaption_->setModified(false);
    if (!dict_.setTableCaption(currentTable(), tableCaption_->text())) failed();
}

void QueryDictionary::failed()
{
    // The last error is read at once, before another database call can replace it. If there is
    // none, the text says that the data is in use.
    const data::DbError e = ctx().db->lastError();
    ctx().interaction->tell(QStringLiteral("Data Dictionary"), e ? e.userMessage() : data::dataInUseMessage(),
                            ui::Icon::Stop);
}

}  // namespace settings
