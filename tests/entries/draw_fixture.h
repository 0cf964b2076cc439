/*
 * Gives tests of the draw screens stored entries to work on and helpers to click in a list and
 * read its texts. A test stores entries first, lets a screen change them, then reads them back by
 * id, so it compares what is in the table and not the record it still holds.
 */
#pragma once

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include "data/names.h"
#include "data/table.h"
#include "entries/screens/drawregister.h"
#include "support/screenfixture.h"

namespace drawtest {

using namespace testsupport;

// A data folder with the draw screens registered; the help screen stands in.
class DrawDesk : public ::testing::Test, public ScreenDesk {
protected:
    DrawDesk()
    {
        entries::registerDrawScreens(registry);
        stub(QStringLiteral("hlp1"));
        clock.setNow(QDateTime(QDate(2027, 4, 16), QTime(10, 15, 30)));
    }

    data::Record entry(const QString& rider, Fields more = {})
    {
        data::Record r =
            add("scores",
                {{"rodnum", 12}, {"rname", "SPRING RODEO"}, {"event", "BARREL RACING"}, {"perfname", "SAT PERF"}});
        r.setText(fields::scores::rider, rider);
        r.setInteger(fields::scores::scnum, ++scnum_);
        // Applied last, so these values may replace the rider, the scnum or the defaults above.
        for (const auto& [f, v] : more) r.set(QString::fromLatin1(f), v);
        EXPECT_TRUE(data::Table(db, tbl::scores).update(r));
        return r;
    }
    std::optional<data::Record> stored(const data::Record& r) { return data::Table(db, tbl::scores).byId(r.id()); }
    // A row that is gone gives -1, which keeps it apart from a stored 0.
    qint64 stored(const data::Record& r, const char* field)
    {
        auto s = stored(r);
        return s ? s->integer(QString::fromLatin1(field)) : -1;
    }

    qint64 scnum_ = 1000;
};

// A click on a cell of a list, as the mouse does it.
inline void clickCell(QTableView* list, int row, int column)
{
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->model()->rowCount());
    // A row scrolled out of sight has its rectangle outside the viewport, and the click would miss
    // it.
    list->scrollTo(list->model()->index(row, column));
    const QRect r = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    settle();
}

inline QStringList column(QTableWidget* list, int c)
{
    QStringList out;
    // A cell never filled has no item; it adds an empty string, so an index in the result stays
    // the row number.
    for (int r = 0; r < list->rowCount(); ++r) out << (list->item(r, c) ? list->item(r, c)->text() : QString());
    return out;
}

inline QString header(QTableWidget* list, int c)
{
    return list->horizontalHeaderItem(c) ? list->horizontalHeaderItem(c)->text() : QString();
}

}  // namespace drawtest
