#pragma once

#include "data/connection_list.h"
#include "ui/wait_cursor.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvala {
struct AppContext;
}

namespace orvala::data {
class SessionConnector;
struct ConnectCommand;
} // namespace orvala::data

namespace orvala::ui {

class fmenu;
class RememberedList;

// The connection window: four ways into a database (an Oracle service, a SQL
// Server catalog, an Access or SQLite file, any connection string), each
// building its connection strings and connecting the session, whose catalogue
// is read on a worker while the window shows the progress. It remembers the
// services, files, strings and catalogs that connected in "Velmora.ini" and the
// logins in the settings store; saved passwords go to the keyring.
class fconnect : public QWidget {
    Q_OBJECT
public:
    explicit fconnect(fmenu &menu, QWidget *parent = nullptr);
    ~fconnect() override;

    // Asks for a database file; returns the chosen name, or the initial name when cancelled.
    using FileChooser = std::function<QString(QWidget *parent, const QString &initialName)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    void connectOracle();     // Command3
    void selectSchema();      // Command1
    void connectSqlServer();  // Command5
    void connectAccess();     // Command12
    void connectOther();      // Command13
    void searchAccessFile();  // Command15
    void closeConnection();   // Command6

    // A connect command is still reading its catalogue.
    bool isConnecting() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The four frames, built in fconnect_frames.cpp.
    QWidget *buildOracleFrame();
    QWidget *buildSqlServerFrame();
    QWidget *buildAccessFrame();
    QWidget *buildOtherFrame();
    void loadLists();
    void saveLists();
    std::array<RememberedList *, data::ConnectionLists::kKinds> rememberedLists() const;
    void pickService();
    void pickCatalog();
    // Publishes the command's texts and starts connecting the session;
    // `connected` runs once the connection has opened and its catalogue is read.
    void startConnect(const data::ConnectCommand &command, std::function<void()> connected);
    // What the connect shows as it goes, on this window and the main window.
    void connectOpened();
    void namesRead(QComboBox *list, const QStringList &names, int count);
    void connectFinished(bool connected, const QString &error);
    // After a connect that opened: remembers the list's text and closes the window.
    void closeWhenConnected(RememberedList *list);
    void savePassword(const char *service, const QString &account, const QString &password, bool save);

    fmenu &menu_;
    AppContext &context_;
    data::SessionConnector *connector_;
    std::function<void()> whenConnected_; // the rest of the command that connects
    int connectMode_ = 0;                 // of the command that connects
    FileChooser chooseFile_;
    bool placed_ = false;
    std::optional<WaitCursor> busyCursor_; // while the tables of a connection are read
    bool closePending_ = false; // a close asked for while connecting
    bool closed_ = false;

    RememberedList *oracleServiceBox_ = nullptr;    // db
    QLineEdit *oracleUserBox_ = nullptr;            // uid
    QLineEdit *oraclePasswordBox_ = nullptr;        // pwd
    QCheckBox *oracleSavePasswordBox_ = nullptr;    // c1
    QComboBox *oracleSchemaBox_ = nullptr;          // o
    RememberedList *sqlServerCatalogBox_ = nullptr; // sdb
    QLineEdit *sqlServerUserBox_ = nullptr;         // suid
    QLineEdit *sqlServerPasswordBox_ = nullptr;     // spwd
    QCheckBox *sqlServerSavePasswordBox_ = nullptr; // sc1
    QLineEdit *sqlServerSourceBox_ = nullptr;       // so
    QLineEdit *sqlServerProviderBox_ = nullptr;     // spro
    RememberedList *accessFileBox_ = nullptr;       // adb
    RememberedList *otherStringBox_ = nullptr;      // ocnx
    QLineEdit *progressText_ = nullptr;             // fmain
    QLineEdit *countText_ = nullptr;                // pc
    QRadioButton *tablesOption_ = nullptr;          // dbo(0)
    QRadioButton *viewsOption_ = nullptr;           // dbo(1)
};

} // namespace orvala::ui
