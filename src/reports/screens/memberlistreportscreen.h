// Screen memlist "Member List": the member list by grade or by last name.
#pragma once

#include "data/record.h"
#include "reports/screens/reportscreen.h"

namespace data {
class Database;
}

namespace reports {

class MemberListReportScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit MemberListReportScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    // Every member in the chosen order.
    QList<data::Record> members() const;

protected:
    std::optional<Request> request(Output which) override;
};

// The grade order of the member list: 6 to 12 as numbers, then no grade; last name within.
void sortByGrade(QList<data::Record>& members);
// Every member in last-name order (none when the roll cannot be read).
QList<data::Record> ridersByLastName(data::Database& db);

}  // namespace reports
