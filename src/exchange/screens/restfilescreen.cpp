/*
 * Lets the user pick a compressed file and then either restores a whole backup or imports rodeo
 * scores from it. The two steps share the application state: chooseFile() stores the path in
 * gcfilename, and unzip() reads it back from there. The option group decides which kind of file
 * the dialog offers and which of the two jobs runs. Tables are closed before the work starts and
 * when the screen closes.
 */
#include "exchange/screens/restfilescreen.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/names.h"
#include "data/settings.h"
#include "data/tableuse.h"
#include "exchange/archive.h"
#include "exchange/filecopy.h"
#include "exchange/rodeoscores.h"
#include "exchange/screens/screenkit.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

namespace exchange {

RestFileScreen::RestFileScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("restfile"), parent)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("restfile"), ui::HelpPolicy::OnActivate);
    // A single blank stands for no file. unzip() trims the value, so a path left from an earlier
    // visit cannot be used by mistake.
    ctx.state->set(vars::gcfilename, QStringLiteral(" "));
    ctx.state->set(vars::xchoice, 0);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(screenkit::heading(QStringLiteral("Step #1: Select Compressed File"), this));
    options_ = new ui::OptionGroup(
        {QStringLiteral("Restore ALL Data From Backup"), QStringLiteral("Import Rodeo Scores From Secretary")},
        Qt::Vertical, this);
    options_->setObjectName(QStringLiteral("xchoice"));
    // No option is chosen at first, which matches the 0 stored in xchoice above.
    options_->setChoice(-1);
    outer->addWidget(options_);
    ui::SmButt* location = screenkit::addButton(buttons_, QStringLiteral("File Location"), this);
    location->setFontSize(10);
    location->init();
    auto* locRow = new QHBoxLayout;
    locRow->addStretch(1);
    locRow->addWidget(location);
    locRow->addStretch(1);
    outer->addLayout(locRow);
    outer->addSpacing(8);
    outer->addWidget(screenkit::heading(QStringLiteral("Step #2: Expand Compressed File"), this));
    auto* unzipRow = new QHBoxLayout;
    unzipRow->addStretch(1);
    unzipRow->addWidget(screenkit::addButton(buttons_, QStringLiteral("Unzip Files"), this));
    unzipRow->addWidget(screenkit::addButton(buttons_, QStringLiteral("Exit"), this));
    unzipRow->addStretch(1);
    outer->addLayout(unzipRow);
    auto* floppy =
        new QLabel(QStringLiteral("If your backup is stored on a floppy, PLACE FLOPPY IN DRIVE FIRST!!!"), this);
    floppy->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    outer->addWidget(floppy);

    // The state counts options from 1 and the group from 0: the restore option, index 0, is stored
    // as 1 and the import, index 1, as 2. Choosing a full restore also clears the rodeo number.
    connect(options_, &ui::OptionGroup::chosen, this, [this](int i) {
        // Inside the constructor the plain name ctx means the parameter, which this lambda does
        // not capture, so the accessor has to be called through this.
        this->ctx().state->set(vars::xchoice, i + 1);
        if (i == 0) this->ctx().state->set(vars::xrodnum, 0);
    });
    connect(location, &ui::SmButt::clicked, this, &RestFileScreen::chooseFile);
    connect(buttons_[QStringLiteral("Unzip Files")], &ui::SmButt::clicked, this, &RestFileScreen::unzip);
    connect(buttons_[QStringLiteral("Exit")], &ui::SmButt::clicked, this, [this] {
        closeAllTables();
        closeScreen();
    });
    resize(500, 300);
}

void RestFileScreen::closeAllTables()
{
    if (ctx().tables) ctx().tables->closeAll();
}

void RestFileScreen::closing()
{
    closeAllTables();
}

// The dialog opens in the folder that zipsFolder() returns. If that folder cannot be had, the
// failure is shown and the file chosen earlier stays as it was.
void RestFileScreen::chooseFile()
{
    const data::Result<QString> zips = zipsFolder(*ctx().db);
    if (!zips) {
        ui::present(*ctx().interaction, data::Outcome(zips.outcome).inBox(caption()));
        return;
    }
    const bool restore = options_->choice() == 0;
    ui::FileDialog d;
    d.title = restore ? QStringLiteral("Choose a Compressed File") : QStringLiteral("Choose a Rodeo Data File");
    d.caption = restore ? QStringLiteral("Compressed Files") : QStringLiteral("Rodeo Data Files");
    d.extension = restore ? QStringLiteral("ZIP") : QStringLiteral("ROD");
    d.okText = QStringLiteral("OK");
    d.offerNew = true;
    d.directory = zips.value;
    const ui::FileAnswer a = ctx().interaction->openFile(d);
    // Cancelling the dialog, or an empty path, overwrites an earlier choice with the blank, so the
    // next unzip() reports that no file is selected.
    ctx().state->set(vars::gcfilename,
                     a.kind == ui::FileAnswer::Chosen && !a.path.trimmed().isEmpty() ? a.path : QStringLiteral(" "));
}

// The file is checked before anything else, so without one neither job starts. Both jobs show a
// failure in a box with a bell and leave the screen open, with the chosen file still in the state.
void RestFileScreen::unzip()
{
    ui::Interaction& ia = *ctx().interaction;
    closeAllTables();
    const QString file = ctx().state->str(vars::gcfilename).trimmed();
    if (file.isEmpty()) {
        ia.timed(QStringLiteral("No file selected..."), 2);
        return;
    }
    if (options_->choice() == 1) {
        ia.timed(QStringLiteral("Importing Scores From: ") + file, 2, true);
        const RodeoScoresImport r = importRodeoScores(*ctx().db, *ctx().tables, file);
        // Runs before the result is looked at, so the tables are closed after a failed import as
        // well.
        closeAllTables();
        if (!r.ok()) {
            ui::present(ia, data::Outcome(r.outcome).inBox(caption()).withBell());
            return;
        }
        ia.timed(QStringLiteral("Import of Data Files Complete..."), 2, true);
        return;
    }
    // The time comes from the screen's clock where there is one, so a test can fix it.
    const RestoreResult r = restoreArchive(*ctx().db, *ctx().tables, file, screenkit::nowOf(ctx()));
    if (!r.ok()) {
        ui::present(ia, data::Outcome(r.outcome).inBox(caption()).withBell());
        return;
    }
    // The state keeps its own copies of the settings, and after a restore they may differ from the
    // table. They are loaded again here; if the settings cannot be read, the old copies stay.
    if (const auto sysinfo = data::Settings(*ctx().db).read()) ctx().state->loadSettingsCopies(*sysinfo);
    // A restore can succeed and still have something to report, so the notice is shown before the
    // closing message.
    if (!r.notice().isEmpty()) ia.tell(caption(), r.notice(), ui::Icon::Information);
    ia.timed(QStringLiteral("Expansion of Files Complete..."), 2, true);
}

}  // namespace exchange
