/*
 * Shows one picture over the textured background, with a Close button and a size grip. The
 * constructor creates the children once, and each resize places them again from the current window
 * size. Activating the screen also changes the host window's title, which getout later puts back.
 */
#include "app/screens/aboutscreen.h"

#include <QLabel>
#include <QPainter>
#include <QSizeGrip>

#include "app/screens/pictures.h"
#include "ui/picbuttons.h"

namespace app {

AboutScreen::AboutScreen(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("info"), parent)
{
    setWindowTitle(caption());
    ui::WindowLook look;
    // Without a title bar, the window relies on its own Close button and size grip.
    look.titleBar = false;
    look.staysOnTop = true;
    setWindowLook(look);
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    setMinimumSize(300, 240);
    resize(440, 340);

    picture_ =
        pictureLabel(this, QStringLiteral("qzt-info.png"), QRect(20, 16, 400, 260), QStringLiteral("information"));
    close_ = new ui::SmButt(this);
    close_->setButtCaption(QStringLiteral("Close"));
    close_->setFontSize(11);
    close_->setFontBold(true);
    close_->resize(120, 36);
    close_->init();
    connect(close_, &ui::SmButt::clicked, this, &AboutScreen::closeScreen);
    grip_ = new QSizeGrip(this);
}

void AboutScreen::activated()
{
    if (ctx().host) ctx().host->setWindowTitle(hostTitle());
}

void AboutScreen::paintEvent(QPaintEvent*)
{
    paintBackground(this);
    QPainter p(this);
    p.setPen(QPen(QColor(60, 40, 20), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void AboutScreen::resizeEvent(QResizeEvent*)
{
    // The picture keeps its proportions inside a margin; the button sits below it.
    const int w = width() - 40;
    const int h = height() - 16 - 64;
    int pw = w;
    // Width is tried first, then height if the result is too tall. At 440x340 the room is 400x260
    // and the picture fills it. At 300x240 the room is 260x160: a height of 169 is too much, so it
    // becomes 246x160.
    int ph = pw * 260 / 400;
    if (ph > h) {
        ph = h;
        pw = ph * 400 / 260;
    }
    picture_->setGeometry((width() - pw) / 2, 16, pw, ph);
    // The button is 36 high, so this leaves 16 pixels below it and 12 above it to the picture's
    // area.
    close_->move((width() - close_->width()) / 2, height() - 52);
    grip_->move(width() - grip_->sizeHint().width() - 2, height() - grip_->sizeHint().height() - 2);
}

}  // namespace app
