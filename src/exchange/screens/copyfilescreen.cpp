/*
 * Runs the two-step backup screen: step 1 writes a scores file or an archive into the zips folder,
 * and step 2 copies an existing ZIP from there to a floppy or another place. The steps are
 * independent, since step 2 asks for its file instead of remembering what step 1 wrote. The option
 * group drives step 1, and the rodeo for a single-rodeo export arrives from the picker screen
 * through `xrodnum` in the application state. Outcomes of the called functions are shown as
 * messages under the screen's caption.
 */
#include "exchange/screens/copyfilescreen.h"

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

namespace {

const QString kInfoTitle = QStringLiteral("INFORMATION....");

// Used for both kinds of output; `secretary` is "STATE" for a scores file and "RODEO" for an
// archive.
QString generatedText(const QString& file, const QString& secretary)
{
    return QStringLiteral("THE FILE ") + file + QStringLiteral(" HAS BEEN GENERATED IN THE \"ZIPS\" FOLDER!\n") +
           QStringLiteral("THIS IS THE FILE YOU NEED TO ATTACH TO\n") + QStringLiteral("AN EMAIL AND SEND TO THE ") +
           secretary + QStringLiteral(" SECRETARY!");
}

}  // namespace

CopyFileScreen::CopyFileScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("copyfile"), parent)
{
    setWindowTitle(caption());
    setWindowLook({});
    setHelpId(QStringLiteral("backup"), ui::HelpPolicy::OnActivate);
    // 0 means no option yet; choosing one stores 1, 2 or 3.
    ctx.state->set(vars::xchoice, 0);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(screenkit::heading(QStringLiteral("Step #1: Compressing Data"), this));
    options_ = new ui::OptionGroup(
        {QStringLiteral("Backup Data To Send To State Secretary (single rodeo)"),
         QStringLiteral("Backup To Send To Rodeo Secretary (full backup)"), QStringLiteral("Full Backup of Data")},
        Qt::Vertical, this);
    options_->setObjectName(QStringLiteral("xchoice"));
    options_->option(0)->setToolTip(QStringLiteral(
        "Use this backup if you want to send the results of an individual rodeo to the State Secretary..."));
    options_->option(1)->setToolTip(
        QStringLiteral("Use this backup if you want to send the master data to a Rodeo Secretary.  PREVIOUS SCORES "
                       "WILL NOT BE INCLUDED ..."));
    options_->option(2)->setToolTip(
        QStringLiteral("Use this option if you want to perform a full backup of your data for storage..."));
    // Leaves all options clear, so the user must choose before Zip Data does anything.
    options_->setChoice(-1);
    outer->addWidget(options_);
    auto* zipRow = new QHBoxLayout;
    zipRow->addStretch(1);
    zipRow->addWidget(screenkit::addButton(buttons_, QStringLiteral("Zip Data"), this));
    zipRow->addStretch(1);
    outer->addLayout(zipRow);
    outer->addSpacing(8);
    outer->addWidget(screenkit::heading(QStringLiteral("Step #2: Copy Compressed File To:"), this));
    auto* copyRow = new QHBoxLayout;
    copyRow->addStretch(1);
    copyRow->addWidget(screenkit::addButton(buttons_, QStringLiteral("Floppy (A:)"), this));
    copyRow->addWidget(screenkit::addButton(buttons_, QStringLiteral("Hard Drive"), this));
    copyRow->addStretch(1);
    outer->addLayout(copyRow);
    auto* exitRow = new QHBoxLayout;
    exitRow->addStretch(1);
    exitRow->addWidget(screenkit::addButton(buttons_, QStringLiteral("Exit"), this));
    outer->addLayout(exitRow);

    // `this->ctx()` avoids the constructor parameter of the same name. For the single-rodeo
    // option, the old rodeo number is wiped before the picker opens, so only a fresh pick can
    // reach the export.
    connect(options_, &ui::OptionGroup::chosen, this, [this](int i) {
        this->ctx().state->set(vars::xchoice, i + 1);
        if (i == 0) {
            this->ctx().state->set(vars::xrodnum, 0);
            openChild(QStringLiteral("pickrodeo"));
        }
    });
    connect(buttons_[QStringLiteral("Zip Data")], &ui::SmButt::clicked, this, &CopyFileScreen::zipData);
    connect(buttons_[QStringLiteral("Floppy (A:)")], &ui::SmButt::clicked, this, &CopyFileScreen::toFloppy);
    connect(buttons_[QStringLiteral("Hard Drive")], &ui::SmButt::clicked, this, &CopyFileScreen::toHardDrive);
    // Tables are closed before the screen is asked to close; closing() does the same for other
    // ways out.
    connect(buttons_[QStringLiteral("Exit")], &ui::SmButt::clicked, this, [this] {
        closeAllTables();
        closeScreen();
    });
    resize(520, 330);
}

void CopyFileScreen::closeAllTables()
{
    if (ctx().tables) ctx().tables->closeAll();
}

void CopyFileScreen::closing()
{
    closeAllTables();
}

// Writes the output for the chosen option into the zips folder. The single-rodeo case finishes
// inside its own branch, and the rest of the method handles the two archives.
void CopyFileScreen::zipData()
{
    ui::Interaction& ia = *ctx().interaction;
    // Index plus one, as in `xchoice`: -1 becomes 0 and leaves at once, while 0 becomes 1, the
    // single-rodeo export.
    const int choice = options_->choice() + 1;
    if (choice == 0) return;
    closeAllTables();
    if (choice == 1) {
        const RodeoScoresFile r = writeRodeoScores(*ctx().db, *ctx().tables, ctx().state->integer(vars::xrodnum));
        // Comes before the check of `r`, so tables do not stay open behind an error message.
        closeAllTables();
        if (!r.ok()) {
            ui::present(ia, data::Outcome(r.outcome).inBox(caption()).withBell());
            return;
        }
        ia.timed(QStringLiteral("Selection Complete..."), 2, true);
        ia.tell(kInfoTitle, generatedText(r.fileName, QStringLiteral("STATE")), ui::Icon::Information);
        return;
    }
    // Of the two values left, 2 selects the master data and 3 the full backup; the time passed in
    // comes from the screen's context.
    const ArchiveResult r =
        writeBackup(*ctx().db, choice == 2 ? ArchiveKind::MasterData : ArchiveKind::Full, screenkit::nowOf(ctx()));
    if (!r.ok()) {
        ui::present(ia, data::Outcome(r.outcome).inBox(caption()).withBell());
        return;
    }
    ia.timed(QStringLiteral("Compression Complete..."), 2, true);
    // Strips the folder from the path, as the message text already mentions it.
    ia.tell(kInfoTitle, generatedText(QFileInfo(r.path).fileName(), QStringLiteral("RODEO")), ui::Icon::Information);
}

// Returns the picked path, or an empty string. `cancelled` is set only when the dialog yields no
// file; if the zips folder is unavailable it stays false, because an error has been presented
// already.
QString CopyFileScreen::chooseArchive(bool* cancelled)
{
    *cancelled = false;
    const data::Result<QString> zips = zipsFolder(*ctx().db);
    if (!zips) {
        ui::present(*ctx().interaction, data::Outcome(zips.outcome).inBox(caption()));
        return {};
    }
    ui::FileDialog d;
    d.title = QStringLiteral("Choose a Compressed File");
    d.caption = QStringLiteral("Compressed Files");
    d.extension = QStringLiteral("ZIP");
    d.okText = QStringLiteral("OK");
    d.directory = zips.value;
    const ui::FileAnswer a = ctx().interaction->openFile(d);
    // A blank path is treated like a dismissed dialog.
    if (a.kind != ui::FileAnswer::Chosen || a.path.trimmed().isEmpty()) {
        *cancelled = true;
        return {};
    }
    return a.path;
}

void CopyFileScreen::toFloppy()
{
    ui::Interaction& ia = *ctx().interaction;
    bool cancelled = false;
    const QString file = chooseArchive(&cancelled);
    // Not shown after a zips error, which has had its own message; the next line stops both cases.
    if (cancelled) ia.timed(QStringLiteral("No file selected..."), 2);
    if (file.isEmpty()) return;
    const FileCopy c = copyToFloppy(file, floppyFolder());
    // Each result ends in one message. Only Failed presents the outcome, because the size limit
    // has its own fixed text.
    switch (c.result) {
        case FileCopy::TooLarge:
            ia.timed(QStringLiteral("File is to large to fit on floppy!"), 2, true);
            break;
        case FileCopy::Failed:
            ui::present(ia, data::Outcome(c.outcome).inBox(caption()).withBell());
            break;
        case FileCopy::Copied:
            ia.timed(QStringLiteral("Copy Complete..."), 2, true);
            break;
    }
}

void CopyFileScreen::toHardDrive()
{
    // Unlike the floppy copy, this one closes the tables before the dialog appears.
    closeAllTables();
    ui::Interaction& ia = *ctx().interaction;
    bool cancelled = false;
    const QString file = chooseArchive(&cancelled);
    // Covers both a cancel and a zips failure, without a further message for either.
    if (file.isEmpty()) return;
    ui::FileDialog d;
    d.title = QStringLiteral("Compressed File:");
    d.caption = QStringLiteral("Compressed Files");
    d.extension = QStringLiteral("ZIP");
    // Offers the source path as the starting point for the target.
    d.directory = file;
    const QString target = ia.saveFile(d);
    // Backing out of the save dialog ends the copy quietly.
    if (target.trimmed().isEmpty()) return;
    const FileCopy c = copyFileTo(file, target);
    if (!c.ok()) {
        ui::present(ia, data::Outcome(c.outcome).inBox(caption()).withBell());
        return;
    }
    ia.timed(QStringLiteral("Copy Complete..."), 2, true);
}

}  // namespace exchange
