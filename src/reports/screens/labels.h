#pragma once

#include "data/record.h"
#include "reports/screens/reportscreen.h"

class QCheckBox;
class QSpinBox;

namespace reports {

// `labrpt1`: mailing labels, three across and ten down, for every member or one grade.
class LabelsScreen : public ReportScreen {
    Q_OBJECT
public:
    explicit LabelsScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    QCheckBox* byGrade() const { return byGrade_; }
    QSpinBox* grade() const { return grade_; }

    // The members the labels take now, in last-name order.
    QList<data::Record> members() const;

protected:
    std::optional<Request> request(Output which) override;
    void paintEvent(QPaintEvent*) override;

private:
    QCheckBox* byGrade_ = nullptr;
    QSpinBox* grade_ = nullptr;
};

// `memlist`: the member list by grade or by last name.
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

}  // namespace reports
