#include "ui/fconnect.h"

#include "app/app_context.h"
#include "app/keyring.h"
#include "app/messages.h"
#include "app/program_paths.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "app/twips.h"
#include "app/yield_ui.h"
#include "data/connection_list.h"
#include "data/connection_strings.h"
#include "data/database.h"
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
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orvala::ui {

namespace {

const QString kNotConnected = QStringLiteral("Not connected");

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

QString chooseDatabaseFile(QWidget *parent, const QString &initialName)
{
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

// What the catalogue load writes: this window's progress texts and the main window's items.
class fconnect::ScreenView : public data::CatalogueLoadView {
public:
    explicit ScreenView(fconnect &w) : w_(w) {}
    void setConnectedText(const QString &text) override { w_.menu_.connectedLabel()->setText(text); }
    void setProgressText(const QString &text) override { w_.progressText_->setText(text); }
    void setCountText(const QString &text) override { w_.countText_->setText(text); }
    void setBusy(bool busy) override
    {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    void setStatusText(const QString &text) override { w_.menu_.statusPanel(1)->setText(text); }
    void setConnectionText(const QString &text) override { w_.menu_.setConnectionText(text); }
    void clearTables() override { w_.menu_.tablesList()->clear(); }
    void appendTables(const QStringList &names) override { w_.menu_.tablesList()->addItems(names); }
    void clearSchemas() override { w_.oracleSchemaBox_->clear(); }
    void appendSchemas(const QStringList &names) override { appendKeepingText(w_.oracleSchemaBox_, names); }

private:
    fconnect &w_;
};

fconnect::fconnect(fmenu &menu, data::Database &database, QWidget *parent)
    : QWidget(parent), menu_(menu), context_(menu.context()), database_(database),
      loader_(database, menu.context().values, menu.context().messages), chooseFile_(chooseDatabaseFile)
{
    setObjectName(QStringLiteral("fconnect"));
    setWindowTitle(QStringLiteral("DataBase Connection"));
    setWindowIcon(applicationIcon());

    auto *grid = new QGridLayout;
    grid->addWidget(buildOracleFrame(), 0, 0);
    grid->addWidget(buildSqlServerFrame(), 0, 1);
    grid->addWidget(buildAccessFrame(), 1, 0);
    grid->addWidget(buildOtherFrame(), 1, 1);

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
    oracleSavePasswordBox_->setChecked(settings.read(settings::kOracleSavePassword) == QLatin1String("1"));
    sqlServerSavePasswordBox_->setChecked(settings.read(settings::kSqlServerSavePassword) == QLatin1String("1"));
    const QString provider = settings.read(settings::kSqlServerProvider);
    sqlServerProviderBox_->setText(provider.isEmpty() ? QStringLiteral("SQLOLEDB.1") : provider);
    RestyleForm(this);
    loadLists();
    setFocusProxy(oracleServiceBox_);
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
    QDir::setCurrent(programFolder());
    const data::ConnectionLists lists = data::loadConnectionLists(data::connectionListPath());
    const auto boxes = rememberedLists();
    for (size_t kind = 0; kind < boxes.size(); ++kind) {
        boxes[kind]->clear();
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

std::array<RememberedList *, data::ConnectionLists::kKinds> fconnect::rememberedLists() const
{
    // In the order of the kinds the list file numbers them.
    return {oracleServiceBox_, accessFileBox_, otherStringBox_, sqlServerCatalogBox_};
}

void fconnect::pickService()
{
    const QString service = oracleServiceBox_->currentText().trimmed();
    if (service.isEmpty())
        return;
    oracleUserBox_->setText(context_.settings.read(settings::kOracleUser, service));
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

void fconnect::publish(const data::ConnectionTexts &texts)
{
    context_.values.CurrentConnectionString = texts.connectionString;
    menu_.statusPanel(1)->setText(data::maskPasswords(texts.statusText));
    menu_.setConnectionText(texts.generatorText);
}

bool fconnect::loadCatalogue(int connectMode)
{
    context_.values.ConnectMode = connectMode;
    QPointer<fconnect> alive(this);
    ScreenView view(*this);
    const data::CatalogueLoadRequest request{connectMode, viewsOption_->isChecked(),
                                             oracleSchemaBox_->currentText()};
    ++loading_;
    const data::CatalogueLoadResult result = loader_.load(request, view);
    --loading_;
    if (loading_ == 0 && closePending_) {
        // Closed while the load let events run: close now that it is over,
        // after the command has finished its remaining steps.
        closePending_ = false;
        QTimer::singleShot(0, this, [this] { closeChildWindow(this); });
    }
    return result != data::CatalogueLoadResult::Superseded && alive;
}

void fconnect::closeWhenConnected(RememberedList *list)
{
    if (context_.values.IsConnected != 1)
        return;
    // Remembered now: a connect made with Enter never leaves the box.
    list->remember();
    closeChildWindow(this);
}

void fconnect::savePassword(const char *service, const QString &account, const QString &password, bool save)
{
    const QString serviceName = QString::fromLatin1(service);
    if (!save) {
        context_.keyring.remove(serviceName, account);
        return;
    }
    const PasswordKeyring::Result result = context_.keyring.store(serviceName, account, password);
    if (result != PasswordKeyring::Result::Stored)
        menu_.showStatusMessage(keyringResultText(result));
}

void fconnect::connectOracle()
{
    const QString service = oracleServiceBox_->currentText();
    publish(data::oracleConnection(service, oracleUserBox_->text(), oraclePasswordBox_->text()));
    if (!loadCatalogue(0))
        return;
    SharedValues &v = context_.values;
    v.WildcardChar = QStringLiteral("%");
    v.DbTypeValue = QStringLiteral("Oracle");
    v.SampleQuerySuffix = QStringLiteral(" where rownum<2");
    context_.settings.write(settings::kOracleUser, service, oracleUserBox_->text());
    savePassword(settings::kOraclePasswordService, service, oraclePasswordBox_->text(),
                 oracleSavePasswordBox_->isChecked());
    // The window stays open to choose a schema.
    if (v.IsConnected == 1)
        oracleServiceBox_->remember();
    oracleSchemaBox_->setFocus(Qt::OtherFocusReason);
}

void fconnect::selectSchema()
{
    if (!loadCatalogue(1))
        return;
    SharedValues &v = context_.values;
    v.SelectedSchema = oracleSchemaBox_->currentText();
    v.DatabaseName = oracleSchemaBox_->currentText();
    if (v.IsConnected == 1)
        closeChildWindow(this);
}

void fconnect::connectSqlServer()
{
    const QString catalog = sqlServerCatalogBox_->currentText();
    publish(data::sqlServerConnection(sqlServerProviderBox_->text(), catalog, sqlServerSourceBox_->text(),
                                      sqlServerUserBox_->text(), sqlServerPasswordBox_->text()));
    if (!loadCatalogue(2))
        return;
    SharedValues &v = context_.values;
    v.SelectedCatalog = catalog;
    v.WildcardChar = QStringLiteral("%");
    v.DbTypeValue = QStringLiteral("SqlServer");
    v.SampleQuerySuffix.clear();
    context_.settings.write(settings::kSqlServerUser, catalog, sqlServerUserBox_->text());
    context_.settings.write(settings::kSqlServerSource, catalog, sqlServerSourceBox_->text());
    savePassword(settings::kSqlServerPasswordService, catalog, sqlServerPasswordBox_->text(),
                 sqlServerSavePasswordBox_->isChecked());
    v.DatabaseName = catalog;
    closeWhenConnected(sqlServerCatalogBox_);
}

void fconnect::connectAccess()
{
    const QString path = accessFileBox_->currentText();
    publish(data::accessConnection(path));
    if (!loadCatalogue(3))
        return;
    SharedValues &v = context_.values;
    v.DatabaseName = data::accessDatabaseName(path);
    v.WildcardChar = QStringLiteral("%");
    v.DbTypeValue = QStringLiteral("OleDB");
    v.SampleQuerySuffix.clear();
    closeWhenConnected(accessFileBox_);
}

void fconnect::connectOther()
{
    const QString typed = otherStringBox_->currentText();
    publish(data::otherConnection(typed));
    if (!loadCatalogue(4))
        return;
    SharedValues &v = context_.values;
    v.WildcardChar = QStringLiteral("%");
    // An ODBC string must be opened by the generated application's ODBC provider.
    v.DbTypeValue = data::otherDbTypeValue(typed);
    v.SampleQuerySuffix.clear();
    v.DatabaseName.clear();
    closeWhenConnected(otherStringBox_);
}

void fconnect::searchAccessFile()
{
    const QString chosen = chooseFile_(this, QStringLiteral("*.mdb"));
    accessFileBox_->setEditText(chosen);
    yieldUi();
    accessFileBox_->remember();
}

void fconnect::closeConnection()
{
    if (menu_.statusPanel(1)->text() == kNotConnected) {
        context_.messages.info(kNotConnected);
        return;
    }
    database_.close();
    menu_.statusPanel(1)->setText(kNotConnected);
    menu_.setConnectionText(QString());
    menu_.connectedLabel()->clear();
    context_.values.IsConnected = 0;
}

void fconnect::closeEvent(QCloseEvent *event)
{
    // A running load still writes into this window: it closes when the load ends.
    if (loading_ > 0) {
        closePending_ = true;
        event->ignore();
        return;
    }
    QDir::setCurrent(programFolder());
    saveLists();
    SettingsStore &settings = context_.settings;
    settings.write(settings::kOracleSavePassword,
                   oracleSavePasswordBox_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    settings.write(settings::kSqlServerSavePassword,
                   sqlServerSavePasswordBox_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    settings.write(settings::kSqlServerProvider, sqlServerProviderBox_->text());
    menu_.closeWindowsOfOldConnection();
    if (context_.values.IsConnected == 1)
        menu_.showHintPanel();
    event->accept();
}

} // namespace orvala::ui
