// Screen prgrpt1 "Print Rodeo Program": the draw of the chosen go-round as the printed program.
#pragma once

#include "reports/screens/drawsheetscreen.h"

namespace reports {

class ProgramScreen : public DrawSheetScreen {
    Q_OBJECT
public:
    explicit ProgramScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ui::OptionGroup* backNumbers() const { return back_; }

protected:
    int chosenGo() const override;
    QString goCaptionVariable() const override { return vars::xchoice1; }
    std::optional<Request> request(Output which) override;

private:
    ui::OptionGroup* back_ = nullptr;
};

}  // namespace reports
