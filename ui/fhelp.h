#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace orvala {
struct SharedValues;
}

namespace orvala::ui {

class WebViewFrame;

// The help viewer: the program's help page in an embedded browser.
class fhelp : public QWidget {
    Q_OBJECT
public:
    explicit fhelp(const SharedValues &values, QWidget *parent = nullptr);

    static QUrl helpPageUrl(const SharedValues &values);

    // The embedded browser; null where none can start (the window says so instead).
    QWebEngineView *browser() const;
    WebViewFrame *browserFrame() const { return browserFrame_; } // wb, or its notice

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    WebViewFrame *browserFrame_; // wb
};

} // namespace orvala::ui
