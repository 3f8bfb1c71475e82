/*
 * Guards against the two ways the embedded browser ends the program. prepareWebViews turns
 * Chromium's sandbox off where it cannot work, and webViewStartProblem checks that the helper
 * program is executable. WebViewFrame stacks a notice label under the view: it shows the notice,
 * emitting failed, when the helper is missing or the page process dies, and switches back to the
 * view once a page loads.
 */
#include "ui/web_view.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvala::ui {

namespace {

// Whether this process may make a user namespace, which Chromium's sandbox needs
// (tried in a child process, as Chromium does).
bool userNamespacesWork()
{
    // The probe runs in a child, so the unshare never changes this process's own namespaces.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    // Only a normal exit with code 0 counts; a failed fork or wait, or a crashed child, reads as
    // no user namespaces, and prepareWebViews then disables the sandbox.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Where Qt looks for the browser's helper program, in its order.
QStringList helperCandidates()
{
    const QString name = QStringLiteral("QtWebEngineProcess");
    const QString fromEnvironment = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!fromEnvironment.isEmpty())
        return {fromEnvironment};
    QStringList candidates{QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QLatin1Char('/') + name};
    if (QCoreApplication::instance())
        candidates.append(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    return candidates;
}

} // namespace

void prepareWebViews()
{
    // A value already set, whatever it is, is left to decide.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return;
    // As root (effective uid 0) the sandbox is disabled without probing.
    if (geteuid() == 0 || !userNamespacesWork())
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QString webViewStartProblem()
{
    for (const QString &candidate : helperCandidates()) {
        if (QFileInfo(candidate).isExecutable())
            return {};
    }
    // The message names the first candidate: the environment path, or the path under Qt's library
    // executables.
    return QStringLiteral("the embedded browser's program %1 is not installed").arg(helperCandidates().constFirst());
}

WebViewFrame::WebViewFrame(const QString &what, QWidget *parent) : QStackedWidget(parent), what_(what)
{
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("webViewNotice"));
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addWidget(notice_);

    const QString problem = webViewStartProblem();
    // Without a helper no view is made, so view_ stays null and the notice is the only page.
    if (!problem.isEmpty()) {
        showNotice(problem);
        return;
    }
    view_ = new QWebEngineView(this);
    addWidget(view_);
    setCurrentWidget(view_);
    connect(view_->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                showNotice(QStringLiteral("the embedded browser's page process ended (exit code %1)").arg(exitCode));
            });
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // A successful load brings the view back over any notice a page-process crash left.
        if (ok)
            setCurrentWidget(view_);
    });
}

bool WebViewFrame::showsNotice() const
{
    return currentWidget() == notice_;
}

void WebViewFrame::showNotice(const QString &why)
{
    const QString text = QStringLiteral("%1 cannot be shown: %2.").arg(what_, why);
    notice_->setText(text);
    setCurrentWidget(notice_);
    emit failed(text);
}

} // namespace orvala::ui
