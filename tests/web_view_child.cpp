// Started by the window tests in a process of its own: opens the help viewer
// and the CSS builder the way the program does (app/main.cpp prepares the
// embedded browser before the application object is made), without the flags
// the other window tests give Chromium, and prints what each window shows:
// "help: page loaded" or "help: notice <text>", the same for "preview".
#include "test_environment.h"
#include "ui/fcss.h"
#include "ui/fhelp.h"
#include "ui/application.h"
#include "ui/web_view.h"
#include "ui_fixture.h"

#include "app/program_paths.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <cstdio>

namespace {

// Waits for the page of `frame` to load, or for its notice.
void report(const char *what, orvala::ui::WebViewFrame *frame)
{
    bool loaded = false;
    if (QWebEngineView *view = frame->view())
        QObject::connect(view, &QWebEngineView::loadFinished, [&](bool ok) { loaded = loaded || ok; });
    QTest::qWaitFor([&] { return loaded || frame->showsNotice(); }, 60000);
    if (frame->showsNotice())
        std::printf("%s: notice %s\n", what, qPrintable(frame->notice()->text()));
    else
        std::printf("%s: %s\n", what, loaded ? "page loaded" : "nothing after a minute");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    orvala::ui::prepareWebViews();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    isolateTestEnvironment();
    orvala::ui::prepareApplication(app);
    orvala::setProgramFolder(QStringLiteral(ORVALA_BINARY_DIR));

    UiFixture f;
    orvala::ui::fhelp help(f.values);
    help.resize(600, 400);
    help.show();
    report("help", help.browserFrame());

    QTemporaryDir previewFolder;
    orvala::setProgramFolder(previewFolder.path());
    orvala::ui::fcss builder(f.context);
    builder.show();
    report("preview", builder.previewFrame());
    return 0;
}
