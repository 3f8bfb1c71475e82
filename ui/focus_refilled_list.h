#pragma once

#include <QComboBox>

#include <functional>

namespace orvala::ui {

// A drop-down that refills its entries whenever it receives the focus, so that
// it always lists what the window holds at that moment.
class FocusRefilledList : public QComboBox {
public:
    std::function<void()> onFocus;

    using QComboBox::QComboBox;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        if (onFocus)
            onFocus();
        QComboBox::focusInEvent(event);
    }
};

} // namespace orvala::ui
