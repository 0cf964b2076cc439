#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QRadioButton;

namespace ui {

// Radio options of which one or none is chosen.
class OptionGroup : public QWidget {
    Q_OBJECT
public:
    explicit OptionGroup(const QStringList& captions, Qt::Orientation o = Qt::Vertical, QWidget* parent = nullptr);

    int count() const { return static_cast<int>(options_.size()); }
    int choice() const;     // 0-based; -1 when none is chosen
    void setChoice(int i);  // -1 (or out of range) chooses none
    QRadioButton* option(int i) const { return options_.value(i); }

signals:
    void chosen(int i);  // the user chose an option

private:
    QButtonGroup* group_;
    QList<QRadioButton*> options_;
};

}  // namespace ui
