// Screen ann "Announcements": the index page's announcement, stored whenever the box is left.
#pragma once

#include "ui/screen.h"

class QPlainTextEdit;

namespace ui {
class SmButt;
}

namespace exchange {

class AnnScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit AnnScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    void aboutToRun() override;
    QPlainTextEdit* textBox() const { return text_; }
    ui::SmButt* button(const QString& caption) const { return caption == QLatin1String("Save") ? save_ : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closing() override;

private:
    void store();
    void save();

    QPlainTextEdit* text_;
    ui::SmButt* save_;
};

}  // namespace exchange
