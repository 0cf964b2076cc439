#pragma once

#include "ui/interaction.h"

#include <QDialog>
#include <memory>

class QLabel;
class QScrollArea;
class QComboBox;
class QPushButton;

namespace ui {

// The preview window of a report: one page at a time, paged with the buttons
// or PgUp/PgDn, zoomed with the size list.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    PreviewWindow(std::shared_ptr<const PrintDocument> doc, QWidget* parent = nullptr);

    int currentPage() const { return page_; }
    void showPage(int index);
    // The page as it is shown now.
    QImage pageImage(int index, double zoom) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void refresh();
    double zoom() const;

    std::shared_ptr<const PrintDocument> doc_;
    int page_ = 0;
    QScrollArea* scroll_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* where_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace ui
