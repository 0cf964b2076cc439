// Screen judgerpt "Judge Sheets": the draw of one performance's event as the judges' sheet, shown before it prints.
#pragma once

#include "reports/screens/drawsheetscreen.h"

namespace reports {

class JudgeSheetScreen : public DrawSheetScreen {
    Q_OBJECT
public:
    explicit JudgeSheetScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

protected:
    void rodeoChanged() override;
    int chosenGo() const override;
    QString goCaptionVariable() const override { return vars::xchoice2; }
    Output route(Output pressed) const override;
    std::optional<Request> request(Output which) override;
};

}  // namespace reports
