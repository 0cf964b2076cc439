/*
 * Ties the widgets of a form to the fields of a data record. The constructor finds each widget by
 * its object name, configure() fits it to the field's definition, and attach() routes its signals
 * into userEdited() and userLeft(). Those two store the value when live_ is set, then call the
 * registered hooks, all inside run(), and finally emit a signal. load() carries values from the
 * record to the widgets and store() carries them back, with value() giving the normalised form in
 * between.
 */
#include "ui/formbinder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <stdexcept>

#include "ui/action.h"
#include "ui/dateedit.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/spinners.h"

namespace ui {

namespace {

// Dynamic property set by markReadOnly() and read by isMarkedReadOnly(); store() skips fields
// whose widget carries it.
const char* const kReadOnlyProperty = "rdReadOnly";

// Opening a popup or switching to another window takes the focus only for a while, so neither
// counts as leaving the field.
bool realDeparture(const QFocusEvent* e)
{
    return e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason;
}

// The digits of a number mask for a field: "99999", "999.99".
QString numberMask(const data::FieldDef& f)
{
    // The width includes the decimal point: width 6 with 2 decimals leaves 3 whole digits, width 5
    // with none leaves 5. At least one whole digit is kept, so width 2 with 2 decimals gives 9.99.
    const int whole = std::max(1, f.width - f.decimals - (f.decimals > 0 ? 1 : 0));
    QString m(whole, QLatin1Char('9'));
    if (f.decimals > 0) m += QLatin1Char('.') + QString(f.decimals, QLatin1Char('9'));
    return m;
}

}  // namespace

void markReadOnly(QWidget* w, bool on)
{
    if (!w) return;
    w->setProperty(kReadOnlyProperty, on);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(on);
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setReadOnly(on);
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) s->setReadOnly(on);
    // These have no read-only state of their own, so mouse input is shut off here and keyboard
    // input by the focus policy below.
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<OptionGroup*>(w) || qobject_cast<QComboBox*>(w))
        w->setAttribute(Qt::WA_TransparentForMouseEvents, on);
    if (on) {
        // The original policy is saved only the first time; marking a widget twice would otherwise
        // save NoFocus as the one to restore.
        if (!w->property("rdFocusPolicy").isValid()) w->setProperty("rdFocusPolicy", int(w->focusPolicy()));
        w->setFocusPolicy(Qt::NoFocus);
    } else if (w->property("rdFocusPolicy").isValid()) {
        w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->property("rdFocusPolicy").toInt()));
    }
    QPalette pal = w->palette();
    if (on) {
        const QColor window = w->palette().color(QPalette::Window);
        pal.setColor(QPalette::Base, window);
        pal.setColor(QPalette::Text, w->palette().color(QPalette::WindowText));
    } else {
        // An empty palette lets the widget inherit its colours again; it also drops colours set on
        // the widget by other code.
        pal = QPalette();
    }
    w->setPalette(pal);
}

// Limits the width to the average capital times one more than the length, plus 12 pixels. At 8
// pixels a capital, 10 characters give 100, or 124 for a combo box, and 60 characters count as 40
// and give 340. The maximum is never set below the widget's minimum width.
void sizeToField(QWidget* w, int chars)
{
    if (!w || chars <= 0) return;
    constexpr int kMostChars = 40;  // longer values scroll in their box
    const QString capitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QFontMetrics fm = w->fontMetrics();
    const double perChar = fm.horizontalAdvance(capitals) / double(capitals.size());
    int width = static_cast<int>(perChar * (std::min(chars, kMostChars) + 1)) + 12;
    if (qobject_cast<QComboBox*>(w)) width += 24;  // its arrow
    w->setMaximumWidth(std::max(width, w->minimumWidth()));
}

bool isMarkedReadOnly(const QWidget* w)
{
    return w && w->property(kReadOnlyProperty).toBool();
}

FormBinder::FormBinder(QWidget* form, data::Record& copy, const FieldList& fields, QObject* parent)
    : QObject(parent ? parent : form), copy_(copy)
{
    // The field definitions come from the record's table, so nothing can be bound without one.
    const data::TableDef* table = copy.def();
    if (!table) throw std::invalid_argument("a form bound to a record without a table");
    for (const BoundField& f : fields) {
        Bound b;
        b.setup = f;
        b.def = table->field(f.field);
        if (!b.def) throw std::invalid_argument(("unknown field " + f.field + " in " + table->name).toStdString());
        // The widget's object name must equal the field name exactly.
        b.widget = form->findChild<QWidget*>(f.field);
        if (!b.widget) throw std::invalid_argument(("no widget for field " + f.field).toStdString());
        if (bound_.contains(f.field)) throw std::invalid_argument(("field bound twice: " + f.field).toStdString());
        order_ << f.field;
        bound_.insert(f.field, b);
    }
    // Widgets are changed and connected only after every field has been found, so an unknown
    // field, a missing widget or a double binding throws before any of them is touched.
    for (const QString& name : order_) {
        Bound& b = bound_[name];
        configure(b);
        attach(b);
    }
}

FormBinder::~FormBinder() = default;

// From this call on, run() sends stores and hooks through ui::guard(). Before it, an exception
// from a hook leaves through the signal handler that called it.
void FormBinder::guard(const AppContext& ctx, const QString& title)
{
    ctx_ = ctx;
    title_ = title;
    guarded_ = true;
}

// Throws for a field that is not on the form, whereas widget() answers nullptr, so widget() can be
// used to ask whether a field is bound.
const FormBinder::Bound& FormBinder::bound(const QString& field) const
{
    auto it = bound_.constFind(field);
    if (it == bound_.constEnd()) throw std::invalid_argument(("field not on this form: " + field).toStdString());
    return it.value();
}

QWidget* FormBinder::widget(const QString& field) const
{
    auto it = bound_.constFind(field);
    return it == bound_.constEnd() ? nullptr : it->widget;
}

const BoundField& FormBinder::setup(const QString& field) const
{
    return bound(field).setup;
}

// The casts run from the most derived class down, here and in the methods below: a DateEdit is
// also a MaskedEdit and a QLineEdit, and a later branch would treat it as plain text.
void FormBinder::configure(Bound& b)
{
    const data::FieldDef& f = *b.def;
    QWidget* w = b.widget;
    if (qobject_cast<DateEdit*>(w)) {
        // its own MM/DD/YYYY mask
    } else if (auto* m = qobject_cast<MoneyEdit*>(w)) {
        m->setMask(b.setup.mask.isEmpty() ? numberMask(f) : b.setup.mask);
    } else if (auto* e = qobject_cast<MaskedEdit*>(w)) {
        // A mask from the setup wins over the one derived from the field; the field's width is
        // used only when neither applies. Upper case is set only for fields without a mask.
        if (!b.setup.mask.isEmpty())
            e->setMask(b.setup.mask);
        else if (f.kind == data::FieldKind::Number)
            e->setMask(numberMask(f));
        else if (f.width > 0)
            e->setWidth(f.width);
        if (b.setup.mask.isEmpty() && f.kind != data::FieldKind::Number) e->setUpperCase(b.setup.upper);
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
        if (f.width > 0 && f.kind == data::FieldKind::Text) l->setMaxLength(f.width);
    } else if (auto* o = qobject_cast<OptionGroup*>(w)) {
        // Button i stands for options[i] in load() and value(), so both lists must have the same
        // length.
        if (b.setup.options.size() != o->count())
            throw std::invalid_argument(("options of " + f.name + " do not match its buttons").toStdString());
    }
    if (f.kind == data::FieldKind::Text && f.width > 0 && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)))
        sizeToField(w, f.width);
    if (b.setup.readOnly) markReadOnly(w);
}

// Connects the signals for editing and leaving by widget type. Widgets without a leaving signal of
// their own get this object as event filter, and eventFilter() reports their departure. The
// lambdas capture the field name by value because they outlive this call.
void FormBinder::attach(Bound& b)
{
    const QString field = b.setup.field;
    QWidget* w = b.widget;
    auto edited = [this, field] { userEdited(field); };
    auto left = [this, field] { userLeft(field); };
    if (auto* d = qobject_cast<DateEdit*>(w)) {
        // A half-typed date is not reported as an edit, so neither the record nor the hooks see
        // it; an emptied field is.
        connect(d, &QLineEdit::textEdited, this, [this, d, field] {
            if (d->isAcceptable()) userEdited(field);
        });
        connect(d, &MaskedEdit::left, this, left);
    } else if (auto* m = qobject_cast<MoneyEdit*>(w)) {
        connect(m, &QLineEdit::textEdited, this, edited);
        connect(m, &MoneyEdit::left, this, left);
    } else if (auto* e = qobject_cast<MaskedEdit*>(w)) {
        connect(e, &QLineEdit::textEdited, this, edited);
        connect(e, &MaskedEdit::left, this, left);
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
        connect(l, &QLineEdit::textEdited, this, edited);
        l->installEventFilter(this);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        connect(p, &QPlainTextEdit::textChanged, this, edited);
        p->installEventFilter(this);
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        // A click is a finished choice, so it counts as both editing and leaving without waiting
        // for the focus to move.
        connect(c, &QCheckBox::clicked, this, [edited, left] {
            edited();
            left();
        });
    } else if (auto* o = qobject_cast<OptionGroup*>(w)) {
        connect(o, &OptionGroup::chosen, this, edited);
        // The focus sits on the single buttons, not on the group, so each button is watched.
        for (int i = 0; i < o->count(); ++i) o->option(i)->installEventFilter(this);
    } else if (auto* r = qobject_cast<RangeSpinner*>(w)) {
        connect(r, &RangeSpinner::typed, this, edited);
        connect(r, &RangeSpinner::arrowed, this, edited);
        connect(r, &QAbstractSpinBox::editingFinished, this, left);
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        // This signal also fires when code sets the value; load() blocks it for that reason.
        connect(s, &QSpinBox::valueChanged, this, edited);
        connect(s, &QAbstractSpinBox::editingFinished, this, left);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        // Sent only when the user picks an entry, not when the index is set by code.
        connect(cb, &QComboBox::activated, this, edited);
        cb->installEventFilter(this);
    } else {
        throw std::invalid_argument(("a widget the form cannot bind: " + field).toStdString());
    }
}

bool FormBinder::eventFilter(QObject* watched, QEvent* event)
{
    // The base class result is returned in the end, so the widget still handles its own focus
    // event.
    if (event->type() == QEvent::FocusOut && realDeparture(static_cast<QFocusEvent*>(event))) {
        for (const QString& name : order_) {
            const Bound& b = bound_[name];
            if (watched == b.widget) {
                userLeft(name);
                break;
            }
            if (auto* o = qobject_cast<OptionGroup*>(b.widget)) {
                bool mine = false;
                for (int i = 0; i < o->count(); ++i) mine = mine || watched == o->option(i);
                if (!mine) continue;
                // Moving between the buttons of one group is no departure.
                QWidget* to = QApplication::focusWidget();
                // The departure is reported only if the widget now holding the focus is none of
                // the group's buttons.
                bool inside = false;
                for (int i = 0; i < o->count(); ++i) inside = inside || to == o->option(i);
                if (!inside) userLeft(name);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void FormBinder::run(const std::function<void()>& f)
{
    if (guarded_)
        ui::guard(ctx_, title_, f);
    else
        f();
}

// The value is stored before the hooks run, so with live_ set they find the new value in the
// record. Under guard() an exception ends the store and hooks early, but the signal is still
// emitted.
void FormBinder::userEdited(const QString& field)
{
    run([this, field] {
        if (live_) store(field);
        for (const auto& h : editHooks_.value(field)) h();
    });
    emit edited(field);
}

void FormBinder::userLeft(const QString& field)
{
    run([this, field] {
        if (live_) {
            // A date that does not exist is not stored and the record keeps its old one; the hooks
            // below run all the same.
            if (auto* d = qobject_cast<DateEdit*>(widget(field)); !d || d->isAcceptable()) store(field);
        }
        for (const auto& h : leaveHooks_.value(field)) h();
        if (anyLeave_) anyLeave_(field);
    });
    emit left(field);
}

// An unknown field throws at registration instead of leaving a hook that would never run. Hooks of
// one field run in the order they were added.
void FormBinder::onLeave(const QString& field, std::function<void()> hook)
{
    (void)bound(field);
    leaveHooks_[field].append(std::move(hook));
}

void FormBinder::onEdit(const QString& field, std::function<void()> hook)
{
    (void)bound(field);
    editHooks_[field].append(std::move(hook));
}

void FormBinder::setReadOnly(const QString& field, bool on)
{
    markReadOnly(bound(field).widget, on);
}

void FormBinder::load()
{
    for (const QString& f : order_) load(f);
}

void FormBinder::load(const QStringList& fields)
{
    for (const QString& f : fields) load(f);
}

// Shows the record's value in the widget. Signals are blocked meanwhile, so filling the form does
// not count as an edit and does not write back to the record.
void FormBinder::load(const QString& field)
{
    const Bound& b = bound(field);
    QWidget* w = b.widget;
    const data::FieldDef& f = *b.def;
    const QSignalBlocker block(w);
    if (auto* d = qobject_cast<DateEdit*>(w)) {
        d->setIsoValue(copy_.text(field));
    } else if (auto* m = qobject_cast<MoneyEdit*>(w)) {
        m->setValue(copy_.fixed(field));
    } else if (auto* e = qobject_cast<MaskedEdit*>(w)) {
        e->setValue(f.kind == data::FieldKind::Number ? copy_.fixed(field).toString() : copy_.text(field));
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
        l->setText(f.kind == data::FieldKind::Number ? copy_.fixed(field).toString() : copy_.text(field));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(copy_.text(field));
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        c->setChecked(copy_.logical(field));
    } else if (auto* o = qobject_cast<OptionGroup*>(w)) {
        const QVariant stored = copy_.raw(field);
        int choice = -1;
        // Options are compared in the normalised form the record holds, not as written in the
        // setup. If none matches, the choice stays -1 and no button is selected.
        for (int i = 0; i < b.setup.options.size(); ++i)
            if (data::Record::normalise(f, b.setup.options[i]) == stored) choice = i;
        const QSignalBlocker inner(o);
        o->setChoice(choice);
    } else if (auto* r = qobject_cast<RangeSpinner*>(w)) {
        r->setValueQuietly(static_cast<int>(copy_.integer(field)));
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        s->setValue(static_cast<int>(copy_.integer(field)));
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        cb->setCurrentIndex(cb->findText(copy_.text(field)));
    }
}

// Reads the widget and normalises the value for the field. An invalid QVariant means there is
// nothing to store: a date that is not acceptable, or an option group without a choice.
QVariant FormBinder::value(const QString& field) const
{
    const Bound& b = bound(field);
    QWidget* w = b.widget;
    const data::FieldDef& f = *b.def;
    QVariant v;
    if (auto* d = qobject_cast<DateEdit*>(w)) {
        if (!d->isAcceptable()) return {};
        v = d->isoValue();
    } else if (auto* m = qobject_cast<MoneyEdit*>(w)) {
        v = QVariant::fromValue(m->value());
    } else if (auto* e = qobject_cast<MaskedEdit*>(w)) {
        v = e->value();
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
        v = l->text();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        v = p->toPlainText();
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        v = c->isChecked();
    } else if (auto* o = qobject_cast<OptionGroup*>(w)) {
        const int i = o->choice();
        if (i < 0) return {};
        v = b.setup.options.value(i);
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        v = qint64(s->value());
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        v = cb->currentText();
    }
    return data::Record::normalise(f, v);
}

void FormBinder::store()
{
    for (const QString& f : order_) store(f);
}

// Read-only fields and invalid values are skipped, so the record keeps what it had. The value
// comes from value() already normalised and is set as it is.
void FormBinder::store(const QString& field)
{
    if (isMarkedReadOnly(bound(field).widget)) return;
    const QVariant v = value(field);
    if (!v.isValid()) return;
    copy_.setRaw(copy_.def()->fieldIndex(field), v);
}

}  // namespace ui
