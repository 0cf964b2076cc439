/*
 * Produces the member list in grade order or last-name order, and supplies the last-name reading
 * of the roll that the labels screen also uses. The sort choice lives in the shared variable
 * xchoice, which members() consults each time a request is made.
 */
#include "reports/screens/memberlistreportscreen.h"

#include <algorithm>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "ui/optiongroup.h"

namespace reports {

namespace {

namespace rider = fields::rider;
const QStringList kListColumns{rider::fname, rider::lname,  rider::addr1, rider::city, rider::st,
                               rider::zip,   rider::school, rider::grade, rider::phone};

}  // namespace

QList<data::Record> ridersByLastName(data::Database& db)
{
    // A failed read gives an empty list, so callers cannot tell it from a roll without members.
    try {
        return data::Table(db, tbl::rider).ordered(QStringLiteral("lname"));
    } catch (const std::exception&) {
        return {};
    }
}

MemberListReportScreen::MemberListReportScreen(const ui::AppContext& ctx, QWidget* parent)
    : ReportScreen(ctx, QStringLiteral("memlist"), parent)
{
    setWindowTitle(QStringLiteral("Member List"));
    ctx.tables->closeAll();
    // Other screens use xchoice for their own values, so it is set here to agree with the first
    // option, preselected below.
    ctx.state->set(vars::xchoice, 1);
    holdTables({tbl::rider});

    auto* sort =
        new ui::OptionGroup({QStringLiteral("Sort by Grade"), QStringLiteral("Sort by Last Name")}, Qt::Vertical, this);
    sort->setObjectName(QStringLiteral("sortChoice"));
    sort->setChoice(0);
    sort->setGeometry(40, 30, 220, 70);
    // Options count from 0 and xchoice from 1: "Sort by Grade" stores 1 and "Sort by Last Name"
    // stores 2.
    connect(sort, &ui::OptionGroup::chosen, this, [this](int i) { this->ctx().state->set(vars::xchoice, i + 1); });

    addOutputRow(QRect(20, 120, 480, 40));
    setFixedSize(520, 180);
}

std::optional<ReportScreen::Request> MemberListReportScreen::request(Output which)
{
    Request r;
    r.report.rows = members();
    if (which == Output::Spreadsheet) {
        r.sheetName = QStringLiteral("rider");
        r.sheetDef = data::findTable(tbl::rider);
        r.columns = kListColumns;
    }
    r.report.layout = QStringLiteral("members");
    return r;
}

void sortByGrade(QList<data::Record>& members)
{
    // Grades compare as numbers, since as text "10" would come before "9". For example " 9 " ranks
    // 9, "10" ranks 10 and a blank ranks 1000.
    auto rank = [](const data::Record& r) {
        bool ok = false;
        const int g = r.text(fields::rider::grade).trimmed().toInt(&ok);
        return ok ? g : 1000;  // no grade (or no number) last
    };
    // The sort must be stable: members of equal grade keep the last-name order they arrived in.
    std::stable_sort(members.begin(), members.end(),
                     [&](const data::Record& a, const data::Record& b) { return rank(a) < rank(b); });
}

QList<data::Record> MemberListReportScreen::members() const
{
    QList<data::Record> all = ridersByLastName(*ctx().db);
    if (ctx().state->integer(vars::xchoice) == 1) sortByGrade(all);
    return all;
}

}  // namespace reports
