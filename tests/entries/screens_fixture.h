#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "data/appvars.h"
#include "entries/screens/register.h"
#include "entries/screens/scoresentry.h"
#include "fixture.h"
#include "support/screenfixture.h"

namespace entrytest {

using namespace testsupport;

// The association of EntryData with one station and the entries screens.
struct EntryDesk : EntryData, Station {
    EntryDesk() : Station(db)
    {
        entries::registerScreens(registry);
        state.loadSettingsCopies(*data::Settings(db).read());
    }
    void tracking(bool on)
    {
        ASSERT_TRUE(db.exec("UPDATE sysinfo SET dolltrack=?", {on ? 1 : 0}));
        state.loadSettingsCopies(*data::Settings(db).read());
    }
    // Opens scores2 as the entries list does: "A" with a blank draft, "C"/"D" on entry `scnum`.
    void openEntry(const QString& mode, qint64 scnum, std::function<void(entries::ScoresEntry&)> drive)
    {
        state.set(vars::add_upd, mode);
        auto d = std::make_shared<entries::Draft>();
        if (scnum) {
            ASSERT_TRUE(entry(scnum));
            d->copy = entries::Entry(*entry(scnum));
            state.set(vars::xscnum, scnum);
            state.set(vars::xtmpevent, d->copy.event());
        }
        entries::holdDraft(state, d);
        runAs<entries::ScoresEntry>("scores2", std::move(drive));
    }
};

inline void clickRow(QAbstractItemView* v, int row, int column = 0)
{
    const QRect r = v->visualRect(v->model()->index(row, column));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
    settle();
}
inline void doubleClickRow(QAbstractItemView* v, int row, int column = 0)
{
    const QRect r = v->visualRect(v->model()->index(row, column));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
    settle();
}
// The row of a grid whose `field` (or column text) reads `text`.
inline int rowOf(entries::ScoresEntry& s, QAbstractItemView* v, int column, const QString& text)
{
    Q_UNUSED(s);
    for (int i = 0; i < v->model()->rowCount(); ++i)
        if (v->model()->index(i, column).data().toString().trimmed() == text) return i;
    ADD_FAILURE() << "no row " << text.toStdString();
    return -1;
}
inline void pickMember(entries::ScoresEntry& s, const QString& lname)
{
    clickRow(s.memberGrid(), rowOf(s, s.memberGrid(), 0, lname));
}
inline void pickRodeo(entries::ScoresEntry& s, const QString& rname)
{
    clickRow(s.rodeoGrid(), rowOf(s, s.rodeoGrid(), 0, rname));
}
inline void tickEvent(entries::ScoresEntry& s, const QString& event)
{
    clickRow(s.perfGrid(), rowOf(s, s.perfGrid(), 1, event), entries::ScoresEntry::kEnterColumn);
}

// Types into a cell of a grid as its user does: a double-click opens the cell,
// Return takes the text and leaves it.
inline void typeInCell(QAbstractItemView* t, int row, int column, const QString& text)
{
    const QRect r = t->visualRect(t->model()->index(row, column));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
    settle();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, t) << "the cell did not open";
    if (auto* e = qobject_cast<QLineEdit*>(editor)) e->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    settle();
}
// Chooses the entry of a drop-down list that begins with `text`.
inline void choose(QComboBox* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString() << " is hidden";
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).startsWith(text)) {
            box->setCurrentIndex(i);
            emit box->activated(i);
            settle();
            return;
        }
    ADD_FAILURE() << "no choice " << text.toStdString();
}

}  // namespace entrytest
