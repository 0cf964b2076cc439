// Screen entcopy "Rodeo Entries to Another Rodeo": copies one rodeo's entries into another rodeo.
#pragma once

#include <optional>

#include "data/record.h"
#include "ui/rodeopicker.h"
#include "ui/screen.h"

class QLineEdit;

namespace ui {
class SmButt;
}

namespace rodeos {

// "Rodeo Entries to Another Rodeo" (`entcopy`): copies the entries of the
// rodeo in `xrodeo` into a rodeo picked from `tmprodeo`, which the rodeo list
// builds before it opens the screen.
class EntCopyScreen : public ui::Screen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Rodeo Entries to Another Rodeo"); }

    EntCopyScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    void aboutToRun() override;

    QComboBox* targets() const { return targets_; }
    // Makes the rodeo at `index` of the list the target, as a pick does.
    void pick(int index);

protected:
    void activated() override;

private:
    void copy();

    QLineEdit* source_ = nullptr;
    ui::RodeoPicker* targets_ = nullptr;
    QLineEdit* newName_ = nullptr;
    ui::SmButt* copyButton_ = nullptr;
    ui::SmButt* cancelButton_ = nullptr;
    QList<data::Record> rodeos_;
    std::optional<data::Record> target_;
};

}  // namespace rodeos
