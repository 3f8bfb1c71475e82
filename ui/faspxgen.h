#pragma once

#include "app/app_context.h"
#include "data/session.h"
#include "gen/aspx/aspx_generator.h"
#include "ui/generator_selection.h"
#include "ui/wait_cursor.h"

#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;

namespace orvala::gen {
class BackgroundPage;
}

namespace orvala::ui {

// The "ASPX Generator" window: writes the edit page of one of the tables
// selected in the VB.NET generator window into the web project's
// User_Interface folder. The page is generated on a worker from a snapshot of
// the session the window was opened on; without that connection it refuses.
class faspxgen : public QWidget {
    Q_OBJECT
public:
    using SelectionSource = std::function<GeneratorSelection()>;

    faspxgen(AppContext &context, SelectionSource selection, QWidget *parent = nullptr);

    // Each time the window becomes the active one: path, project name and tables
    // are taken again from the shared values and the VB.NET generator window.
    void activate();

    // The generation of the table in the table box (the Command8 button): starts
    // on a worker and returns; the end is shown when it is over.
    void generate();
    bool isGenerating() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls and their layout, built in faspxgen_controls.cpp.
    void buildControls();
    QVBoxLayout *buildTableColumn();
    QGridLayout *buildPageForm();
    QGridLayout *buildPreviews();
    void load();
    void typeAhead(const QString &filter);
    void tableChanged(const QString &table);
    void completePath();
    void openPathPicker();
    void generationFinished(const gen::aspx::AspxResult &result, const QString &connectionError);

    AppContext &context_;
    SelectionSource selection_;
    gen::BackgroundPage *page_;
    int listedGeneration_ = 0; // the session state the window was opened on
    std::optional<WaitCursor> runCursor_;

    QLineEdit *filter_ = nullptr;                 // s_t2
    QListWidget *tables_ = nullptr;               // tdn2
    QLineEdit *tableBox_ = nullptr;               // tb2(0)
    QLineEdit *markupFileBox_ = nullptr;          // tb2(1)
    QLineEdit *codeBehindFileBox_ = nullptr;      // tb2(2)
    QLineEdit *projectNameBox_ = nullptr;         // tb2(3)
    QLineEdit *path_ = nullptr;                   // pn2
    QLabel *status_ = nullptr;                    // stasp
    QToolButton *runButton_ = nullptr;            // Command8
    QLabel *runLabel_ = nullptr;                  // Etiquette6(17)
    QPlainTextEdit *markupPreview_ = nullptr;     // gasp(0)
    QPlainTextEdit *codeBehindPreview_ = nullptr; // gasp(1)
};

} // namespace orvala::ui
