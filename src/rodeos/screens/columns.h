#pragma once

#include "ui/recordtablemodel.h"

namespace rodeos {

// One grid column of the rodeo screens.
inline ui::ColumnSpec column(const QString& caption, const QString& field, int width,
                             ui::ColumnSpec::Show show = ui::ColumnSpec::Show::Auto, const QString& sortTag = {},
                             bool ingrid = false)
{
    ui::ColumnSpec c(caption, field, width, sortTag, ingrid);
    c.show = show;
    return c;
}

}  // namespace rodeos
