#pragma once

#include "data/database.h"
#include "data/schema_browser_model.h"

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QTreeWidget;

namespace orvala {
struct AppContext;
}

namespace orvala::ui {

// The schema browser: any schema rowset of the open connection, narrowed by its
// restriction columns (each drop-down offers the values present), shown in a
// list of at most 1000 rows.
class fschema : public QWidget {
    Q_OBJECT
public:
    explicit fschema(AppContext &context, QWidget *parent = nullptr);

    void chooseRowset(int code);
    void fillCriteriaChoices(int k);  // runs when drop-down k opens
    void display();                   // Command2 "Display!"

protected:
    void showEvent(QShowEvent *event) override;

private:
    QStringList criteria() const;
    std::optional<data::Rowset> readRowset(int code, int maxRows, data::DataError *error) const;

    AppContext &context_;
    int code_ = -1;
    int criteriaCount_ = 0;
    QStringList restrictions_;
    std::optional<data::Rowset> criteriaRowset_;
    bool placed_ = false;

    QComboBox *rowsetBox_ = nullptr;                                  // sch
    std::array<QLabel *, data::kMaxRestrictions> criteriaLabels_{};   // lcr(0)..
    std::array<QComboBox *, data::kMaxRestrictions> criteriaBoxes_{}; // vcr(0)..
    QTreeWidget *rowsList_ = nullptr;                                 // ss2
};

} // namespace orvala::ui
