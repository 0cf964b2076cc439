/*
 * Builds the parts shared by the copy screens: a combo box whose drop-down is a three-column
 * table, and the form laid out around it. The form builder creates the picker empty, so the
 * calling screen fills it through setRodeos() and connects the buttons and the picker itself. The
 * widgets belong to the screen, and the returned struct only points at them.
 */
#include "ui/rodeopicker.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include "data/names.h"
#include "ui/buttons.h"
#include "ui/picbuttons.h"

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
    // This cast and the one on the view below rely on the constructor having installed exactly
    // these types.
    auto* rows = static_cast<QStandardItemModel*>(model());
    rows->removeRows(0, rows->rowCount());
    for (const data::Record& r : rodeos) {
        // A rodeo without a valid date keeps its row with an empty third cell; 5 March 2011 reads
        // 03/05/2011.
        const QDate d = r.date(fields::rodeo::rdate);
        rows->appendRow({new QStandardItem(r.text(fields::rodeo::rname)),
                         new QStandardItem(r.text(fields::rodeo::rcity)),
                         new QStandardItem(d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString())});
    }
    static_cast<QTableView*>(view())->resizeColumnsToContents();
    // QComboBox selects the first row by itself when rows arrive in an empty list, so the pick is
    // cleared after filling.
    setCurrentIndex(-1);
}

CopyForm buildCopyForm(QWidget* screen, const QString& what, const QString& targetObjectName)
{
    CopyForm f;
    auto* outer = new QVBoxLayout(screen);
    auto* g = new QGridLayout;
    outer->addLayout(g);
    f.source = new QLineEdit(screen);
    f.source->setObjectName(QStringLiteral("xrname"));
    f.target = new QLineEdit(screen);
    f.target->setObjectName(targetObjectName);
    // Both fields only display names, so they take no typing and the Tab key passes them by.
    for (QLineEdit* e : {f.source, f.target}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    // The rodeos by date, each with its name, city and date.
    f.targets = new RodeoPicker(QStringLiteral("targets"), screen);
    g->addWidget(new QLabel(QStringLiteral("Copy %1 FROM Rodeo:").arg(what), screen), 0, 0);
    g->addWidget(f.source, 0, 1);
    auto* pick = new QLabel(QStringLiteral("Pick the TO Rodeo:"), screen);
    pick->setBuddy(f.targets);
    g->addWidget(pick, 1, 0);
    g->addWidget(f.targets, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Copy %1 TO Rodeo:").arg(what), screen), 2, 0);
    g->addWidget(f.target, 2, 1);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    f.copy = makeButton(QStringLiteral("Copy"), screen);
    f.cancel = makeButton(QStringLiteral("Cancel"), screen);
    row->addWidget(f.copy);
    row->addWidget(f.cancel);
    row->addStretch(1);
    screen->resize(480, 180);
    return f;
}

}  // namespace ui
