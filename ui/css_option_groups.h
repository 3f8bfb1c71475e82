#pragma once

#include "tools/css/css_properties.h"
#include "tools/css/style_table.h"

#include <QWidget>

#include <array>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace orvala::ui {

// The option buttons of the CSS builder: one framed group of mutually exclusive
// values per property, the border groups paired by side under one heading.
class CssOptionGroups : public QWidget {
    Q_OBJECT
public:
    explicit CssOptionGroups(QWidget *parent = nullptr);

    // Selects exactly the options the style has selected; a group may end with none.
    void showOptions(const tools::css::CssStyle &style);
    // Writes the selected / unselected flag of every option into the style.
    void storeOptions(tools::css::CssStyle &style) const;

signals:
    // The user selected an option of a group.
    void optionChosen();

private:
    QWidget *buildGroup(const tools::css::OptionGroup &group);

    std::array<QRadioButton *, tools::css::kOptionCount> optionButtons_{}; // ob
    std::array<int, tools::css::kOptionCount> groupOf_{};
    std::vector<QButtonGroup *> buttonGroups_;
    QRadioButton *noListPosition_ = nullptr; // lsp
    QRadioButton *noListType_ = nullptr;     // lst
};

} // namespace orvala::ui
