// Screen hlpform "Context Senitive HELP for:": the help text of the screen in front, which the office may add to.
#pragma once

#include <QString>

#include "data/tablehold.h"
#include "ui/screen.h"

class QPlainTextEdit;

namespace ui {
class LgPicBtn;
}

namespace app {

// The context help screen `hlpform`: the help table's row for the topic id in
// `xcid`, read-only until "Add Your Own Help Text" makes it editable.
class HelpScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString captionFor(const QString& heading);

    HelpScreen(const ui::AppContext& ctx, QWidget* parent);
    ~HelpScreen() override;

    QString topic() const { return topic_; }
    bool editing() const { return editing_; }

    // "Add Your Own Help Text".
    void startEditing();

    void aboutToRun() override;

protected:
    void closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void load();
    // Writes the text typed when it differs from what the table holds.
    void writeText();
    void releaseTable();

    QPlainTextEdit* text_;
    ui::LgPicBtn* add_;
    ui::LgPicBtn* exit_;
    QString topic_;
    qint64 rowId_ = 0;  // 0 while the topic has no row
    QString stored_;    // the details as last read or written
    bool loaded_ = false;
    data::TableHold hold_;
    bool editing_ = false;
    bool failed_ = false;  // failedText_ could not be written
    QString failedText_;
    bool closed_ = false;  // the text was written for the last time
};

}  // namespace app
