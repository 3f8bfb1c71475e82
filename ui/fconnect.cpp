/*
 * Runs the connection window. It has four frames: Oracle, SQL Server, Access and a free connection
 * string. Each frame starts a connect through one SessionConnector and updates the menu's status
 * panel and connection text. startConnect stores a callback, and connectFinished runs it only if
 * the connection opened. After an Oracle connect the window stays open to pick a schema; the other
 * kinds remember their entry and close the window. The connector's signals fill the progress text,
 * the menu's table list and the schema box as names arrive. The remembered lists are loaded and
 * saved through a list file, and closing while a connect runs is put off until connectFinished.
 */
#include "ui/fconnect.h"

#include "app/app_context.h"
#include "app/keyring.h"
#include "app/messages.h"
#include "app/program_paths.h"
#include "app/settings_store.h"
#include "app/twips.h"
#include "data/connect_commands.h"
#include "data/connection_list.h"
#include "data/connection_strings.h"
#include "data/session.h"
#include "data/session_connector.h"
#include "ui/child_window.h"
#include "ui/fmenu.h"
#include "ui/pictures.h"
#include "ui/remembered_list.h"
#include "ui/restyle.h"
#include "ui/system_colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace orvala::ui {

namespace {

const QString kNotConnected = QStringLiteral("Not connected");

// Frameless, read-only and outside the focus chain, so it only displays text, in red.
QLineEdit *makeProgressText(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::NoFocus);
    setForeground(edit, QColor(255, 0, 0));
    return edit;
}

// A cancelled dialog, or one with no file selected, returns initialName unchanged. A chosen file
// comes back with the platform's separators.
QString chooseDatabaseFile(QWidget *parent, const QString &initialName)
{
    // Starts in the current directory, which loadLists sets to the program folder.
    QFileDialog dialog(parent, QStringLiteral("Search..."), QDir::currentPath());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Databases (*.mdb *.accdb *.db *.sqlite *.sqlite3)"),
                           QStringLiteral("All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("mdb"));
    dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return initialName;
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

} // namespace

// chooseFile_ defaults to chooseDatabaseFile, and searchAccessFile calls whatever it holds.
fconnect::fconnect(fmenu &menu, QWidget *parent)
    : QWidget(parent), menu_(menu), context_(menu.context()),
      connector_(new data::SessionConnector(menu.context().session, this)), chooseFile_(chooseDatabaseFile)
{
    setObjectName(QStringLiteral("fconnect"));
    setWindowTitle(QStringLiteral("DataBase Connection"));
    setWindowIcon(applicationIcon());

    auto *grid = new QGridLayout;
    grid->addWidget(buildOracleFrame(), 0, 0);
    grid->addWidget(buildSqlServerFrame(), 0, 1);
    grid->addWidget(buildAccessFrame(), 1, 0);
    grid->addWidget(buildOtherFrame(), 1, 1);

    // The connector fills both boxes: the step text through its progressText signal, and the count
    // of names in namesRead.
    progressText_ = makeProgressText(QStringLiteral("fmain"), this);
    countText_ = makeProgressText(QStringLiteral("pc"), this);
    countText_->setAlignment(Qt::AlignRight);
    auto *progress = new QHBoxLayout;
    progress->addWidget(progressText_, 3);
    progress->addWidget(countText_, 1);

    auto *select = new QLabel(QStringLiteral("Select :"), this);
    tablesOption_ = new QRadioButton(QStringLiteral("Tables"), this);
    tablesOption_->setObjectName(QStringLiteral("dbo(0)"));
    viewsOption_ = new QRadioButton(QStringLiteral("Views"), this);
    viewsOption_->setObjectName(QStringLiteral("dbo(1)"));
    // Tables is the default. startConnect reads the option as each connect starts, so changing it
    // mid-connect has no effect.
    tablesOption_->setChecked(true);
    auto *closeButton = new QPushButton(QStringLiteral("Close Connection"), this);
    closeButton->setObjectName(QStringLiteral("Command6"));
    closeButton->setToolTip(QStringLiteral("Close Connection"));
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &fconnect::closeConnection);
    auto *options = new QHBoxLayout;
    options->addWidget(select);
    options->addWidget(tablesOption_);
    options->addWidget(viewsOption_);
    options->addStretch(1);
    options->addWidget(closeButton);

    auto *warning = new QLabel(
        QStringLiteral("This Builder could generate errors with tables/fields names including spaces or other special "
                       "characters."),
        this);
    warning->setObjectName(QStringLiteral("Label1"));
    warning->setWordWrap(true);
    setForeground(warning, QColor(128, 0, 0));

    auto *v = new QVBoxLayout(this);
    v->addLayout(grid);
    v->addLayout(progress);
    v->addLayout(options);
    v->addWidget(warning);
    v->addStretch(1);

    // Keyboard order: each frame top to bottom, its commands last.
    auto button = [this](const char *name) { return findChild<QWidget *>(QString::fromLatin1(name)); };
    // The commands are looked up by object name in the frames built above. Each neighbouring pair
    // is linked, so Tab moves through the array in order.
    QWidget *order[] = {oracleServiceBox_, oracleUserBox_, oraclePasswordBox_, oracleSavePasswordBox_,
                        oracleSchemaBox_, button("Command3"), button("Command1"),
                        sqlServerCatalogBox_, sqlServerUserBox_, sqlServerPasswordBox_, sqlServerSavePasswordBox_,
                        sqlServerSourceBox_, sqlServerProviderBox_, button("Command5"),
                        accessFileBox_, button("Command15"), button("Command12"),
                        otherStringBox_, button("Command13"),
                        tablesOption_, viewsOption_, closeButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Load: check boxes and provider from the settings, colours, then the lists.
    SettingsStore &settings = context_.settings;
    // closeEvent stores these as "1" or "0", and any other stored value reads as unchecked.
    oracleSavePasswordBox_->setChecked(settings.read(settings::kOracleSavePassword) == QLatin1String("1"));
    sqlServerSavePasswordBox_->setChecked(settings.read(settings::kSqlServerSavePassword) == QLatin1String("1"));
    const QString provider = settings.read(settings::kSqlServerProvider);
    sqlServerProviderBox_->setText(provider.isEmpty() ? QStringLiteral("SQLOLEDB.1") : provider);
    RestyleForm(this);
    loadLists();
    setFocusProxy(oracleServiceBox_);

    connect(connector_, &data::SessionConnector::progressText, progressText_, &QLineEdit::setText);
    connect(connector_, &data::SessionConnector::opened, this, &fconnect::connectOpened);
    // Table names go to the menu's table list and schema names to this window's schema box. Each
    // batch also shows the count that arrives with it.
    connect(connector_, &data::SessionConnector::tablesRead, this,
            [this](const QStringList &names, int count) { namesRead(menu_.tablesList(), names, count); });
    connect(connector_, &data::SessionConnector::schemasRead, this,
            [this](const QStringList &names, int count) { namesRead(oracleSchemaBox_, names, count); });
    connect(connector_, &data::SessionConnector::finished, this, &fconnect::connectFinished);
}

fconnect::~fconnect() = default;

void fconnect::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    placeAtFrameTopLeft(this, 10400, 7000);
}

void fconnect::loadLists()
{
    // Sets the current directory before the list file is read; the Access file dialog later starts
    // there too.
    QDir::setCurrent(programFolder());
    const data::ConnectionLists lists = data::loadConnectionLists(data::connectionListPath());
    const auto boxes = rememberedLists();
    for (size_t kind = 0; kind < boxes.size(); ++kind) {
        boxes[kind]->clear();
        // Each box is cleared and refilled with the entries of its own kind.
        appendKeepingText(boxes[kind], lists.entries[kind]);
    }
}

void fconnect::saveLists()
{
    data::ConnectionLists lists;
    const auto boxes = rememberedLists();
    for (size_t kind = 0; kind < boxes.size(); ++kind)
        lists.entries[kind] = boxes[kind]->entries();
    data::saveConnectionLists(data::connectionListPath(), lists);
}

// loadLists and saveLists both index lists.entries in this order, so it must stay the one the list
// file uses.
std::array<RememberedList *, data::ConnectionLists::kKinds> fconnect::rememberedLists() const
{
    // In the order of the kinds the list file numbers them.
    return {oracleServiceBox_, accessFileBox_, otherStringBox_, sqlServerCatalogBox_};
}

void fconnect::pickService()
{
    const QString service = oracleServiceBox_->currentText().trimmed();
    // An empty service leaves the user and password boxes as they are.
    if (service.isEmpty())
        return;
    oracleUserBox_->setText(context_.settings.read(settings::kOracleUser, service));
    // With no stored password the box becomes empty, replacing any password typed for another
    // service.
    oraclePasswordBox_->setText(
        context_.keyring.read(settings::kOraclePasswordService, service).value_or(QString()));
}

void fconnect::pickCatalog()
{
    const QString catalog = sqlServerCatalogBox_->currentText().trimmed();
    if (catalog.isEmpty())
        return;
    sqlServerUserBox_->setText(context_.settings.read(settings::kSqlServerUser, catalog));
    sqlServerPasswordBox_->setText(
        context_.keyring.read(settings::kSqlServerPasswordService, catalog).value_or(QString()));
    sqlServerSourceBox_->setText(context_.settings.read(settings::kSqlServerSource, catalog));
}

bool fconnect::isConnecting() const
{
    return connector_->isRunning();
}

void fconnect::startConnect(const data::ConnectCommand &command, std::function<void()> connected)
{
    // Shown from the start: the connection being made, and no "Connected" until it has opened.
    menu_.statusPanel(1)->setText(data::maskPasswords(command.texts.statusText));
    // The connection text is shown at once; a failed connect clears it in connectFinished.
    menu_.setConnectionText(command.texts.generatorText);
    menu_.connectedLabel()->clear();
    // connectFinished runs this callback once, and only if the connection opened.
    whenConnected_ = std::move(connected);
    // Kept for connectOpened, where mode 0 also clears the schema box.
    connectMode_ = command.values.connectMode;
    // The tables or views choice and the schema are read now and handed to the connector with the
    // next session state.
    const data::CatalogueLoadRequest request{command.values.connectMode, viewsOption_->isChecked(),
                                             command.values.selectedSchema};
    connector_->start(request, data::nextState(command));
}

void fconnect::connectOpened()
{
    menu_.connectedLabel()->setText(QStringLiteral("Connected"));
    countText_->clear();
    // Only one busy cursor is held per connect; connectFinished releases it.
    if (!busyCursor_)
        busyCursor_.emplace();
    // The lists start afresh: the tables, and for an Oracle connect the schemas.
    menu_.tablesList()->clear();
    if (connectMode_ == 0)
        oracleSchemaBox_->clear();
}

void fconnect::namesRead(QComboBox *list, const QStringList &names, int count)
{
    appendKeepingText(list, names);
    // Shows the count reported with the latest batch of names.
    countText_->setText(QString::number(count));
}

void fconnect::connectFinished(bool connected, const QString &error)
{
    progressText_->clear();
    countText_->clear();
    busyCursor_.reset();
    // Taken out before it runs, so each callback runs at most once, and a callback that starts
    // another connect keeps its own.
    std::function<void()> rest = std::exchange(whenConnected_, {});
    // On failure the menu goes back to showing no connection.
    if (!connected) {
        context_.messages.info(QStringLiteral("Connection not opened"), error);
        menu_.statusPanel(1)->setText(kNotConnected);
        menu_.setConnectionText(QString());
    } else if (rest) {
        rest();
    }
    if (std::exchange(closePending_, false)) {
        // Closed while connecting: closes now that the connect is over, unless it has already.
        QTimer::singleShot(0, this, [this] {
            if (!closed_)
                closeChildWindow(this);
        });
    }
}

void fconnect::closeWhenConnected(RememberedList *list)
{
    // Remembered now that it has connected.
    list->remember();
    closeChildWindow(this);
}

void fconnect::savePassword(const char *service, const QString &account, const QString &password, bool save)
{
    const QString serviceName = QString::fromLatin1(service);
    // Unchecking the save box removes any stored password for that account.
    if (!save) {
        context_.keyring.remove(serviceName, account);
        return;
    }
    const PasswordKeyring::Result result = context_.keyring.store(serviceName, account, password);
    // A password that could not be stored only shows a status message, and the connect still goes
    // ahead.
    if (result != PasswordKeyring::Result::Stored)
        menu_.showStatusMessage(keyringResultText(result));
}

void fconnect::connectOracle()
{
    const QString service = oracleServiceBox_->currentText();
    // The login is stored whether or not the connection opens.
    context_.settings.write(settings::kOracleUser, service, oracleUserBox_->text());
    // The password is stored in the keyring under the service name as its account.
    savePassword(settings::kOraclePasswordService, service, oraclePasswordBox_->text(),
                 oracleSavePasswordBox_->isChecked());
    startConnect(data::oracleConnect(service, oracleUserBox_->text(), oraclePasswordBox_->text(),
                                     *context_.session.snapshot()),
                 [this] {
                     // The window stays open to choose a schema.
                     oracleServiceBox_->remember();
                     oracleSchemaBox_->setFocus(Qt::OtherFocusReason);
                 });
}

void fconnect::selectSchema()
{
    // This is the second Oracle step. It uses the schema in the schema box and closes the window
    // once that connect succeeds.
    startConnect(data::oracleSchemaSelect(oracleSchemaBox_->currentText(), *context_.session.snapshot()),
                 [this] { closeChildWindow(this); });
}

void fconnect::connectSqlServer()
{
    const QString catalog = sqlServerCatalogBox_->currentText();
    // User and data source are stored per catalog before the connect, so pickCatalog refills them
    // later even if this connect fails.
    context_.settings.write(settings::kSqlServerUser, catalog, sqlServerUserBox_->text());
    context_.settings.write(settings::kSqlServerSource, catalog, sqlServerSourceBox_->text());
    savePassword(settings::kSqlServerPasswordService, catalog, sqlServerPasswordBox_->text(),
                 sqlServerSavePasswordBox_->isChecked());
    startConnect(data::sqlServerConnect(sqlServerProviderBox_->text(), catalog, sqlServerSourceBox_->text(),
                                        sqlServerUserBox_->text(), sqlServerPasswordBox_->text(),
                                        *context_.session.snapshot()),
                 [this] { closeWhenConnected(sqlServerCatalogBox_); });
}

void fconnect::connectAccess()
{
    startConnect(data::accessConnect(accessFileBox_->currentText(), *context_.session.snapshot()),
                 [this] { closeWhenConnected(accessFileBox_); });
}

void fconnect::connectOther()
{
    startConnect(data::otherConnect(otherStringBox_->currentText(), *context_.session.snapshot()),
                 [this] { closeWhenConnected(otherStringBox_); });
}

void fconnect::searchAccessFile()
{
    // The file is remembered once it has connected.
    accessFileBox_->setEditText(chooseFile_(this, QStringLiteral("*.mdb")));
}

void fconnect::closeConnection()
{
    // The status panel text serves as the test for a connection. While it reads "Not connected",
    // this only tells the user so.
    if (menu_.statusPanel(1)->text() == kNotConnected) {
        context_.messages.info(kNotConnected);
        return;
    }
    context_.session.close();
    menu_.statusPanel(1)->setText(kNotConnected);
    menu_.setConnectionText(QString());
    // Clears the "Connected" label that connectOpened set.
    menu_.connectedLabel()->clear();
}

void fconnect::closeEvent(QCloseEvent *event)
{
    // A running connect still writes into this window: it closes when the connect ends.
    if (isConnecting()) {
        // connectFinished closes the window once the connect ends.
        closePending_ = true;
        event->ignore();
        return;
    }
    // The current directory is reset before saving, as loadLists does before loading.
    QDir::setCurrent(programFolder());
    saveLists();
    SettingsStore &settings = context_.settings;
    // Written as "1" or "0", the values the constructor reads back.
    settings.write(settings::kOracleSavePassword,
                   oracleSavePasswordBox_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    settings.write(settings::kSqlServerSavePassword,
                   sqlServerSavePasswordBox_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    settings.write(settings::kSqlServerProvider, sqlServerProviderBox_->text());
    menu_.closeWindowsOfOldConnection();
    if (context_.session.isConnected())
        menu_.showHintPanel();
    // Lets the deferred close in connectFinished skip a window that has already closed.
    closed_ = true;
    event->accept();
}

} // namespace orvala::ui
