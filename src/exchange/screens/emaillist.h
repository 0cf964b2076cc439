// Screen email1 "Email Listing": every message composed, with Add, Edit and Delete into the composer.
#pragma once

#include <QSet>
#include <memory>
#include <vector>

#include "data/names.h"
#include "data/record.h"
#include "data/tablehold.h"
#include "ui/hotkeys.h"
#include "ui/recordtablemodel.h"
#include "ui/screen.h"

class QLineEdit;
class QPlainTextEdit;

namespace ui {
class RecordGrid;
class SmButt;
}  // namespace ui

namespace exchange {

class EmailList : public ui::Screen {
    Q_OBJECT
public:
    explicit EmailList(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~EmailList() override;
    ui::RecordGrid* grid() const { return grid_; }
    QPlainTextEdit* messageBox() const { return message_; }
    ui::SmButt* button(const QString& caption) const { return buttons_.value(caption); }
    void aboutToRun() override;

protected:
    void activated() override;
    void closing() override;

private:
    void compose(const QString& mode);
    void showMessage();

    std::unique_ptr<ui::TableSource> source_;
    ui::RecordGrid* grid_;
    QPlainTextEdit* message_;
    QHash<QString, ui::SmButt*> buttons_;
    std::vector<data::TableHold> hold_;  // what it took; tables the station had already are left alone
    ui::HotKeys::Handle f4_ = 0;
};

}  // namespace exchange
