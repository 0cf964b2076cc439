/*
 * Sets up backdrops, picture labels and read-only status lines, marking backdrops and status lines
 * with a dynamic property on the widget itself that the matching query reads back.
 */
#include "ui/look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

#include "ui/picbuttons.h"

namespace ui {

namespace {
// The setter and the query must use the same name. On a widget never marked, property() gives an
// invalid QVariant, which reads as false, so any widget can be asked.
const char* const kBackdrop = "rdBackdrop";
const char* const kStatusLine = "rdStatusLine";
}  // namespace

void markBackdrop(QWidget* w)
{
    w->setProperty(kBackdrop, true);
}

bool isBackdrop(const QWidget* w)
{
    return w->property(kBackdrop).toBool();
}

QLabel* makePicture(const QString& name, const QRect& at, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("picture"));
    l->setGeometry(at);
    l->setAlignment(Qt::AlignCenter);
    const QPixmap pic = loadPicture(name);
    if (!pic.isNull()) l->setPixmap(pic.scaled(at.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return l;
}

void makeStatusLine(QLineEdit* line)
{
    line->setReadOnly(true);
    line->setFocusPolicy(Qt::NoFocus);
    line->setFrame(false);
    // The base shows through to whatever the screen paints behind the line.
    QPalette p = line->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    line->setPalette(p);
    line->setAutoFillBackground(false);
    line->setProperty(kStatusLine, true);
}

bool isStatusLine(const QWidget* w)
{
    return w->property(kStatusLine).toBool();
}

}  // namespace ui
