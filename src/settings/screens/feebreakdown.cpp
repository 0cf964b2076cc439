/*
 * Lets the user pick a classification and add, change or delete its fee lines in a grid editor.
 * The row source at the top reads the lines of one classification into memory and alters that list
 * after the database has taken a change. The screen below copies the combo box choice into the
 * source before it refreshes the grid, because the reload query filters by it. activated() fills
 * the box with its signals blocked and sets the classification itself; later choices arrive
 * through chooseClassification(). A shared hold on the classification table is taken on
 * activation, then kept or released depending on how the screen is left.
 */
#include "settings/screens/feebreakdown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tableuse.h"
#include "settings/feebreak.h"
#include "ui/emptyhint.h"
#include "ui/formbinder.h"
#include "ui/maskededit.h"

namespace settings {

namespace {

// updateRow() copies these fields and setField() accepts no others. lnum and ridclss are absent,
// so an edit cannot renumber a line or move it to another classification.
const QStringList kEditable{fields::feebrk::sdesc, fields::feebrk::amt, fields::feebrk::nsamt, fields::feebrk::uamt,
                            fields::feebrk::onetime};

}  // namespace

// The lines of one classification in line-number order, written at once. A new
// line takes its number in the same step as it is written.
class FeeLineSource : public ui::RowSource {
public:
    // The class stands outside the unnamed namespaces because the header forward-declares it as
    // the return type of lines(). The database is held by reference and must outlive the source.
    explicit FeeLineSource(data::Database& db) : db_(db), table_(db, tbl::feebrk) { order_ = QStringLiteral("lnum"); }

    // Trimmed because reload() compares it with trim(ridclss), so outer blanks on either side do
    // not hide a line. The loaded rows still belong to the previous classification until reload()
    // runs.
    void setClassification(const QString& c) { class_ = c.trimmed(); }
    QString classification() const { return class_; }

    const data::TableDef& def() const override { return table_.def(); }
    int size() const override { return static_cast<int>(rows_.size()); }
    const data::Record& row(int i) const override { return rows_[i]; }
    bool setOrder(const QString&) override { return false; }

    bool reload() override
    {
        // The read is judged by lastError() alone, so an error left over from an earlier call
        // would make a good read return false.
        db_.clearError();
        rows_ = table_.ordered(QStringLiteral("lnum"), QStringLiteral("trim(ridclss) = ?"), {class_});
        return !db_.lastError();
    }
    int appendRow(const data::Record& r) override
    {
        data::Record line = r;
        // Set from the source whatever the record carries, so a new line lands in the
        // classification whose list is open.
        line.setText(fields::feebrk::ridclss, class_);
        error_.clear();
        const data::Outcome added = addFeeLine(db_, line);
        if (!added.ok()) {
            // addFeeLine() reports through its own outcome, so the text comes from there and not
            // from failed(). The list is untouched and -1 stands for "no row".
            error_ = added.message;
            return -1;
        }
        rows_.append(line);
        // The index of the new row: with three lines loaded, the fourth gets index 3.
        return static_cast<int>(rows_.size()) - 1;
    }
    bool updateRow(int i, const data::Record& r) override
    {
        if (i < 0 || i >= rows_.size()) return false;
        // The number and the classification of a line never change; of the rest
        // only what was changed here is written, never over another station's change.
        data::Record line = rows_[i];
        // The index is looked up in r's own definition, so r must have one that contains the
        // editable fields.
        for (const QString& f : kEditable) line.set(f, r.raw(r.def()->fieldIndex(f)));
        // rows_[i] is the line as last read or written here and serves as the "before" side of the
        // comparison. It is replaced after the write has succeeded; replacing it earlier would
        // leave no difference to write.
        if (!table_.updateChangedFields(rows_[i], line)) return failed();
        rows_[i] = line;
        return true;
    }
    bool setField(int i, const QString& field, const QVariant& value) override
    {
        if (i < 0 || i >= rows_.size() || !kEditable.contains(field)) return false;
        // A single-field edit goes through updateRow() on a copy, so it gets the same comparison
        // and failure handling as a full entry.
        data::Record r = rows_[i];
        r.set(field, value);
        return updateRow(i, r);
    }
    bool removeRow(int i) override
    {
        if (i < 0 || i >= rows_.size()) return false;
        // The row leaves the list after the database has deleted it. Later rows then move up:
        // after removing index 1, the former index 2 is index 1.
        if (!table_.remove(rows_[i].id())) return failed();
        rows_.removeAt(i);
        return true;
    }
    QString lastError() const override { return error_; }
    bool lastFailureStale() const override { return stale_; }

private:
    // Call this directly after the failing call, since it reads the database's last error. It
    // returns false so that callers can hand its result straight on.
    bool failed()
    {
        const data::DbError e = db_.lastError();
        error_ = e.userMessage();
        stale_ = e.kind == data::DbError::Stale;
        return false;
    }

    data::Database& db_;
    data::Table table_;
    QString class_;
    // The lines of class_ as this station last read or wrote them; updateRow() compares new values
    // with these.
    QList<data::Record> rows_;
    QString error_;
    bool stale_ = false;
};

namespace {

QList<ui::ColumnSpec> columns()
{
    using Show = ui::ColumnSpec::Show;
    auto col = [](const char* caption, const QString& field, int width, Show show) {
        ui::ColumnSpec c(QString::fromLatin1(caption), field, width);
        c.show = show;
        return c;
    };
    return {
        col("Description", fields::feebrk::sdesc, 260, Show::Text),
        col("$ Amt. (stock)", fields::feebrk::amt, 100, Show::Money),
        col("$ Amt. (non-stock)", fields::feebrk::nsamt, 120, Show::Money),
        col("Keep $", fields::feebrk::uamt, 60, Show::Check),
        col("One Time Charge?", fields::feebrk::onetime, 130, Show::Check),
    };
}

ui::GridEditor::Settings editorSettings()
{
    // After a save or cancel the grid lands on its first line, after a delete on the same
    // position. The two "empty" settings cover a classification that has no lines yet.
    ui::GridEditor::Settings s;
    ui::GridEditor::DeleteQuestion q;
    q.text = FeeBreakdown::deleteText();
    s.deleteQuestion = q;
    s.afterSave = ui::GridEditor::Landing::FirstRow;
    s.afterCancel = ui::GridEditor::Landing::FirstRow;
    s.afterDelete = ui::GridEditor::Landing::SameRow;
    s.editOnEmptyOpensBlank = true;
    s.askOnEmptyDelete = true;
    return s;
}

}  // namespace

// caption() and the helper functions need no object, so they can supply the base class arguments
// before this screen exists. ctx.db is dereferenced here and must be set.
FeeBreakdown::FeeBreakdown(const ui::AppContext& ctx, QWidget* parent)
    : ui::GridEditor(ctx, QStringLiteral("feebreak"), caption(), std::make_unique<FeeLineSource>(*ctx.db), columns(),
                     editorSettings(), parent)
{
    ui::WindowLook look;
    look.closeButton = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("entry fees"), ui::HelpPolicy::OnActivate);
    setClosesAllTablesOnExit(true);

    classRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(classRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Classification"), classRow_));
    classes_ = new QComboBox(classRow_);
    classes_->setObjectName(fields::ridclass::ridclss);
    classes_->setMinimumWidth(200);
    ui::setEmptyHint(classes_, QStringLiteral("No classifications yet: add them under Utilities, Classes."));
    row->addWidget(classes_);
    row->addStretch(1);
    // Index 0 puts the row above whatever the base class has already laid out.
    mainLayout()->insertWidget(0, classRow_);
    connect(classes_, &QComboBox::currentIndexChanged, this, [this] { chooseClassification(); });

    // Each entry widget is named after its field, and bindEntry() below lists the same names. A
    // renamed widget needs its binding changed too.
    sdesc_ = new QLineEdit;
    sdesc_->setObjectName(fields::feebrk::sdesc);
    sdesc_->setMaxLength(40);
    addEntryField(QStringLiteral("Description"), sdesc_);
    amt_ = new ui::MoneyEdit(QStringLiteral("9,999.99"));
    amt_->setObjectName(fields::feebrk::amt);
    addEntryField(QStringLiteral("$ Amt. (stock)"), amt_);
    nsamt_ = new ui::MoneyEdit(QStringLiteral("9,999.99"));
    nsamt_->setObjectName(fields::feebrk::nsamt);
    addEntryField(QStringLiteral("$ Amt. (non-stock)"), nsamt_);
    // The width follows from the mask text: "9,999.99" has eight characters.
    for (QWidget* amount : {static_cast<QWidget*>(amt_), static_cast<QWidget*>(nsamt_)})
        ui::sizeToField(amount, static_cast<int>(QStringLiteral("9,999.99").size()));
    uamt_ = new QCheckBox(QStringLiteral("Keep $ Amount in Scores Fees?"));
    uamt_->setObjectName(fields::feebrk::uamt);
    addEntryField(QString(), uamt_);
    onetime_ = new QCheckBox(QStringLiteral("One Time Charge per Rodeo?"));
    onetime_->setObjectName(fields::feebrk::onetime);
    addEntryField(QString(), onetime_);
    bindEntry({ui::BoundField(fields::feebrk::sdesc), ui::BoundField(fields::feebrk::amt).masked(amt_->mask()),
               ui::BoundField(fields::feebrk::nsamt).masked(nsamt_->mask()), ui::BoundField(fields::feebrk::uamt),
               ui::BoundField(fields::feebrk::onetime)});

    resize(720, 460);
}

FeeBreakdown::~FeeBreakdown() = default;

FeeLineSource& FeeBreakdown::lines() const
{
    // The cast holds because the constructor hands the base class a FeeLineSource and nothing here
    // replaces it.
    return static_cast<FeeLineSource&>(source());
}

QString FeeBreakdown::classification() const
{
    return lines().classification();
}

void FeeBreakdown::fillClassifications()
{
    // Without the blocker, clearing and refilling the box would run chooseClassification() and
    // refresh the grid halfway through. The caller must therefore set the classification
    // afterwards.
    const QSignalBlocker block(classes_);
    classes_->clear();
    data::Table t(*ctx().db, tbl::ridclass);
    // In the order the classifications were stored.
    for (const data::Record& r : t.select({}, {}, QStringLiteral("id")))
        classes_->addItem(r.text(fields::ridclass::ridclss));
    // The first classification is selected after each refill, so an earlier choice is not carried
    // over. An empty table gives -1, which callers turn into an empty classification.
    classes_->setCurrentIndex(classes_->count() > 0 ? 0 : -1);
}

void FeeBreakdown::chooseClassification()
{
    // Choosing is a selection only; nothing is written.
    lines().setClassification(classes_->currentIndex() >= 0 ? classes_->currentText() : QString());
    grid()->refreshAtFirstRow();
    grid()->setFocus(Qt::OtherFocusReason);
}

void FeeBreakdown::activated()
{
    // During an entry the box and the source stay as they are. A refill would select the first
    // classification, and appendRow() would then store the line being typed under that one.
    if (state() == State::Entry) {
        ui::GridEditor::activated();
        return;
    }
    // A hold already taken is reused when the screen is activated again.
    if (ctx().tables && !classesHold_)
        classesHold_ = data::TableHold(*ctx().tables, tbl::ridclass, data::TableHold::Mode::Shared);
    fillClassifications();
    // Needed because fillClassifications() blocks the signal that would otherwise pass the choice
    // on.
    lines().setClassification(classes_->currentIndex() >= 0 ? classes_->currentText() : QString());
    ui::GridEditor::activated();
    grid()->refreshAtFirstRow();
    grid()->setFocus(Qt::OtherFocusReason);
}

data::Record FeeBreakdown::blankCopy() const
{
    data::Record r = source().blank();
    r.setText(fields::feebrk::ridclss, classification());
    return r;
}

void FeeBreakdown::stateChanged(State s)
{
    // The box shows in the list state alone, so the classification cannot be switched from it
    // while an entry is open.
    classRow_->setVisible(s == State::List);
}

void FeeBreakdown::onDelete(const data::Record& current)
{
    // The buttons are away while the question is asked.
    buttonBars()->setVisible(false);
    ui::GridEditor::onDelete(current);
    buttonBars()->setVisible(true);
}

void FeeBreakdown::onDeleteEmpty()
{
    buttonBars()->setVisible(false);
    ui::GridEditor::onDeleteEmpty();
    buttonBars()->setVisible(true);
}

void FeeBreakdown::onExit()
{
    // The hold is marked before the base class handles the exit, so it is already settled if
    // closing() runs from there.
    classesHold_.keep();  // "Exit" closes every table of the run
    ui::GridEditor::onExit();
}

void FeeBreakdown::closing()
{
    // The title bar closes this screen's own tables only.
    classesHold_.release();
}

}  // namespace settings
