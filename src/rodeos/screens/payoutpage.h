#pragma once

#include <QHash>
#include <optional>

#include "rodeos/payout.h"
#include "rodeos/screens/rodeopage.h"
#include "ui/spinners.h"

namespace ui {
class MoneyEdit;
}

namespace rodeos {

// The places spinner also tells which way an arrow stepped: from 0 (a new
// rodeo) both arrows land on 1, and only the direction says which rule runs.
class PlacesSpinner : public ui::RangeSpinner {
    Q_OBJECT
public:
    explicit PlacesSpinner(QWidget* parent = nullptr);
    void stepBy(int steps) override;

signals:
    void stepped(int value, int steps);
};

// "Payout Breakdown": the two place-band tables, the payout splits and the
// "# of Places to Pay" spinner. Typed fields write into the screen copy; the
// band and split rules run whenever a typed field is left; the places rule
// runs on activation and on the spinner's arrows.
class PayoutPage : public RodeoPage {
    Q_OBJECT
public:
    static QString placesCaption() { return QStringLiteral("# of Places to Pay"); }
    static QString splitsCaption() { return QStringLiteral("% to pay each place...    (each cloumn = 100%)"); }

    PayoutPage(const ui::AppContext& ctx, RodeoEditorState& state, QWidget* parent = nullptr);
    ~PayoutPage() override;

    QString helpId() const override { return QStringLiteral("rodeo3-2"); }
    void activated() override;
    void flush() override;
    void showCopy() override;

    // The spinner's value, which "Save" stores in `payplace`.
    int placesToPay() const;

    PlacesSpinner* spinner() const { return spin_; }
    ui::MoneyEdit* field(const QString& name) const { return fields_.value(name); }

private:
    PlacesToPay& places();
    ui::MoneyEdit* makeField(const QString& name, const QString& mask, bool typed, QWidget* parent);
    void fieldLeft(const QString& name);
    void arrowed(int value, int steps);
    void show(const QStringList& names);
    void showEnabled();

    std::optional<PlacesToPay> places_;
    data::EditMode placesMode_ = data::EditMode::List;
    QHash<QString, ui::MoneyEdit*> fields_;
    PlacesSpinner* spin_ = nullptr;
};

}  // namespace rodeos
