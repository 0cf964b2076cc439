// Screen email "Generate/Send Email": one message, its recipients marked among the members.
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

class EmailComposer : public ui::Screen {
    Q_OBJECT
public:
    explicit EmailComposer(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~EmailComposer() override;
    ui::RecordGrid* members() const { return members_; }
    ui::SmButt* button(const QString& caption) const { return buttons_.value(caption); }
    QString recipientList() const { return copy_.text(fields::i_email::recipemail); }
    void aboutToRun() override;
    // What a click on a member's mark cell does.
    void toggleMark(int row);

protected:
    void activated() override;
    void closing() override;

private:
    void saveAndSend();
    void saveOnly();
    void deleteMessage();
    void cancel();
    void takeFields();
    bool writeCopy();
    void finish();

    std::unique_ptr<ui::TableSource> riders_;
    ui::RecordGrid* members_;
    QLineEdit* sendname_;
    QLineEdit* sendemail_;
    QLineEdit* subject_;
    QPlainTextEdit* msg_;
    QHash<QString, ui::SmButt*> buttons_;
    data::Record copy_;
    data::Record asRead_;  // the row as this screen read or last stored it
    qint64 rowId_ = 0;
    QString mode_;
    QString server_;
    QSet<qint64> marked_;                // member ids, in this composer only
    std::vector<data::TableHold> hold_;  // what it took; tables the station had already are left alone
    ui::HotKeys::Handle f4_ = 0;
};

}  // namespace exchange
