#pragma once

#include <QColor>
#include <QStringList>
#include <QTableWidget>

#include "data/record.h"
#include "ui/screen.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ui {
struct AppContext;
class OptionGroup;
class SmButt;
}  // namespace ui

namespace entries {

// The colours of a draw column: white while typed into, shaded when read-only.
inline const QColor kNavy(0, 0, 160);
inline const QColor kShaded(174, 211, 219);

// A read-only list of whole rows, one selected at a time.
QTableWidget* makeDrawList(QWidget* parent, const QString& name, const QStringList& headers, const QList<int>& widths);
// Fills a list with texts, keeping its current row where it can. Signals are held meanwhile.
void fillList(QTableWidget* list, const QList<QStringList>& rows);
// MM/DD/YYYY or empty.
QString shownDate(const data::Record& r, const QString& field);
// The rodeo, performance, event and go texts, each trimmed, joined by 10 blanks.
QString drawStatus(const QString& rodeo, const QString& performance, const QString& event, const QString& go);

// Every table the draw screens read is held shared while they are open (until
// the station closes all its tables). Empty, or why another station refused it.
QString holdDrawTables(const ui::AppContext& ctx, const QStringList& tables);

// What the event draw and the stock draw share: the rodeo and performance
// lists with the go-round choice beside them, the status line, the manual box
// and the buttons under the draw list, and the rows of the rodeo, performance,
// event and go in hand. A draw screen adds its own list in between, fills it
// from rows_ and draws into them.
class DrawFrame : public ui::Screen {
    Q_OBJECT
public:
    ~DrawFrame() override;

    QTableWidget* rodeoList() const { return rodeos_; }
    QTableWidget* performanceList() const { return perfs_; }
    ui::OptionGroup* goOptions() const { return goes_; }
    QCheckBox* manualBox() const { return manual_; }
    QWidget* button(const QString& caption) const;

    // Starts every run blank: no rodeo, performance, event or go.
    void aboutToRun() override;

    // The column of the draw list that holds the drawn position.
    static constexpr int kDrawColumn = 1;

protected:
    // What the two frames show differently above the draw list.
    struct Top {
        QStringList rodeoHeaders;
        QList<int> rodeoWidths;
        int rodeoMinWidth;
        QStringList goCaptions;
    };
    DrawFrame(const ui::AppContext& ctx, const QString& id, const Top& top, const QStringList& tables, QWidget* parent);

    // The draw list: a whole-row list whose cells may be typed into.
    QTableWidget* makeWorkList(const QString& name, const QStringList& headers, const QList<int>& widths);
    // The row under the draw list: the manual box, a push button captioned
    // `extra` when one is asked for (returned), a stretch, then the work
    // buttons by their captions in `order`, then Exit.
    QPushButton* addButtonRow(const QStringList& order, const QString& extra = {});

    void activated() override;
    void closing() override;

    virtual void rodeoClicked(int row, int column) = 0;
    virtual void performanceClicked(int row) = 0;
    virtual void goChosen(int option) = 0;
    virtual void save() = 0;
    virtual void cancel() = 0;
    // Reads the rows again and shows them.
    virtual void requery() = 0;
    virtual void showRows() = 0;
    // What a screen does at the start of a run before the rodeos are read.
    virtual void clearRun() {}
    // The cells of one rodeo in the rodeo list.
    virtual QStringList rodeoCells(const data::Record& rodeo) const = 0;

    int go() const;
    // The rodeo of the list's row, into xrodeo and xrodnum; false off the list.
    bool takeRodeo(int row);
    // The performance of the list's row, into xperfname and xevent (with the
    // chosen rodeo again), its average field and whether it is a team event;
    // false off the list.
    bool takePerformance(int row);
    // The go of the option (1-based), into xchoice3 and xchoice1, with the
    // draw column's header; the short go opens the Pick column.
    int takeGo(int option, const QStringList& headers);
    // The status line and xstatus; the short go of the event draw needs no performance.
    void setStatus(bool shortGo = false);
    void setWorkButtons(bool process, bool saveCancel);
    void loadPerformances();
    void showGoOptions();
    void tickAll();
    void exitScreen();
    void failed(const QString& what);
    // A cell of the draw list that can be selected but not typed into.
    static QTableWidgetItem* cell(const QString& text);

    QVBoxLayout* outer_;
    QTableWidget* rodeos_;
    QTableWidget* perfs_;
    QTableWidget* list_ = nullptr;
    ui::OptionGroup* goes_;
    QLineEdit* status_;
    QCheckBox* manual_ = nullptr;
    ui::SmButt* process_ = nullptr;
    ui::SmButt* save_ = nullptr;
    ui::SmButt* cancel_ = nullptr;
    ui::SmButt* exit_ = nullptr;
    QPushButton* extra_ = nullptr;

    QList<data::Record> rodeoRows_;
    QList<data::Record> perfRows_;
    QList<data::Record> rows_;
    QList<data::Record> originals_;
    int rodeoRow_ = -1;
    QString avgField_;
    bool teamEvent_ = false;
    bool pickEditable_ = false;

private:
    void loadRodeos();

    QStringList tables_;
};

}  // namespace entries
