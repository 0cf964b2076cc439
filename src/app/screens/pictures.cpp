/*
 * Helpers that put a named picture into a label and paint the shared background.
 */
#include "app/screens/pictures.h"

#include <QLabel>
#include <QPainter>

#include "ui/picbuttons.h"

namespace app {

QLabel* pictureLabel(QWidget* parent, const QString& picture, const QRect& geometry, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setScaledContents(true);
    l->setPixmap(ui::loadPicture(picture));
    // A pixmap does not remember its file, so the name is kept beside it.
    l->setProperty("picture", picture);
    return l;
}

void paintBackground(QWidget* w)
{
    QPainter p(w);
    ui::paintTextBack(p, w->rect());
}

}  // namespace app
