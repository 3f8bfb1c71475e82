#pragma once

#include "app/app_context.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QTimer;
class QUrl;

namespace orvala::ui {

class fmenu;

// The tool windows of the left panel, in the order of its buttons Command(0) to Command(7).
enum class ToolWindow {
    Connection,     // fconnect
    Builder,        // fvbgen
    AspxGenerator,  // faspxgen
    Browser,        // fbrowse
    CssBuilder,     // fcss
    Transformation, // ftrans
    FileDates,      // fdate
    SchemaBrowser,  // fschema
};
inline constexpr int kToolCount = 8;

// Creates the tool window of a left-panel button; the window becomes a child of the frame
// unless it is marked top-level.
struct ToolWindowEntry {
    std::function<QWidget *(fmenu &)> create;
    bool highlightsOnActivation = true;
    // A window of its own beside the frame instead of a child of it.
    bool topLevel = false;
};

// The main window: a multiple-document frame with the left command panel, the
// connection text, the status bar, the hint panel and the two timers.
class fmenu : public QMainWindow {
    Q_OBJECT
public:
    explicit fmenu(AppContext &context, QWidget *parent = nullptr);
    ~fmenu() override;

    AppContext &context() { return context_; }

    // Registers the window that its button opens; until then the button only colours.
    void registerToolWindow(ToolWindow tool, ToolWindowEntry entry);

    // The start-up sequence of the program, run once after construction.
    void startUp();

    void leftPanelClick(ToolWindow tool);
    // Marks the tool's button as the active one (cyan), the others pale.
    void HighlightMenuButton(ToolWindow tool);
    void openHelp();
    // Shows a window as a child of the frame and gives it the focus.
    QMdiSubWindow *showChild(QWidget *window);
    QWidget *toolWindow(ToolWindow tool) const;

    // Shown by the connection window after a successful connection.
    void showHintPanel();
    int hintPanelWidthTwips() const { return hintWidthTwips_; }

    // Runs one tick of each timer (the timers call these).
    void hintTick();
    void clockTick();

    // Exit button: ends at once, without the child windows' close handling.
    void setExitHandler(std::function<void()> handler) { exitHandler_ = std::move(handler); }
    // "Contact us!": opens the contact setting when it is a mail link.
    void openContact();
    void setUrlOpener(std::function<void(const QUrl &)> opener) { urlOpener_ = std::move(opener); }

    QMdiArea *mdiArea() const { return mdi_; }
    // Written by the connection window as it connects; the windows read the session instead.
    QLabel *statusPanel(int panel) const { return statusPanels_[panel - 1]; } // 1 to 3
    QComboBox *tablesList() const { return tablesBox_; }
    QLineEdit *connectionTextBox() const { return connectionTextBox_; }
    // The connection text for generated code: kept whole for the generators,
    // shown in the box with its passwords masked.
    void setConnectionText(const QString &text);
    QString connectionText() const { return connectionText_; }
    // A passing note in the status bar (panel 1 keeps its text underneath).
    void showStatusMessage(const QString &text);
    // After a new connection: closes the windows that hold a copy of the old
    // catalogue (every tool window but the connection window and the CSS
    // builder), the help viewer and the path picker.
    void closeWindowsOfOldConnection();
    QLabel *connectedLabel() const { return connectedLabel_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildLeftPanel();
    QWidget *buildTopPanel();
    QWidget *buildHintPanel();
    void colourButtons(int cyanIndex);
    // The tool shown in a subwindow when its button takes the colour on activation; -1 otherwise.
    int highlightingToolOf(const QMdiSubWindow *sub) const;
    void onSubWindowActivated(QMdiSubWindow *sub);
    // A tool window went: its button stays cyan only while it is open.
    void toolClosed(int index);

    AppContext &context_;
    std::array<ToolWindowEntry, kToolCount> registry_;
    std::array<QPointer<QWidget>, kToolCount> tools_;
    QPointer<QWidget> help_;

    std::array<QPushButton *, kToolCount> toolButtons_{}; // Command(0)..Command(7)
    int highlighted_ = -1;                                 // the cyan button, -1 for none
    QLabel *versionLabel_ = nullptr;                      // Label3
    QLabel *connectedLabel_ = nullptr;                    // Label5
    QComboBox *tablesBox_ = nullptr;                      // tables
    QLineEdit *connectionTextBox_ = nullptr;              // cnxstr
    QString connectionText_;
    QLabel *statusPanels_[3] = {};                        // st1 panels 1 to 3
    QFrame *hintPanel_ = nullptr;                         // hlp1
    QLabel *hintArrows_[2] = {};                          // Label6(4), Label6(6)
    QMdiArea *mdi_ = nullptr;
    QTimer *hintTimer_ = nullptr;                         // Timer1
    QTimer *clockTimer_ = nullptr;                        // Timer2
    int hintWidthTwips_ = 2730;
    std::function<void()> exitHandler_;
    std::function<void(const QUrl &)> urlOpener_;
};

} // namespace orvala::ui
