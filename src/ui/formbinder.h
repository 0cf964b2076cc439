#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "data/record.h"
#include "ui/appcontext.h"

class QWidget;

namespace ui {

// How a screen shows one field of its record, beyond what the field's
// definition gives (kind, width, decimals).
struct BoundField {
    BoundField() = default;
    BoundField(const QString& name) : field(name) {}  // NOLINT: a field name alone is a plain bound field
    BoundField(const char* name) : field(QString::fromLatin1(name)) {}  // NOLINT

    QString field;
    QString mask;        // a MaskedEdit's or MoneyEdit's mask; empty: from the definition
    bool upper = false;  // a MaskedEdit without mask keeps every letter a capital
    bool readOnly = false;
    QStringList options;  // an OptionGroup: the stored value of each option, in order

    BoundField& masked(const QString& m)
    {
        mask = m;
        return *this;
    }
    BoundField& upperCase(bool on = true)
    {
        upper = on;
        return *this;
    }
    BoundField& readOnlyField(bool on = true)
    {
        readOnly = on;
        return *this;
    }
    BoundField& choices(const QStringList& values)
    {
        options = values;
        return *this;
    }
};
using FieldList = QList<BoundField>;

// Gives every field widget the look of a field that cannot be changed: read-only,
// skipped by Tab and drawn on the window's colour. One look for every screen.
void markReadOnly(QWidget* w, bool on = true);
bool isMarkedReadOnly(const QWidget* w);
// An entry box (line edit, masked edit, drop-down) no wider than `chars`
// capitals need, so a two-character box is not as wide as a long one.
void sizeToField(QWidget* w, int chars);

// Binds the widgets of a form to a copy of a record: each field of the list to
// the widget under `form` whose object name is the field's name. Widgets it
// knows: MaskedEdit (text, or a number shown by its digits), DateEdit, MoneyEdit
// (numbers with decimals), QLineEdit, QPlainTextEdit (memo), QCheckBox (logical),
// OptionGroup (one stored value per option), RangeSpinner and QSpinBox (whole
// numbers), QComboBox (its text).
//
// load() shows the copy without reporting edits. While live (the default) each
// edit the user makes goes into the copy at once; otherwise only store() and the
// screen's own hooks write it. A leave hook runs when the cursor leaves a field
// (a check box: when it is clicked), after the field's value went into a live copy.
// With guard() set, every store and hook runs as a user action: an exception is
// caught, rolled back and shown under the given title.
class FormBinder : public QObject {
    Q_OBJECT
public:
    // A field missing from the record's table, or without a widget of that
    // name under `form`, throws std::invalid_argument.
    FormBinder(QWidget* form, data::Record& copy, const FieldList& fields, QObject* parent = nullptr);
    ~FormBinder() override;

    void setLive(bool on) { live_ = on; }
    bool live() const { return live_; }
    void guard(const AppContext& ctx, const QString& title);

    QStringList fields() const { return order_; }
    bool has(const QString& field) const { return bound_.contains(field); }
    QWidget* widget(const QString& field) const;
    template <class W>
    W* widgetAs(const QString& field) const
    {
        return qobject_cast<W*>(widget(field));
    }
    const BoundField& setup(const QString& field) const;
    data::Record& copy() { return copy_; }

    void load();
    void load(const QString& field);
    void load(const QStringList& fields);
    void store();
    void store(const QString& field);
    // What the widget holds, in the field's stored form (QString, qint64, bool).
    // Invalid for a date that does not exist or an option-less choice.
    QVariant value(const QString& field) const;

    void onLeave(const QString& field, std::function<void()> hook);
    void onEdit(const QString& field, std::function<void()> hook);
    // A hook for every field left (the field's name is passed).
    void onAnyLeave(std::function<void(const QString&)> hook) { anyLeave_ = std::move(hook); }

    // Marks a field read-only (or editable again) after binding.
    void setReadOnly(const QString& field, bool on);

signals:
    void edited(const QString& field);
    void left(const QString& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bound {
        BoundField setup;
        const data::FieldDef* def = nullptr;
        QWidget* widget = nullptr;
    };
    void attach(Bound& b);
    void configure(Bound& b);
    void userEdited(const QString& field);
    void userLeft(const QString& field);
    void run(const std::function<void()>& f);
    const Bound& bound(const QString& field) const;

    data::Record& copy_;
    QHash<QString, Bound> bound_;
    QStringList order_;
    QHash<QString, QList<std::function<void()>>> leaveHooks_;
    QHash<QString, QList<std::function<void()>>> editHooks_;
    std::function<void(const QString&)> anyLeave_;
    bool live_ = true;
    bool guarded_ = false;
    AppContext ctx_;
    QString title_;
};

}  // namespace ui
