// Typing in a length box of the CSS builder: the time from a changed box to the
// rewritten preview rule file, the rebuilt sheet text and the preview reload
// request, for sheets of 1 and 1 000 styles whose every style is fully set.
#include "app/app_context.h"
#include "app/keyring.h"
#include "app/messages.h"
#include "app/program_paths.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "ui/application.h"
#include "ui/fcss.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvala;

namespace {

class NoKeyring : public PasswordKeyring {
public:
    Result store(const QString &, const QString &, const QString &) override { return Result::Stored; }
    std::optional<QString> read(const QString &, const QString &) override { return std::nullopt; }
    Result remove(const QString &, const QString &) override { return Result::Stored; }
};

} // namespace

static void BM_TypeInALengthBox(benchmark::State &state)
{
    const int styleCount = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    setProgramFolder(dir.path());
    SharedValues values;
    SettingsStore settings;
    NoKeyring keyring;
    RecordedMessages messages;
    AppContext context{values, settings, keyring, messages};
    auto *window = new ui::fcss(context);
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
    if (window->styles().StyleCount != styleCount || !messages.texts.isEmpty())
        state.SkipWithError("the styles were not all added");
    delete window;
    setProgramFolder(QString());
}
BENCHMARK(BM_TypeInALengthBox)->Arg(1)->Arg(1'000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Settings of the run go to a folder of their own, never to the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + QStringLiteral("/config"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
