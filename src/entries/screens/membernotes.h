// Screen rnotes "NOTES / COMMENTS": the notes of the member the entry screen stands on.
#pragma once

#include "ui/screen.h"

class QTextEdit;

namespace entries {

class MemberNotes : public ui::Screen {
    Q_OBJECT
public:
    MemberNotes(const ui::AppContext& ctx, QWidget* parent = nullptr);
    QTextEdit* text() const { return text_; }

private:
    QTextEdit* text_ = nullptr;
};

}  // namespace entries
