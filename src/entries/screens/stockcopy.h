// Screen stcopy "Rodeo Entries to Another Rodeo": the roughstock screen's copy of one rodeo's animals.
#pragma once

#include <optional>

#include "data/record.h"
#include "ui/rodeopicker.h"
#include "ui/screen.h"

class QLineEdit;

namespace entries {

// Copies the animals of the rodeo in `xrodeo` into a rodeo picked from `tmprodeo`.
class StockCopy : public ui::Screen {
    Q_OBJECT
public:
    explicit StockCopy(const ui::AppContext& ctx, QWidget* parent = nullptr);
    void aboutToRun() override;
    QComboBox* targets() const { return targets_; }
    void pick(int index);

private:
    void copy();

    QLineEdit* source_;
    ui::RodeoPicker* targets_;
    QLineEdit* target_;
    QList<data::Record> rodeos_;
    std::optional<data::Record> picked_;
};

}  // namespace entries
