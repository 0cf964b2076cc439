#pragma once

class QLabel;
class QLineEdit;
class QRect;
class QString;
class QWidget;

namespace ui {

// A widget that lies under other controls on purpose (a picture, a frame
// drawn around a group of fields); the controls over it are not covering it.
void markBackdrop(QWidget* w);
bool isBackdrop(const QWidget* w);

// A picture (ui::loadPicture) shown at `at`, scaled to fit and centred there;
// an empty label when the file is missing.
QLabel* makePicture(const QString& name, const QRect& at, QWidget* parent);

// The one look of a status line: read-only text a screen writes to say what it
// is doing or has done, flat on the screen's own background, without border or
// focus, so that it never looks like a field to type in.
void makeStatusLine(QLineEdit* line);
bool isStatusLine(const QWidget* w);

}  // namespace ui
