/*
 * Checks PreviewTail, which keeps a bounded window of the latest lines added for a preview and
 * tells when a new look at them is due. The tests add numbered lines, then ask latest() for a
 * count and check that reading clears hasNews().
 */
#include "gen/preview_tail.h"

#include <gtest/gtest.h>

using orvala::gen::PreviewTail;

namespace {

// "\nL<from>\nL<from+1>...\nL<to>", as a preview shows lines from..to.
QString lines(int from, int to)
{
    QString text;
    for (int i = from; i <= to; ++i)
        text += QStringLiteral("\nL%1").arg(i);
    return text;
}

} // namespace

TEST(PreviewTail, KeepsTheLatestLinesInOrder)
{
    struct Case {
        int added;
        int asked;
        QString expected;
    };
    const Case cases[] = {
        {0, 5, QString()},
        {1, 5, lines(1, 1)},
        {3, 2, lines(2, 3)},
        {3, 3, lines(1, 3)},
        {10, 10, lines(1, 10)},   // the limit
        {19, 10, lines(10, 19)},  // just before the old ones are dropped
        {20, 10, lines(11, 20)},  // as they are dropped
        {57, 4, lines(54, 57)},
        {57, 99, lines(48, 57)},  // never more than the limit
    };
    for (const Case &c : cases) {
        PreviewTail tail(10, 1'000'000);
        for (int i = 1; i <= c.added; ++i)
            tail.add(QStringLiteral("L%1").arg(i));
        // hasNews is true only after at least one add, and the latest() call clears it, as the
        // check after it confirms.
        EXPECT_EQ(tail.hasNews(), c.added > 0) << c.added;
        EXPECT_EQ(tail.latest(c.asked), c.expected) << c.added << " lines, " << c.asked << " asked";
        EXPECT_FALSE(tail.hasNews());
    }
}

TEST(PreviewTail, ALookIsDueOnlyOnceTheIntervalHasPassed)
{
    // An interval of 0 must make add return true at some point in 1000 lines, but not on every
    // line; with a long interval it never returns true.
    PreviewTail tail(10, 0);
    int due = 0;
    for (int i = 0; i < 1000; ++i)
        due += tail.add(QStringLiteral("x")) ? 1 : 0;
    EXPECT_GT(due, 0) << "with no interval a look comes due";
    EXPECT_LT(due, 1000) << "the clock is not read for every line";

    PreviewTail slow(10, 1'000'000);
    for (int i = 0; i < 1000; ++i)
        EXPECT_FALSE(slow.add(QStringLiteral("x")));
}
