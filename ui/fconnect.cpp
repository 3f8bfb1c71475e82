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
#include "ui/restyle.h"
#include "ui/system_colours.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace orvala::ui {

namespace {

const QString kNotConnected = QStringLiteral("Not connected");

QComboBox *makeList(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Entries are added when the box is left, not on Enter (Enter connects).
    box->setInsertPolicy(QComboBox::NoInsert);
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    box->setMinimumContentsLength(14);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

QLineEdit *makeText(const QString &name, QWidget *parent, bool password = false)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton *makePictureButton(const QString &name, QStyle::StandardPixmap picture, const QString &tip,
                               QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoDefault(false);
    return button;
}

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

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Adds names without moving the box's text (a new first item would become its text).
void appendKeepingText(QComboBox *box, const QStringList &names)
{
    const QString text = box->currentText();
    const int index = box->currentIndex();
    box->addItems(names);
    if (box->isEditable() && index < 0) {
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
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
    QWidget *order[] = {oracleServiceBox_,
                        oracleUserBox_,
                        oraclePasswordBox_,
                        oracleSavePasswordBox_,
                        oracleSchemaBox_,
                        findChild<QWidget *>(QStringLiteral("Command3")),
                        findChild<QWidget *>(QStringLiteral("Command1")),
                        sqlServerCatalogBox_,
                        sqlServerUserBox_,
                        sqlServerPasswordBox_,
                        sqlServerSavePasswordBox_,
                        sqlServerSourceBox_,
                        sqlServerProviderBox_,
                        findChild<QWidget *>(QStringLiteral("Command5")),
                        accessFileBox_,
                        findChild<QWidget *>(QStringLiteral("Command15")),
                        findChild<QWidget *>(QStringLiteral("Command12")),
                        otherStringBox_,
                        findChild<QWidget *>(QStringLiteral("Command13")),
                        tablesOption_,
                        viewsOption_,
                        closeButton};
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

QWidget *fconnect::buildOracleFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Oracle Connection"), this);
    oracleServiceBox_ = makeList(QStringLiteral("db"), frame);
    oracleUserBox_ = makeText(QStringLiteral("uid"), frame);
    oraclePasswordBox_ = makeText(QStringLiteral("pwd"), frame, true);
    oracleSavePasswordBox_ = new QCheckBox(QStringLiteral("Save Password"), frame);
    oracleSavePasswordBox_->setObjectName(QStringLiteral("c1"));
    oracleSchemaBox_ = makeList(QStringLiteral("o"), frame);
    auto *connectButton = makePictureButton(QStringLiteral("Command3"), QStyle::SP_DialogApplyButton,
                                            QStringLiteral("Connect"), frame);
    auto *schemaButton = makePictureButton(QStringLiteral("Command1"), QStyle::SP_DialogOkButton,
                                           QStringLiteral("Select Schema"), frame);

    auto *form = new QFormLayout(frame);
    form->addRow(QStringLiteral("&Service"), oracleServiceBox_);
    form->addRow(QStringLiteral("User Id"), oracleUserBox_);
    form->addRow(QStringLiteral("Password"), oraclePasswordBox_);
    form->addRow(QString(), oracleSavePasswordBox_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(connectButton);
    buttons->addStretch(1);
    form->addRow(QString(), buttons);
    auto *schemaRow = new QHBoxLayout;
    schemaRow->addWidget(oracleSchemaBox_, 1);
    schemaRow->addWidget(schemaButton);
    form->addRow(QStringLiteral("Schema"), schemaRow);

    connect(connectButton, &QPushButton::clicked, this, &fconnect::connectOracle);
    connect(schemaButton, &QPushButton::clicked, this, &fconnect::selectSchema);
    for (QLineEdit *e : {oracleServiceBox_->lineEdit(), oracleUserBox_, oraclePasswordBox_})
        connect(e, &QLineEdit::returnPressed, this, &fconnect::connectOracle);
    connect(oracleSchemaBox_->lineEdit(), &QLineEdit::returnPressed, this, &fconnect::selectSchema);
    connect(oracleServiceBox_, &QComboBox::activated, this, &fconnect::pickService);
    oracleServiceBox_->installEventFilter(this);
    oracleServiceBox_->view()->installEventFilter(this);
    return frame;
}

QWidget *fconnect::buildSqlServerFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("SQL Server Connection"), this);
    sqlServerCatalogBox_ = makeList(QStringLiteral("sdb"), frame);
    sqlServerUserBox_ = makeText(QStringLiteral("suid"), frame);
    sqlServerPasswordBox_ = makeText(QStringLiteral("spwd"), frame, true);
    sqlServerSavePasswordBox_ = new QCheckBox(QStringLiteral("Save Password"), frame);
    sqlServerSavePasswordBox_->setObjectName(QStringLiteral("sc1"));
    sqlServerSourceBox_ = makeText(QStringLiteral("so"), frame);
    sqlServerProviderBox_ = makeText(QStringLiteral("spro"), frame);
    auto *connectButton = makePictureButton(QStringLiteral("Command5"), QStyle::SP_DialogApplyButton,
                                            QStringLiteral("Connect"), frame);

    auto *form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Initial &Catalog"), sqlServerCatalogBox_);
    form->addRow(QStringLiteral("User Id"), sqlServerUserBox_);
    form->addRow(QStringLiteral("Password"), sqlServerPasswordBox_);
    form->addRow(QString(), sqlServerSavePasswordBox_);
    form->addRow(QStringLiteral("Data Source"), sqlServerSourceBox_);
    form->addRow(QStringLiteral("Provider"), sqlServerProviderBox_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(connectButton);
    buttons->addStretch(1);
    form->addRow(QString(), buttons);

    connect(connectButton, &QPushButton::clicked, this, &fconnect::connectSqlServer);
    for (QLineEdit *e : {sqlServerCatalogBox_->lineEdit(), sqlServerUserBox_, sqlServerPasswordBox_,
                         sqlServerSourceBox_, sqlServerProviderBox_})
        connect(e, &QLineEdit::returnPressed, this, &fconnect::connectSqlServer);
    connect(sqlServerCatalogBox_, &QComboBox::activated, this, &fconnect::pickCatalog);
    sqlServerCatalogBox_->installEventFilter(this);
    sqlServerCatalogBox_->view()->installEventFilter(this);
    return frame;
}

QWidget *fconnect::buildAccessFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Access Connection"), this);
    accessFileBox_ = makeList(QStringLiteral("adb"), frame);
    auto *searchButton = makePictureButton(QStringLiteral("Command15"), QStyle::SP_DirOpenIcon,
                                           QStringLiteral("Search..."), frame);
    auto *connectButton = makePictureButton(QStringLiteral("Command12"), QStyle::SP_DialogApplyButton,
                                            QStringLiteral("Connect"), frame);
    auto *v = new QVBoxLayout(frame);
    auto *label = new QLabel(QStringLiteral("Full Path and &Database Name (.mdb)"), frame);
    label->setBuddy(accessFileBox_);
    v->addWidget(label);
    v->addWidget(accessFileBox_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(searchButton);
    buttons->addWidget(connectButton);
    buttons->addStretch(1);
    v->addLayout(buttons);

    connect(searchButton, &QPushButton::clicked, this, &fconnect::searchAccessFile);
    connect(connectButton, &QPushButton::clicked, this, &fconnect::connectAccess);
    connect(accessFileBox_->lineEdit(), &QLineEdit::returnPressed, this, &fconnect::connectAccess);
    accessFileBox_->installEventFilter(this);
    accessFileBox_->view()->installEventFilter(this);
    return frame;
}

QWidget *fconnect::buildOtherFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Other Connections"), this);
    otherStringBox_ = makeList(QStringLiteral("ocnx"), frame);
    auto *connectButton = makePictureButton(QStringLiteral("Command13"), QStyle::SP_DialogApplyButton,
                                            QStringLiteral("Connect"), frame);
    auto *v = new QVBoxLayout(frame);
    auto *label = new QLabel(QStringLiteral("Full &ADO Connection String"), frame);
    label->setBuddy(otherStringBox_);
    v->addWidget(label);
    v->addWidget(otherStringBox_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(connectButton);
    buttons->addStretch(1);
    v->addLayout(buttons);

    connect(connectButton, &QPushButton::clicked, this, &fconnect::connectOther);
    connect(otherStringBox_->lineEdit(), &QLineEdit::returnPressed, this, &fconnect::connectOther);
    otherStringBox_->installEventFilter(this);
    otherStringBox_->view()->installEventFilter(this);
    return frame;
}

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
    for (QComboBox *box : {oracleServiceBox_, accessFileBox_, otherStringBox_, sqlServerCatalogBox_})
        box->clear();
    QDir::setCurrent(programFolder());
    const data::ConnectionLists lists = data::loadConnectionLists(data::connectionListPath());
    using L = data::ConnectionLists;
    const std::pair<QComboBox *, L::Kind> boxes[] = {{oracleServiceBox_, L::OracleServices},
                                                     {accessFileBox_, L::AccessFiles},
                                                     {otherStringBox_, L::OtherStrings},
                                                     {sqlServerCatalogBox_, L::SqlServerCatalogs}};
    for (const auto &[box, kind] : boxes)
        appendKeepingText(box, lists[kind]);
}

void fconnect::saveLists()
{
    data::ConnectionLists lists;
    using L = data::ConnectionLists;
    lists[L::OracleServices] = itemsOf(oracleServiceBox_);
    lists[L::AccessFiles] = itemsOf(accessFileBox_);
    lists[L::OtherStrings] = itemsOf(otherStringBox_);
    lists[L::SqlServerCatalogs] = itemsOf(sqlServerCatalogBox_);
    data::saveConnectionLists(data::connectionListPath(), lists);
}

bool fconnect::eventFilter(QObject *watched, QEvent *event)
{
    // Delete on an open drop-down forgets the highlighted entry.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        for (QComboBox *box : {oracleServiceBox_, accessFileBox_, otherStringBox_, sqlServerCatalogBox_}) {
            if (watched == box->view() && box->view()->currentIndex().isValid()) {
                const QString text = box->currentText();
                const int row = box->view()->currentIndex().row();
                const QString removed = box->itemText(row);
                box->removeItem(row);
                // A text left in the box would be remembered again when the box is left.
                box->setEditText(text == removed ? QString() : text);
                return true;
            }
        }
    }
    if (event->type() == QEvent::FocusOut) {
        auto *box = qobject_cast<QComboBox *>(watched);
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (box && reason != Qt::PopupFocusReason)
            leaveList(box);
    }
    return QWidget::eventFilter(watched, event);
}

void fconnect::leaveList(QComboBox *box)
{
    const QString text = box->currentText().trimmed();
    box->setEditText(text);
    if (box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    if (box == accessFileBox_ && text.isEmpty())
        return;
    appendKeepingText(box, {text});
}

void fconnect::pickService()
{
    const QString service = oracleServiceBox_->currentText().trimmed();
    if (service.isEmpty())
        return;
    oracleUserBox_->setText(context_.settings.read(settings::kOracleUser, service));
    oraclePasswordBox_->setText(context_.keyring.read(settings::kOraclePasswordService, service).value_or(QString()));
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

data::CatalogueLoadResult fconnect::connectDb()
{
    ScreenView view(*this);
    const data::CatalogueLoadRequest request{context_.values.ConnectMode, viewsOption_->isChecked(),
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
    return result;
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
    SharedValues &v = context_.values;
    v.ConnectMode = 0;
    QPointer<fconnect> alive(this);
    if (connectDb() == data::CatalogueLoadResult::Superseded || !alive)
        return;
    v.WildcardChar = QStringLiteral("%");
    v.DbTypeValue = QStringLiteral("Oracle");
    v.SampleQuerySuffix = QStringLiteral(" where rownum<2");
    context_.settings.write(settings::kOracleUser, service, oracleUserBox_->text());
    savePassword(settings::kOraclePasswordService, service, oraclePasswordBox_->text(),
                 oracleSavePasswordBox_->isChecked());
    if (v.IsConnected == 1)
        leaveList(oracleServiceBox_);
    oracleSchemaBox_->setFocus(Qt::OtherFocusReason);
}

void fconnect::selectSchema()
{
    SharedValues &v = context_.values;
    v.ConnectMode = 1;
    QPointer<fconnect> alive(this);
    if (connectDb() == data::CatalogueLoadResult::Superseded || !alive)
        return;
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
    SharedValues &v = context_.values;
    v.ConnectMode = 2;
    QPointer<fconnect> alive(this);
    if (connectDb() == data::CatalogueLoadResult::Superseded || !alive)
        return;
    v.SelectedCatalog = catalog;
    v.WildcardChar = QStringLiteral("%");
    v.DbTypeValue = QStringLiteral("SqlServer");
    v.SampleQuerySuffix.clear();
    context_.settings.write(settings::kSqlServerUser, catalog, sqlServerUserBox_->text());
    context_.settings.write(settings::kSqlServerSource, catalog, sqlServerSourceBox_->text());
    savePassword(settings::kSqlServerPasswordService, catalog, sqlServerPasswordBox_->text(),
                 sqlServerSavePasswordBox_->isChecked());
    v.DatabaseName = catalog;
    if (v.IsConnected == 1) {
        // Remembered now: a connect made with Enter never leaves the box.
        leaveList(sqlServerCatalogBox_);
        closeChildWindow(this);
    }
}

void fconnect::connectAccess()
{
    const QString path = accessFileBox_->currentText();
    publish(data::accessConnection(path));
    SharedValues &v = context_.values;
    v.ConnectMode = 3;
    QPointer<fconnect> alive(this);
    if (connectDb() == data::CatalogueLoadResult::Superseded || !alive)
        return;
    v.DatabaseName = data::accessDatabaseName(path);
    v.WildcardChar = QStringLiteral("%");
    v.DbTypeValue = QStringLiteral("OleDB");
    v.SampleQuerySuffix.clear();
    if (v.IsConnected == 1) {
        // Remembered now: a connect made with Enter never leaves the box.
        leaveList(accessFileBox_);
        closeChildWindow(this);
    }
}

void fconnect::connectOther()
{
    const QString typed = otherStringBox_->currentText();
    publish(data::otherConnection(typed));
    SharedValues &v = context_.values;
    v.ConnectMode = 4;
    QPointer<fconnect> alive(this);
    if (connectDb() == data::CatalogueLoadResult::Superseded || !alive)
        return;
    v.WildcardChar = QStringLiteral("%");
    // An ODBC string must be opened by the generated application's ODBC provider.
    v.DbTypeValue = data::otherDbTypeValue(typed);
    v.SampleQuerySuffix.clear();
    v.DatabaseName.clear();
    if (v.IsConnected == 1) {
        // Remembered now: a connect made with Enter never leaves the box.
        leaveList(otherStringBox_);
        closeChildWindow(this);
    }
}

void fconnect::searchAccessFile()
{
    const QString chosen = chooseFile_(this, QStringLiteral("*.mdb"));
    accessFileBox_->setEditText(chosen);
    yieldUi();
    leaveList(accessFileBox_);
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
