// Screen utfile "Association Information": the settings record edited in place.
#pragma once

#include <QHash>
#include <QVariant>

#include "data/record.h"
#include "data/tablehold.h"
#include "ui/formbinder.h"
#include "ui/screen.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace ui {
class MaskedEdit;
class RangeSpinner;
class SmButt;
}  // namespace ui

namespace settings {

// "Association Information" (`utfile`): the settings record edited in place.
// Each field is written into the record when it is left (a check box when it
// is clicked), and only when its value changed.
class SettingsEditor : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Association Information"); }
    static QString lostPasswordMessage()
    {
        return QStringLiteral(
            "The FTP password stored in the settings can no longer be read: the data folder's key "
            "file is missing or damaged. Please type the FTP password again.");
    }
    explicit SettingsEditor(const ui::AppContext& ctx, QWidget* parent = nullptr);

    void aboutToRun() override;

protected:
    void closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildAssociation();
    QWidget* buildOfficers();
    QWidget* buildMail();
    QWidget* buildSeason();
    QWidget* buildWeb();
    ui::MaskedEdit* textBox(const QString& field);
    QPlainTextEdit* memoBox(const QString& field);
    QCheckBox* checkBox(const QString& field, const QString& caption);
    // A peer's encryption choice, kept in the program's own options.
    QComboBox* encryptionBox(const QString& option);
    void showEncryption(QComboBox* box, const QString& option);

    void load();
    // A field was left with this value: written when it changed.
    void leave(const QString& field, const QVariant& edited);
    void passwordLeft();
    void exitSaved();
    void display(const QString& field, const QVariant& stored);
    QVariant edited(const QString& field) const;

    QHash<QString, QVariant> shown_;  // what each field showed: the record's value as last read or written
    data::Record copy_;               // the record as shown
    ui::FieldList fields_;            // as the form is built
    ui::FormBinder* binder_ = nullptr;
    ui::RangeSpinner* season_ = nullptr;
    QLineEdit* password_ = nullptr;
    QList<QComboBox*> encryption_;
    bool passwordRetyped_ = false;
    bool passwordStored_ = false;
    bool passwordLost_ = false;
    data::TableHold sysinfo_;
    bool refused_ = false;  // another station holds the settings
};

}  // namespace settings
