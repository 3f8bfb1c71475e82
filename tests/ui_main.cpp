/*
 * Runs every GoogleTest suite inside one QApplication. The environment is isolated and Qt forced
 * offscreen first, then the program folder is set to the build directory.
 */
#include "test_environment.h"
#include "app/program_paths.h"
#include "ui/application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    isolateTestEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    // Qt requires this attribute to be set before the QApplication object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    orvala::ui::prepareApplication(app);
    QApplication::setApplicationName(QStringLiteral("Orvala Generator Tests"));
    // The help page and templates are copied beside the program in the build folder.
    orvala::setProgramFolder(QStringLiteral(ORVALA_BINARY_DIR));
    return RUN_ALL_TESTS();
}
