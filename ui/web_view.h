#pragma once

#include <QStackedWidget>

class QLabel;
class QWebEngineView;

namespace orvala::ui {

// To be called before the application object is made. Chromium, under the
// embedded browser, ends the whole program when it cannot sandbox its page
// processes: as root it refuses to, and without user namespaces it cannot.
// There the embedded browser runs them unsandboxed, so that the help viewer
// and the CSS builder's preview still open; elsewhere the sandbox stays on.
void prepareWebViews();

// Why no embedded browser can start in this program (its helper program is not
// installed, which Qt would answer by ending the program), or an empty text.
QString webViewStartProblem();

// An embedded browser, or in its place a notice saying that it cannot start,
// or that its page process ended; the next page that loads replaces the notice.
class WebViewFrame : public QStackedWidget {
    Q_OBJECT
public:
    // `what` names what the browser shows ("The help page").
    WebViewFrame(const QString &what, QWidget *parent = nullptr);

    QWebEngineView *view() const { return view_; } // null when no browser can start
    QLabel *notice() const { return notice_; }
    bool showsNotice() const;

signals:
    void failed(const QString &notice);

private:
    void showNotice(const QString &why);

    QString what_;
    QWebEngineView *view_ = nullptr;
    QLabel *notice_ = nullptr;
};

} // namespace orvala::ui
