// Screen rider4 "Membership Entry Screen": edits one member in add or change mode.
#pragma once

#include <QList>
#include <QStringList>

#include "data/record.h"
#include "data/tablehold.h"
#include "members/membership.h"
#include "ui/formbinder.h"
#include "ui/screen.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLayout;
class QLabel;
class QLineEdit;

namespace ui {
class DateEdit;
class MaskedEdit;
class OptionGroup;
class RangeSpinner;
class SmButt;
}  // namespace ui

namespace members {

// `rider4`, the membership entry screen: edits the screen copy of one member
// in add or change mode (add_upd) and saves it into `rider`.
class MembershipScreen : public ui::Screen {
    Q_OBJECT
public:
    MembershipScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~MembershipScreen() override;

    data::EditMode mode() const { return mode_; }
    const data::Record& copy() const { return copy_; }

protected:
    void activated() override;
    void closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildContact(QGridLayout* grid);
    void buildMembership(QGridLayout* grid);
    void buildSchool(QGridLayout* grid);
    QGroupBox* buildEvents();
    QLayout* buildButtons();
    QWidget* required(QWidget* w);
    void row(QGridLayout* grid, const QString& text, QWidget* w);
    void bind();
    void showCopy();

    ui::MaskedEdit* textField(const QString& field, bool upper);
    ui::MaskedEdit* maskedField(const QString& field, const QString& mask);
    ui::DateEdit* dateField(const QString& field);
    QCheckBox* flagBox(const QString& field, const QString& caption);
    ui::OptionGroup* optionField(const QString& field, const QStringList& captions, const QStringList& values);
    ui::RangeSpinner* spinnerField(const QString& field, int lo, int hi);
    void storeTyped(const QString& field);

    void chooseDivision(int option);
    void leaveDivision();
    void leaveNatmemnum();
    void setNatmemnum(const QString& number);
    void leaveSt();
    void setZipMask();
    void leaveBday();
    void leaveInssent();
    void setAge(int age);
    void setMemberTick(bool on);
    void showPositionControls();
    void save();
    void exit();
    QWidget* fieldWidget(const QString& field) const;

    data::EditMode mode_ = data::EditMode::Change;
    QString ropest_;  // xropest
    bool stateHintShown_ = false;
    int curryear_ = 0;  // xcurryear
    data::Record copy_;
    OpeningState opening_;
    QList<Position> positions_;
    data::TableHold titles_;

    ui::FieldList fields_;  // as the form is built
    QStringList typed_;     // fields taken into the copy as they are typed or clicked
    ui::FormBinder* binder_ = nullptr;
    ui::OptionGroup* morf_ = nullptr;
    ui::OptionGroup* clss_ = nullptr;
    ui::OptionGroup* plenz_ = nullptr;
    ui::OptionGroup* schtype_ = nullptr;
    ui::RangeSpinner* memyear_ = nullptr;
    ui::RangeSpinner* grade_ = nullptr;
    QLineEdit* refYear_ = nullptr;
    QLabel* positionLabel_ = nullptr;
    QComboBox* positionList_ = nullptr;
    QLineEdit* titleBox_ = nullptr;
};

}  // namespace members
