#pragma once

#include "tools/css/css_properties.h"
#include "tools/css/reload_coalescer.h"
#include "tools/css/style_table.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QWebEngineView;

namespace orvala {
struct AppContext;
}

namespace orvala::ui {

class ColourPalette;
class CssOptionGroups;
class WebViewFrame;


// The CSS builder: a list of named styles edited through fixed property
// controls, the sheet text rebuilt on every change, a live preview of the
// controls in an embedded browser, and the sheet file commands.
class fcss : public QWidget {
    Q_OBJECT
public:
    explicit fcss(AppContext &context, QWidget *parent = nullptr);

    // The open-file dialog of "?"; nullopt when cancelled. Tests replace it.
    using FilePicker = std::function<std::optional<QString>(QWidget *parent)>;
    void setFilePicker(FilePicker picker) { picker_ = std::move(picker); }

    // Stores the controls into the current style and refreshes the sheet text and the preview.
    void StoreAndRefresh();
    void BuildSheetText();
    // Loads the style at list position p (none when p < 0) into the controls.
    void selectStyle(int position);
    void addStyle();       // Command1 "Add"
    void deleteStyle();    // Command6 "Del"
    void copyFrom();       // Command7 "Copy from"
    void chooseFile();     // Command3 "?"
    void readSheet();      // Command2 "Ok"
    void saveSheet();      // Command4 "Save File"
    void openPalette(int colourBox);

    const tools::css::StyleTable &styles() const { return table_; }
    QWebEngineView *preview() const { return preview_; }
    WebViewFrame *previewFrame() const { return previewFrame_; }
    // True while a preview reload runs or waits.
    bool previewBusy() const { return reloads_.running(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildStyleRow();
    QWidget *buildPropertyControls();
    QWidget *buildSheetAndPreview();
    void loadWindow();
    // Sized and placed so that the whole window lies on its screen.
    void fitOnScreen();
    void startPreviewReload();
    void refillCopySources();

    AppContext &context_;
    tools::css::StyleTable table_;
    int loading_ = 0; // -1 while the controls are filled from a style
    FilePicker picker_;
    tools::css::ReloadCoalescer reloads_;
    bool previewShown_ = false;
    QTimer *reloadWatchdog_ = nullptr;

    QComboBox *styleList_ = nullptr;        // sn
    QComboBox *copySources_ = nullptr;      // sn1
    QPushButton *addButton_ = nullptr;      // Command1
    QPushButton *deleteButton_ = nullptr;   // Command6
    QPushButton *copyButton_ = nullptr;     // Command7

    std::array<QLabel *, tools::css::kLengthCount> lengthLabels_{};      // l_pr
    std::array<QLineEdit *, tools::css::kLengthCount> lengthBoxes_{};    // v_pr
    std::array<QScrollBar *, tools::css::kLengthCount> lengthBars_{};    // h_pr
    std::array<QLabel *, tools::css::kListCount> listLabels_{};          // lcb
    std::array<QComboBox *, tools::css::kListCount> lists_{};            // cb
    std::array<QScrollBar *, tools::css::kListCount> listBars_{};        // hcb
    std::array<QLabel *, tools::css::kColourCount> colourLabels_{};      // lc
    std::array<QLineEdit *, tools::css::kColourCount> colourBoxes_{};    // vc
    CssOptionGroups *optionGroups_ = nullptr;

    QPlainTextEdit *sheetBox_ = nullptr;   // css
    QString shownSheet_;                   // what the sheet box holds
    QLineEdit *fileBox_ = nullptr;         // fn
    QPushButton *browseButton_ = nullptr;  // Command3
    QPushButton *readButton_ = nullptr;    // Command2
    QPushButton *saveButton_ = nullptr;    // Command4
    QPushButton *exitButton_ = nullptr;    // fin(0)
    QLabel *fileStatus_ = nullptr;         // what Save File wrote
    WebViewFrame *previewFrame_ = nullptr; // wb, or its notice
    QWebEngineView *preview_ = nullptr;    // wb; null where no embedded browser can start
    ColourPalette *palette_ = nullptr;     // pclr
};

} // namespace orvala::ui
