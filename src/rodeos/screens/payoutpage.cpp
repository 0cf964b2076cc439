#include "rodeos/screens/payoutpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "data/names.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/maskededit.h"
#include "ui/picbuttons.h"

namespace rodeos {

namespace {

// A heading picture of the page, or its text when the picture is not in the data folder.
QLabel* heading(const QString& picture, const QString& text, const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    const QPixmap p = ui::loadPicture(picture);
    if (p.isNull()) {
        l->setText(text);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    } else {
        l->setPixmap(p);
        l->setToolTip(text);
    }
    return l;
}

QLabel* number(int n, const QString& name, QWidget* parent)
{
    auto* l = new QLabel(QString::number(n), parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

// ---- PlacesSpinner

PlacesSpinner::PlacesSpinner(QWidget* parent) : ui::RangeSpinner(parent) {}

void PlacesSpinner::stepBy(int steps)
{
    ui::RangeSpinner::stepBy(steps);
    emit stepped(value(), steps);
}

// ---- PayoutPage

PayoutPage::PayoutPage(const ui::AppContext& ctx, RodeoEditorState& state, QWidget* parent)
    : RodeoPage(ctx, state, parent)
{
    setObjectName(QStringLiteral("payoutPage"));
    // Close rows, so the editor fits a 1024x768 display.
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(4);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    // The two band tables: band K from field 2K-1 to field 2K pays K places;
    // band 10 runs from field 19 up.
    const struct {
        bool level1;
        const char* picture;
        const char* text;
        const char* name;
    } tables[] = {{true, "cat1.png", "Payout level 1 events", "levTable"},
                  {false, "cat2.png", "All other events", "rlevTable"}};
    for (const auto& t : tables) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QString::fromLatin1(t.name));
        auto* g = new QGridLayout(box);
        g->setVerticalSpacing(2);
        g->addWidget(heading(QString::fromLatin1(t.picture), QString::fromLatin1(t.text),
                             QString::fromLatin1(t.name) + QStringLiteral("Heading"), box),
                     0, 0, 1, 9);
        // Bands 1 to 5, then 6 to 10 beside them.
        for (int k = 1; k <= 10; ++k) {
            const int r = k <= 5 ? k : k - 5;
            const int c = k <= 5 ? 0 : 5;
            g->addWidget(number(k, QStringLiteral("%1Band%2").arg(QString::fromLatin1(t.name)).arg(k), box), r, c);
            const int lower = 2 * k - 1;
            g->addWidget(makeField(bandField(t.level1, lower), QStringLiteral("999"), false, box), r, c + 1);
            if (k <= 9) {
                g->addWidget(new QLabel(QStringLiteral("-"), box), r, c + 2);
                g->addWidget(makeField(bandField(t.level1, lower + 1), QStringLiteral("999"), true, box), r, c + 3);
            } else {
                g->addWidget(new QLabel(QStringLiteral("+"), box), r, c + 2);
            }
        }
        g->setColumnMinimumWidth(4, 12);
        top->addWidget(box);
    }

    auto* placesBox = new QVBoxLayout;
    top->addLayout(placesBox);
    auto* placesLabel = new QLabel(placesCaption(), this);
    placesLabel->setObjectName(QStringLiteral("placesCaption1"));
    placesBox->addWidget(placesLabel);
    spin_ = new PlacesSpinner(this);
    spin_->setObjectName(fields::rodeo::payplace);
    spin_->setRanges(1, 10);
    spin_->setValueQuietly(0);
    spin_->setMaximumWidth(70);
    placesBox->addWidget(spin_);
    placesBox->addStretch(1);
    top->addStretch(1);

    connect(spin_, &PlacesSpinner::stepped, this, &PayoutPage::arrowed);
    connect(spin_, &ui::RangeSpinner::typed, this, [this](int v) { places().typed(v); });
    connect(spin_, &ui::RangeSpinner::typedOutOfRange, this, [this](int) {
        if (ctx_.interaction) ctx_.interaction->bell();
    });

    // The splits: one column per number of places paid, one row per place.
    auto* splits = new QGroupBox(this);
    splits->setObjectName(QStringLiteral("splitTable"));
    auto* sg = new QGridLayout(splits);
    sg->setVerticalSpacing(2);
    sg->addWidget(heading(QStringLiteral("contest.png"), splitsCaption(), QStringLiteral("splitsHeading"), splits), 0,
                  0, 1, 11);
    auto* captionSplits = new QLabel(splitsCaption(), splits);
    captionSplits->setObjectName(QStringLiteral("splitsCaption"));
    sg->addWidget(captionSplits, 1, 1, 1, 10);
    auto* placesLabel2 = new QLabel(placesCaption(), splits);
    placesLabel2->setObjectName(QStringLiteral("placesCaption2"));
    sg->addWidget(placesLabel2, 2, 1, 1, 10, Qt::AlignHCenter);
    for (int n = 1; n <= 10; ++n) sg->addWidget(number(n, QStringLiteral("placesPaid%1").arg(n), splits), 3, n);
    for (int k = 1; k <= 10; ++k) sg->addWidget(number(k, QStringLiteral("place%1").arg(k), splits), 3 + k, 0);
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= n; ++k) {
            // pay1_1 and the last place of every row are computed, never typed.
            ui::MoneyEdit* e = makeField(splitField(n, k), QStringLiteral("999.99"), k < n, splits);
            e->setProperty("control", splitControl(n, k));
            sg->addWidget(e, 3 + k, n);
        }
    // Spare width goes to the right of the table, so the place numbers stay beside their fields.
    sg->setColumnStretch(11, 1);
    outer->addWidget(splits);
    outer->addStretch(1);
}

PayoutPage::~PayoutPage() = default;

ui::MoneyEdit* PayoutPage::makeField(const QString& name, const QString& mask, bool typed, QWidget* parent)
{
    auto* e = new ui::MoneyEdit(mask, parent);
    e->setObjectName(name);
    e->setMaximumWidth(mask.size() > 3 ? 64 : 44);
    fields_.insert(name, e);
    if (!typed) {
        // Shown only; a computed split may fall below zero.
        ui::markReadOnly(e);
        e->setAllowNegative(true);
        return e;
    }
    e->setSelectOnEntry(true);
    connect(e, &QLineEdit::textEdited, this, [this, e, name] { st_.copy.setFixed(name, e->value()); });
    connect(e, &ui::MoneyEdit::left, this, [this, name] { fieldLeft(name); });
    return e;
}

PlacesToPay& PayoutPage::places()
{
    // The editor sets its mode before the first activation; the spinner's
    // session starts with the mode it is used in.
    if (!places_ || placesMode_ != st_.mode) {
        places_.emplace(st_.mode);
        placesMode_ = st_.mode;
    }
    return *places_;
}

int PayoutPage::placesToPay() const
{
    return places_ ? places_->spinner() : static_cast<int>(st_.copy.integer(fields::rodeo::payplace));
}

void PayoutPage::fieldLeft(const QString& name)
{
    ui::MoneyEdit* e = fields_.value(name);
    if (!e) return;
    st_.copy.setFixed(name, e->value());
    QStringList changed = name.startsWith(QLatin1String("pay")) ? splitRule(st_.copy, name) : bandRule(st_.copy, name);
    changed << name;
    show(changed);
}

void PayoutPage::arrowed(int value, int steps)
{
    if (steps == 0) return;
    PlacesToPay& p = places();
    if (value == p.spinner()) return;  // the arrow could not move the value
    const QStringList changed = steps > 0 ? p.upClick(st_.copy, value) : p.downClick(st_.copy, value);
    show(changed);
    showEnabled();
}

void PayoutPage::activated()
{
    places().activate(st_.copy);
    spin_->setValueQuietly(places().spinner());
    showCopy();
}

void PayoutPage::showCopy()
{
    show(fields_.keys());
    showEnabled();
}

void PayoutPage::flush()
{
    // A number typed into the spinner and not yet taken counts as typed.
    if (auto* edit = spin_->findChild<QLineEdit*>(); edit && edit->isModified()) emit spin_->editingFinished();
    places().storeInto(st_.copy);
}

void PayoutPage::show(const QStringList& names)
{
    for (const QString& n : names)
        if (ui::MoneyEdit* e = fields_.value(n)) {
            const QSignalBlocker block(e);
            e->setValue(st_.copy.fixed(n));
        }
}

void PayoutPage::showEnabled()
{
    const PlacesToPay& p = places();
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= n; ++k)
            if (ui::MoneyEdit* e = fields_.value(splitField(n, k))) e->setEnabled(p.rowEnabled(n));
}

}  // namespace rodeos
