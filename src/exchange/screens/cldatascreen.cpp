/*
 * Lets the user tick kinds of old data and clears them in one run. The checkboxes are built from
 * clearBoxes(), and process() turns the ticked ones into numbers, asks for confirmation, offers a
 * full backup and then calls clearData(). Refusing the confirmation or a failed backup ends the
 * run before anything is cleared.
 */
#include "exchange/screens/cldatascreen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/tableuse.h"
#include "exchange/archive.h"
#include "exchange/maintenance.h"
#include "exchange/screens/screenkit.h"
#include "ui/buttons.h"
#include "ui/interaction.h"
#include "ui/look.h"
#include "ui/optiongroup.h"
#include "ui/picbuttons.h"

namespace exchange {

ClDataScreen::ClDataScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::Screen(ctx, QStringLiteral("cldata"), parent)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    top->addWidget(new QLabel(QStringLiteral("Check the appropriate box to delete that data"), this), 1);
    top->addWidget(screenkit::picture(QStringLiteral("cldata.png"), this));
    // The boxes are appended in list order, and both process() and box() treat position plus one
    // as the box number. The numbers from clearBoxes() must therefore run 1, 2, 3 and so on.
    for (const ClearBox& b : clearBoxes()) {
        auto* box = new QCheckBox(b.caption, this);
        box->setObjectName(QStringLiteral("box%1").arg(b.number));
        outer->addWidget(box);
        boxes_ << box;
    }
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch(1);
    for (const char* c : {"Process", "Cancel"}) {
        ui::SmButt* b = ui::makeButton(QString::fromLatin1(c), this);
        buttons_.insert(QString::fromLatin1(c), b);
        row->addWidget(b);
    }
    row->addStretch(1);
    connect(buttons_[QStringLiteral("Process")], &ui::SmButt::clicked, this, &ClDataScreen::process);
    connect(buttons_[QStringLiteral("Cancel")], &ui::SmButt::clicked, this, [this] { closeScreen(); });
    resize(440, 320);
}

void ClDataScreen::closing()
{
    if (ctx().tables) ctx().tables->closeAll();
}

void ClDataScreen::process()
{
    ui::Interaction& ia = *ctx().interaction;
    QList<int> ticked;
    // Ticking the first and third boxes gives {1, 3}.
    for (int i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isChecked()) ticked << i + 1;
    // With nothing ticked, both questions are skipped and only the closing message appears.
    if (!ticked.isEmpty()) {
        data::Database& db = *ctx().db;
        const qint64 season = ctx().state->integer(vars::xcurryear);
        // No is the default here, so an absent-minded Enter does not clear data; the backup
        // question below defaults to Yes.
        if (ia.ask(kClearConfirmTitle, clearConfirmText(ticked, season, highestMemyear(db)), ui::Icon::Question,
                   ui::Button::No) != ui::Button::Yes)
            return;
        // Declining the backup does not cancel the run; it goes straight on to clearing.
        if (ia.ask(kClearBackupTitle, clearBackupText(), ui::Icon::Question, ui::Button::Yes) == ui::Button::Yes) {
            if (ctx().tables) ctx().tables->closeAll();
            const ArchiveResult backup =
                writeBackup(db, ArchiveKind::Full, ctx().clock ? ctx().clock->now() : QDateTime::currentDateTime());
            if (!backup.ok()) {
                // Copied so the extra line can assure the user that the data is untouched.
                data::Outcome o = backup.outcome;
                o.message += QStringLiteral("\nNothing was cleared.");
                ui::present(ia, o.inBox(caption()).withBell());
                return;
            }
        }
        // Repeated because the close above happens only when a backup is made.
        if (ctx().tables) ctx().tables->closeAll();
        const ClearRun r = clearData(db, *ctx().tables, ticked, season);
        if (!r.ok()) {
            ui::present(ia, data::Outcome(r.outcome).inBox(caption()).withBell());
            return;
        }
    }
    ia.timed(QStringLiteral("Process Complete..."), 2, true);
}

}  // namespace exchange
