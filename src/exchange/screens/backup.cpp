/*
 * Builds three screens that move rodeo data out of and into the program: one writes backups and
 * copies them elsewhere, one picks a rodeo, and one restores or imports. They pass values through
 * the shared application state: `xrodnum` carries the picked rodeo to the scores export, and
 * `gcfilename` carries the chosen file to the unzip step. The work itself is done by the archive,
 * copy and scores functions, whose outcomes are turned into messages here. Tables are closed
 * before an export, backup, import or restore starts, and again when a screen closes.
 */
#include "exchange/screens/backup.h"

#include "data/names.h"
#include "data/appvars.h"
#include "data/appstate.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/settings.h"
#include "data/tableuse.h"
#include "exchange/archive.h"
#include "exchange/filecopy.h"
#include "exchange/rodeoscores.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"
#include "ui/recordtablemodel.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace exchange {

namespace {

const QString kInfoTitle = QStringLiteral("INFORMATION....");

// `secretary` is the bare word put before SECRETARY, so "STATE" ends the message with "SEND TO THE
// STATE SECRETARY!".
QString generatedText(const QString& file, const QString& secretary)
{
    return QStringLiteral("THE FILE ") + file + QStringLiteral(" HAS BEEN GENERATED IN THE \"ZIPS\" FOLDER!\n") +
           QStringLiteral("THIS IS THE FILE YOU NEED TO ATTACH TO\n") + QStringLiteral("AN EMAIL AND SEND TO THE ") +
           secretary + QStringLiteral(" SECRETARY!");
}

// The context's clock wins when there is one; the system time is only the fallback.
QDateTime nowOf(const ui::AppContext& ctx) { return ctx.clock ? ctx.clock->now() : QDateTime::currentDateTime(); }

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The caption doubles as the lookup key. Later `buttons_[...]` lookups must spell it identically,
// because QHash's operator[] inserts a null pointer for an unknown key instead of failing.
ui::SmButt* addButton(QHash<QString, ui::SmButt*>& into, const QString& caption, QWidget* parent)
{
    ui::SmButt* b = ui::makeButton(caption, parent);
    into.insert(caption, b);
    return b;
}

}  // namespace

// ---- copyfile

CopyFileScreen::CopyFileScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("copyfile"), parent)
{
    setWindowTitle(caption());
    setWindowLook({});
    setHelpId(QStringLiteral("backup"), ui::HelpPolicy::OnActivate);
    // Starts at 0 for "nothing chosen"; the handler below stores the option's index plus one, so
    // the three options become 1 to 3.
    ctx.state->set(vars::xchoice, 0);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading(QStringLiteral("Step #1: Compressing Data"), this));
    options_ = new ui::OptionGroup({QStringLiteral("Backup Data To Send To State Secretary (single rodeo)"),
                                    QStringLiteral("Backup To Send To Rodeo Secretary (full backup)"),
                                    QStringLiteral("Full Backup of Data")},
                                   Qt::Vertical, this);
    options_->setObjectName(QStringLiteral("xchoice"));
    options_->option(0)->setToolTip(QStringLiteral(
        "Use this backup if you want to send the results of an individual rodeo to the State Secretary..."));
    options_->option(1)->setToolTip(
        QStringLiteral("Use this backup if you want to send the master data to a Rodeo Secretary.  PREVIOUS SCORES "
                       "WILL NOT BE INCLUDED ..."));
    options_->option(2)->setToolTip(
        QStringLiteral("Use this option if you want to perform a full backup of your data for storage..."));
    // No option is preselected. choice() is then expected to be -1, which zipData() turns into 0
    // and ignores.
    options_->setChoice(-1);
    outer->addWidget(options_);
    auto* zipRow = new QHBoxLayout;
    zipRow->addStretch(1);
    zipRow->addWidget(addButton(buttons_, QStringLiteral("Zip Data"), this));
    zipRow->addStretch(1);
    outer->addLayout(zipRow);
    outer->addSpacing(8);
    outer->addWidget(heading(QStringLiteral("Step #2: Copy Compressed File To:"), this));
    auto* copyRow = new QHBoxLayout;
    copyRow->addStretch(1);
    copyRow->addWidget(addButton(buttons_, QStringLiteral("Floppy (A:)"), this));
    copyRow->addWidget(addButton(buttons_, QStringLiteral("Hard Drive"), this));
    copyRow->addStretch(1);
    outer->addLayout(copyRow);
    auto* exitRow = new QHBoxLayout;
    exitRow->addStretch(1);
    exitRow->addWidget(addButton(buttons_, QStringLiteral("Exit"), this));
    outer->addLayout(exitRow);

    // Inside the lambda, `this->ctx()` is needed because plain `ctx` names the constructor's
    // parameter. The first option also needs a rodeo, so `xrodnum` is reset before the picker
    // opens; a number from an earlier pick cannot survive if the picker is left without choosing.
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

void CopyFileScreen::closing() { closeAllTables(); }

// Runs step 1 for the chosen option. Option 1 writes the scores file of one rodeo and returns
// early; options 2 and 3 share the archive path below. Either way a failure is shown with a bell,
// and the success messages are skipped.
void CopyFileScreen::zipData()
{
    ui::Interaction& ia = *ctx().interaction;
    // Shifts the zero-based option index to match `xchoice`: -1 becomes 0 (nothing chosen, so
    // nothing happens), and 2 becomes 3 (full backup).
    const int choice = options_->choice() + 1;
    if (choice == 0) return;
    closeAllTables();
    if (choice == 1) {
        // The number comes from the picker by way of the state. If no rodeo was picked it is 0,
        // and it is passed on unchanged for the writer to judge.
        const RodeoScoresFile r = writeRodeoScores(*ctx().db, *ctx().tables, ctx().state->integer(vars::xrodnum));
        // Closed before the outcome is examined, so the failure path leaves the tables closed as
        // well.
        closeAllTables();
        if (!r.ok()) {
            // `r` is const, so the caption and bell are added to a copy of its outcome.
            ui::present(ia, data::Outcome(r.outcome).inBox(caption()).withBell());
            return;
        }
        ia.timed(QStringLiteral("Selection Complete..."), 2, true);
        ia.tell(kInfoTitle, generatedText(r.fileName, QStringLiteral("STATE")), ui::Icon::Information);
        return;
    }
    // Choice 2 gives the master data archive; the only other value that gets this far, 3, gives
    // the full one.
    const ArchiveResult r = writeBackup(*ctx().db, choice == 2 ? ArchiveKind::MasterData : ArchiveKind::Full, nowOf(ctx()));
    if (!r.ok()) {
        ui::present(ia, data::Outcome(r.outcome).inBox(caption()).withBell());
        return;
    }
    ia.timed(QStringLiteral("Compression Complete..."), 2, true);
    // Only the file name is shown, since the message already names the folder. Both kinds of
    // archive use the RODEO wording.
    ia.tell(kInfoTitle, generatedText(QFileInfo(r.path).fileName(), QStringLiteral("RODEO")), ui::Icon::Information);
}

// An empty result has two causes, which `cancelled` tells apart: false means the zips folder could
// not be had and the user has already been told, true means the dialog gave no usable file and the
// caller may say so.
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
    // A confirmed dialog with a blank path counts as a cancel, so callers need only test for an
    // empty string.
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
    // Speaks only for a real cancel; after a zips failure a second message would be misleading.
    // Both cases then leave at the empty test below.
    if (cancelled) ia.timed(QStringLiteral("No file selected..."), 2);
    if (file.isEmpty()) return;
    const FileCopy c = copyToFloppy(file, floppyFolder());
    // An oversized file has a result of its own and gets a plain timed notice, whereas other
    // failures present the outcome carried in `c`.
    switch (c.result) {
    case FileCopy::TooLarge: ia.timed(QStringLiteral("File is to large to fit on floppy!"), 2, true); break;
    case FileCopy::Failed: ui::present(ia, data::Outcome(c.outcome).inBox(caption()).withBell()); break;
    case FileCopy::Copied: ia.timed(QStringLiteral("Copy Complete..."), 2, true); break;
    }
}

void CopyFileScreen::toHardDrive()
{
    closeAllTables();
    ui::Interaction& ia = *ctx().interaction;
    bool cancelled = false;
    // `cancelled` is required by the call but not read here: backing out of this dialog ends the
    // copy silently, unlike the floppy route.
    const QString file = chooseArchive(&cancelled);
    if (file.isEmpty()) return;
    ui::FileDialog d;
    d.title = QStringLiteral("Compressed File:");
    d.caption = QStringLiteral("Compressed Files");
    d.extension = QStringLiteral("ZIP");
    // The save dialog starts from the full path of the source file, not just its folder.
    d.directory = file;
    const QString target = ia.saveFile(d);
    // No target means the user backed out, so nothing is copied and nothing is said.
    if (target.trimmed().isEmpty()) return;
    const FileCopy c = copyFileTo(file, target);
    if (!c.ok()) {
        ui::present(ia, data::Outcome(c.outcome).inBox(caption()).withBell());
        return;
    }
    ia.timed(QStringLiteral("Copy Complete..."), 2, true);
}

// ---- pickrodeo

PickRodeoScreen::PickRodeoScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("pickrodeo"), parent)
{
    setWindowTitle(caption());
    setWindowLook({});
    setHelpId({}, ui::HelpPolicy::None);
    // The shared hold is taken before the source is set up on the same table, and kept in a member
    // so that it lasts until closing() releases it.
    if (ctx.tables) rodeo_ = data::TableHold(*ctx.tables, tbl::rodeo, data::TableHold::Mode::Shared);
    source_ = std::make_unique<ui::TableSource>(*ctx.db, tbl::rodeo, QStringLiteral("rnum"));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new QLabel(QStringLiteral("Highlight The Rodeo You Want To Send"), this));
    model_ = new ui::RecordTableModel(this);
    // The model gets a bare pointer; `source_` stays the owner.
    model_->setSource(source_.get());
    model_->setColumns({{QStringLiteral("Rodeo #"), fields::rodeo::rodnum, 70},
                        {QStringLiteral("Name"), fields::rodeo::rname, 220},
                        {QStringLiteral("City"), fields::rodeo::rcity, 150},
                        {QStringLiteral("Date"), fields::rodeo::rdate, 90}});
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("rodeos"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting must stay off: choose() uses the grid's row number directly as an index into
    // `source_`, so a reordered view would return the wrong rodeo.
    grid_->setSortingEnabled(false);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->verticalHeader()->hide();
    for (int c = 0; c < model_->columnCount(); ++c) grid_->setColumnWidth(c, model_->column(c).width);
    // Makes the first rodeo the current one, so Select works without a click in the grid.
    if (model_->rowCount() > 0) grid_->selectRow(0);
    outer->addWidget(grid_, 1);

    select_ = new ui::SmButt(this);
    select_->setObjectName(QStringLiteral("Select"));
    // The ten leading spaces push the word to the right within the button.
    select_->setButtCaption(QString(10, QLatin1Char(' ')) + QStringLiteral("Select"));
    select_->setFontBold(false);
    select_->setBtnUpName(QStringLiteral("horseup.png"));
    select_->init();
    select_->setFixedSize(160, 40);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(select_);
    row->addStretch(1);
    outer->addLayout(row);
    connect(select_, &ui::SmButt::clicked, this, &PickRodeoScreen::choose);
    resize(580, 360);
}

// Defined here because the header only forward-declares ui::TableSource, and destroying the
// unique_ptr needs the complete type.
PickRodeoScreen::~PickRodeoScreen() = default;

void PickRodeoScreen::choose()
{
    // Falls back to the first row when the grid has no current one, and to -1 for an empty table.
    // That -1 is stored as rodeo number 0, the same value the copy screen sets before opening this
    // one.
    const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : (source_->size() > 0 ? 0 : -1);
    ctx().state->set(vars::xrodnum, row >= 0 ? source_->row(row).integer(fields::rodeo::rodnum) : 0);
    closeScreen();
}

void PickRodeoScreen::closing()
{
    // The screen gives up its own hold before the general close.
    rodeo_.release();
    if (ctx().tables) ctx().tables->closeAll();
}

// ---- restfile

RestFileScreen::RestFileScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("restfile"), parent)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("restfile"), ui::HelpPolicy::OnActivate);
    // A single blank stands for "no file"; unzip() trims the value, so it reads as empty there.
    ctx.state->set(vars::gcfilename, QStringLiteral(" "));
    ctx.state->set(vars::xchoice, 0);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading(QStringLiteral("Step #1: Select Compressed File"), this));
    options_ = new ui::OptionGroup(
        {QStringLiteral("Restore ALL Data From Backup"), QStringLiteral("Import Rodeo Scores From Secretary")}, Qt::Vertical,
        this);
    options_->setObjectName(QStringLiteral("xchoice"));
    options_->setChoice(-1);
    outer->addWidget(options_);
    ui::SmButt* location = addButton(buttons_, QStringLiteral("File Location"), this);
    location->setFontSize(10);
    location->init();
    auto* locRow = new QHBoxLayout;
    locRow->addStretch(1);
    locRow->addWidget(location);
    locRow->addStretch(1);
    outer->addLayout(locRow);
    outer->addSpacing(8);
    outer->addWidget(heading(QStringLiteral("Step #2: Expand Compressed File"), this));
    auto* unzipRow = new QHBoxLayout;
    unzipRow->addStretch(1);
    unzipRow->addWidget(addButton(buttons_, QStringLiteral("Unzip Files"), this));
    unzipRow->addWidget(addButton(buttons_, QStringLiteral("Exit"), this));
    unzipRow->addStretch(1);
    outer->addLayout(unzipRow);
    auto* floppy = new QLabel(QStringLiteral("If your backup is stored on a floppy, PLACE FLOPPY IN DRIVE FIRST!!!"), this);
    floppy->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    outer->addWidget(floppy);

    // Stores 1 for a full restore and 2 for a scores import. The restore option also clears the
    // rodeo number, which has no meaning for a whole archive.
    connect(options_, &ui::OptionGroup::chosen, this, [this](int i) {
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

void RestFileScreen::closing() { closeAllTables(); }

// Asks for the file and leaves its path in `gcfilename`; nothing is opened or unpacked until
// unzip() runs. The chosen option decides the wording and the extension, so it should be picked
// first: ZIP for a full restore, ROD for rodeo scores.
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
    // Written on every answer, so cancelling the dialog also drops a file chosen earlier.
    ctx().state->set(vars::gcfilename,
                     a.kind == ui::FileAnswer::Chosen && !a.path.trimmed().isEmpty() ? a.path : QStringLiteral(" "));
}

// Carries out step 2 on the path left in the state. A scores import replaces the entries of one
// rodeo and returns early, while a restore goes on to refresh the settings held in memory.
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
        // Closed on success and failure alike, before the result is looked at.
        closeAllTables();
        if (!r.ok()) {
            ui::present(ia, data::Outcome(r.outcome).inBox(caption()).withBell());
            return;
        }
        ia.timed(QStringLiteral("Import of Data Files Complete..."), 2, true);
        return;
    }
    const RestoreResult r = restoreArchive(*ctx().db, *ctx().tables, file, nowOf(ctx()));
    if (!r.ok()) {
        ui::present(ia, data::Outcome(r.outcome).inBox(caption()).withBell());
        return;
    }
    // The restore may have replaced the settings table, so the copies kept in the application
    // state are loaded again. If the settings cannot be read, the old copies stay.
    if (const auto sysinfo = data::Settings(*ctx().db).read()) ctx().state->loadSettingsCopies(*sysinfo);
    // A successful restore can still carry a notice, which is told before the closing message.
    if (!r.notice().isEmpty()) ia.tell(caption(), r.notice(), ui::Icon::Information);
    ia.timed(QStringLiteral("Expansion of Files Complete..."), 2, true);
}

}  // namespace exchange
