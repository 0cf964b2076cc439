#pragma once

#include "data/record.h"
#include "data/tablehold.h"
#include "ui/screen.h"

#include <vector>

class QCheckBox;
class QSpinBox;

namespace ui {
class OutputRow;
}

namespace reports {

// `labrpt1`: mailing labels, three across and ten down, for every member or one grade.
class LabelsScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit LabelsScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    QCheckBox* byGrade() const { return byGrade_; }
    QSpinBox* grade() const { return grade_; }
    ui::OutputRow* outputs() const { return outputs_; }

    // The members the labels take now, in last-name order.
    QList<data::Record> members() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QCheckBox* byGrade_ = nullptr;
    QSpinBox* grade_ = nullptr;
    ui::OutputRow* outputs_ = nullptr;
    std::vector<data::TableHold> held_;  // the tables it reads, shared
};

// `memlist`: the member list by grade or by last name.
class MemberListReportScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit MemberListReportScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ui::OutputRow* outputs() const { return outputs_; }
    // Every member in the chosen order.
    QList<data::Record> members() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ui::OutputRow* outputs_ = nullptr;
    std::vector<data::TableHold> held_;  // the tables it reads, shared
};

// The grade order of the member list: 6 to 12 as numbers, then no grade; last name within.
void sortByGrade(QList<data::Record>& members);

}  // namespace reports
