#pragma once

#include <QDialog>

#include "ui/appcontext.h"

namespace ui {

// How a screen keeps the help topic id `xcid`.
enum class HelpPolicy {
    OnOpen,      // stores its id once, when it opens
    OnActivate,  // stores its id whenever it becomes active (open, and after each child closes)
    PerPage,     // the page in front decides (setPageHelpId on page change); stored again on activation
    None         // stores nothing: F1 shows the topic of the screen below
};

// What the title bar of a screen offers.
struct WindowLook {
    bool titleBar = true;
    bool closeButton = false;
    bool minimiseButton = false;
    bool maximiseButton = false;
    bool staysOnTop = false;
};

// The base of every screen: modal, centred over the host window, Esc closes it
// only when allowed, help id kept by policy, and an explicit activated() hook.
class Screen : public QDialog {
    Q_OBJECT
public:
    Screen(const AppContext& ctx, const QString& name, QWidget* parent = nullptr);

    const QString& screenName() const { return name_; }
    AppContext& ctx() { return ctx_; }
    const AppContext& ctx() const { return ctx_; }

    void setHelpId(const QString& id, HelpPolicy policy);
    QString helpId() const { return helpId_; }
    HelpPolicy helpPolicy() const { return policy_; }
    // PerPage screens: the page now in front has this id; stored at once.
    void setPageHelpId(const QString& id);
    // Stores an id in xcid now, leaving the policy alone.
    void storeHelpId(const QString& id);

    void setEscapeCloses(bool on) { escapeCloses_ = on; }
    bool escapeCloses() const { return escapeCloses_; }
    void setClosable(bool titleBarClose);  // the title bar's close button
    bool closable() const { return look_.closeButton; }
    void setWindowLook(const WindowLook& look);
    WindowLook windowLook() const { return look_; }

    // Called when the screen first shows and again each time a child screen it
    // opened (or a hot-key screen over it) closes. Never from focus events.
    void activate();

    // Opens a child screen by name through the registry; with hideSelf the
    // screen is hidden while the child is open and shown again after, and the
    // child belongs to the nearest visible window below this one (never
    // for a screen not built yet: the "not available yet" message then names
    // `caption`, the button the user pressed, over this screen).
    // Returns false when nothing opened (the name is not available).
    bool openChild(const QString& name, bool hideSelf = false, const QString& caption = {});

    // Closes the screen from its own buttons ("Exit", "Save", ...).
    void closeScreen() { done(QDialog::Accepted); }
    // True when the last close came from the title bar's close button.
    bool closedFromTitleBar() const { return closedFromTitleBar_; }
    bool hasStarted() const { return started_; }

    // How every interaction seam brings a screen up: aboutToRun() (set-up, and
    // refusals that close the screen before it is ever drawn), then show(),
    // then the first activation while the screen is visible. False when the
    // screen closed before it showed or during its first activation.
    bool start();

    // Set-up right before the screen shows; a refusal calls closeScreen() here.
    virtual void aboutToRun();

    void done(int r) override;

signals:
    void becameActive();

protected:
    virtual void activated() {}
    // Runs once as the screen closes, whichever way.
    virtual void closing() {}
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void centre();

    AppContext ctx_;
    QString name_;
    QString helpId_;
    HelpPolicy policy_ = HelpPolicy::None;
    WindowLook look_;
    bool escapeCloses_ = false;
    bool started_ = false;
    bool centred_ = false;
    bool closing_ = false;
    bool closedFromTitleBar_ = false;
};

}  // namespace ui
