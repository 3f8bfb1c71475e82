// The generate-all run through the real wiring of the windows: the generator
// window runs the VB.NET generator, then the pages of each table, as the command line does.
#include "app/settings_store.h"
#include "fake_database.h"
#include "session_helpers.h"
#include "ui/fmenu.h"
#include "ui/fvbgen.h"
#include "ui/system_colours.h"
#include "ui/tool_windows.h"
#include "ui_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace orvala;
using namespace orvala::ui;

namespace {

// Records which tables' primary keys are read (only the page generator reads them).
class SpyCatalogue : public data::MemoryCatalogue {
public:
    // Records each table whose primary keys are asked for, in call order, then answers from the
    // memory catalogue.
    std::optional<QList<data::PrimaryKeyRow>> primaryKeys(const QString &table) override
    {
        primaryKeyReads.append(table);
        return MemoryCatalogue::primaryKeys(table);
    }
    // Counts the foreign-key reads; the test expects one per generator stage.
    std::optional<QList<data::ForeignKeyRow>> foreignKeys() override
    {
        ++foreignKeyReads;
        return MemoryCatalogue::foreignKeys();
    }
    QStringList primaryKeyReads;
    int foreignKeyReads = 0;
};

class ShopDatabase : public FakeDatabase {
public:
    ShopDatabase()
    {
        // Builds three tables with the same three columns and a primary key "PK_<table>" on ID,
        // plus one foreign key joining CUSTOMERS.ID and ORDERS.CUSTOMER_ID.
        const QString tables[] = {QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS"), QStringLiteral("PRODUCTS")};
        for (const QString &t : tables) {
            shop.addTable({t, QStringLiteral("TABLE")});
            shop.setColumns(t, QList<data::CatalogueColumn>{{QStringLiteral("ID"), 3, 10},
                                                            {QStringLiteral("NAME"), 200, 40},
                                                            {QStringLiteral("CUSTOMER_ID"), 3, 10}});
            shop.addPrimaryKey(t, {QStringLiteral("PK_") + t, QStringLiteral("ID")});
        }
        shop.addForeignKey({QString(), QStringLiteral("CUSTOMERS"), QStringLiteral("ID"), QString(),
                            QStringLiteral("ORDERS"), QStringLiteral("CUSTOMER_ID"), 1});
    }
    data::Catalogue &catalogue() override { return shop; }
    SpyCatalogue shop;
};

// Reads the whole file with QXmlStreamReader; a file that cannot be opened, or any parse error,
// gives false.
bool wellFormedXml(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

} // namespace

TEST(GenerateAll, DrivesTheVbNetRunThenEachPageWithOneClosingMessage)
{
    UiFixture f;
    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/");
    f.settings.write(settings::kProjectPath, base);

    fmenu frame(f.context);
    ShopDatabase database;
    data::SessionValues values;
    values.databaseName = QStringLiteral("SHOP");
    // The session lists the tables as PRODUCTS, CUSTOMERS, ORDERS. The reads below come as
    // CUSTOMERS, ORDERS, PRODUCTS, so the list order is not the session's order.
    test::connectSession(f.session, database,
                         {QStringLiteral("PRODUCTS"), QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS")}, values);
    registerToolWindows(frame);
    frame.show();
    frame.startUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // The "&" in this text would break Web.config unless escaped, and the well-formedness check
    // below tests exactly that.
    frame.setConnectionText(QStringLiteral("Driver=SQLite3;Database=/tmp/shop & co.db;"));

    QTest::mouseClick(frame.findChild<QPushButton *>(QStringLiteral("Command(1)")), Qt::LeftButton);
    auto *generator = qobject_cast<fvbgen *>(frame.toolWindow(ToolWindow::Builder));
    ASSERT_TRUE(generator);
    // tadd(0) takes every table. gwcf starts unchecked, so its checked state afterwards shows that
    // generate-all set it.
    QTest::mouseClick(generator->findChild<QPushButton *>(QStringLiteral("tadd(0)")), Qt::LeftButton);
    auto *gwcf = generator->findChild<QCheckBox *>(QStringLiteral("gwcf"));
    ASSERT_FALSE(gwcf->isChecked());

    QTest::mouseClick(generator->findChild<QWidget *>(QStringLiteral("Command19")), Qt::LeftButton);
    // The test waits up to 10 s for isBusy to turn false before checking any result.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !generator->isBusy(); }, 10000));

    EXPECT_EQ(f.messages.texts, QStringList{QStringLiteral("End of Generation")});
    // Afterwards the mode is reset to 0 and button 1 is marked again, whatever the page stage did.
    EXPECT_EQ(f.values.GenerateAllMode, 0);
    EXPECT_TRUE(gwcf->isChecked());
    EXPECT_EQ(backgroundOf(frame.findChild<QPushButton *>(QStringLiteral("Command(1)"))), QColor(0, 255, 255));

    // One VB.NET run (one foreign-key read, each table's key for its class), then the
    // pages of each table in list order (one more foreign-key read).
    EXPECT_EQ(database.shop.foreignKeyReads, 2);
    // Each table's primary key is read once by the VB.NET stage and once by the page stage, giving
    // the list twice over: six reads.
    const QStringList inListOrder{QStringLiteral("CUSTOMERS"), QStringLiteral("ORDERS"), QStringLiteral("PRODUCTS")};
    EXPECT_EQ(database.shop.primaryKeyReads, inListOrder + inListOrder);

    const QString project = base + QStringLiteral("SHOP_Web/");
    // The VB.NET stage writes one classes file under Data_Access, and the page stage writes an
    // .aspx and an .aspx.vb per table under User_Interface.
    EXPECT_TRUE(QFile::exists(project + QStringLiteral("Data_Access/SHOP_Classes.vb")));
    for (const char *t : {"CUSTOMERS", "ORDERS", "PRODUCTS"}) {
        EXPECT_TRUE(QFile::exists(project + QStringLiteral("User_Interface/edit_%1.aspx").arg(QLatin1String(t)))) << t;
        EXPECT_TRUE(QFile::exists(project + QStringLiteral("User_Interface/edit_%1.aspx.vb").arg(QLatin1String(t)))) << t;
    }
    // Web.config holds the full connection text and stays well-formed whatever it contains.
    EXPECT_TRUE(wellFormedXml(project + QStringLiteral("Web.config")));

    // The pages need no window: the user stays where they were.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deferred deletions were flushed just before, so any page window scheduled for deletion is
    // gone. None may remain, and the generator stays the active sub-window.
    EXPECT_FALSE(frame.toolWindow(ToolWindow::AspxGenerator));
    EXPECT_EQ(frame.mdiArea()->activeSubWindow()->widget(), generator);
    saveScreenshot(&frame, QStringLiteral("generate-all"));
}
