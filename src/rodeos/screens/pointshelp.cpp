/*
 * Builds a help window from fixed texts: the explained settings, one example, and the results of
 * that example with the check box off and on. label, figure and resultsBox make the parts and name
 * them, and the constructor stacks them in one vertical layout. No number is computed or read from
 * a rodeo, so the example figures, the results and the notes must be kept consistent by hand.
 * paintEvent puts a picture or a plain colour behind them.
 */
#include "rodeos/screens/pointshelp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/picbuttons.h"
#include "ui/registry.h"

namespace rodeos {

namespace {

QLabel* label(const QString& text, const QString& name, QWidget* parent, bool bold = false, bool wrap = false)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(wrap);
    if (bold) {
        // The font is copied, changed and set back, so family and size stay as inherited and only
        // the weight differs.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A number in a small framed box, as the settings show on the rodeo editor.
QLabel* figure(const QString& text, const QString& name, QWidget* parent)
{
    auto* l = label(text, name, parent, true);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(40);
    // A QLabel does not fill its background by default; without this the white set below would not
    // show and whatever lies behind would come through.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    return l;
}

// "Points Awarded:" with the event and all-around results of one case.
QGroupBox* resultsBox(const QString& title, const QString& prefix, const QString& aaCount, const QString& aaPoints,
                      const QStringList& notes, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    // The prefix keeps the names of the two result boxes apart: "unchecked" gives uncheckedBox and
    // uncheckedAaCount, "checked" gives checkedBox and checkedAaCount.
    box->setObjectName(prefix + QStringLiteral("Box"));
    auto* v = new QVBoxLayout(box);
    v->addWidget(label(QStringLiteral("Points Awarded:"), prefix + QStringLiteral("Awarded"), box, true));
    auto* g = new QGridLayout;
    g->addWidget(label(QStringLiteral("Event"), prefix + QStringLiteral("EventCaption"), box), 0, 0);
    // The event line is fixed for both cases because the check box does not affect event points.
    // With 10 points for 1st and a step of 1, the 8 entries receive 10 down to 10 - 7 = 3.
    g->addWidget(figure(QStringLiteral("8"), prefix + QStringLiteral("EventCount"), box), 0, 1);
    g->addWidget(label(QStringLiteral("10,9,8,7,6,5,4,3"), prefix + QStringLiteral("EventPoints"), box, true), 0, 2);
    g->addWidget(label(QStringLiteral("All Around"), prefix + QStringLiteral("AaCaption"), box), 1, 0);
    g->addWidget(figure(aaCount, prefix + QStringLiteral("AaCount"), box), 1, 1);
    // Wrapping is on for this list, and the stretch on column 2 gives it the spare width.
    g->addWidget(label(aaPoints, prefix + QStringLiteral("AaPoints"), box, true, true), 1, 2);
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    // Notes are numbered from 1 in their object names, so the first one of the checked case is
    // checkedNote1.
    for (int i = 0; i < notes.size(); ++i)
        v->addWidget(label(notes[i], prefix + QStringLiteral("Note") + QString::number(i + 1), box, false, true));
    // The two boxes stand side by side with different numbers of notes; the stretch keeps the
    // shorter content at the top.
    v->addStretch(1);
    return box;
}

}  // namespace

PointsHelp::PointsHelp(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("hlp1"), parent)
{
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    // No id of its own: F1 shows the topic of the rodeo editor's general page.
    setHelpId(QString(), ui::HelpPolicy::None);
    setWindowTitle(caption());

    auto* root = new QVBoxLayout(this);

    auto* settings = new QGroupBox(this);
    settings->setObjectName(QStringLiteral("settingsBox"));
    auto* sg = new QGridLayout(settings);
    // The caption for first-place points occurs twice, first for event points and then for all
    // around points, so the order of the rows carries the meaning.
    const QList<std::pair<QString, QString>> explained = {
        {QStringLiteral("# of Event Places - "),
         QStringLiteral("The total number of positions that can be awarded event points.")},
        {QStringLiteral("# of Points for 1st  -  "),
         QStringLiteral("The most event points that can be awarded for first place.")},
        {QStringLiteral("# of All Around Places  -  "),
         QStringLiteral("The total number of positions that can be awarded all around points.")},
        {QStringLiteral("# of Points for 1st  -  "),
         QStringLiteral("The most all around points that can be awarded for first place.")},
        {QStringLiteral("Based on # of Entries (check box)  -  "),
         QStringLiteral("When the box is checked, all around points are worked out from the number of entries in "
                        "each event.")},
    };
    for (int i = 0; i < explained.size(); ++i) {
        // Names go by row number because captions repeat: the two first-place rows become heading2
        // and heading4.
        const QString n = QString::number(i + 1);
        // Top alignment keeps the heading level with the first line of an explanation that wraps.
        sg->addWidget(label(explained[i].first, QStringLiteral("heading") + n, settings, true), i, 0,
                      Qt::AlignTop | Qt::AlignRight);
        sg->addWidget(label(explained[i].second, QStringLiteral("explain") + n, settings, false, true), i, 1);
    }
    sg->setColumnStretch(1, 1);
    root->addWidget(settings);

    root->addWidget(label(QStringLiteral("EXAMPLE:"), QStringLiteral("example"), this, true));
    auto* example = new QGroupBox(this);
    example->setObjectName(QStringLiteral("exampleBox"));
    auto* eg = new QGridLayout(example);
    const QList<std::pair<QString, QString>> figures = {
        {QStringLiteral("# of Event Places"), QStringLiteral("10")},
        {QStringLiteral("# of points for 1st"), QStringLiteral("10")},
        {QStringLiteral("# of All Around Places"), QStringLiteral("15")},
        {QStringLiteral("# of points for 1st"), QStringLiteral("150")},
        {QStringLiteral("# of Entries"), QStringLiteral("8")},
    };
    // All pairs share one row, caption in column 2i and figure in column 2i + 1. The fourth pair,
    // i = 3, puts its caption in column 6 and 150 in column 7.
    for (int i = 0; i < figures.size(); ++i) {
        const QString n = QString::number(i + 1);
        eg->addWidget(label(figures[i].first, QStringLiteral("setting") + n, example), 0, 2 * i, Qt::AlignRight);
        eg->addWidget(figure(figures[i].second, QStringLiteral("value") + n, example), 0, 2 * i + 1);
    }
    root->addWidget(example);

    auto* cases = new QHBoxLayout;
    // 15 is the number of places set, not the number awarded: with 8 entries the list ends at the
    // eighth place, 150 - 7 x 10 = 80.
    cases->addWidget(resultsBox(
        QStringLiteral("Box NOT checked:"), QStringLiteral("unchecked"), QStringLiteral("15"),
        QStringLiteral("150, 140, 130, 120, 110, 100, 90, 80"),
        {QStringLiteral("From place to place the points fall by the points for 1st divided by the number of places: "
                        "10 / 10 = 1 event point and 150 / 15 = 10 all around points. The 8 entries take the first "
                        "8 places.")},
        this));
    // Here the count is the 6 places that share the total. The percentages add up to 100, so the
    // six amounts must add up to 540; check both sums when changing any figure.
    cases->addWidget(resultsBox(
        QStringLiteral("Box checked:"), QStringLiteral("checked"), QStringLiteral("6"),
        QStringLiteral("156.6, 129.6, 102.6, 75.6, 48.6, 27.0"),
        {QStringLiteral("The box affects All Around points only."),
         QStringLiteral("Points = 500 + 5 for each entry in the event. These total points go to the top 6 places by "
                        "29%, 24%, 19%, 14%, 9% and 5%."),
         QStringLiteral("8 entries give 500 + 8 x 5 = 540 points: 540 x 29% = 156.6, 540 x 24% = 129.6, and so on "
                        "down to 540 x 5% = 27.0.")},
        this));
    root->addLayout(cases);

    resize(720, 520);
}

// Runs before the child widgets paint, so the boxes appear on top. The picture is stretched to the
// window's current size, and a solid colour stands in when it cannot be loaded.
void PointsHelp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap back = ui::loadPicture(QStringLiteral("tmplcyan.jpg"));
    if (back.isNull())
        p.fillRect(rect(), QColor(0, 170, 190));
    else
        p.drawPixmap(rect(), back);
}

// Uses the same "hlp1" that the constructor passes to ui::Screen; keep the two equal.
void registerPointsHelp(ui::ScreenRegistry& registry)
{
    registry.add<PointsHelp>(QStringLiteral("hlp1"));
}

}  // namespace rodeos
