// Screen natrpt "Nationals Report Data": title holders, maximum points and the level's pages.
#pragma once

#include <QList>

#include "ui/screen.h"

namespace ui {
class MaskedEdit;
class MoneyEdit;
class OptionGroup;
class OutputRow;
}  // namespace ui

namespace finals {

class NationalsReportScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Nationals Report Data"); }
    explicit NationalsReportScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    ui::MaskedEdit* nameBox(int holder) const { return names_.value(holder); }  // 0 Queen .. 4 All-Around Girl
    ui::MaskedEdit* cityBox(int holder) const { return cities_.value(holder); }
    ui::MoneyEdit* pointsBox(int i) const { return points_.value(i); }  // 0..5: xc20..xc25, 6: xc26
    ui::OptionGroup* level() const { return level_; }
    ui::OutputRow* outputs() const { return outputs_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void sumPoints();
    void run();

    QList<ui::MaskedEdit*> names_, cities_;
    QList<ui::MoneyEdit*> points_;
    ui::OptionGroup* level_ = nullptr;
    ui::OutputRow* outputs_ = nullptr;
};

}  // namespace finals
