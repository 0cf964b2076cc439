/*
 * Shows a line of text in an item view or combo box for as long as its model has no rows. Both
 * functions connect one update step to the model's row signals and run it once at the end for the
 * starting state. The signals come from the model in place at the time of the call, so the model
 * has to be set first.
 */
#include "ui/emptyhint.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace ui {

namespace {

// Keeps the label across the top of the viewport and shown only while the
// model has no rows.
class HintKeeper : public QObject {
public:
    // The keeper is a child of the label, and the label of the viewport, so both go with the view;
    // connections made with the keeper as context end then too.
    HintKeeper(QAbstractItemView* view, QLabel* label) : QObject(label), view_(view), label_(label)
    {
        view->viewport()->installEventFilter(this);
    }
    void update()
    {
        QWidget* vp = view_->viewport();
        // A margin of 4 on each side: a viewport 200 wide gives a label 192 wide, as high as its
        // wrapped text needs.
        label_->setGeometry(4, 4, std::max(vp->width() - 8, 0), label_->heightForWidth(std::max(vp->width() - 8, 1)));
        label_->setVisible(!view_->model() || view_->model()->rowCount() == 0);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show) update();
        return QObject::eventFilter(o, e);
    }

private:
    QAbstractItemView* view_;
    QLabel* label_;
};

}  // namespace

void setEmptyHint(QAbstractItemView* view, const QString& text)
{
    if (!view || !view->model()) return;
    auto* label = new QLabel(text, view->viewport());
    label->setObjectName(QStringLiteral("emptyHint"));
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("color: rgb(96,96,96);"));
    auto* keeper = new HintKeeper(view, label);
    QAbstractItemModel* m = view->model();
    auto update = [keeper] { keeper->update(); };
    QObject::connect(m, &QAbstractItemModel::modelReset, keeper, update);
    QObject::connect(m, &QAbstractItemModel::layoutChanged, keeper, update);
    QObject::connect(m, &QAbstractItemModel::rowsInserted, keeper, update);
    QObject::connect(m, &QAbstractItemModel::rowsRemoved, keeper, update);
    keeper->update();
}

void setEmptyHint(QComboBox* box, const QString& text)
{
    if (!box) return;
    // While empty the box is as wide as the line, so it shows whole.
    const int minWidth = box->minimumWidth(), maxWidth = box->maximumWidth();
    const int wide = box->fontMetrics().horizontalAdvance(text) + 40;  // frame and arrow
    // The limits read above are captured by value and put back once rows arrive. With a minimum of
    // 80 and a line needing 240, the empty box is at least 240 wide and returns to 80 afterwards.
    // The maximum is raised too, or a lower one would hold the box back.
    auto update = [box, text, minWidth, maxWidth, wide] {
        const bool empty = box->count() == 0;
        box->setPlaceholderText(empty ? text : QString());
        box->setMinimumWidth(empty ? std::max(minWidth, wide) : minWidth);
        box->setMaximumWidth(empty ? std::max(maxWidth, wide) : maxWidth);
    };
    QAbstractItemModel* m = box->model();
    QObject::connect(m, &QAbstractItemModel::modelReset, box, update);
    QObject::connect(m, &QAbstractItemModel::rowsInserted, box, update);
    QObject::connect(m, &QAbstractItemModel::rowsRemoved, box, update);
    update();
}

}  // namespace ui
