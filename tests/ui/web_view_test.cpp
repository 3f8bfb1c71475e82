// The help viewer and the CSS builder's preview start as the program starts
// them, without the Chromium flags the test run sets, in a process of their own
// (tests/web_view_child.cpp): the program never ends because its embedded
// browser cannot start, and says so in the window instead.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// Outcome of one child run. The defaults describe a child that never reported an exit, and
// finished stays false when the wait timed out.
struct ChildRun {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the web-view child with the system environment minus the three web-engine variables the
// test run may set. The child uses the offscreen platform so it needs no display. The function
// then waits up to three minutes for the child to end.
ChildRun runChild(const QList<std::pair<QString, QString>> &extraEnvironment)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QTWEBENGINE_CHROMIUM_FLAGS", "QTWEBENGINE_DISABLE_SANDBOX", "QTWEBENGINEPROCESS_PATH"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Extra variables go in after the removal, so a test can set one of the removed variables
    // again, as the failure tests do.
    for (const auto &[name, value] : extraEnvironment)
        environment.insert(name, value);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(ORVALA_WEB_VIEW_CHILD), QStringList());
    ChildRun run;
    run.finished = child.waitForFinished(180000);
    // A child still running at the timeout is killed. The second wait lets it end, so its exit
    // status and output can be read.
    if (!run.finished)
        child.kill();
    child.waitForFinished();
    run.status = child.exitStatus();
    run.exitCode = child.exitCode();
    run.out = QString::fromLocal8Bit(child.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(child.readAllStandardError());
    return run;
}

// Renders a run for failure messages, keeping only the last 2000 characters of standard error.
std::string describe(const ChildRun &run)
{
    return (QStringLiteral("exit %1 (%2)\n--- out:\n%3--- err (end):\n%4")
                .arg(run.exitCode)
                .arg(run.status == QProcess::NormalExit ? QStringLiteral("normal") : QStringLiteral("crash"))
                .arg(run.out, run.err.right(2000)))
        .toStdString();
}

} // namespace

TEST(WebViewStart, HelpAndPreviewOpenWithoutTheTestFlags)
{
    const ChildRun run = runChild({});
    ASSERT_TRUE(run.finished) << describe(run);
    EXPECT_EQ(run.status, QProcess::NormalExit) << describe(run);
    EXPECT_EQ(run.exitCode, 0) << describe(run);
    // The child prints one line per view, and page loaded shows that both pages came up.
    EXPECT_TRUE(run.out.contains(QStringLiteral("help: page loaded\n"))) << describe(run);
    EXPECT_TRUE(run.out.contains(QStringLiteral("preview: page loaded\n"))) << describe(run);
}

TEST(WebViewStart, AMissingBrowserProgramIsSaidInTheWindow)
{
    // Pointing the browser's helper program at a path that does not exist must give a notice in
    // each window, while the child still exits with 0.
    const ChildRun run =
        runChild({{QStringLiteral("QTWEBENGINEPROCESS_PATH"), QStringLiteral("/nonexistent/QtWebEngineProcess")}});
    ASSERT_TRUE(run.finished) << describe(run);
    EXPECT_EQ(run.exitCode, 0) << describe(run);
    const QString why = QStringLiteral(
        "cannot be shown: the embedded browser's program /nonexistent/QtWebEngineProcess is not installed.\n");
    EXPECT_TRUE(run.out.contains(QStringLiteral("help: notice The help page ") + why)) << describe(run);
    EXPECT_TRUE(run.out.contains(QStringLiteral("preview: notice The preview ") + why)) << describe(run);
}

TEST(WebViewStart, APageProcessThatEndsIsSaidInTheWindow)
{
    // Every page process is started through a program that ends at once.
    const ChildRun run = runChild(
        {{QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--renderer-cmd-prefix=/bin/false")}});
    // With /bin/false as the prefix every page process ends at once, so the help view must report
    // that its page process ended.
    ASSERT_TRUE(run.finished) << describe(run);
    EXPECT_EQ(run.exitCode, 0) << describe(run);
    EXPECT_TRUE(run.out.contains(
        QStringLiteral("help: notice The help page cannot be shown: the embedded browser's page process ended")))
        << describe(run);
}
