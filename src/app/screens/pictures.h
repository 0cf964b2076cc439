#pragma once

// What the menu screens share: pictures set in a fixed place, and the textured background.
class QLabel;
class QRect;
class QString;
class QWidget;

namespace app {

// A picture from the data folder (ui::loadPicture) stretched over `geometry`;
// its file name stays in the label's "picture" property.
QLabel* pictureLabel(QWidget* parent, const QString& picture, const QRect& geometry, const QString& name);
// Paints the textured background over the whole of `w` (from its paintEvent).
void paintBackground(QWidget* w);

}  // namespace app
