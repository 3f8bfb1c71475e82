/*
 * Builds the CSS builder's radio-button groups from the option table in tools::css and lays them
 * out in one grid: border groups paired by side, uncaptioned groups in row 0, and captioned groups
 * four per row from row 5. buildGroup fills two lookups indexed by option number, the button and
 * its group index, which showOptions and storeOptions use to copy selections between the buttons
 * and a CssStyle. Every group is exclusive. A trailing extra button (id -2) stands for none and
 * does not raise optionChosen.
 */
#include "ui/css_option_groups.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace orvala::ui {

namespace css = tools::css;

CssOptionGroups::CssOptionGroups(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto &groups = css::optionGroups();
    buttonGroups_.reserve(groups.size());

    // The order of this array gives each side its index: Top 0, Left 1, Bottom 2, Right 3.
    static const char *const kSides[] = {"Top", "Left", "Bottom", "Right"};
    int uncaptioned = 0;
    int captioned = 0;
    for (const css::OptionGroup &group : groups) {
        QWidget *frame = buildGroup(group);
        const QString tag = QString::fromLatin1(group.tag);
        if (tag.startsWith(QLatin1String("BORDER-"))) {
            // Each side's width and style side by side under one heading, two sides a row.
            const int side = static_cast<int>(std::find_if(std::begin(kSides), std::end(kSides), [&](const char *s) {
                                                  return tag.contains(QLatin1String(s).toString().toUpper());
                                              }) - std::begin(kSides));
            // Example: BORDER-BOTTOM-WIDTH has side 2, so row 3 and column 0. Its frame goes to
            // row 4, column 0, the matching style frame to column 1, and the heading to row 3,
            // spanning both columns. Left and Right use columns 2 and 3.
            const int row = 1 + side / 2 * 2;
            const int column = side % 2 * 2;
            grid->addWidget(frame, row + 1, column + (tag.endsWith(QLatin1String("-WIDTH")) ? 0 : 1));
            // The first group of a side adds the heading; its partner finds the cell already
            // taken.
            if (!grid->itemAtPosition(row, column)) {
                auto *heading = new QLabel(QStringLiteral("Border-%1").arg(QLatin1String(kSides[side])), this);
                heading->setObjectName(QStringLiteral("borderHeading(%1)").arg(side));
                grid->addWidget(heading, row, column, 1, 2);
            }
        } else if (!group.frameCaption) {
            grid->addWidget(frame, 0, uncaptioned++); // font style, font variant
        } else {
            const int slot = captioned++;
            // Slot 5, for example, lands in row 6, column 1.
            grid->addWidget(frame, 5 + slot / 4, slot % 4);
        }
    }
    // Choosing no list position also chooses no list type.
    connect(noListPosition_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            noListType_->setChecked(true);
    });
    // Stretch below and to the right of the last used cells keeps the groups packed at the top
    // left.
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(4, 1);
}

QWidget *CssOptionGroups::buildGroup(const css::OptionGroup &group)
{
    QWidget *frame = nullptr;
    if (group.frameCaption) {
        frame = new QGroupBox(QString::fromLatin1(group.frameCaption), this);
    } else {
        auto *plain = new QFrame(this);
        plain->setFrameShape(QFrame::StyledPanel);
        frame = plain;
    }
    frame->setObjectName(QStringLiteral("group_%1").arg(QString::fromLatin1(group.tag)));
    frame->setToolTip(QString::fromLatin1(group.tag));
    auto *box = new QGridLayout(frame);
    box->setSpacing(0);
    box->setContentsMargins(4, 2, 4, 2);
    // Long groups take two columns, filled down first.
    const int count = static_cast<int>(group.members.size()) + (group.extraName ? 1 : 0);
    // Example: 7 buttons give 4 rows, so button 5 (counting from 0) goes to row 1, column 1.
    // Groups of 5 or fewer stay in one column.
    const int rows = count > 5 ? (count + 1) / 2 : count;
    int placed = 0;
    auto place = [&](QWidget *w) {
        box->addWidget(w, placed % rows, placed / rows);
        ++placed;
    };
    auto *buttons = new QButtonGroup(frame);
    buttons->setExclusive(true);
    // The group's index is its position in buttonGroups_, recorded for each option in groupOf_ so
    // showOptions can find its siblings.
    const int groupIndex = static_cast<int>(buttonGroups_.size());
    buttonGroups_.push_back(buttons);
    for (int k : group.members) {
        auto *option = new QRadioButton(QString::fromLatin1(css::kOptions[k].caption), frame);
        option->setObjectName(QStringLiteral("ob(%1)").arg(k));
        option->setProperty("tag", QString::fromLatin1(css::kOptions[k].tag));
        option->setToolTip(QString::fromLatin1(css::kOptions[k].tag));
        option->setChecked(css::kOptions[k].startsSelected);
        // The option number is also the button id, so idToggled reports which option was chosen.
        buttons->addButton(option, k);
        place(option);
        optionButtons_[k] = option;
        groupOf_[k] = groupIndex;
    }
    if (group.extraName) {
        auto *extra = new QRadioButton(QString::fromLatin1(group.extraCaption), frame);
        extra->setObjectName(QString::fromLatin1(group.extraName));
        extra->setChecked(true);
        // Id -2 keeps the extra button clear of option numbers and out of optionChosen, which
        // fires only for ids of 0 or more.
        buttons->addButton(extra, -2);
        place(extra);
        // The extra named lsp becomes noListPosition_; any other extra becomes noListType_.
        if (QLatin1String(group.extraName) == QLatin1String("lsp"))
            noListPosition_ = extra;
        else
            noListType_ = extra;
    }
    // An empty row under the buttons takes up the spare height.
    box->setRowStretch(rows, 1);
    connect(buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && id >= 0)
            emit optionChosen();
    });
    return frame;
}

void CssOptionGroups::showOptions(const css::CssStyle &style)
{
    // Groups may end with no option selected, which an exclusive group refuses.
    for (QButtonGroup *g : buttonGroups_)
        g->setExclusive(false);
    // Each selected option is checked and every other button of its group, the extra included, is
    // unchecked. If two options of one group are selected, the higher number wins. A group with no
    // selected option leaves its extra button as it was.
    for (int k = 0; k < css::kOptionCount; ++k) {
        if (!style.optionSelected(k)) {
            optionButtons_[k]->setChecked(false);
            continue;
        }
        for (QAbstractButton *other : buttonGroups_[groupOf_[k]]->buttons())
            other->setChecked(other == optionButtons_[k]);
    }
    // Exclusivity comes back only after every state has been set.
    for (QButtonGroup *g : buttonGroups_)
        g->setExclusive(true);
}

void CssOptionGroups::storeOptions(css::CssStyle &style) const
{
    // Only option buttons are read; an extra button has no flag of its own.
    for (int k = 0; k < css::kOptionCount; ++k)
        style.OptionFlags[k] = optionButtons_[k]->isChecked() ? css::kSelectedFlag : css::kUnselectedFlag;
}

} // namespace orvala::ui
