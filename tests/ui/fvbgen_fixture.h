/*
 * Builds the generator window inside a main window against an in-memory catalogue, with the
 * generator runs replaced by recording fakes. SetUp stores the temporary folder as the project
 * path and sets the database name. Each test then calls open(), which fills the main window's
 * table list and connection box, installs a runner that sends Vb6 runs to one FakeRun and the
 * other kinds to another, registers the window and opens it as tool window 1. window, the fakes'
 * bar pointer and their shared values are set only at the end of open(), so helpers that use them
 * must come after it.
 */
#pragma once

// The generator window opened in a main window, with a catalogue held in
// memory and generator runs that record what they are given.

#include "ui/fvbgen.h"

#include "app/settings_index.h"
#include "data/database.h"
#include "data/memory_catalogue.h"
#include "gen/vbnet/vbnet_generator.h"
#include "ui/fmenu.h"
#include "ui/vbgen_window_registration.h"
#include "ui_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

// Readable names in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace orvala::ui::generator_window_test {

using gen::vbnet::VbNetOptions;
using gen::vbnet::VbNetProgress;
using gen::vbnet::VbNetResult;

// An in-memory catalogue that records for which tables foreign keys were asked.
class RecordingCatalogue : public data::MemoryCatalogue {
public:
    std::optional<QList<data::ForeignKeyRow>> foreignKeysOf(const QStringList &tables) override
    {
        // Records each request in order before answering from memory, so a test can check which
        // tables were asked for and how often.
        askedFor.append(tables);
        return MemoryCatalogue::foreignKeysOf(tables);
    }
    QList<QStringList> askedFor;
};

// The shared connection, serving the catalogue above.
class TestDatabase : public data::Database {
public:
    bool open(const QString &, data::DataError *) override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    std::optional<data::Rowset> openSchema(int, const QStringList &, data::DataError *, int) override
    {
        // No schema rowset is ever returned, so the catalogue is the only data source.
        return std::nullopt;
    }
    data::Catalogue &catalogue() override { return memory; }

    RecordingCatalogue memory;
};

inline data::ForeignKeyRow foreignKey(const QString &child, const QString &parent, int ordinal = 1)
{
    // The parent gets an ID column and the child a column named after the parent, e.g.
    // CUSTOMERS_ID for foreignKey("ORDERS", "CUSTOMERS"). The ordinal lets two rows join the same
    // pair of tables.
    return {QString(), parent, QStringLiteral("ID"), QString(), child, parent + QStringLiteral("_ID"), ordinal};
}

// A generator run as the window sees it: it records its inputs, reports the
// progress of each table and echoes two lines per table.
struct FakeRun {
    std::vector<VbNetOptions> calls;
    std::vector<int> generateAllModes;
    QList<int> progressSeen; // the progress bar's maximum, then its value after each table
    // A QPointer becomes null if the bar is destroyed, and the reading is then recorded as -1.
    QPointer<QProgressBar> bar;
    std::function<void()> afterFirstTable;
    bool echoConnection = false; // echo a line with the connection text first, as the file head does
    QStringList skipped;         // the steps the run reports as failed
    // Read on every run, so open() must set it before the first run.
    const SharedValues *values = nullptr;

    std::function<VbNetResult(const VbNetOptions &, const gen::FileSink::Echo &, const VbNetProgress &)> runner()
    {
        // The lambda captures this, so the FakeRun must outlive the runner. As a fixture member it
        // does.
        return [this](const VbNetOptions &o, const gen::FileSink::Echo &echo, const VbNetProgress &progress) {
            calls.push_back(o);
            generateAllModes.push_back(values->GenerateAllMode);
            VbNetResult result;
            // An empty table list returns at once, with no progress and no echo.
            if (o.tables.isEmpty()) {
                result.noTables = true;
                return result;
            }
            if (echoConnection)
                echo(QStringLiteral("'   <add key=\"SHOP_cnxstr\" value=\"") + o.connectionText + QStringLiteral("\" />"));
            progress.start(int(o.tables.size()));
            // -1 when the bar is hidden at start, so a test can check that the bar was shown
            // during the run.
            progressSeen.append(bar && bar->isVisible() ? bar->maximum() : -1);
            for (int i = 0; i < o.tables.size(); ++i) {
                // For three tables, progressSeen becomes the maximum 3, then 1, 2 and 3.
                progress.value(i + 1);
                progressSeen.append(bar ? bar->value() : -1);
                echo(QStringLiteral("Class ") + o.tables[i]);
                echo(QStringLiteral("End Class"));
                // Lets a test act in the middle of a run, after the first table's two lines have
                // been echoed.
                if (i == 0 && afterFirstTable)
                    afterFirstTable();
            }
            progress.finish();
            // The failed steps are returned only after progress.finish().
            result.skipped = skipped;
            return result;
        };
    }
};

struct GeneratorWindowTest : ::testing::Test {
    UiFixture f;
    fmenu frame{f.context};
    TestDatabase database;
    QTemporaryDir dir;
    QString base; // the saved output folder, with its final separator
    FakeRun vbnet;
    FakeRun vb6;
    std::vector<QStringList> aspxRuns;
    std::vector<int> aspxGenerateAllModes;
    fvbgen *window = nullptr;

    void SetUp() override
    {
        // The final slash lets a file name be appended directly, e.g. base + "SHOP_tables.txt".
        base = dir.path() + QStringLiteral("/");
        f.settings.write(settings::kProjectPath, base);
        f.values.DatabaseName = QStringLiteral("SHOP");
    }

    // The default tables come unsorted and in mixed case; the window lists them in kShop order.
    void open(const QStringList &tables = {QStringLiteral("orders"), QStringLiteral("CUSTOMERS"),
                                           QStringLiteral("Categories"), QStringLiteral("products")})
    {
        frame.tablesList()->addItems(tables);
        frame.connectionTextBox()->setText(QStringLiteral("Data Source=shop;Password=***"));
        GeneratorRunners runners;
        // The pages of a generate-all run follow its VB.NET run, as the real runner does.
        runners.run = [this, vbnetRun = vbnet.runner(), vb6Run = vb6.runner()](
                          gen::RunKind kind, const VbNetOptions &o, const gen::FileSink::Echo &echo,
                          const VbNetProgress &progress) {
            if (kind == gen::RunKind::Vb6)
                return vb6Run(o, echo, progress);
            VbNetResult result = vbnetRun(o, echo, progress);
            // Pages are recorded only after the VB.NET run for that run has finished, as in a
            // generate-all run.
            if (kind == gen::RunKind::VbNetWithPages) {
                aspxRuns.push_back(o.tables);
                aspxGenerateAllModes.push_back(f.values.GenerateAllMode);
            }
            return result;
        };
        // Differs from the text in the connection box, so a test can tell which of the two reached
        // a run.
        runners.fullConnectionText = [] { return QStringLiteral("Data Source=shop;Password=secret"); };
        registerGeneratorWindow(frame, database, std::move(runners));
        frame.show();
        // Waits for the frame to be on screen, so the mouse clicks reach real widget positions.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.leftPanelClick(1);
        window = qobject_cast<fvbgen *>(frame.toolWindow(1));
        ASSERT_NE(window, nullptr);
        // The bar exists only once the window is open, so it is handed to both fakes here.
        vbnet.bar = vb6.bar = bar();
        vbnet.values = vb6.values = &f.values;
    }

    template <typename W>
    W *child(const QString &name)
    {
        W *w = window->findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QListView *list(const char *name) { return child<QListView>(QString::fromLatin1(name)); }
    QLineEdit *box(const char *name) { return child<QLineEdit>(QString::fromLatin1(name)); }
    QProgressBar *bar() { return child<QProgressBar>(QStringLiteral("pb1")); }
    void click(const QString &name) { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton); }

    static QStringList items(QListView *l)
    {
        QStringList names;
        for (int i = 0; i < l->model()->rowCount(); ++i)
            names.append(l->model()->index(i, 0).data().toString());
        return names;
    }
    // Ctrl+click on each named item, as a user picks several tables.
    static void pick(QListView *l, const QStringList &names)
    {
        for (const QString &name : names) {
            // Hits -1 means every match. Exactly one exact, case-sensitive match is required, so a
            // missing or duplicate name stops the helper.
            const auto found = l->model()->match(l->model()->index(0, 0), Qt::DisplayRole, name, -1,
                                                 Qt::MatchExactly | Qt::MatchCaseSensitive);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            // Ctrl adds the item to the current selection instead of replacing it.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              l->visualRect(found.front()).center());
        }
    }
    void retype(const char *name, const QString &text)
    {
        QLineEdit *b = box(name);
        b->setFocus();
        // Ctrl+A selects the whole text so typing replaces it; for empty text Backspace deletes
        // the selection.
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Backspace);
        else
            QTest::keyClicks(b, text);
    }
};

// The default tables in case-insensitive order.
inline const QStringList kShop = {QStringLiteral("Categories"), QStringLiteral("CUSTOMERS"), QStringLiteral("orders"),
                           QStringLiteral("products")};

} // namespace orvala::ui::generator_window_test
