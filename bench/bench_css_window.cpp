// Typing in a length box of the CSS builder: the time from a changed box to the
// rewritten preview rule file, the rebuilt sheet text and the preview reload
// request, for sheets of 1 and 1 000 styles whose every style is fully set.
#include "window_bench.h"
#include "app/program_paths.h"
#include "ui/fcss.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvala;

static void BM_TypeInALengthBox(benchmark::State &state)
{
    const int styleCount = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    setProgramFolder(dir.path());
    bench::WindowContext w;
    auto *window = new ui::fcss(w.context);
    auto *styleList = window->findChild<QComboBox *>(QStringLiteral("sn"));
    for (int i = 0; i < 16; ++i)
        window->findChild<QLineEdit *>(QStringLiteral("v_pr(%1)").arg(i))->setText(QString::number(10 + i));
    for (int i = 0; i < 6; ++i)
        window->findChild<QLineEdit *>(QStringLiteral("vc(%1)").arg(i))->setText(QStringLiteral("#336699"));
    for (int n = 1; n <= styleCount; ++n) {
        styleList->setEditText(QStringLiteral(".style%1").arg(n));
        window->addStyle();
        window->StoreAndRefresh();
    }
    QCoreApplication::processEvents();

    QLineEdit *box = window->findChild<QLineEdit *>(QStringLiteral("v_pr(4)"));
    int typed = 0;
    for (auto _ : state)
        box->setText(QString::number(1 + typed++ % 300));

    const auto *sheet = window->findChild<QPlainTextEdit *>(QStringLiteral("css"));
    state.counters["sheet_lines"] = sheet->blockCount();
    if (window->styles().StyleCount != styleCount || !w.messages.texts.isEmpty())
        state.SkipWithError("the styles were not all added");
    delete window;
    setProgramFolder(QString());
}
BENCHMARK(BM_TypeInALengthBox)->Arg(1)->Arg(1'000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return orvala::bench::runWindowBenchmarks(argc, argv); }
