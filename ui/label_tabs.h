#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

class QLabel;

namespace orvala::ui {

// A row of labels that serve as tabs: the chosen one takes the chosen colour,
// the mouse frames the one it is over, and a click or Space / Enter chooses one.
class LabelTabs : public QWidget {
    Q_OBJECT
public:
    // Tab i shows captions[i] and is named namePattern.arg(i).
    LabelTabs(const QStringList &captions, const QString &namePattern, const QColor &colour, const QColor &chosenColour,
              QWidget *parent = nullptr);

    // Colours tab `index` as chosen and the others as not; emits nothing.
    void showChosen(int index);

signals:
    void chosen(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<QLabel *> tabs_;
    QColor colour_;
    QColor chosenColour_;
};

} // namespace orvala::ui
