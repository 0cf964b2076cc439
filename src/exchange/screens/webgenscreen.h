// Screen webgen "Dynamic Web Page Generation": writes the results web site and sends it up.
#pragma once

#include "ui/screen.h"

class QLineEdit;

namespace ui {
class SmButt;
}

namespace exchange {

class WebGenScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit WebGenScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    void aboutToRun() override;
    ui::SmButt* button(const QString& caption) const;
    QLineEdit* statusBox() const { return status_; }

protected:
    void closing() override;

private:
    void generate();
    void sendToInternet();
    void cancel();
    void showStatus(const QString& text);

    QLineEdit* status_;
    bool busy_ = false;  // an upload runs; only Alt+X acts
    QHash<QString, ui::SmButt*> buttons_;
};

}  // namespace exchange
