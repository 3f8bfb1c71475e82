#pragma once

#include "app/app_context.h"
#include "data/catalogue.h"
#include "gen/aspx/aspx_generator.h"
#include "ui/generator_selection.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QToolButton;

namespace orvala::data {
class Database;
}

namespace orvala::ui {

// The "ASPX Generator" window: writes the edit page of one of the tables
// selected in the VB.NET generator window into the web project's User_Interface folder.
class faspxgen : public QWidget {
    Q_OBJECT
public:
    using SelectionSource = std::function<GeneratorSelection()>;

    faspxgen(AppContext &context, data::Database &database, SelectionSource selection, QWidget *parent = nullptr);

    // Each time the window becomes the active one: path, project name and tables
    // are taken again from the shared values and the VB.NET generator window.
    void activate();

    // The generation of the table in the table box (the Command8 button).
    gen::aspx::AspxResult generate(const QList<data::ForeignKeyRow> *foreignKeys = nullptr);
    // Puts a table into the table box and generates its pages; a run over many
    // tables may pass the foreign-key rows it read once.
    gen::aspx::AspxResult generateTable(const QString &table, const QList<data::ForeignKeyRow> *foreignKeys = nullptr);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void typeAhead(const QString &filter);
    void tableChanged(const QString &table);
    void completePath();
    void openPathPicker();
    void appendPreview(QPlainTextEdit *box, const QString &line);

    AppContext &context_;
    data::Database &database_;
    SelectionSource selection_;

    QLineEdit *filter_;                 // s_t2
    QListWidget *tables_;               // tdn2
    QLineEdit *tableBox_;               // tb2(0)
    QLineEdit *markupFileBox_;          // tb2(1)
    QLineEdit *codeBehindFileBox_;      // tb2(2)
    QLineEdit *projectNameBox_;         // tb2(3)
    QLineEdit *path_;                   // pn2
    QLabel *status_;                    // stasp
    QPlainTextEdit *markupPreview_;     // gasp(0)
    QPlainTextEdit *codeBehindPreview_; // gasp(1)
};

} // namespace orvala::ui
