#pragma once

#include <optional>

#include "data/appvars.h"
#include "ui/formbinder.h"
#include "ui/interaction.h"
#include "ui/listscreen.h"

class QFormLayout;

namespace ui {

// A list screen whose rows are edited on the same screen: "Add" and "Edit"
// hide the grid and its buttons and show the entry page with "Save" and
// "Cancel"; both of those bring the grid back. The copy of the row in hand is
// a Record; the entry page's fields are bound to it by name (bindEntry), and a
// subclass moves by hand only what no field widget shows as stored.
class GridEditor : public ListScreen {
    Q_OBJECT
public:
    enum class State { List, Entry };
    // Where the list stands after Save, Cancel or Delete.
    enum class Landing {
        SavedRow,  // the row just saved (after Cancel or Delete: as SameRow)
        FirstRow,  // the first row of the present order
        SameRow    // the row current before; a deleted row's place when it is gone
    };
    struct DeleteQuestion {
        QString title = QStringLiteral("Warning....");
        QString text;
        Icon icon = Icon::Stop;
        Button defaultButton = Button::No;
    };
    struct Settings {
        QString modeVariable = vars::add_upd;          // "A" while adding, "C" while changing
        bool clearModeAfterEntry = false;              // Save and Cancel set the mode back to blank
        std::optional<DeleteQuestion> deleteQuestion;  // none: Delete acts without asking
        QString answerVariable;                        // keeps the answer ("Y" or "N"); empty: not kept
        Landing afterSave = Landing::SavedRow;
        Landing afterCancel = Landing::SameRow;
        Landing afterDelete = Landing::SameRow;
        bool focusFirstField = true;         // Add and Edit put the cursor into the first entry field
        bool editOnEmptyOpensBlank = false;  // Edit on an empty list opens blank fields; Save writes nothing
        bool askOnEmptyDelete = false;       // Delete on an empty list still asks, and deletes nothing
    };

    GridEditor(const AppContext& ctx, const QString& name, const QString& caption, std::unique_ptr<RowSource> source,
               const QList<ColumnSpec>& columns, const Settings& settings, QWidget* parent = nullptr);

    State state() const { return state_; }
    QString mode() const;  // the mode variable's value
    const Settings& settings() const { return settings_; }
    const data::Record& copy() const { return copy_; }
    int editRow() const { return editRow_; }  // the row Edit took the copy from; -1 while adding

    QWidget* entryPage() const { return entryPage_; }
    QFormLayout* entryForm() const { return form_; }
    // A labelled row of the entry page; the first one added takes the cursor on Add and Edit.
    void addEntryField(const QString& label, QWidget* field);
    SmButt* saveButton() const { return button(QStringLiteral("Save")); }
    SmButt* cancelButton() const { return button(QStringLiteral("Cancel")); }

protected:
    // Binds the entry page's widgets to the copy, each to the field its object
    // name names (see FormBinder); edits reach the copy only on "Save". Call it
    // once the fields are on the page.
    void bindEntry(const FieldList& fields);
    FormBinder* entryBinder() const { return binder_; }
    // The copy into the fields and back; by default the bound fields.
    virtual void loadEntry(const data::Record& copy);
    virtual void storeEntry(data::Record& copy);
    virtual data::Record blankCopy() const { return source().blank(); }
    // False refuses the delete of this row (the subclass tells the user why).
    virtual bool mayDelete(const data::Record& row)
    {
        Q_UNUSED(row);
        return true;
    }
    virtual void stateChanged(State s) { Q_UNUSED(s); }
    // Writes the copy: appended in mode "A", into the edited row in mode "C",
    // then committed. Sets savedId(); false when the table refused.
    virtual bool writeCopy();
    qint64 savedId() const { return savedId_; }
    void setSavedId(qint64 id) { savedId_ = id; }

    void onAdd() override;
    void onEdit(const data::Record& current) override;
    void onEditEmpty() override;
    void onDelete(const data::Record& current) override;
    void onDeleteEmpty() override;
    virtual void onSave();
    virtual void onCancel();
    void activated() override;

    void setMode(const QString& m);
    void setState(State s);
    void land(Landing where, qint64 savedId = 0);
    void openEntry(const QString& mode, const data::Record& copy, int editRow);
    data::Record& copyRef() { return copy_; }

private:
    Button askDelete();

    Settings settings_;
    State state_ = State::List;
    data::Record copy_;
    int editRow_ = -1;
    qint64 savedId_ = 0;
    QWidget* entryPage_ = nullptr;
    QFormLayout* form_ = nullptr;
    QWidget* firstField_ = nullptr;
    FormBinder* binder_ = nullptr;
};

}  // namespace ui
