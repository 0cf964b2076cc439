#include "ui/rodeopicker.h"

#include "data/names.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace ui {

RodeoPicker::RodeoPicker(const QString& objectName, QWidget* parent) : QComboBox(parent)
{
    setObjectName(objectName);
    auto* list = new QTableView(this);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setShowGrid(false);
    list->setMinimumWidth(420);
    setModel(new QStandardItemModel(0, 3, this));
    setView(list);
}

void RodeoPicker::setRodeos(const QList<data::Record>& rodeos)
{
    auto* rows = static_cast<QStandardItemModel*>(model());
    rows->removeRows(0, rows->rowCount());
    for (const data::Record& r : rodeos) {
        const QDate d = r.date(fields::rodeo::rdate);
        rows->appendRow({new QStandardItem(r.text(fields::rodeo::rname)), new QStandardItem(r.text(fields::rodeo::rcity)),
                         new QStandardItem(d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString())});
    }
    static_cast<QTableView*>(view())->resizeColumnsToContents();
    setCurrentIndex(-1);
}

}  // namespace ui
