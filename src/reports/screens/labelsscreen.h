// Screen labrpt1 "5160 (5960) Labels": mailing labels, three across and ten down, for every member or one grade.
#pragma once

#include "data/record.h"
#include "reports/screens/reportscreen.h"

class QCheckBox;
class QSpinBox;

namespace reports {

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

}  // namespace reports
