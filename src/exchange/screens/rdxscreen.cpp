/*
 * Shows one check box per entry of reindexBoxes() and rebuilds the ticked ones when Process is
 * clicked. process() turns the ticks into box numbers and hands them to runReindex() along with
 * callbacks, which report back through the pictures, the ticks and the status line while the run
 * is under way. A run that succeeds closes the screen; a failed one leaves it open for another
 * try. Tables are closed when the screen is built, around each run and when it closes.
 */
#include "exchange/screens/rdxscreen.h"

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

namespace {

const QString kPointer = QStringLiteral("arrow2.png");
const QString kDone = QStringLiteral("a_save1.bmp");

// The object name changes with the picture, so it tells which of the two a row shows at the
// moment.
void setPicture(QLabel* l, const QString& name)
{
    l->setObjectName(name);
    l->setPixmap(ui::loadPicture(name));
}

}  // namespace

RdxScreen::RdxScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("rdx"), parent)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("rdx"), ui::HelpPolicy::OnActivate);
    closeAllTables();

    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 1);
    pack_ = new ui::OptionGroup({QStringLiteral("Pack Data")}, Qt::Vertical, this);
    pack_->setChoice(0);
    // A single choice that stays chosen.
    connect(pack_, &ui::OptionGroup::chosen, this, [this] { pack_->setChoice(0); });
    left->addWidget(pack_);
    auto* grid = new QGridLayout;
    left->addLayout(grid);
    // The grid row comes from b.number, but the list position comes from the order of
    // reindexBoxes(). process() looks up box n at index n - 1, so the entries must be numbered 1,
    // 2, 3 and so on without gaps: box 3 sits in row 2 and at index 2.
    for (const ReindexBox& b : reindexBoxes()) {
        auto* pointer = screenkit::picture(kPointer, this);
        pointer->setFixedSize(24, 20);
        pointer->hide();
        auto* box = new QCheckBox(b.caption, this);
        box->setObjectName(QStringLiteral("box%1").arg(b.number));
        grid->addWidget(pointer, b.number - 1, 0);
        grid->addWidget(box, b.number - 1, 1);
        pointers_ << pointer;
        boxes_ << box;
    }
    status_ = new QLineEdit(this);
    status_->setObjectName(QStringLiteral("xstatus"));
    ui::makeStatusLine(status_);
    left->addWidget(status_);

    auto* right = new QVBoxLayout;
    outer->addLayout(right);
    right->addWidget(screenkit::picture(QStringLiteral("rdx1.png"), this), 0, Qt::AlignHCenter);
    right->addStretch(1);
    // The captions double as keys of buttons_ and must match the lookups below letter for letter.
    // A misspelt key would make operator[] insert and return a null button.
    for (const char* c : {"Flag ALL", "Clea ALL", "Process", "Exit"}) {
        ui::SmButt* b = ui::makeButton(QString::fromLatin1(c), this);
        buttons_.insert(QString::fromLatin1(c), b);
        right->addWidget(b);
    }
    connect(buttons_[QStringLiteral("Flag ALL")], &ui::SmButt::clicked, this, [this] {
        for (QCheckBox* b : boxes_) b->setChecked(true);
    });
    connect(buttons_[QStringLiteral("Clea ALL")], &ui::SmButt::clicked, this, [this] {
        for (QCheckBox* b : boxes_) b->setChecked(false);
    });
    connect(buttons_[QStringLiteral("Process")], &ui::SmButt::clicked, this, &RdxScreen::process);
    connect(buttons_[QStringLiteral("Exit")], &ui::SmButt::clicked, this, [this] {
        closeAllTables();
        closeScreen();
    });
    // Shows the text already in the application state. It bypasses setStatus(), so it does not
    // appear in statusSeen_.
    status_->setText(ctx.state->str(vars::xstatus));
    resize(560, 420);
}

void RdxScreen::closeAllTables()
{
    if (ctx().tables) ctx().tables->closeAll();
}

void RdxScreen::closing()
{
    closeAllTables();
}

// repaint() draws the new text at once, whereas update() would leave it waiting for the event loop
// while the reindex is still working.
void RdxScreen::setStatus(const QString& text)
{
    ctx().state->set(vars::xstatus, text);
    status_->setText(text);
    statusSeen_ << text;
    status_->repaint();
}

// With both buttons hidden during a run, they can neither start a second run nor leave the screen
// halfway.
void RdxScreen::showButtons(bool on)
{
    buttons_[QStringLiteral("Process")]->setVisible(on);
    buttons_[QStringLiteral("Exit")]->setVisible(on);
}

void RdxScreen::process()
{
    for (QLabel* p : pointers_) p->hide();
    showButtons(false);
    closeAllTables();
    QList<int> ticked;
    // Box numbers start at 1: ticks at indexes 0 and 2 give the list 1, 3.
    for (int i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isChecked()) ticked << i + 1;

    ReindexProgress progress;
    progress.status = [this](const QString& s) { setStatus(s); };
    progress.boxStarted = [this](int n) {
        setPicture(pointers_[n - 1], kPointer);
        pointers_[n - 1]->show();
    };
    // A finished box loses its tick. After a failure the ticks that remain are the boxes not yet
    // reported done, and the next Process takes just those.
    progress.boxDone = [this](int n) {
        setPicture(pointers_[n - 1], kDone);
        boxes_[n - 1]->setChecked(false);
    };
    const ReindexRun r = runReindex(*ctx().db, *ctx().tables, ticked, progress);
    closeAllTables();
    ui::Interaction& ia = *ctx().interaction;
    if (!r.ok()) {
        showButtons(true);
        ui::present(ia, data::Outcome(r.outcome).inBox(caption()).withBell());
        return;
    }
    ia.bell();
    setStatus(QStringLiteral(" COMPLETE... "));
    showButtons(true);
    // A failed pack does not make r.ok() false. The run still counts as complete, so the outcome
    // appears as a warning and the screen closes as usual.
    if (r.packFailed) ui::present(ia, data::Outcome(r.outcome).inBox(caption(), data::Icon::Warning));
    ia.timed(QStringLiteral(" Please wait..."), 2);
    closeScreen();
}

}  // namespace exchange
