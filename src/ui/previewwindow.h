#pragma once

#include <QDialog>
#include <memory>

#include "ui/interaction.h"

class QLabel;
class QScrollArea;
class QComboBox;
class QPushButton;

namespace ui {

class PrinterService;

// The preview window of a report: one page at a time, paged with the buttons
// or PgUp/PgDn, zoomed with the size list ("Fit width" at first, "Whole page"
// or a fixed size), printed as shown with "Print" through the printer dialog.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // `interaction` asks for the printer and tells a failed print; without it
    // there is no "Print". "Print" uses the session's printer when given one.
    PreviewWindow(std::shared_ptr<const PrintDocument> doc, Interaction* interaction, QWidget* parent = nullptr,
                  PrinterService* printers = nullptr);

    int currentPage() const { return page_; }
    void showPage(int index);
    // Screen pixels per point-at-96-dpi of the page as shown now.
    double zoom() const;
    void print();
    // The page as it is shown now.
    QImage pageImage(int index, double zoom) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void refresh();

    std::shared_ptr<const PrintDocument> doc_;
    Interaction* interaction_ = nullptr;
    PrinterService* printers_ = nullptr;
    int page_ = 0;
    QScrollArea* scroll_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* where_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace ui
