/*
 * Checks three parts of the transform editor. The first is which choosers and boxes each operation
 * offers. The second is the message shown after a run. The third is BackgroundRun, which applies
 * rules to the listed files in a folder, delivers its progress and finished signals on the
 * receiver's thread, and accepts one start at a time.
 */
#include "tools/transform/background_run.h"
#include "tools/transform/operation_choices.h"
#include "tools/transform/run_summary.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace orvala::transform;

TEST(TransformEditor, EachOperationOffersItsChoosersAndBoxes)
{
    const QStringList withWithout{"with", "without"};
    const QStringList places{"on left", "inside", "on right"};
    const struct {
        int operation;
        QStringList position, condition, place;
        bool text, word;
    } cases[] = {
        {Change, {}, {"by"}, {}, true, true},
        {AddLine, {"before line", "after line"}, withWithout, places, true, true},
        {RemoveLine, {}, withWithout, places, false, true},
        {CountLines, {}, withWithout, places, false, true},
        {-1, {}, {}, {}, false, false}, // nothing chosen
    };
    // Change offers only the "by" condition. Add Line adds before/after positions and uses both
    // boxes. Remove Line and Count Lines use the word but no text. -1 offers nothing.
    for (const auto &c : cases) {
        const OperationChoices choices = operationChoices(c.operation);
        EXPECT_EQ(choices.position, c.position) << c.operation;
        EXPECT_EQ(choices.condition, c.condition) << c.operation;
        EXPECT_EQ(choices.place, c.place) << c.operation;
        EXPECT_EQ(choices.usesText, c.text) << c.operation;
        EXPECT_EQ(choices.usesWord, c.word) << c.operation;
    }
}

TEST(TransformEditor, SummaryNamesEverySkippedFileAndTheResultsFailure)
{
    RunResult clean;
    // With no skipped file and no results error, the summary is the single success line.
    EXPECT_EQ(runSummary(clean, "all.txt"), "Files successfully changed and analyzed !");

    RunResult r;
    r.skipped = {{"A.frm", "binary"}, {"B.frm", "read-only"}};
    r.resultsError = "Permission denied";
    // A skipped file or a results-file error turns the summary into the failure message. It lists
    // each file with its reason, then names the results file and its error.
    EXPECT_EQ(runSummary(r, "all.txt"), "Not every file could be changed and analyzed.\n\n"
                                        "Files left unchanged:\nA.frm: binary\nB.frm: read-only\n\n"
                                        "The results file all.txt could not be written: Permission denied");
}

TEST(TransformEditor, BackgroundRunReportsOnTheReceiversThreadAndRefusesASecondStart)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("Form1.frm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Text1.Show\r\n");
    file.close();
    RunOptions options;
    options.rules = {{"0", "Text1", "-1", "0", "txtName", "-1"}};
    options.folder = dir.path();
    options.files = {"Form1.frm"};

    BackgroundRun run;
    QObject window; // receives as a window does
    QStringList progress;
    bool onWindowsThread = true;
    int finished = 0;
    // Passing the window as context makes each slot run on the window's thread. Both slots check
    // this, so a single call on another thread turns onWindowsThread false.
    QObject::connect(&run, &BackgroundRun::progress, &window, [&](const QString &text) {
        progress << text;
        onWindowsThread = onWindowsThread && QThread::currentThread() == window.thread();
    });
    QObject::connect(&run, &BackgroundRun::finished, &window, [&] {
        ++finished;
        onWindowsThread = onWindowsThread && QThread::currentThread() == window.thread();
    });

    ASSERT_TRUE(run.start(options));
    EXPECT_TRUE(run.isRunning());
    // This second start comes while the first run is still going, so it is refused.
    EXPECT_FALSE(run.start(options)) << "one run at a time";
    QDeadlineTimer deadline(10000);
    while (!finished && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(finished, 1);
    EXPECT_FALSE(run.isRunning());
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_TRUE(onWindowsThread);
    // The result names the one file processed and counts its single line after the change, and the
    // file on disk now holds txtName.
    EXPECT_EQ(run.result().files, QStringList{"Form1.frm"});
    EXPECT_EQ(run.result().linesAfter, 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("txtName.Show\r\n"));
}
