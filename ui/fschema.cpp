/*
 * A schema browser that lets the user pick a schema rowset, narrow it by that rowset's restriction
 * columns and list the matching rows. chooseRowset resets the criteria drop-downs, shows one per
 * restriction column, pre-fills schema or catalog from the session's connect mode, and reads up to
 * kMaxCriteriaRows rows with those criteria as a cache. When drop-down k opens,
 * fillCriteriaChoices fills it from that cache, filtered by the texts of the drop-downs before it.
 * display reads the rowset again with the current criteria and shows at most kMaxDisplayedRows
 * rows. Each read asks the session for its database afresh.
 */
#include "ui/fschema.h"

#include "app/app_context.h"
#include "app/messages.h"
#include "app/twips.h"
#include "data/session.h"
#include "ui/child_window.h"
#include "ui/restyle.h"
#include "ui/wait_cursor.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace orvala::ui {

namespace {

// An editable drop-down that refreshes its items just before they are shown.
class CriteriaList : public QComboBox {
public:
    // Runs just before the list opens; an empty function is skipped.
    std::function<void()> beforePopup;

    using QComboBox::QComboBox;
    // Refreshing here means the choices reflect the earlier drop-downs as they are when this one
    // is opened, not as they were when the rowset was chosen.
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

// Widest a column of the rowset list is made to fit its values.
constexpr int kMaxColumnWidth = 320;

// Rows read for the criteria drop-downs at most: their values come from a
// rowset that can be very large (a column of every table).
constexpr int kMaxCriteriaRows = 50'000;

} // namespace

fschema::fschema(AppContext &context, QWidget *parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("fschema"));
    setWindowTitle(QStringLiteral("Schema Browser"));

    auto *rowsetLabel = new QLabel(QStringLiteral("SchemaEnum &Value"), this);
    rowsetBox_ = new QComboBox(this);
    rowsetBox_->setObjectName(QStringLiteral("sch"));
    rowsetBox_->setMaxVisibleItems(20);
    rowsetLabel->setBuddy(rowsetBox_);
    auto *displayButton = new QPushButton(QStringLiteral("Display!"), this);
    displayButton->setObjectName(QStringLiteral("Command2"));
    displayButton->setDefault(true);
    auto *top = new QHBoxLayout;
    top->addWidget(rowsetLabel);
    top->addWidget(rowsetBox_, 1);
    top->addWidget(displayButton);

    auto *frame = new QGroupBox(QStringLiteral("Criteria"), this);
    auto *grid = new QGridLayout(frame);
    // All kMaxRestrictions label and box pairs are made once and hidden; chooseRowset shows only
    // as many as the chosen rowset has restriction columns.
    for (int i = 0; i < data::kMaxRestrictions; ++i) {
        criteriaLabels_[i] = new QLabel(frame);
        criteriaLabels_[i]->setObjectName(QStringLiteral("lcr(%1)").arg(i));
        auto *list = new CriteriaList(frame);
        list->setObjectName(QStringLiteral("vcr(%1)").arg(i));
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        // i is captured by value, so each drop-down refreshes its own index.
        list->beforePopup = [this, i] { fillCriteriaChoices(i); };
        // Enter in a criteria box runs display, like the Display! button.
        connect(list->lineEdit(), &QLineEdit::returnPressed, this, &fschema::display);
        criteriaLabels_[i]->setBuddy(list);
        criteriaBoxes_[i] = list;
        // The first six pairs fill columns 0 and 1 and the rest fill columns 2 and 3; for example
        // i = 7 gives row 1, label in column 2 and box in column 3.
        const int row = i % 6;
        const int column = i < 6 ? 0 : 2;
        grid->addWidget(criteriaLabels_[i], row, column);
        grid->addWidget(list, row, column + 1);
        criteriaLabels_[i]->hide();
        list->hide();
    }
    // Only the drop-down columns stretch, so the labels keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    rowsList_ = new QTreeWidget(this);
    rowsList_->setObjectName(QStringLiteral("ss2"));
    rowsList_->setRootIsDecorated(false);
    rowsList_->setUniformRowHeights(true);
    rowsList_->setAlternatingRowColors(true);
    rowsList_->setColumnCount(0);
    rowsList_->header()->setStretchLastSection(true);

    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(frame);
    v->addWidget(rowsList_, 1);

    RestyleForm(this);
    rowsetBox_->addItems(data::schemaRowsetNames());
    // With no rowset selected, code_ stays -1 and display does nothing until one is chosen.
    rowsetBox_->setCurrentIndex(-1);
    // The row's position in schemaRowsetNames is passed on as the rowset code.
    connect(rowsetBox_, &QComboBox::activated, this, &fschema::chooseRowset);
    connect(displayButton, &QPushButton::clicked, this, &fschema::display);
    setFocusProxy(rowsetBox_);
}

void fschema::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window is placed only on its first show; later shows keep wherever the user moved it.
    if (placed_)
        return;
    placed_ = true;
    placeAtFrameTopLeft(this, 10980, 8000);
}

// Only the first criteriaCount_ boxes count, in order, and typed text counts as well as chosen
// items.
QStringList fschema::criteria() const
{
    QStringList values;
    for (int i = 0; i < criteriaCount_; ++i)
        values.append(criteriaBoxes_[i]->currentText());
    return values;
}

void fschema::chooseRowset(int code)
{
    // Held in an optional so the busy cursor can be dropped before a message is shown.
    std::optional<WaitCursor> busy(std::in_place);
    code_ = code;
    // Every box is cleared and hidden, including boxes the previous rowset used but this one does
    // not.
    for (int i = 0; i < data::kMaxRestrictions; ++i) {
        criteriaBoxes_[i]->hide();
        criteriaBoxes_[i]->clear();
        criteriaBoxes_[i]->clearEditText();
        criteriaLabels_[i]->hide();
    }
    restrictions_ = data::restrictionColumns(code);
    criteriaCount_ = 0;
    for (int i = 0; i < restrictions_.size(); ++i) {
        criteriaLabels_[i]->setText(restrictions_[i].toLower());
        criteriaLabels_[i]->show();
        criteriaBoxes_[i]->show();
        ++criteriaCount_;
    }
    const data::SessionSnapshot session = context_.session.snapshot();
    const data::SessionValues &v = session->values;
    // Connect mode 1 pre-fills the second box with the selected schema, and mode 2 fills the first
    // box with the selected catalog; any other mode leaves both blank.
    if (v.connectMode == 1)
        criteriaBoxes_[1]->setEditText(v.selectedSchema);
    if (v.connectMode == 2)
        criteriaBoxes_[0]->setEditText(v.selectedCatalog);

    data::DataError error;
    // readRowset takes its criteria from the boxes, so the pre-filled schema or catalog already
    // narrows the cached rows.
    criteriaRowset_ = readRowset(code, kMaxCriteriaRows, &error);
    // On failure the cache is empty, so the drop-downs offer no choices until another rowset is
    // chosen.
    if (!criteriaRowset_) {
        busy.reset();
        context_.messages.info(error.text());
    }
}

void fschema::fillCriteriaChoices(int k)
{
    // The current text is saved before the clear, and only the boxes before k filter the choices;
    // for example k = 2 is filtered by the texts of boxes 0 and 1.
    WaitCursor busy;
    QComboBox *list = criteriaBoxes_[k];
    const QString text = list->currentText();
    list->clear();
    if (criteriaRowset_) {
        QStringList earlier;
        for (int i = 0; i < k; ++i)
            earlier.append(criteriaBoxes_[i]->currentText());
        list->addItems(data::criteriaChoices(*criteriaRowset_, restrictions_, k, earlier));
    }
    // Opening the list must not change what the user typed.
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // setCurrentIndex gives -1 when the typed text is not among the new choices, which would blank
    // the edit field, so the text is put back.
    list->setEditText(text);
}

std::optional<data::Rowset> fschema::readRowset(int code, int maxRows, data::DataError *error) const
{
    // The session's connection, whichever it is now.
    data::Database *database = context_.session.database();
    // error must not be null, since it is written here without a check.
    if (!database) {
        *error = {QString(), QStringLiteral("The connection is not open")};
        return std::nullopt;
    }
    // The database is fetched on each read, so a reconnection made after the window opened is
    // used.
    return database->openSchema(code, criteria(), error, maxRows);
}

void fschema::display()
{
    if (code_ < 0)
        return;
    std::optional<WaitCursor> busy(std::in_place);
    data::DataError error;
    // One row more than is shown tells whether there are too many.
    const std::optional<data::Rowset> rowset = readRowset(code_, data::kMaxDisplayedRows + 1, &error);
    if (!rowset) {
        busy.reset();
        context_.messages.info(error.text());
        return;
    }

    // The list is cleared only after a successful read, so a failed read keeps the previous rows
    // on show.
    rowsList_->clear();
    rowsList_->setColumnCount(rowset->columns.size());
    rowsList_->setHeaderLabels(rowset->columns);
    const qsizetype shown = std::min<qsizetype>(rowset->rows.size(), data::kMaxDisplayedRows);
    QList<QTreeWidgetItem *> items;
    items.reserve(shown);
    for (qsizetype r = 0; r < shown; ++r) {
        QStringList cells;
        for (const std::optional<QString> &value : rowset->rows.at(r))
            cells.append(data::displayText(value));
        items.append(new QTreeWidgetItem(cells));
    }
    // All rows are added in one call rather than item by item.
    rowsList_->addTopLevelItems(items);
    // Columns as wide as their headings and values, within a cap; the last one takes the rest.
    for (int c = 0; c + 1 < rowsList_->columnCount(); ++c) {
        rowsList_->resizeColumnToContents(c);
        rowsList_->setColumnWidth(c, std::min(rowsList_->columnWidth(c), kMaxColumnWidth));
    }
    // The warning comes only after the first kMaxDisplayedRows rows are already listed.
    if (rowset->rows.size() > data::kMaxDisplayedRows) {
        busy.reset();
        context_.messages.info(QStringLiteral("You have more than 1000 rows! Please, define another criteria"));
    }
}

} // namespace orvala::ui
