#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace orvala {
struct SharedValues;
}

namespace orvala::ui {

// The help viewer: the program's help page in an embedded browser.
class fhelp : public QWidget {
    Q_OBJECT
public:
    explicit fhelp(const SharedValues &values, QWidget *parent = nullptr);

    static QUrl helpPageUrl(const SharedValues &values);

    QWebEngineView *browser() const { return browser_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWebEngineView *browser_; // wb
};

} // namespace orvala::ui
