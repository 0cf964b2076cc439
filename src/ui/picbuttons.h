#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>

class QPainter;
class QRect;

namespace data {
class AppState;
}

namespace ui {

// A picture by its name: the data folder (the current folder) first, then the
// copy delivered with the program. Null when neither exists.
QPixmap loadPicture(const QString& name);
// The file a picture name resolves to, or empty.
QString resolvePicture(const QString& name);
// The menus' and report screens' paper background ("textback.jpg") over `area`,
// or its colour when the picture is missing.
void paintTextBack(QPainter& p, const QRect& area);

// What the caption layout of a small button needs of its font.
struct CaptionMetrics {
    double averageCharWidth = 0;  // in the caption's own style (bold when bold)
    int charHeight = 0;           // of the regular style
};
using MetricsSource = std::function<CaptionMetrics(const QString& family, int pointSize, bool bold)>;
CaptionMetrics fontCaptionMetrics(const QString& family, int pointSize, bool bold);

struct CaptionLayout {
    int lines = 1;
    QRect label;
};
// One line or two by the estimate average width x characters (outer blanks
// not counted) against the control's width less 20.
CaptionLayout layoutCaption(const QSize& control, const QString& caption, const CaptionMetrics& m);
// The caption broken at blanks into lines no wider than `width`.
QStringList wrapCaption(const QString& caption, const QFont& font, int width);

// What the picture buttons share: the focus on a press (so the field being
// left writes its value first), the pressed picture while the left button or
// Space is down, and clicked() once the rest picture is back: on a release
// inside the button, on Space let go, at once on Enter.
class PressButton : public QWidget {
    Q_OBJECT
public:
    // What the control shows now.
    QString picture() const { return picture_; }

signals:
    void clicked();

protected:
    explicit PressButton(QWidget* parent);
    virtual QString restPicture() const = 0;
    virtual QString pressedPicture() const = 0;
    void showPicture(const QString& name);
    void click();

    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    QString picture_;
    bool pressed_ = false;
};

// The picture button of nearly every screen: the picture follows the mouse,
// the caption sits centred on one or two lines, a click runs clicked() once the
// picture is back at rest.
class SmButt : public PressButton {
    Q_OBJECT
    Q_PROPERTY(QString btn_clk_name READ btnClkName WRITE setBtnClkName)
    Q_PROPERTY(QString btn_up_name READ btnUpName WRITE setBtnUpName)
    Q_PROPERTY(QString btn_dn_name READ btnDnName WRITE setBtnDnName)
    Q_PROPERTY(QString label_font READ labelFont WRITE setLabelFont)
    Q_PROPERTY(int font_size READ fontSize WRITE setFontSize)
    Q_PROPERTY(QString butt_caption READ buttCaption WRITE setButtCaption)
    Q_PROPERTY(bool font_bold READ fontBold WRITE setFontBold)
public:
    explicit SmButt(QWidget* parent = nullptr);
    // Sets the caption and the boldness, then lays the caption out.
    SmButt(const QString& caption, bool bold, QWidget* parent = nullptr);

    QString btnClkName() const { return btnClk_; }
    QString btnUpName() const { return btnUp_; }
    QString btnDnName() const { return btnDn_; }
    QString labelFont() const { return labelFont_; }
    int fontSize() const { return fontSize_; }
    QString buttCaption() const { return caption_; }
    bool fontBold() const { return bold_; }
    void setBtnClkName(const QString& n) { btnClk_ = n; }
    void setBtnUpName(const QString& n);
    void setBtnDnName(const QString& n) { btnDn_ = n; }
    void setLabelFont(const QString& f) { labelFont_ = f; }
    void setFontSize(int s) { fontSize_ = s; }
    // Takes effect on the label at the next init().
    void setButtCaption(const QString& c);
    void setFontBold(bool b) { bold_ = b; }
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor& c);

    // Lays the caption out again from the properties (the container's Init).
    void init();
    void setMetricsSource(MetricsSource m) { metrics_ = std::move(m); }

    // What the control shows now.
    QString shownCaption() const { return shown_; }
    int captionLines() const { return layout_.lines; }
    QRect captionRect() const { return layout_.label; }
    QStringList shownLines() const;
    // Where each shown line is drawn: a caption that wraps to fewer lines than
    // its label holds is centred in the label's height.
    QList<QRect> shownLineRects() const;
    QFont captionFont() const { return font_; }

    QSize sizeHint() const override { return {160, 40}; }

protected:
    QString restPicture() const override { return btnUp_; }
    QString pressedPicture() const override { return btnClk_; }
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void enterEvent(QEnterEvent*) override;

private:
    void relayout();

    QString btnClk_ = QStringLiteral("whitesclk.gif");
    QString btnUp_ = QStringLiteral("whitesup.gif");
    QString btnDn_ = QStringLiteral("whitesdn.gif");
    QString labelFont_ = QStringLiteral("Arial");
    int fontSize_ = 11;
    QString caption_;
    bool bold_ = true;
    QColor fore_{0, 0, 0};
    MetricsSource metrics_;

    QString shown_;  // the caption as of the last init()
    QFont font_;
    CaptionMetrics shownMetrics_;
    CaptionLayout layout_;
};

// The large picture button (three layered caption copies in the upper part,
// an icon near the bottom) and the small one (caption centred, no icon).
// Their pictures default to the look settings xbtnup and xbtndn, read each
// time the picture changes.
class PicBtn : public PressButton {
    Q_OBJECT
    Q_PROPERTY(QString btn_up_name READ btnUpName WRITE setBtnUpName)
    Q_PROPERTY(QString btn_dn_name READ btnDnName WRITE setBtnDnName)
    Q_PROPERTY(int captionheight READ captionHeight WRITE setCaptionHeight)
public:
    struct LabelLook {
        QColor color;
        bool italic = false;
    };

    QString btnUpName() const { return btnUp_; }
    QString btnDnName() const { return btnDn_; }
    int captionHeight() const { return captionHeight_; }
    void setBtnUpName(const QString& n);
    void setBtnDnName(const QString& n) { btnDn_ = n; }
    void setCaptionHeight(int c);

    // The invisible button's caption, font and picture (the icon).
    void setCaption(const QString& c);
    QString caption() const { return caption_; }
    void setCommandFont(const QFont& f);
    QFont commandFont() const { return font_; }
    void setIconName(const QString& n);
    QString iconName() const { return icon_; }

    // What the control shows now; labels are numbered 1 to 3 as Label1..Label3.
    LabelLook labelLook(int n) const;
    QRect labelRect(int n) const;
    QRect iconRect() const;
    bool hasIcon() const { return large_; }

    QSize sizeHint() const override { return {150, 90}; }

protected:
    PicBtn(data::AppState* state, bool large, QWidget* parent);
    QString restPicture() const override;
    QString pressedPicture() const override { return downPicture(); }
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QString downPicture() const;
    void setHover(bool on);

    data::AppState* state_;
    bool large_;
    QString btnUp_;
    QString btnDn_;
    int captionHeight_ = 20;
    QString caption_;
    QString icon_;
    QFont font_;
    LabelLook looks_[3];
};

class LgPicBtn : public PicBtn {
    Q_OBJECT
public:
    explicit LgPicBtn(data::AppState* state, QWidget* parent = nullptr) : PicBtn(state, true, parent) {}
};

class SmPicBtn : public PicBtn {
    Q_OBJECT
public:
    explicit SmPicBtn(data::AppState* state, QWidget* parent = nullptr) : PicBtn(state, false, parent) {}
};

}  // namespace ui
