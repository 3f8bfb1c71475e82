/*
 * Runs the Google Test cases under a QCoreApplication; InitGoogleTest first removes its own flags
 * from argv, so Qt never sees them.
 */
#include "test_environment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    isolateTestEnvironment();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvala"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvala Generator Tests"));
    return RUN_ALL_TESTS();
}
