/*
 * Builds the four group boxes of the connection window (Oracle service, SQL Server catalog, Access
 * file, free connection string), storing each input control in the window's fields and returning
 * the frame for the window to place. Small helpers give each control the object name noted beside
 * its field, take default-button behaviour off the picture buttons, and lay out a list frame as
 * label, list and a row of buttons packed to the left. Each frame wires its Connect button and the
 * Enter key of its text boxes to the fconnect command for that way in. The Oracle service and SQL
 * Server catalog lists also run a pick command when an entry is chosen from them.
 */
#include "ui/fconnect.h"

#include "ui/remembered_list.h"
#include "ui/named_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The four frames of the connection window, one way into a database each, with
// their commands wired to the window.

namespace orvala::ui {

namespace {

RememberedList *makeList(const QString &name, QWidget *parent)
{
    // The object name set here is what the window's other code and the saved settings can find the
    // list by.
    auto *box = new RememberedList(parent);
    box->setObjectName(name);
    return box;
}

QLineEdit *makeText(const QString &name, QWidget *parent, bool password = false)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Password boxes echo bullets instead of the typed text.
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton *makePictureButton(const QString &name, QStyle::StandardPixmap picture, const QString &tip,
                               QWidget *parent)
{
    auto *button = pictureButton<QPushButton>(name, picture, tip, parent);
    // Auto-default off, so a picture button never becomes the frame's default button; Enter in the
    // boxes is wired to each frame's command below instead.
    button->setAutoDefault(false);
    return button;
}

// The buttons of a frame, side by side from the left.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *button : buttons)
        row->addWidget(button);
    // The trailing stretch takes the spare width, keeping the buttons packed to the left however
    // wide the frame grows.
    row->addStretch(1);
    return row;
}

// A frame holding one list under its label, with the frame's buttons below.
void layOutListFrame(QGroupBox *frame, const QString &label, QComboBox *list,
                     std::initializer_list<QPushButton *> buttons)
{
    auto *v = new QVBoxLayout(frame);
    auto *heading = new QLabel(label, frame);
    // The buddy lets the label's & mnemonic move focus straight to the list.
    heading->setBuddy(list);
    v->addWidget(heading);
    v->addWidget(list);
    v->addLayout(buttonRow(buttons));
}

} // namespace

QWidget *fconnect::buildOracleFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Oracle Connection"), this);
    oracleServiceBox_ = makeList(QStringLiteral("db"), frame);
    oracleUserBox_ = makeText(QStringLiteral("uid"), frame);
    oraclePasswordBox_ = makeText(QStringLiteral("pwd"), frame, true);
    oracleSavePasswordBox_ = new QCheckBox(QStringLiteral("Save Password"), frame);
    oracleSavePasswordBox_->setObjectName(QStringLiteral("c1"));
    // The schemas come from the connection: what is typed here is not remembered.
    oracleSchemaBox_ = new QComboBox(frame);
    oracleSchemaBox_->setObjectName(QStringLiteral("o"));
    // The schema box stays editable so a schema can be typed, but it is not a RememberedList.
    makeTypedList(oracleSchemaBox_);
    auto *connectButton = makePictureButton(QStringLiteral("Command3"), QStyle::SP_DialogApplyButton,
                                            QStringLiteral("Connect"), frame);
    auto *schemaButton = makePictureButton(QStringLiteral("Command1"), QStyle::SP_DialogOkButton,
                                           QStringLiteral("Select Schema"), frame);

    auto *form = new QFormLayout(frame);
    form->addRow(QStringLiteral("&Service"), oracleServiceBox_);
    form->addRow(QStringLiteral("User Id"), oracleUserBox_);
    form->addRow(QStringLiteral("Password"), oraclePasswordBox_);
    // An empty label keeps the check box in the field column, under the password box.
    form->addRow(QString(), oracleSavePasswordBox_);
    form->addRow(QString(), buttonRow({connectButton}));
    auto *schemaRow = new QHBoxLayout;
    // Stretch factor 1 gives the schema box all the spare width, and the button keeps its own
    // size.
    schemaRow->addWidget(oracleSchemaBox_, 1);
    schemaRow->addWidget(schemaButton);
    form->addRow(QStringLiteral("Schema"), schemaRow);

    connect(connectButton, &QPushButton::clicked, this, &fconnect::connectOracle);
    connect(schemaButton, &QPushButton::clicked, this, &fconnect::selectSchema);
    // Enter in the service, user or password box connects just as the Connect button does.
    for (QLineEdit *e : {oracleServiceBox_->lineEdit(), oracleUserBox_, oraclePasswordBox_})
        connect(e, &QLineEdit::returnPressed, this, &fconnect::connectOracle);
    // Enter in the schema box selects the schema instead of reconnecting.
    connect(oracleSchemaBox_->lineEdit(), &QLineEdit::returnPressed, this, &fconnect::selectSchema);
    // Only choosing an entry from the list (activated) runs pickService; typing alone does not.
    connect(oracleServiceBox_, &QComboBox::activated, this, &fconnect::pickService);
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
    form->addRow(QString(), buttonRow({connectButton}));

    connect(connectButton, &QPushButton::clicked, this, &fconnect::connectSqlServer);
    // Enter in any of the five boxes connects; the save-password check box has no Enter wiring.
    for (QLineEdit *e : {sqlServerCatalogBox_->lineEdit(), sqlServerUserBox_, sqlServerPasswordBox_,
                         sqlServerSourceBox_, sqlServerProviderBox_})
        connect(e, &QLineEdit::returnPressed, this, &fconnect::connectSqlServer);
    // As with the Oracle service list, only choosing an entry from the catalog list runs
    // pickCatalog.
    connect(sqlServerCatalogBox_, &QComboBox::activated, this, &fconnect::pickCatalog);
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
    // Search comes before Connect in the button row, both to the left under the file list.
    layOutListFrame(frame, QStringLiteral("Full Path and &Database Name (.mdb)"), accessFileBox_,
                    {searchButton, connectButton});

    connect(searchButton, &QPushButton::clicked, this, &fconnect::searchAccessFile);
    connect(connectButton, &QPushButton::clicked, this, &fconnect::connectAccess);
    // This frame has no handler for choosing from the list: only Enter or the button connects.
    connect(accessFileBox_->lineEdit(), &QLineEdit::returnPressed, this, &fconnect::connectAccess);
    return frame;
}

QWidget *fconnect::buildOtherFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Other Connections"), this);
    otherStringBox_ = makeList(QStringLiteral("ocnx"), frame);
    auto *connectButton = makePictureButton(QStringLiteral("Command13"), QStyle::SP_DialogApplyButton,
                                            QStringLiteral("Connect"), frame);
    layOutListFrame(frame, QStringLiteral("Full &ADO Connection String"), otherStringBox_, {connectButton});

    connect(connectButton, &QPushButton::clicked, this, &fconnect::connectOther);
    // Enter in the connection string box connects, the same as the button.
    connect(otherStringBox_->lineEdit(), &QLineEdit::returnPressed, this, &fconnect::connectOther);
    return frame;
}

} // namespace orvala::ui
