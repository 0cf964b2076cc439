/*
 * Builds a report screen's row of output buttons and runs the spreadsheet export behind one of
 * them. The row only passes clicks on as its own signals; the screen decides what they do. The
 * export asks for a file, settles its final path, records that path in the shared state, and then
 * hands it to the caller's write function, which makes the workbook.
 */
#include "ui/outputrow.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/record.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/picbuttons.h"

namespace ui {

OutputRow::OutputRow(int buttons, QWidget* parent, bool screenFirst) : QWidget(parent)
{
    setObjectName(QStringLiteral("outputRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // A button whose flag is not set is never made, so its slot stays null and button() returns
    // null for it. The order of the add() calls is the order on screen.
    auto add = [&](int flag, const QString& caption, SmButt*& slot, void (OutputRow::*sig)()) {
        if (!(buttons & flag)) return;
        slot = makeButton(caption, this);
        row->addWidget(slot);
        connect(slot, &SmButt::clicked, this, sig);
    };
    if (screenFirst) {
        add(OutScreen, QStringLiteral("Screen"), screen_, &OutputRow::screenClicked);
        add(OutPrinter, QStringLiteral("Printer"), printer_, &OutputRow::printerClicked);
    } else {
        add(OutPrinter, QStringLiteral("Printer"), printer_, &OutputRow::printerClicked);
        add(OutScreen, QStringLiteral("Screen"), screen_, &OutputRow::screenClicked);
    }
    add(OutSpreadsheet, QStringLiteral("Spreadsheet"), spreadsheet_, &OutputRow::spreadsheetClicked);
    add(OutExit, QStringLiteral("Exit"), exit_, &OutputRow::exitClicked);
}

SmButt* OutputRow::button(OutputButton which) const
{
    switch (which) {
        case OutPrinter:
            return printer_;
        case OutScreen:
            return screen_;
        case OutSpreadsheet:
            return spreadsheet_;
        case OutExit:
            return exit_;
    }
    return nullptr;
}

ExportOptions judgeSheetExport()
{
    ExportOptions o;
    o.okText = QStringLiteral("Browse");
    o.title = QStringLiteral("Browse or Create");
    return o;
}

QString generatedMessage(const QString& path)
{
    return QStringLiteral(" File \"%1\" has been generated!").arg(path);
}

bool exportSpreadsheet(Interaction& ia, data::AppState& state, const ExportOptions& options, const WorkbookWrite& write)
{
    FileDialog d;
    d.title = options.title;
    d.caption = QStringLiteral("Excel Files");
    d.extension = QStringLiteral("XLS");
    d.okText = options.okText;
    d.offerNew = true;
    const FileAnswer a = ia.openFile(d);
    if (a.kind != FileAnswer::Chosen || a.path.isEmpty()) return false;

    QString path = a.path;
    if (options.underscoreFileName) {
        // only the file's own name: the folder it goes into stays as chosen
        const QFileInfo fi(path);
        // Only the last part of the path goes through gcname(). A bare name such as "a.xls" has
        // the path "." and no slash, and it stays bare instead of gaining a "./" in front.
        const QString name = data::gcname(fi.fileName());
        path =
            fi.path() == QLatin1String(".") && !path.contains(QLatin1Char('/')) ? name : QDir(fi.path()).filePath(name);
    }
    // Set before the write, so the state already holds the path while write() runs, and it keeps
    // it when the write fails.
    state.set(vars::gctable, QStringLiteral("\"%1\"").arg(path));

    if (const data::Outcome written = write(path); !written.ok()) {
        ia.tell(QStringLiteral("Spreadsheet"), written.message, Icon::Stop);
        return false;
    }
    if (!options.underscoreFileName) {
        TimedMessage m;
        m.text = generatedMessage(path);
        m.seconds = 0;
        ia.timedMessage(m);
    }
    return true;
}

}  // namespace ui
