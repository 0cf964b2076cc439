#pragma once

#include "ui/appcontext.h"

#include <QDialog>

namespace ui {

// How a screen keeps the help topic id `xcid`.
enum class HelpPolicy {
    OnOpen,      // stores its id once, when it opens
    OnActivate,  // stores its id whenever it becomes active (open, and after each child closes)
    PerPage,     // the page in front decides (setHelpId on page change)
    None         // stores nothing: F1 shows the topic of the screen below
};

// The base of every screen: modal, centred over the host window, Esc closes it
// only when allowed, help id kept by policy, and an explicit activated() hook.
class Screen : public QDialog {
    Q_OBJECT
public:
    Screen(const AppContext& ctx, const QString& name, QWidget* parent = nullptr);

    const QString& screenName() const { return name_; }
    AppContext& ctx() { return ctx_; }

    void setHelpId(const QString& id, HelpPolicy policy);
    QString helpId() const { return helpId_; }
    HelpPolicy helpPolicy() const { return policy_; }
    void setEscapeCloses(bool on) { escapeCloses_ = on; }
    void setClosable(bool titleBarClose);  // the title bar's close button

    // Called when the screen first shows and again each time a child screen it
    // opened (or a hot-key screen over it) closes. Never from focus events.
    void activate();

    // Opens a child screen by name through the registry; with hideSelf the
    // screen is hidden while the child is open and shown again after.
    void openChild(const QString& name, bool hideSelf = false);

    // Closes the screen from its own buttons ("Exit", "Save", ...).
    void closeScreen() { QDialog::done(QDialog::Accepted); }

    // Called once by the interaction seam right before the screen is shown.
    virtual void aboutToRun();

signals:
    void becameActive();

protected:
    virtual void activated() {}
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    AppContext ctx_;
    QString name_;
    QString helpId_;
    HelpPolicy policy_ = HelpPolicy::None;
    bool escapeCloses_ = false;
    bool titleBarClose_ = false;
    bool started_ = false;
};

}  // namespace ui
