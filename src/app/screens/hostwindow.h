#pragma once

#include <QMainWindow>
#include <functional>

namespace app {

// The window every screen sits over: navy, titled with the product's name,
// with close and minimise buttons and no maximise button.
class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    static QString title() { return QStringLiteral("RodeoDesk"); }
    static QColor navy() { return {0, 0, 128}; }

    explicit HostWindow(QWidget* parent = nullptr);
    // What the exit routine puts back: the plain title, no icon, a white window, maximised.
    void restoreForExit();
    QColor background() const;

    // While screens are open the run ends through the main menu, not here.
    void setBusy(std::function<bool()> busy) { busy_ = std::move(busy); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void setBackground(const QColor& c);
    std::function<bool()> busy_;
};

}  // namespace app
