// Screen cldata "Clear Old Data": empties the season's data box by box and rolls the members over into the new season.
#pragma once

#include <QHash>
#include <QList>

#include "ui/screen.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace ui {
class OptionGroup;
class SmButt;
}  // namespace ui

namespace exchange {

class ClDataScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Clear Old Data"); }
    ClDataScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    QCheckBox* box(int number) const { return boxes_.value(number - 1); }
    ui::SmButt* button(const QString& caption) const { return buttons_.value(caption); }

protected:
    void closing() override;

private:
    void process();

    QList<QCheckBox*> boxes_;
    QHash<QString, ui::SmButt*> buttons_;
};

}  // namespace exchange
