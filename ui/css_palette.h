#pragma once

#include "tools/css/colour_palettes.h"

#include <QFrame>

#include <array>

class QPushButton;

namespace orvala::ui {

class ClickableLabel;

// The pop-up palette of the CSS builder: 216 safe colours and 144 named colours.
// It opens under the colour box that asked for it and hands the picked text back.
class ColourPalette : public QFrame {
    Q_OBJECT
public:
    explicit ColourPalette(QWidget *parent);

    // Shows the palette under `boxGeometry` (in the parent's coordinates), kept inside the parent, for colour
    // box `colourBox`; a non-empty current text leaves only its own boxes unbordered.
    void openFor(int colourBox, const QRect &boxGeometry, const QString &currentText);
    // The colour box that opened the palette (its tag), -1 before the first opening.
    int colourBoxIndex() const;

    ClickableLabel *box(int k) const { return colourBoxes_[k]; }
    bool hasBorder(int k) const;
    void pick(int k);

signals:
    void picked(int colourBox, const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::array<ClickableLabel *, tools::css::kPaletteBoxCount> colourBoxes_{}; // clr(0..359)
    QPushButton *closeButton_ = nullptr;                              // Command5
};

} // namespace orvala::ui
