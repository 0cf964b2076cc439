#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "data/outcome.h"

namespace data {
class AppState;
}

namespace ui {

class Interaction;
class SmButt;

// The buttons that end a report screen.
enum OutputButton { OutPrinter = 1, OutScreen = 2, OutSpreadsheet = 4, OutExit = 8 };
constexpr int kAllOutputs = OutPrinter | OutScreen | OutSpreadsheet | OutExit;

// "Printer", "Screen", "Spreadsheet", "Exit" in a row (those of `buttons`, in
// that order; `screenFirst` puts "Screen" before "Printer"). Each button is
// named after its caption.
class OutputRow : public QWidget {
    Q_OBJECT
public:
    explicit OutputRow(int buttons = kAllOutputs, QWidget* parent = nullptr, bool screenFirst = false);
    SmButt* button(OutputButton which) const;

signals:
    void printerClicked();
    void screenClicked();
    void spreadsheetClicked();
    void exitClicked();

private:
    SmButt* printer_ = nullptr;
    SmButt* screen_ = nullptr;
    SmButt* spreadsheet_ = nullptr;
    SmButt* exit_ = nullptr;
};

// How a screen's "Spreadsheet" asks for its file.
struct ExportOptions {
    QString okText = QStringLiteral("Select");
    QString title = QStringLiteral("Select or Create");
    // The scores-by-rodeo screen: the blanks of the file name become
    // underscores, and no message follows the write.
    bool underscoreFileName = false;
};
ExportOptions judgeSheetExport();  // "Browse" / "Browse or Create"

// The spreadsheet export: the open-file dialog (or "New" / Cancel: nothing),
// `gctable` = the quoted path, then `write(path)`; after a finished write
// " File "<path>" has been generated!" without a time limit, after a failed
// one its message alone. Returns true when a file was written.
using WorkbookWrite = std::function<data::Outcome(const QString& path)>;
bool exportSpreadsheet(Interaction& ia, data::AppState& state, const ExportOptions& options,
                       const WorkbookWrite& write);

// The message after a written workbook.
QString generatedMessage(const QString& path);

}  // namespace ui
